/*
 * Fills the base view widget with a single view, created in the constructor.
 */
#include "zelk/components/OneViewWidget.h"

namespace Zelk::Components {

OneViewWidget::OneViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("OneViewWidget"));
    CreateViews({ { 0, 0, 0, 0.6f } });
}

} // namespace Zelk::Components
