#include "zelk/components/controls/DragableWidget.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace Zelk::Components {

DragableWidget::DragableWidget(QWidget* parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowOpacity(0.5);
    setAcceptDrops(true);
    setLayout(new QVBoxLayout);
}

void DragableWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressX = event->pos().x();
    m_pressY = event->pos().y();
}

void DragableWidget::mouseMoveEvent(QMouseEvent* event)
{
    move(event->globalPos().x() - m_pressX, event->globalPos().y() - m_pressY);
}

} // namespace Zelk::Components
