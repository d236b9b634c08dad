/*
 * Turns pointer entry, pointer exit and closing into signals, and dims itself to show whether the
 * pointer is on it.
 */
#include "zelk/components/tabs/segmentation/CutPreviewWindow.h"

#include <QCloseEvent>
#include <QGridLayout>

namespace Zelk::Components {

CutPreviewWindow::CutPreviewWindow(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    setWindowTitle(tr("Cut preview"));
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setMouseTracking(true);
    resize(900, 450);
    setLayout(new QGridLayout);
}

void CutPreviewWindow::enterEvent(QEvent* event)
{
    // The signal goes out before the base class handles the event, so a slot already meets the new
    // opacity.
    setWindowOpacity(0.9);
    emit OnEnter();
    QWidget::enterEvent(event);
}

void CutPreviewWindow::leaveEvent(QEvent* event)
{
    setWindowOpacity(0.5);
    emit OnLeave();
    QWidget::leaveEvent(event);
}

void CutPreviewWindow::closeEvent(QCloseEvent* event)
{
    emit OnClose();
    event->accept();
}

} // namespace Zelk::Components
