// Draws the pictures of the clinical forms at build time: the occlusal chart's background with its
// FDI numbers, every tooth's crown in its normal and its marked colour, and the four navigation
// arrows of the record wizards. Writes them with a resource list for rcc.
// Usage: interviewchartgenerator <output folder>

#include "zelk/components/InterviewToothRegions.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

namespace Regions = Zelk::Components::InterviewToothRegions;

// Copies one region's corners from the table into a Qt polygon, in picture pixels. The index is
// not checked here, so the caller keeps it from 0 to kTeeth - 1; both callers pass it on from a
// loop over that range.
QPolygonF RegionPolygon(int tooth)
{
    const auto& region = Regions::kRegions[tooth];
    QPolygonF polygon;
    for (int i = 0; i < region.count; ++i)
        polygon << QPointF(region.corners[i].x, region.corners[i].y);
    return polygon;
}

// The mean of the corners, not the centroid of the area, so closely set corners pull it to their
// side. It divides by the number of corners and so needs at least one. The corners (0,0), (10,0),
// (10,10) and (0,10) give (5,5).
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
    // Each corner moves along its line to the centre: with factor 0.8 a corner 10 pixels away ends
    // 8 pixels away, and the shape keeps its proportions.
    for (const QPointF& point : polygon)
        shrunk << centre + (point - centre) * factor;
    return shrunk;
}

QImage BlankPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so without the fill stray pixels would show around
    // the drawing.
    image.fill(Qt::transparent);
    return image;
}

// The numbers stand towards the middle of their arch: the upper arch is on the left, the lower one
// on the right.
QPointF NumberPlace(int tooth, const QPolygonF& polygon)
{
    // Indices 0 to 15 are the upper arch, the others the lower. Both points are in pixels of the
    // chart picture and must move with the region table if its layout changes.
    const QPointF archMiddle = tooth < 16 ? QPointF(213, 250) : QPointF(650, 170);
    const QPointF centre = Centre(polygon);
    QPointF towards = archMiddle - centre;
    const double length = std::hypot(towards.x(), towards.y());
    // Guards against dividing by a length of zero when the region's centre falls on the arch
    // middle.
    if (length > 1.0)
        towards /= length;
    // Goes 34 pixels along the unit vector. An upper tooth centred at (213,100) has the vector
    // (0,150), which becomes (0,1), so its number stands at (213,134).
    return centre + towards * 34.0;
}

QImage DrawBackground()
{
    QImage image = BlankPicture(Regions::kPictureWidth, Regions::kPictureHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    // A size in pixels keeps the numbers fitting their boxes whatever the resolution of the
    // screen.
    font.setPixelSize(12);
    painter.setFont(font);
    for (int tooth = 0; tooth < Regions::kTeeth; ++tooth) {
        const QPolygonF polygon = RegionPolygon(tooth);
        painter.setPen(QPen(QColor(150, 150, 150), 1.0));
        painter.setBrush(QColor(205, 205, 205));
        // The shadow is drawn at 0.92 and the crown in DrawCrown at 0.8, so a grey rim stays
        // visible when a crown lies on top.
        painter.drawPolygon(Shrunk(polygon, 0.92));
        const QPointF place = NumberPlace(tooth, polygon);
        painter.setPen(QColor(60, 60, 60));
        // The box is 28 by 16 pixels; taking off half of each centres it, and with it the number,
        // on the place.
        painter.drawText(QRectF(place.x() - 14, place.y() - 8, 28, 16), Qt::AlignCenter,
            QString::number(Regions::FdiNumber(tooth)));
    }
    return image;
}

// The canvas has the size of the whole chart though only one tooth is painted. Crowns and
// background share their coordinates, so the pictures can be laid over each other at the same
// origin.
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
    // Centres the arrows on x = 12 of the 24 pixel picture. Two arrows of width 8 start at 4 and
    // cover 4 to 12 and 12 to 20; a single one of width 10 covers 7 to 17.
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

// Saves one picture and enters it in the resource list only when that worked. The name may hold a
// subfolder, which must exist already because QImage::save makes none; it also becomes the alias,
// and so the path below the resource prefix.
bool Write(const QImage& image, const QString& folder, const QString& name, QTextStream& list)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "interviewchartgenerator: cannot write %s\n", qPrintable(path));
        return false;
    }
    list << "    <file alias=\"" << name << "\">" << path << "</file>\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text needs the font system of a QGuiApplication, so this comes before the first
    // picture. It also takes the options Qt knows out of argc, so the check below counts only what
    // is left.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: interviewchartgenerator <output folder>\n");
        return 2;
    }
    // The list stores full paths. rcc would look for relative ones from the folder of the .qrc
    // file, not from the folder this program was started in.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "interviewchartgenerator: cannot make %s\n", argv[1]);
        return 1;
    }
    QString listText;
    QTextStream list(&listText);
    list << "<RCC>\n  <qresource prefix=\"/resources\">\n";
    QDir().mkpath(folder + QStringLiteral("/interview"));
    bool ok = Write(DrawBackground(), folder, QStringLiteral("interview/shadows-with-numbers.png"), list);
    // The first failure ends the loop, and the && chains below then skip the remaining pictures;
    // Write has already told which file failed.
    for (int tooth = 0; ok && tooth < Regions::kTeeth; ++tooth) {
        const QString number = QString::number(Regions::FdiNumber(tooth));
        ok = Write(DrawCrown(tooth, false), folder, QStringLiteral("interview/%1.png").arg(number), list)
            && Write(DrawCrown(tooth, true), folder, QStringLiteral("interview/%1green.png").arg(number), list);
    }
    ok = ok && Write(DrawArrow(true, true), folder, QStringLiteral("double_left.png"), list)
        && Write(DrawArrow(true, false), folder, QStringLiteral("single_left.png"), list)
        && Write(DrawArrow(false, false), folder, QStringLiteral("single_right.png"), list)
        && Write(DrawArrow(false, true), folder, QStringLiteral("double_right.png"), list);
    // Leaves before the list is written, so a run with a failed picture writes no new list.
    if (!ok)
        return 1;
    list << "  </qresource>\n</RCC>\n";
    // Brings everything still held by the stream into listText before it is read below.
    list.flush();
    QFile file(folder + QStringLiteral("/interview.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(listText.toUtf8()) < 0) {
        std::fprintf(stderr, "interviewchartgenerator: cannot write the resource list in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
