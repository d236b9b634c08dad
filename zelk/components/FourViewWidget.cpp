/*
 * Hands the base class a table of four views once, at construction, after naming the widget.
 */
#include "zelk/components/FourViewWidget.h"

namespace Zelk::Components {

FourViewWidget::FourViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("FourViewWidget"));
    CreateViews({ { 0, 0, 2, 0.7f }, { 0, 1, 3, 0.7f }, { 1, 0, 0, 0.7f }, { 1, 1, 6, 0.7f } });
}

} // namespace Zelk::Components
