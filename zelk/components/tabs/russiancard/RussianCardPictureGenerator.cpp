// Draws the clinical card's pictures at build time: the five marking pictures with their boxes and
// text fields where the widgets hit-test them, and the two pictures of each row of the
// anthropometric protocol. Writes them with a resource list for rcc.
// Usage: russiancardpicturegenerator <output folder>

#include "zelk/components/controls/DrawnPictureList.h"
#include "zelk/components/tabs/russiancard/RussianCardPictureBoxes.h"
#include "zelk/components/tabs/russiancard/russiantooth/RussianToothChart.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>


namespace {

namespace Boxes = Zelk::Components::RussianCardPictureBoxes;

// A new QImage has undefined pixels, so the white fill is needed before anything is drawn.
QImage Blank(Boxes::Size size)
{
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Frame(QPainter& painter, const Boxes::Box& box)
{
    // A QRect made from two points counts both corners, as Box does: 111 to 141 is 31 pixels wide.
    painter.drawRect(QRect(QPoint(box.x1, box.y1), QPoint(box.x2, box.y2)));
}

// A dental arch open towards the bottom (upper) or the top (lower).
void Arch(QPainter& painter, const QRectF& area, bool upper, double squareness)
{
    // One cubic curve from one open end to the other. With both control points at y1 the curve
    // turns back at three quarters of the area's height and does not touch y1.
    QPainterPath path;
    const double y0 = upper ? area.bottom() : area.top();
    const double y1 = upper ? area.top() : area.bottom();
    path.moveTo(area.left(), y0);
    // Squareness 1 puts the control points straight above or below the ends; smaller values draw
    // them inwards for a more pointed arch. For a width of 140, 0.2 gives an inset of 56 and moves
    // each point in by 11.2, while 0.9 moves it by 1.4.
    const double inset = area.width() * (0.5 - 0.5 * squareness);
    path.cubicTo(area.left() + inset * 0.2, y1, area.right() - inset * 0.2, y1, area.right(), y0);
    painter.drawPath(path);
}

QImage DrawArchForms()
{
    QImage image = Blank(Boxes::kArcSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    // One value for each arch form, in the order of kArcBoxes.
    const double squareness[5] = { 0.2, 0.45, 0.7, 0.9, 0.05 };
    for (int k = 0; k < 5; ++k) {
        const Boxes::Box& upper = Boxes::kArcBoxes[k][0];
        const Boxes::Box& lower = Boxes::kArcBoxes[k][1];
        Frame(painter, upper);
        Frame(painter, lower);
        // The label is centred over the box: it starts 60 to the left and is 150 wide, so its
        // middle is x1 + 15, which is 126 for the first form, whose box runs from 111 to 141.
        painter.drawText(QRect(upper.x1 - 60, upper.y1 - 30, 150, 24), Qt::AlignCenter, QString::number(k + 1));
        // The two arches share the height of the two boxes with a gap of 8. For the first form
        // that is (170 - 103) / 2 - 4 = 29.5 each: the upper covers 103 to 132.5, the lower 140.5
        // to 170.
        const QRectF arch(upper.x2 + 20, upper.y1, 140, (lower.y2 - upper.y1) / 2.0 - 4);
        Arch(painter, arch, true, squareness[k]);
        Arch(painter, arch.translated(0, arch.height() + 8), false, squareness[k]);
    }
    return image;
}

QImage DrawChoiceOfThree(Boxes::Size size, const Boxes::Box* boxes, bool jaws)
{
    // The array must hold at least three boxes, as the loop below has a fixed count and a pointer
    // carries no length.
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    for (int n = 0; n < 3; ++n) {
        const Boxes::Box& box = boxes[n];
        Frame(painter, box);
        const int centre = (box.x1 + box.x2) / 2;
        if (jaws) {
            // Two jaw lines above the box, opening more from left to right.
            const int spread = 10 + 12 * n;
            // The lines tilt in opposite directions by the spread. In the first drawing it is 10,
            // so the upper line goes from y 55 to 65 and the lower from 85 to 75: a gap of 30 at
            // the left end and 10 at the right.
            painter.drawLine(centre - 70, 60 - spread / 2, centre + 70, 60 + spread / 2);
            painter.drawLine(centre - 70, 80 + spread / 2, centre + 70, 80 - spread / 2);
        } else {
            // A face profile below the box, its lower third longer from left to right.
            const QRectF face(centre - 45, box.y2 + 15, 90, 110 + 25 * n);
            // The growth boxes end at y 14, so the ellipses start at 29. The tallest is 110 + 25 *
            // 2 = 160 high and ends at 189, just within the picture's height of 190; a larger step
            // would be cut off.
            painter.drawEllipse(face);
        }
    }
    return image;
}

QImage DrawDiary()
{
    QImage image = Blank(Boxes::kDiarySize);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    for (int column = 0; column < 3; ++column) {
        // Marks 0 to 2 are the three columns of group 0, so a column number serves here as a mark
        // number and gives the heading its x position.
        const Boxes::Box first = Boxes::DiaryBox(column);
        painter.drawText(QRect(first.x1 - 40, 15, 90, 24), Qt::AlignCenter, QString::number(column + 1));
    }
    // Mark 41, for example, is group 41 / 3 = 13 in column 41 % 3 = 2, with its box from (746,
    // 264) to (758, 273).
    for (int mark = 0; mark < Boxes::kDiaryMarks; ++mark)
        Frame(painter, Boxes::DiaryBox(mark));
    for (int group = 0; group < 16; ++group) {
        const Boxes::DiaryGroup& row = Boxes::kDiaryGroups[group];
        // The rule stops at x 380, short of the leftmost boxes at 401. Groups side by side have
        // the same y2 and so draw the same line again: groups 1 to 3 all give y 93.
        painter.drawLine(20, row.y2 + 3, 380, row.y2 + 3);
    }
    return image;
}

QImage DrawFeet()
{
    QImage image = Blank(Boxes::kFootSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(Boxes::kFootSize.width / 2, 10, Boxes::kFootSize.width / 2, Boxes::kFootSize.height - 10);
    // 423 is also the distance between a left field and its right counterpart, as from field 0 at
    // x 128 to field 10 at 551, so the feet keep their place among the fields.
    for (const int left : { 0, 423 }) {
        painter.drawEllipse(QRectF(left + 150, 140, 80, 200));
        painter.drawEllipse(QRectF(left + 240, 140, 80, 200));
    }
    painter.setPen(QPen(Qt::gray, 1));
    // The frame is kept just outside the field. Field 0 starts at x 128 and is 50 wide, and its
    // frame runs from 126 to 179.
    for (const Boxes::Field& field : Boxes::kFootFields)
        painter.drawRect(QRect(field.x - 2, field.y - 2, field.width + 3, field.height + 3));
    return image;
}

// The face schemes of the card's face pages: the frontal measures zy-zy, n-me, n-sn and sn-me, and
// the profile line.
QImage DrawFaceScheme(bool profile)
{
    // The two schemes differ in size, and the coordinates below are fixed pixels that fit just
    // these sizes.
    QImage image(profile ? QSize(260, 320) : QSize(240, 300), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    if (!profile) {
        // The lines share their heights so that the measures add up: n is at y 70, sn at 175 and
        // me at 270, which makes n-sn 105, sn-me 95 and n-me 200. The line zy-zy spans the full
        // width of this ellipse, 40 to 200.
        painter.drawEllipse(QRectF(40, 30, 160, 240));
        painter.setPen(QPen(Qt::darkBlue, 1, Qt::DashLine));
        painter.drawLine(40, 140, 200, 140); // zy-zy
        painter.drawLine(120, 70, 120, 270); // n-me
        painter.drawLine(100, 70, 100, 175); // n-sn
        painter.drawLine(140, 175, 140, 270); // sn-me
        painter.drawText(QRect(44, 118, 60, 20), Qt::AlignLeft, QStringLiteral("zy"));
        painter.drawText(QRect(124, 60, 40, 20), Qt::AlignLeft, QStringLiteral("n"));
        painter.drawText(QRect(144, 168, 40, 20), Qt::AlignLeft, QStringLiteral("sn"));
        painter.drawText(QRect(124, 272, 40, 20), Qt::AlignLeft, QStringLiteral("me"));
    } else {
        // An open outline drawn from the top down and facing left; (95, 180) is its foremost
        // point. Each piece starts where the last one ended, so moving an end point bends both
        // neighbours.
        QPainterPath face;
        face.moveTo(150, 20);
        face.cubicTo(110, 60, 100, 120, 120, 150);
        face.lineTo(95, 180);
        face.cubicTo(120, 195, 110, 215, 120, 225);
        face.cubicTo(105, 240, 120, 260, 125, 290);
        painter.drawPath(face);
        painter.setPen(QPen(Qt::darkBlue, 1, Qt::DashLine));
        painter.drawLine(150, 20, 115, 300);
    }
    return image;
}

// The tooth formula chart: every tooth in its rectangle with its number, crowns a little rounded,
// the divisions of its surfaces faint.
QImage DrawToothChart()
{
    namespace Chart = Zelk::Components::RussianToothChart;
    QImage image(Chart::kWidth, Chart::kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    // A size in pixels keeps the numbers fitting the 14-pixel labels whatever the resolution of
    // the screen or platform.
    font.setPixelSize(10);
    painter.setFont(font);
    for (const Chart::Tooth& tooth : Chart::kChart) {
        // Two pixels are taken off at each side, so teeth whose rectangles touch still show a gap
        // of 4.
        const QRectF box(tooth.left + 2, tooth.top + 2, tooth.width - 4, tooth.height - 4);
        painter.setPen(QPen(Qt::gray, 1));
        painter.setBrush(QColor(250, 248, 240));
        painter.drawRoundedRect(box, 8, 8);
        painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
        const QPointF centre = box.center();
        // Four lines from the corners to the centre split the crown into four triangular surfaces.
        painter.drawLine(box.topLeft(), centre);
        painter.drawLine(box.topRight(), centre);
        painter.drawLine(box.bottomLeft(), centre);
        painter.drawLine(box.bottomRight(), centre);
        painter.setPen(Qt::darkGray);
        // The number goes on the side facing the chart's middle line: below a tooth of the upper
        // half, above one of the lower half.
        const bool upper = tooth.top < Chart::kHeight / 2;
        const QRectF label(tooth.left, upper ? tooth.top + tooth.height : tooth.top - 14, tooth.width, 14);
        painter.drawText(label, Qt::AlignCenter, QString::number(tooth.fdi));
    }
    painter.setPen(QPen(Qt::lightGray, 1));
    painter.drawLine(Chart::kWidth / 2, 0, Chart::kWidth / 2, Chart::kHeight);
    painter.drawLine(0, Chart::kHeight / 2, Chart::kWidth, Chart::kHeight / 2);
    return image;
}

// The arch sizes' scheme: both arches with the lines the card's twelve sizes measure.
QImage DrawArchSizes()
{
    QImage image(270, 380, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    // Both arches are centred on x 135, as 35 + 200 / 2 and 45 + 180 / 2, which is why the two
    // upright lines below stand there. Moving an arch means moving its lines too.
    Arch(painter, QRectF(35, 20, 200, 150), true, 0.35);
    Arch(painter, QRectF(45, 210, 180, 150), false, 0.35);
    painter.setPen(QPen(Qt::darkBlue, 1, Qt::DashLine));
    painter.drawLine(135, 20, 135, 170);
    painter.drawLine(70, 80, 200, 80);
    painter.drawLine(45, 150, 225, 150);
    painter.drawLine(135, 360, 135, 210);
    painter.drawLine(78, 300, 192, 300);
    painter.drawLine(55, 230, 215, 230);
    return image;
}

// The protocol's row pictures: a the jaw the row measures, b the teeth or the distance it takes.
const char* const kRowSymbols[19] = { "ΣU12 · ΣL12", "ΣU12 / ΣL12", "L", "ΣU6 · ΣL6", "ΣU6 / ΣL6", "ΣU4 · ΣL4",
    "ΣU4 / ΣL4", "C", "Cu / Cl", "C / ΣL4", "M", "M / ΣU4", "M / Σ12", "K", "K / ΣU4", "P", "P / ΣL12", "B",
    "B / Σ12" };

// The row counts from 1 to 19, and a number outside that would read beyond kRowSymbols. The first
// picture ignores the row, so its drawing is the same for the whole protocol.
QImage DrawRowPicture(int row, bool first)
{
    // Cells are 2U and 10U wide and 1.5V high at 600 dpi on A4.
    const QSize size = first ? QSize(280, 190) : QSize(1400, 190);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 6));
    if (first) {
        Arch(painter, QRectF(40, 30, 200, 60), true, 0.4);
        Arch(painter, QRectF(40, 100, 200, 60), false, 0.4);
    } else {
        QFont font;
        font.setPixelSize(90);
        painter.setFont(font);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QString::fromUtf8(kRowSymbols[row - 1]));
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text needs the application object for its fonts, so it comes before any picture. It
    // also takes the options Qt knows out of argc and argv before the list reads them.
    QGuiApplication application(argc, argv);
    Zelk::Components::DrawnPictureList list("russiancardpicturegenerator");
    // A result other than 0 becomes the exit code, and nothing is drawn.
    if (const int failed = list.Start(argc, argv, QStringLiteral("rus_pdf")))
        return failed;
    // The chain stops at the first picture that cannot be added. Resource names are
    // case-sensitive, so the capital PNG endings must match in the code that loads them.
    bool ok = list.Add(DrawArchForms(), QStringLiteral("rusianmeasurearc.png"))
        && list.Add(
            DrawChoiceOfThree(Boxes::kOcclusionSize, Boxes::kOcclusionBoxes, true), QStringLiteral("rusianoccluzion.png"))
        && list.Add(
            DrawChoiceOfThree(Boxes::kGrowthSize, Boxes::kGrowthBoxes, false), QStringLiteral("rusiancephalometry.png"))
        && list.Add(DrawDiary(), QStringLiteral("russianjurnal.PNG"))
        && list.Add(DrawFeet(), QStringLiteral("russianfoot.PNG"))
        && list.Add(DrawFaceScheme(false), QStringLiteral("rusianfacemeasure.png"))
        && list.Add(DrawFaceScheme(true), QStringLiteral("rusianfacemeasure2.png"))
        && list.Add(DrawToothChart(), QStringLiteral("rusiantooth.png"))
        && list.Add(DrawArchSizes(), QStringLiteral("rusianmeasure.png"));
    // A failure above or in an earlier row ends the loop. Row numbers are padded to two digits:
    // row 3 gives rus_pdf/03-a.png and rus_pdf/03-b.png.
    for (int row = 1; ok && row <= 19; ++row) {
        const QString base = QStringLiteral("rus_pdf/%1-").arg(row, 2, 10, QLatin1Char('0'));
        ok = list.Add(DrawRowPicture(row, true), base + QStringLiteral("a.png"))
            && list.Add(DrawRowPicture(row, false), base + QStringLiteral("b.png"));
    }
    // Finish is called only when each picture was added, and its result is the exit code;
    // otherwise the program ends with 1, so a build step can notice.
    return ok ? list.Finish(QStringLiteral("russiancard.qrc")) : 1;
}
