/*
 * Passes the fixed type id 3 to the tab base class.
 */
#include "zelk/components/BracketsTabWidget.h"

namespace Zelk::Components {

BracketsTabWidget::BracketsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 3)
{
}

} // namespace Zelk::Components
