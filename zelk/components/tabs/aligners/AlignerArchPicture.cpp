/*
 * Holds the tooth positions of the arch picture and paints the picture from them. The table is
 * shared: the PDF report draws its crosses for absent teeth by the same centres and boxes, so a
 * changed entry moves both. The order of the entries matters too, since the contact ticks are
 * found by comparing each tooth with the next one in the list.
 */
#include "zelk/components/tabs/aligners/AlignerArchPicture.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace Zelk::Components {

const std::vector<AlignerArchTooth>& AlignerArchTeeth()
{
    static const std::vector<AlignerArchTooth> teeth = {
        { 17, 238, 187, 95, 79 }, { 16, 326, 187, 95, 93 }, { 15, 415, 195, 74, 96 }, { 14, 500, 196, 84, 93 },
        { 13, 586, 184, 79, 124 }, { 12, 673, 177, 75, 92 }, { 11, 762, 180, 86, 115 },
        { 21, 850, 175, 91, 116 }, { 22, 936, 177, 76, 92 }, { 23, 1025, 183, 80, 124 }, { 24, 1109, 195, 83, 93 },
        { 25, 1194, 197, 72, 98 }, { 26, 1283, 187, 96, 93 }, { 27, 1369, 185, 94, 78 },
        { 47, 237, 410, 94, 81 }, { 46, 325, 412, 95, 80 }, { 45, 414, 412, 88, 95 }, { 44, 500, 412, 84, 92 },
        { 43, 584, 421, 76, 97 }, { 42, 673, 421, 62, 81 }, { 41, 762, 421, 70, 80 },
        { 31, 844, 420, 70, 80 }, { 32, 931, 421, 62, 81 }, { 33, 1020, 421, 76, 97 }, { 34, 1105, 412, 84, 91 },
        { 35, 1192, 413, 88, 95 }, { 36, 1280, 413, 95, 80 }, { 37, 1367, 410, 93, 81 },
    };
    return teeth;
}

QImage DrawAlignerArchPicture()
{
    QImage picture(1600, 616, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    QFont font;
    font.setPixelSize(26);
    painter.setFont(font);
    const std::vector<AlignerArchTooth>& teeth = AlignerArchTeeth();
    for (const AlignerArchTooth& tooth : teeth) {
        // The outline takes 90% of the box around the centre: tooth 17, 95 wide at x 238, runs
        // from 195.25 to 280.75, just short of tooth 16 at 283.25.
        const QRectF outline(tooth.x - tooth.width * 0.45, tooth.y - tooth.height * 0.45, tooth.width * 0.9,
            tooth.height * 0.9);
        painter.drawRoundedRect(outline, tooth.width * 0.3, tooth.height * 0.3);
        painter.drawText(outline, Qt::AlignCenter, QString::number(tooth.fdi));
    }
    // Neighbours follow each other in the list within a row of seven.
    for (std::size_t i = 0; i + 1 < teeth.size(); ++i) {
        const AlignerArchTooth& a = teeth[i];
        const AlignerArchTooth& b = teeth[i + 1];
        // A change of quadrant is a contact only at the midline; the step from 27 to 47 changes
        // the jaw and gets no tick.
        if (a.fdi / 10 != b.fdi / 10 && !(a.fdi == 11 && b.fdi == 21) && !(a.fdi == 41 && b.fdi == 31))
            continue;
        // Halfway between the two centres: 17 at 238 and 16 at 326 give a tick at 282.
        const int x = (a.x + b.x) / 2;
        if (a.fdi < 30)
            painter.drawLine(x, 70, x, 110);
        else
            painter.drawLine(x, 505, x, 545);
    }
    painter.drawLine(120, 300, 1480, 300);
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(40, 270, 60, 60), Qt::AlignCenter, QStringLiteral("R"));
    painter.drawText(QRect(1500, 270, 60, 60), Qt::AlignCenter, QStringLiteral("L"));
    return picture;
}

} // namespace Zelk::Components
