#include "zelk/components/controls/PushButtonWithModifier.h"

#include <QDebug>
#include <QMouseEvent>

namespace Zelk::Components {

PushButtonWithModifier::PushButtonWithModifier(QWidget* parent)
    : QPushButton(parent)
{
}

void PushButtonWithModifier::mouseReleaseEvent(QMouseEvent* event)
{
    Qt::KeyboardModifier modifier = Qt::NoModifier;
    if (event->modifiers() == Qt::ControlModifier) {
        modifier = Qt::ControlModifier;
        qDebug() << "pressed with control";
    }
    // The button's own press state ends here too, since the release is not passed on.
    setDown(false);
    emit ReleasedWithModifier(modifier);
}

} // namespace Zelk::Components
