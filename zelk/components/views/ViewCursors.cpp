/*
 * Draws the cursors in code and keeps them by name. Get looks in its cache first and on a miss
 * lets MakeCursor choose the drawing from the name's beginning and its colour word. Unknown names
 * are cached too, as the arrow. The cache has no lock.
 */
#include "zelk/components/views/ViewCursors.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace Zelk::Components {

namespace {

QCursor DrawMouseCursor(bool left, bool right, const QColor& fill)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // An arrow at the hot spot, the mouse below and to the right of it.
    const QPointF arrow[] = { { 0, 0 }, { 0, 11 }, { 3, 8 }, { 6, 13 }, { 8, 12 }, { 5, 7 }, { 9, 7 } };
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow, 7);
    // The body spans x 13 to 27, and the two button areas meet at its middle, x = 20.
    const QRectF body(13, 11, 14, 20);
    painter.drawRoundedRect(body, 6, 6);
    painter.setBrush(fill);
    if (left)
        painter.drawRect(QRectF(14, 12, 6, 7));
    if (right)
        painter.drawRect(QRectF(20, 12, 6, 7));
    // Drawn after the fills, so the line between the buttons stays visible when both are pressed.
    painter.drawLine(QPointF(20, 11), QPointF(20, 19));
    return QCursor(pixmap, 0, 0);
}

// A round arrow around the hot spot (9, 10): the 2D views' cursor over what turns.
QCursor DrawRotateCursor()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ring's centre is (9, 10), the same point as the hot spot returned below; move both
    // together.
    const QRectF ring(3, 4, 12, 12);
    // The wide white stroke goes first and leaves a rim around the black one, visible on dark and
    // light images. Angles are in sixteenths of a degree: 300 degrees from 60 leave a gap at the
    // upper right for the arrow head.
    for (const auto& pen : { QPen(Qt::white, 4), QPen(Qt::black, 2) }) {
        painter.setPen(pen);
        painter.drawArc(ring, 60 * 16, 300 * 16);
    }
    const QPointF head[] = { { 12, 0 }, { 17, 6 }, { 10, 7 } };
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    painter.drawPolygon(head, 3);
    return QCursor(pixmap, 9, 10);
}

QCursor MakeCursor(const QString& name)
{
    if (name == QLatin1String("main.png"))
        return QCursor(Qt::ArrowCursor);
    if (name == QLatin1String("rotate.png"))
        return DrawRotateCursor();
    // A "mouseboth" name sets both flags, so "mouseboth" with "blue" in it fills both buttons
    // blue.
    const bool left = name.startsWith(QLatin1String("mouseleft")) || name.startsWith(QLatin1String("mouseboth"));
    const bool right = name.startsWith(QLatin1String("mouseright")) || name.startsWith(QLatin1String("mouseboth"));
    if (!left && !right)
        return QCursor(Qt::ArrowCursor);
    // Dark grey remains when the name holds no colour word.
    QColor fill(Qt::darkGray);
    if (name.contains(QLatin1String("red")))
        fill = Qt::red;
    else if (name.contains(QLatin1String("blue")))
        fill = Qt::blue;
    else if (name.contains(QLatin1String("yellow")))
        fill = Qt::yellow;
    return DrawMouseCursor(left, right, fill);
}

} // namespace

QCursor ViewCursors::Get(const QString& name)
{
    static QHash<QString, QCursor> cursors;
    auto found = cursors.find(name);
    if (found == cursors.end())
        found = cursors.insert(name, MakeCursor(name));
    return found.value();
}

} // namespace Zelk::Components
