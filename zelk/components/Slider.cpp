#include "zelk/components/Slider.h"

#include <QWheelEvent>

namespace Zelk::Components {

Slider::Slider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    // Not the wheel's focus: a page that scrolls under the pointer must not pick up its sliders.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, QOverload<int>::of(&QSlider::valueChanged), this, [this](int value) {
        const bool addHistory = m_addHistory;
        m_addHistory = false;
        emit valueChanged(value, addHistory);
    });
}

void Slider::focusInEvent(QFocusEvent* event)
{
    m_addHistory = true;
    QSlider::focusInEvent(event);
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
