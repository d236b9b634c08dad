/*
 * Has the base class create three views whose entries differ only in the second number, 0 to 2.
 */
#include "zelk/components/SuperimpositionViewWidget.h"

namespace Zelk::Components {

SuperimpositionViewWidget::SuperimpositionViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("SuperimpositionViewWidget"));
    CreateViews({ { 0, 0, 0, 1.0f }, { 0, 1, 0, 1.0f }, { 0, 2, 0, 1.0f } });
}

} // namespace Zelk::Components
