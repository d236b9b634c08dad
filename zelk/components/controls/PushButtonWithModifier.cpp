#include "zelk/components/controls/PushButtonWithModifier.h"

#include "zelk/components/tabs/cephalometry/CephalometryTabWidget.h"

#include <QDebug>
#include <QMouseEvent>

namespace Zelk::Components {

PushButtonWithModifier::PushButtonWithModifier(CephalometryTabWidget* tab, QWidget* parent)
    : QPushButton(parent)
    , m_tab(tab)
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
    m_tab->OnPrintResultTableToFilePushButtonClicked(modifier);
}

} // namespace Zelk::Components
