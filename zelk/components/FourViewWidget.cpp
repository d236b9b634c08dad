#include "zelk/components/FourViewWidget.h"

namespace Zelk::Components {

FourViewWidget::FourViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("FourViewWidget"));
    CreateViews({ { 0, 0, 0, 1.0f }, { 0, 1, 3, 1.0f }, { 1, 0, 5, 1.0f }, { 1, 1, 4, 1.0f } });
}

} // namespace Zelk::Components
