#include "zelk/components/controls/Slider.h"

#include <QWheelEvent>

namespace Zelk::Components {

Slider::Slider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    // Not the wheel's focus: a page that scrolls under the pointer must not pick up its sliders.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, QOverload<int>::of(&QSlider::valueChanged), this, [this](int value) {
        const History::GestureScope scope(m_gesture);
        emit valueReported(value);
    });
}

void Slider::focusInEvent(QFocusEvent* event)
{
    m_gesture.End();
    QSlider::focusInEvent(event);
}

void Slider::focusOutEvent(QFocusEvent* event)
{
    m_gesture.End();
    QSlider::focusOutEvent(event);
}

// A press on the handle or the groove starts the gesture, the release ends it.
void Slider::mousePressEvent(QMouseEvent* event)
{
    m_gesture.End();
    QSlider::mousePressEvent(event);
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    m_gesture.End();
}

void Slider::wheelEvent(QWheelEvent* event)
{
    // Left unaccepted, the wheel goes on to the scroll area around the slider.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSlider::wheelEvent(event);
}

} // namespace Zelk::Components
