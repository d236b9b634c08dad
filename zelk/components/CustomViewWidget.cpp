/*
 * Builds a BaseViewWidget with six panes, all described in the one list its constructor passes to
 * CreateViews.
 */
#include "zelk/components/CustomViewWidget.h"

namespace Zelk::Components {

CustomViewWidget::CustomViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("CustomViewWidget"));
    CreateViews({ { 0, 0, 3, 1.0f }, { 0, 1, 0, 1.0f }, { 0, 2, 2, 1.0f }, { 1, 0, 5, 1.0f }, { 1, 1, 1, 1.0f }, { 1, 2, 4, 1.0f } });
}

} // namespace Zelk::Components
