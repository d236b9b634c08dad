#include "zelk/components/controls/ScrollBar.h"

namespace Zelk::Components {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    connect(this, QOverload<int>::of(&QScrollBar::valueChanged), this, [this](int value) {
        const History::GestureScope scope(m_gesture);
        emit valueReported(value);
    });
}

void ScrollBar::focusInEvent(QFocusEvent* event)
{
    m_gesture.End();
    QScrollBar::focusInEvent(event);
}

void ScrollBar::focusOutEvent(QFocusEvent* event)
{
    m_gesture.End();
    QScrollBar::focusOutEvent(event);
}

// A press on the handle, the arrows or the page area starts the gesture (the bar takes no focus from
// a click); the release ends it, so a held arrow's repeats are one step too.
void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    m_gesture.End();
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    m_gesture.End();
}

} // namespace Zelk::Components
