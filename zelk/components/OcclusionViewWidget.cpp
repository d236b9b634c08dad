/*
 * Fills the base view widget with two views, created together in the constructor.
 */
#include "zelk/components/OcclusionViewWidget.h"

namespace Zelk::Components {

OcclusionViewWidget::OcclusionViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("OcclusionViewWidget"));
    CreateViews({ { 0, 0, 5, 1.0f }, { 0, 1, 4, 1.0f } });
}

} // namespace Zelk::Components
