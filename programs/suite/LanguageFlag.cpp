/*
 * Paints a small flag into a transparent pixmap, choosing the drawing by language number. All
 * measures derive from the box handed to the drawing functions, so the flags scale with the
 * requested size.
 */
#include "programs/suite/LanguageFlag.h"

#include <QPainter>
#include <QPen>

namespace Suite {

namespace {

void ItalianFlag(QPainter& painter, const QRectF& box)
{
    const double third = box.width() / 3.0;
    painter.fillRect(QRectF(box.left(), box.top(), third, box.height()), QColor(0x00, 0x92, 0x46));
    painter.fillRect(QRectF(box.left() + third, box.top(), third, box.height()), Qt::white);
    // The last stripe takes what remains of the width, so rounding leaves no gap at the right
    // edge.
    painter.fillRect(QRectF(box.left() + 2 * third, box.top(), box.width() - 2 * third, box.height()), QColor(0xCE, 0x2B, 0x37));
}

void UnionFlag(QPainter& painter, const QRectF& box)
{
    const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
    painter.fillRect(box, blue);
    // The thick diagonals would otherwise reach past the corners of the box.
    painter.setClipRect(box);
    const double unit = box.height() / 30.0; // the flag is 60 by 30 units
    const QLineF diagonals[2] = { { box.topLeft(), box.bottomRight() }, { box.bottomLeft(), box.topRight() } };
    // Later strokes cover earlier ones: white diagonals, red ones inside them, then the white
    // cross and the red cross on top. At a height of 30 the crosses are 10 and 6 wide.
    painter.setPen(QPen(Qt::white, 6 * unit, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& line : diagonals)
        painter.drawLine(line);
    painter.setPen(QPen(red, 2 * unit, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& line : diagonals)
        painter.drawLine(line);
    const QPointF centre = box.center();
    painter.fillRect(QRectF(box.left(), centre.y() - 5 * unit, box.width(), 10 * unit), Qt::white);
    painter.fillRect(QRectF(centre.x() - 5 * unit, box.top(), 10 * unit, box.height()), Qt::white);
    painter.fillRect(QRectF(box.left(), centre.y() - 3 * unit, box.width(), 6 * unit), red);
    painter.fillRect(QRectF(centre.x() - 3 * unit, box.top(), 6 * unit, box.height()), red);
    // The caller draws the edge next, and half of its line lies outside the box.
    painter.setClipping(false);
}

} // namespace

QPixmap LanguageFlag(int language, const QSize& size)
{
    QPixmap flag(size);
    flag.fill(Qt::transparent);
    if (language != 0 && language != 1)
        return flag;
    QPainter painter(&flag);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, a line one wide fills whole pixels: at width 32 the edge covers
    // columns 0 and 31.
    const QRectF box(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    if (language == 0)
        ItalianFlag(painter, box);
    else
        UnionFlag(painter, box);
    // A thin edge keeps the white of a flag apart from a white page.
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    return flag;
}

} // namespace Suite
