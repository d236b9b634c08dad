#include "zelk/components/ContourTabWidget.h"

namespace Zelk::Components {

ContourTabWidget::ContourTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 5)
{
}

} // namespace Zelk::Components
