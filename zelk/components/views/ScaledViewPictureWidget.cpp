/*
 * Draws an image centred at the largest size that fits the widget, with an optional grid of ten by
 * ten cells over it. The target rectangle is computed anew for each paint, so it follows every
 * resize.
 */
#include "zelk/components/views/ScaledViewPictureWidget.h"

#include <QPainter>

namespace Zelk::Components {

ScaledViewPictureWidget::ScaledViewPictureWidget(QWidget* parent, bool hideOnClick, bool drawGrid)
    : QWidget(parent)
    , m_hideOnClick(hideOnClick)
    , m_drawGrid(drawGrid)
{
}

void ScaledViewPictureWidget::SetImage(const QImage& image)
{
    if (image == m_image)
        return;
    m_image = image;
    update();
}

QRect ScaledViewPictureWidget::GetPictureRect() const
{
    if (m_image.isNull())
        return QRect();
    // A 400 x 200 image in a 300 x 300 widget becomes 300 x 150, placed at (0, 75).
    const QSize size = m_image.size().scaled(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void ScaledViewPictureWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect target = GetPictureRect();
    if (target.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
    if (!m_drawGrid)
        return;
    painter.setPen(QPen(QColor(255, 255, 255, 128), 1));
    for (int i = 1; i < 10; ++i) {
        // Multiplying before dividing keeps rounding from adding up: at width 95 the ninth line is
        // at 85, not 81.
        const int x = target.left() + target.width() * i / 10;
        const int y = target.top() + target.height() * i / 10;
        painter.drawLine(x, target.top(), x, target.bottom());
        painter.drawLine(target.left(), y, target.right(), y);
    }
}

void ScaledViewPictureWidget::mousePressEvent(QMouseEvent* event)
{
    // The window that holds the picture goes with it.
    if (m_hideOnClick) {
        hide();
        if (parentWidget())
            parentWidget()->hide();
    }
    // The default handler ignores the press, so it travels on to the parent.
    QWidget::mousePressEvent(event);
}

} // namespace Zelk::Components
