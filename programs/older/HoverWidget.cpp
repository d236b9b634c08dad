#include "programs/older/HoverWidget.h"

#include <QMouseEvent>

namespace Older {

HoverWidget::HoverWidget(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void HoverWidget::ForgetHover()
{
    m_hovering = false;
    if (mouseGrabber() == this)
        releaseMouse();
}

void HoverWidget::EndHover()
{
    if (!m_hovering)
        return;
    ForgetHover();
    HoverChanged(false);
}

void HoverWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!rect().contains(event->pos())) {
        EndHover();
        return;
    }
    if (!m_hovering && isEnabled()) {
        m_hovering = true;
        // Holding the mouse brings back the normal face when the pointer leaves, also straight onto
        // a neighbouring button.
        if (isVisible())
            grabMouse();
        HoverChanged(true);
    }
}

void HoverWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    EndHover();
}

} // namespace Older
