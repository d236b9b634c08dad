#include "zelk/components/DoubleViewWidget.h"

namespace Zelk::Components {

DoubleViewWidget::DoubleViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("DoubleViewWidget"));
    CreateViews({ { 0, 0, 0, 1.0f }, { 0, 1, 3, 1.0f } });
}

} // namespace Zelk::Components
