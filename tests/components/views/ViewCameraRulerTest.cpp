#include "zelk/components/views/ViewCamera.h"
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

namespace {

// The first and last rows of the picture holding ink, -1 when none does.
std::pair<int, int> InkRows(const QImage& picture)
{
    int first = -1, last = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) > 60) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return { first, last };
}

} // namespace

// The ruler's numbers and the "Selected:" line below them, drawn where the layout puts them and read
// back, keep rows of nothing between them whatever the font's size and the screen's scale; the
// numbers stay below the ticks.
TEST(ViewCameraRuler, TheFirstLineStandsClearOfTheNumbersAtEveryScale)
{
    const qreal scales[] = { 1.0, 1.5, 2.0, 3.0 };
    const int fontPixels[] = { 9, 12, 16, 24, 32 };
    for (const qreal scale : scales)
        for (const int pixels : fontPixels) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", font " << pixels << " px");
            const auto picture = [&] {
                QImage image(qRound(600 * scale), qRound(160 * scale), QImage::Format_RGB32);
                image.setDevicePixelRatio(scale);
                image.fill(Qt::black);
                return image;
            };
            QFont font;
            font.setPixelSize(pixels);
            QImage ruler = picture();
            QPainter rulerPainter(&ruler);
            rulerPainter.setFont(font);
            Zelk::Math::Matrix zoom;
            zoom.Scale(0.05f, 0.05f, 0.05f);
            Zelk::Components::ViewCamera::DrawRuler(&rulerPainter, zoom, 600, 160);
            const auto layout = Zelk::Components::ViewCamera::OverlayTextLayout(rulerPainter.fontMetrics());
            const int lineSpacing = rulerPainter.fontMetrics().lineSpacing();
            rulerPainter.end();
            QImage line = picture();
            QPainter linePainter(&line);
            linePainter.setFont(font);
            linePainter.setPen(Qt::white);
            // An accented capital stands highest.
            linePainter.drawText(10, layout.firstBaseline, QStringLiteral("Selected: \u00c9 None"));
            linePainter.end();

            const auto numbers = InkRows(ruler);
            const auto first = InkRows(line);
            ASSERT_GE(numbers.first, 0);
            ASSERT_GE(first.first, 0);
            EXPECT_GT(numbers.first, qRound(20 * scale)) << "the numbers reach into the ticks";
            const int gap = first.first - numbers.second - 1;
            EXPECT_GE(gap, qMax(qRound(2 * scale), qRound(lineSpacing * scale / 6))) << "rows between the numbers and the line";
            EXPECT_GE(layout.step, lineSpacing);
        }
}
