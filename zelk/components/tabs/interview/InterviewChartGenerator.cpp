// Draws the pictures of the clinical forms at build time: the occlusal chart's background with its
// FDI numbers, every tooth's crown in its normal and its marked colour, and the four navigation
// arrows of the record wizards. Writes them with a resource list for rcc.
// Usage: interviewchartgenerator <output folder>

#include "zelk/components/controls/DrawnPictureList.h"
#include "zelk/components/tabs/interview/InterviewToothRegions.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

namespace Regions = Zelk::Components::InterviewToothRegions;

QPolygonF RegionPolygon(int tooth)
{
    const auto& region = Regions::kRegions[tooth];
    QPolygonF polygon;
    for (int i = 0; i < region.count; ++i)
        polygon << QPointF(region.corners[i].x, region.corners[i].y);
    return polygon;
}

QPointF Centre(const QPolygonF& polygon)
{
    QPointF sum;
    for (const QPointF& point : polygon)
        sum += point;
    return sum / polygon.size();
}

// The crown sits a little inside its region, so neighbours keep a gap.
QPolygonF Shrunk(const QPolygonF& polygon, double factor)
{
    const QPointF centre = Centre(polygon);
    QPolygonF shrunk;
    for (const QPointF& point : polygon)
        shrunk << centre + (point - centre) * factor;
    return shrunk;
}

QImage BlankPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The numbers stand towards the middle of their arch: the upper arch is on the left, the lower one
// on the right.
QPointF NumberPlace(int tooth, const QPolygonF& polygon)
{
    const QPointF archMiddle = tooth < 16 ? QPointF(213, 250) : QPointF(650, 170);
    const QPointF centre = Centre(polygon);
    QPointF towards = archMiddle - centre;
    const double length = std::hypot(towards.x(), towards.y());
    if (length > 1.0)
        towards /= length;
    return centre + towards * 34.0;
}

QImage DrawBackground()
{
    QImage image = BlankPicture(Regions::kPictureWidth, Regions::kPictureHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (int tooth = 0; tooth < Regions::kTeeth; ++tooth) {
        const QPolygonF polygon = RegionPolygon(tooth);
        painter.setPen(QPen(QColor(150, 150, 150), 1.0));
        painter.setBrush(QColor(205, 205, 205));
        painter.drawPolygon(Shrunk(polygon, 0.92));
        const QPointF place = NumberPlace(tooth, polygon);
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(QRectF(place.x() - 14, place.y() - 8, 28, 16), Qt::AlignCenter,
            QString::number(Regions::FdiNumber(tooth)));
    }
    return image;
}

QImage DrawCrown(int tooth, bool marked)
{
    QImage image = BlankPicture(Regions::kPictureWidth, Regions::kPictureHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(marked ? QColor(20, 110, 40) : QColor(120, 110, 90), 1.5));
    painter.setBrush(marked ? QColor(60, 190, 80) : QColor(250, 246, 232));
    painter.drawPolygon(Shrunk(RegionPolygon(tooth), 0.8));
    return image;
}

// A left- or right-pointing arrow, once or twice.
QImage DrawArrow(bool left, bool twice)
{
    QImage image = BlankPicture(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 80, 130));
    const int count = twice ? 2 : 1;
    const double width = twice ? 8.0 : 10.0;
    const double start = 12.0 - width * count / 2.0;
    for (int i = 0; i < count; ++i) {
        const double x0 = start + i * width;
        const double x1 = x0 + width;
        QPolygonF arrow;
        if (left)
            arrow << QPointF(x1, 5) << QPointF(x0, 12) << QPointF(x1, 19);
        else
            arrow << QPointF(x0, 5) << QPointF(x1, 12) << QPointF(x0, 19);
        painter.drawPolygon(arrow);
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    Zelk::Components::DrawnPictureList list("interviewchartgenerator");
    if (const int failed = list.Start(argc, argv, QStringLiteral("interview")))
        return failed;
    bool ok = list.Add(DrawBackground(), QStringLiteral("interview/shadows-with-numbers.png"));
    for (int tooth = 0; ok && tooth < Regions::kTeeth; ++tooth) {
        const QString number = QString::number(Regions::FdiNumber(tooth));
        ok = list.Add(DrawCrown(tooth, false), QStringLiteral("interview/%1.png").arg(number))
            && list.Add(DrawCrown(tooth, true), QStringLiteral("interview/%1green.png").arg(number));
    }
    ok = ok && list.Add(DrawArrow(true, true), QStringLiteral("double_left.png"))
        && list.Add(DrawArrow(true, false), QStringLiteral("single_left.png"))
        && list.Add(DrawArrow(false, false), QStringLiteral("single_right.png"))
        && list.Add(DrawArrow(false, true), QStringLiteral("double_right.png"));
    return ok ? list.Finish(QStringLiteral("interview.qrc")) : 1;
}
