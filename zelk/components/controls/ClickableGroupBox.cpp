#include "zelk/components/controls/ClickableGroupBox.h"

namespace Zelk::Components {

ClickableGroupBox::ClickableGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

ClickableGroupBox::ClickableGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

void ClickableGroupBox::mousePressEvent(QMouseEvent*) { emit myClickedSignal(); }

} // namespace Zelk::Components
