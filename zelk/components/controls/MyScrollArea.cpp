/*
 * Drags the content by moving both scroll bars against the mouse movement from press to release,
 * with an open or closed hand as the cursor. The last position is renewed after each move, so the
 * next one adds only its own distance.
 */
#include "zelk/components/controls/MyScrollArea.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace Zelk::Components {

MyScrollArea::MyScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
}

void MyScrollArea::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    m_lastPosition = event->pos();
    setCursor(Qt::ClosedHandCursor);
}

void MyScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    const QPoint moved = event->pos() - m_lastPosition;
    // Moving 10 pixels right lowers the bar's value by 10, so the content follows the hand.
    if (QScrollBar* bar = horizontalScrollBar())
        bar->setValue(bar->value() - moved.x());
    if (QScrollBar* bar = verticalScrollBar())
        bar->setValue(bar->value() - moved.y());
    m_lastPosition = event->pos();
}

void MyScrollArea::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
}

void MyScrollArea::wheelEvent(QWheelEvent* event) { event->ignore(); }

} // namespace Zelk::Components
