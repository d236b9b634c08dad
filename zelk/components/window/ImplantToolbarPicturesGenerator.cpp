// Draws the implant properties tool bar's pictures at build time: the three section labels, the
// backgrounds of the value buttons (a symbol in the upper half, the value is written below it), the
// lock states and the pictures of the tool bar's commands. Every skin gets the same pictures; the
// resource list files them under each skin's folder.
// Usage: implanttoolbarpicturesgenerator <output folder>

#include "zelk/math/MathConstants.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// One palette for all the pictures: ink for outlines and measures, metal for bodies and abutments,
// and the mark colour for what should stand out, such as the star or a closed lock.
const QColor kInk(0x38, 0x5e, 0x7d);
const QColor kMetal(0x9a, 0xa4, 0xae);
const QColor kGum(0xd9, 0x8a, 0x8a);
const QColor kSleeve(0x4f, 0x9a, 0x6a);
const QColor kMark(0xe0, 0x9a, 0x1f);

// The skins' resource folders, as the settings build their paths.
const char* const kSkins[] = { "layout_dark", "layout_light", "layout_beige", "layout_moon", "layout_grey",
    "layout_tovan" };

using Drawing = std::function<void(QPainter&)>;

// Gives each picture the same start, a transparent canvas with antialiasing on, and hands the
// painter to the drawing. Coordinates in the drawings are therefore plain pixels from the top left
// corner, with y growing downwards.
QImage Draw(int width, int height, const Drawing& drawing)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before painting; whatever the
    // drawing leaves untouched stays see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing(painter);
    return image;
}

// A threaded body standing from top to bottom within the rectangle.
void DrawBody(QPainter& painter, const QRectF& r)
{
    QPainterPath outline;
    outline.moveTo(r.left(), r.top());
    outline.lineTo(r.right(), r.top());
    // The point begins 0.4 widths above the bottom. For the 12 by 26 body at (10, 3) that is 29 -
    // 4.8 = 24.2, and the loop below draws seven slanted threads, at y = 6, 9 and so on up to 24.
    outline.lineTo(r.right(), r.bottom() - r.width() * 0.4);
    outline.lineTo(r.center().x(), r.bottom());
    outline.lineTo(r.left(), r.bottom() - r.width() * 0.4);
    outline.closeSubpath();
    painter.setPen(QPen(kInk, 1.2));
    painter.setBrush(kMetal);
    painter.drawPath(outline);
    for (double y = r.top() + 3.0; y < r.bottom() - r.width() * 0.4; y += 3.0)
        painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y + 1.5));
}

// An abutment: a collar and a tapered post above it.
void DrawAbutment(QPainter& painter, const QRectF& r)
{
    painter.setPen(QPen(kInk, 1.2));
    painter.setBrush(kMetal);
    // The collar takes the lower 40 percent of the height. The post on it narrows from 60 percent
    // of the width at the collar to 30 percent at the top.
    const double collar = r.top() + r.height() * 0.6;
    painter.drawRect(QRectF(r.left(), collar, r.width(), r.bottom() - collar));
    QPolygonF post;
    post << QPointF(r.left() + r.width() * 0.2, collar) << QPointF(r.left() + r.width() * 0.35, r.top())
         << QPointF(r.right() - r.width() * 0.35, r.top()) << QPointF(r.right() - r.width() * 0.2, collar);
    painter.drawPolygon(post);
}

// A guiding sleeve: a ring seen a little from above.
void DrawSleeve(QPainter& painter, const QRectF& r)
{
    painter.setPen(QPen(kInk, 1.2));
    painter.setBrush(kSleeve);
    // The height of the ellipse that stands for a round edge seen at a slant. The straight sides
    // start and stop half a lip inside the rectangle, where the ellipses are widest, so that the
    // curves join them without a step.
    const double lip = r.height() * 0.25;
    QPainterPath side;
    side.moveTo(r.left(), r.top() + lip / 2);
    side.lineTo(r.left(), r.bottom() - lip / 2);
    // Qt counts angles counterclockwise from three o'clock, so half a turn from 180 degrees runs
    // from the left side through the bottom to the right side.
    side.arcTo(QRectF(r.left(), r.bottom() - lip, r.width(), lip), 180.0, 180.0);
    side.lineTo(r.right(), r.top() + lip / 2);
    side.closeSubpath();
    painter.drawPath(side);
    // Drawn after the side so that the full rim covers its open upper edge; the white hole then
    // goes on top, centred in the rim.
    painter.drawEllipse(QRectF(r.left(), r.top(), r.width(), lip));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(r.left() + r.width() * 0.3, r.top() + lip * 0.25, r.width() * 0.4, lip * 0.5));
}

// Draws a filled head at tip, pointing away from the second point, of which only the direction
// counts. It takes the pen's colour and leaves the brush set to it, so a caller that fills a shape
// afterwards has to set its own brush.
void Arrowhead(QPainter& painter, QPointF tip, QPointF from)
{
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    // Two equal points give no direction, and the division below would be by zero.
    if (length <= 0.0)
        return;
    // u points along the arrow and n across it, which makes the head 4 long and 5 wide. With the
    // tip at (12, 8) and the line coming from (26, 8), u is (-1, 0) and the base corners are (16,
    // 5.5) and (16, 10.5).
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - u * 4.0 + n * 2.5 << tip - u * 4.0 - n * 2.5;
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(head);
}

// A measured line with a head at both ends.
void Dimension(QPainter& painter, QPointF a, QPointF b)
{
    painter.setPen(QPen(kInk, 1.4));
    painter.drawLine(a, b);
    Arrowhead(painter, a, b);
    Arrowhead(painter, b, a);
}

// The backgrounds of the value buttons: 40 by 32, the symbol in the upper 16 rows.
constexpr int kValueWidth = 40;
constexpr int kValueHeight = 32;

QImage DiameterBackground()
{
    return Draw(kValueWidth, kValueHeight, [](QPainter& p) {
        p.setPen(QPen(kMetal, 1.2));
        p.setBrush(Qt::NoBrush);
        // The circle spans x from 12 to 26 around y = 8, so the measured line drawn next is
        // exactly its diameter.
        p.drawEllipse(QRectF(12, 1, 14, 14));
        Dimension(p, QPointF(12, 8), QPointF(26, 8));
    });
}

QImage LengthBackground()
{
    // Stands at the left edge of a button whose value is written beside it.
    return Draw(8, kValueHeight, [](QPainter& p) { Dimension(p, QPointF(4, 3), QPointF(4, 29)); });
}

QImage GuidingLengthBackground()
{
    return Draw(kValueWidth, kValueHeight, [](QPainter& p) {
        DrawSleeve(p, QRectF(14, 1, 10, 14));
        Dimension(p, QPointF(30, 1), QPointF(30, 15));
    });
}

QImage AngleBackground()
{
    return Draw(kValueWidth, kValueHeight, [](QPainter& p) {
        p.setPen(QPen(kInk, 1.4));
        p.drawLine(QPointF(12, 15), QPointF(12, 1));
        p.drawLine(QPointF(12, 15), QPointF(24, 3));
        p.setBrush(Qt::NoBrush);
        // QPainter takes angles in sixteenths of a degree, and a negative span runs clockwise. The
        // arc is centred on the corner (12, 15) and goes from the upright line at 90 degrees to
        // the slanted one, which rises 12 over 12 and so lies at 45.
        p.drawArc(QRectF(4, 7, 16, 16), 90 * 16, -45 * 16);
    });
}

QImage RotationBackground()
{
    return Draw(kValueWidth, kValueHeight, [](QPainter& p) {
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(Qt::NoBrush);
        const QRectF circle(13, 2, 14, 12);
        // The arc covers 300 degrees counterclockwise from 60 and leaves a gap between 0 and 60
        // for the arrowhead.
        p.drawArc(circle, 60 * 16, 300 * 16);
        const double a = 60.0 * Zelk::Math::kPi / 180.0;
        // The point of the ellipse at 60 degrees, where the arc begins: about (23.5, 2.8) with
        // radii 7 and 6. The sine is subtracted because y grows downwards. The head comes from the
        // upper left, so it points clockwise into the gap.
        const QPointF end(circle.center().x() + 7.0 * std::cos(a), circle.center().y() - 6.0 * std::sin(a));
        Arrowhead(p, end, end + QPointF(-3.0, -2.0));
    });
}

QImage GingivalLengthBackground()
{
    return Draw(kValueWidth, kValueHeight, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGum);
        // The gum goes first so that the abutment covers its middle and seems to stand in it.
        p.drawRect(QRectF(4, 8, 32, 8));
        DrawAbutment(p, QRectF(14, 1, 12, 15));
        Dimension(p, QPointF(32, 9), QPointF(32, 15));
    });
}

QImage CrownLengthBackground()
{
    return Draw(kValueWidth, kValueHeight, [](QPainter& p) {
        DrawAbutment(p, QRectF(14, 1, 12, 15));
        // Measures the post alone: the abutment starts at y = 1 and is 15 high, which puts the top
        // of its collar at 1 + 9 = 10.
        Dimension(p, QPointF(32, 1), QPointF(32, 10));
    });
}

QImage DistanceBackground()
{
    return Draw(kValueWidth, kValueHeight, [](QPainter& p) {
        p.setPen(QPen(kMetal, 1.2));
        p.drawLine(QPointF(6, 2), QPointF(34, 2));
        p.drawLine(QPointF(6, 15), QPointF(34, 15));
        Dimension(p, QPointF(20, 3), QPointF(20, 14));
    });
}

// The section labels and the command pictures: 32 by 32.
constexpr int kIcon = 32;

QImage ImplantLabel()
{
    return Draw(kIcon, kIcon, [](QPainter& p) { DrawBody(p, QRectF(10, 3, 12, 26)); });
}

QImage AbutmentLabel()
{
    return Draw(kIcon, kIcon, [](QPainter& p) {
        // The collar ends at y = 20, where the narrower body begins, and both are centred on x =
        // 16, so the two read as one piece.
        DrawAbutment(p, QRectF(8, 3, 16, 17));
        DrawBody(p, QRectF(11, 20, 10, 10));
    });
}

QImage GuidingLabel()
{
    return Draw(kIcon, kIcon, [](QPainter& p) { DrawSleeve(p, QRectF(7, 4, 18, 24)); });
}

QImage LockPicture(bool locked)
{
    return Draw(kIcon, kIcon, [locked](QPainter& p) {
        p.setPen(QPen(kInk, 2.5));
        p.setBrush(Qt::NoBrush);
        // An open lock has its shackle lifted and turned aside.
        const QRectF shackle = locked ? QRectF(10, 4, 12, 16) : QRectF(14, 1, 12, 16);
        p.drawArc(shackle, 0, 180 * 16);
        p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), 15));
        // Only a closed lock has the right leg; on an open one that end of the shackle hangs free
        // at (26, 9).
        if (locked)
            p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), 15));
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(locked ? kMark : kMetal);
        // The case is drawn last and starts at y = 14, so it hides the ends of the legs, which
        // reach down to 15.
        p.drawRoundedRect(QRectF(7, 14, 18, 15), 2, 2);
    });
}

QImage LeadingAbutmentPicture()
{
    return Draw(kIcon, kIcon, [](QPainter& p) {
        DrawAbutment(p, QRectF(10, 12, 14, 18));
        // A star marks the leading one.
        QPolygonF star;
        // Ten corners 36 degrees apart, alternately on the outer and the inner radius, give five
        // points. The start at -90 degrees is straight up on a downward y axis: the first corner
        // is (8, 2), the next about (9.5, 5.9).
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 6.0 : 2.6;
            const double a = -Zelk::Math::kPi / 2.0 + i * Zelk::Math::kPi / 5.0;
            star << QPointF(8.0 + radius * std::cos(a), 8.0 + radius * std::sin(a));
        }
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(kMark);
        p.drawPolygon(star);
    });
}

QImage AlignAbutmentPicture()
{
    return Draw(kIcon, kIcon, [](QPainter& p) {
        DrawAbutment(p, QRectF(3, 10, 11, 18));
        DrawAbutment(p, QRectF(18, 10, 11, 18));
        // The dashed lines carry on the abutments' middle axes, 3 + 5.5 and 18 + 5.5, and show
        // them parallel.
        p.setPen(QPen(kMark, 1.5, Qt::DashLine));
        p.drawLine(QPointF(8.5, 2), QPointF(8.5, 10));
        p.drawLine(QPointF(23.5, 2), QPointF(23.5, 10));
    });
}

QImage ExportGuidingPicture()
{
    return Draw(kIcon, kIcon, [](QPainter& p) {
        DrawSleeve(p, QRectF(3, 8, 14, 20));
        p.setPen(QPen(kInk, 2.0));
        // Stops at 29, within the head, whose tip is at 30 and whose base is at 26.
        p.drawLine(QPointF(18, 16), QPointF(29, 16));
        Arrowhead(p, QPointF(30, 16), QPointF(18, 16));
    });
}

QImage WasteImplantPicture()
{
    return Draw(kIcon, kIcon, [](QPainter& p) {
        DrawBody(p, QRectF(5, 4, 10, 22));
        // A red cross over it: the implant goes.
        p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17, 12), QPointF(28, 23));
        p.drawLine(QPointF(28, 12), QPointF(17, 23));
    });
}

} // namespace

// Saves the pictures first and writes the resource list last, so a list is written only after all
// its pictures were saved. Returns 2 for wrong usage, 1 when a folder or file cannot be written
// and 0 on success, so that a build step can stop on a failure.
int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: implanttoolbarpicturesgenerator <output folder>\n");
        return 2;
    }
    // The resource list repeats this path. The resource compiler takes relative entries from the
    // list's own folder, so a path relative to the working directory would not be found there.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "implanttoolbarpicturesgenerator: cannot make %s\n", argv[1]);
        return 1;
    }
    // The one table behind both the saved files and the resource list: a picture added here is
    // drawn and listed for each skin. The lock needs an argument, so its two states are wrapped in
    // lambdas without captures, which convert to the plain function pointer.
    const struct {
        const char* name;
        QImage (*draw)();
    } pictures[] = {
        { "implant.png", ImplantLabel },
        { "abutment.png", AbutmentLabel },
        { "guiding.png", GuidingLabel },
        { "diameter_bg.png", DiameterBackground },
        { "length_bg.png", LengthBackground },
        { "length2_bg.png", GuidingLengthBackground },
        { "angle_bg.png", AngleBackground },
        { "rotation_bg.png", RotationBackground },
        { "gingivallength_bg.png", GingivalLengthBackground },
        { "crownlength_bg.png", CrownLengthBackground },
        { "distance_bg.png", DistanceBackground },
        { "lock2.png", [] { return LockPicture(true); } },
        { "unlock2.png", [] { return LockPicture(false); } },
        { "leadingabutment.png", LeadingAbutmentPicture },
        { "alignabutment.png", AlignAbutmentPicture },
        { "exportguiding.png", ExportGuidingPicture },
        { "wasteimplant.png", WasteImplantPicture },
    };
    for (const auto& picture : pictures) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(picture.name);
        if (!picture.draw().save(path, "PNG")) {
            std::fprintf(stderr, "implanttoolbarpicturesgenerator: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    QString listText;
    QTextStream list(&listText);
    list << "<RCC>\n";
    // The skins share the files and differ only in the prefix: 6 skins with 17 pictures give 102
    // entries for 17 files. The closed lock of the first skin is reached as
    // :/layout_dark/toolbar/lock2.png.
    for (const char* skin : kSkins) {
        list << "  <qresource prefix=\"/" << skin << "/toolbar\">\n";
        for (const auto& picture : pictures)
            list << "    <file alias=\"" << picture.name << "\">" << folder << '/' << picture.name << "</file>\n";
        list << "  </qresource>\n";
    }
    list << "</RCC>\n";
    list.flush();
    QFile file(folder + QStringLiteral("/implanttoolbar.qrc"));
    // The write is tried only if the file opened. UTF-8 is what XML assumes without a declaration,
    // so a folder name with other than ASCII letters survives.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(listText.toUtf8()) < 0) {
        std::fprintf(stderr, "implanttoolbarpicturesgenerator: cannot write the resource list in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
