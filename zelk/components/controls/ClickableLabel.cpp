#include "zelk/components/controls/ClickableLabel.h"

namespace Zelk::Components {

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
    connect(this, &ClickableLabel::mousePressEvent, this, &ClickableLabel::onMousePressed);
    connect(this, &ClickableLabel::mouseReleaseEvent, this, &ClickableLabel::onMouseReleased);
    connect(this, &ClickableLabel::mouseDoubleClickEvent, this, &ClickableLabel::onMouseDoubleClicked);
    connect(this, &ClickableLabel::mouseMoveEvent, this, &ClickableLabel::onMouseMoved);
    connect(this, &ClickableLabel::enterEvent, this, &ClickableLabel::onEntered);
    connect(this, &ClickableLabel::leaveEvent, this, &ClickableLabel::onLeft);
}

} // namespace Zelk::Components
