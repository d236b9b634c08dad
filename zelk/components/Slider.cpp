#include "zelk/components/Slider.h"

namespace Zelk::Components {

Slider::Slider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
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

} // namespace Zelk::Components
