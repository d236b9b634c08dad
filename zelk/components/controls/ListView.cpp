/*
 * Emits the signal and accepts the event, so the base view's double-click handling does not run.
 */
#include "zelk/components/controls/ListView.h"

#include <QMouseEvent>

namespace Zelk::Components {

ListView::ListView() = default;

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit mouseDoubleClicked();
    event->accept();
}

} // namespace Zelk::Components
