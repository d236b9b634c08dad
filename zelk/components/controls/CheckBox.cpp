#include "zelk/components/controls/CheckBox.h"

#include <QMouseEvent>

namespace Zelk::Components {

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

void CheckBox::mousePressEvent(QMouseEvent* event)
{
    if (m_readOnly) {
        event->accept();
        return;
    }
    QCheckBox::mousePressEvent(event);
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_readOnly) {
        event->accept();
        return;
    }
    QCheckBox::mouseReleaseEvent(event);
}

} // namespace Zelk::Components
