/*
 * Shows one picture unscaled: SetImage keeps the image and sizes the widget to it, and paintEvent
 * draws that stored copy.
 */
#include "zelk/components/PictureWidget.h"

#include <QPainter>

namespace Zelk::Components {

PictureWidget::PictureWidget(QWidget* parent)
    : QWidget(parent)
{
}

void PictureWidget::SetImage(const QImage& image)
{
    m_image = image;
    // A null image shrinks the widget to 1 x 1, so the last picture's extent does not stay
    // scrollable.
    resize(image.isNull() ? QSize(1, 1) : image.size());
    update();
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

} // namespace Zelk::Components
