#include "zelk/components/ViewCamera.h"
#include "zelk/math/Matrix.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The runs of columns with ink in the band of the ruler's numbers, as [first, last] pairs.
std::vector<std::pair<int, int>> InkRuns(const QImage& picture)
{
    std::vector<std::pair<int, int>> runs;
    bool inside = false;
    for (int x = 0; x < picture.width(); ++x) {
        bool ink = false;
        for (int y = 12; y <= 32 && !ink; ++y)
            ink = qGray(picture.pixel(x, y)) > 60;
        if (ink && !inside)
            runs.push_back({ x, x });
        if (ink)
            runs.back().second = x;
        inside = ink;
    }
    return runs;
}

} // namespace

// However far out the view is (an empty case is shown from far away), the ruler's numbers stand
// apart: none is written over another.
TEST(ViewCameraRuler, NumbersNeverOverlap)
{
    const float scales[] = { 0.05f, 0.005f, 0.002f, 0.0005f };
    for (const float scale : scales) {
        SCOPED_TRACE(scale);
        QImage picture(600, 60, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        Zelk::Math::Matrix zoom;
        zoom.Scale(scale, scale, scale);
        Zelk::Components::ViewCamera::DrawRuler(&painter, zoom, picture.width(), picture.height());
        const int space = painter.fontMetrics().horizontalAdvance(QLatin1Char(' '));
        // The widest number a ruler writes within 600 pixels, with room to spare.
        const int widest = painter.fontMetrics().horizontalAdvance(QStringLiteral("0 [mm]")) + 2;
        painter.end();
        // A number may hold narrow gaps between its digits; two numbers stand a space apart.
        std::vector<std::pair<int, int>> numbers;
        for (const auto& run : InkRuns(picture))
            if (!numbers.empty() && run.first - numbers.back().second <= space / 2)
                numbers.back().second = run.second;
            else
                numbers.push_back(run);
        ASSERT_GE(numbers.size(), 2u);
        for (const auto& number : numbers)
            EXPECT_LE(number.second - number.first, widest) << "numbers run into each other at x " << number.first;
    }
}
