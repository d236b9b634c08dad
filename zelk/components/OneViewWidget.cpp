#include "zelk/components/OneViewWidget.h"

namespace Zelk::Components {

OneViewWidget::OneViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("OneViewWidget"));
    CreateViews({ { 0, 0, 0, 1.0f } });
}

} // namespace Zelk::Components
