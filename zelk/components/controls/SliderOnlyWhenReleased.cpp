/*
 * Lets QSlider finish its own handling of the release before reading the value, so the signal
 * carries the settled position.
 */
#include "zelk/components/controls/SliderOnlyWhenReleased.h"

namespace Zelk::Components {

SliderOnlyWhenReleased::SliderOnlyWhenReleased(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

void SliderOnlyWhenReleased::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    emit valueChangedOnRelease(value());
}

} // namespace Zelk::Components
