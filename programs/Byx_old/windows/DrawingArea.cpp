/*
 * Copies a picture box to the screen and passes pointer input on through optional callbacks.
 * Drawing is put off: Invalidate only marks the content as old, and the next paint lets redraw
 * fill the box before it is copied. The band is painted on the widget afterwards and never enters
 * the box.
 */
#include "programs/Byx_old/windows/DrawingArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace ByxOld {

DrawingArea::DrawingArea(QWidget* parent, int32_t background)
    : QWidget(parent)
    , m_box(QSize(1, 1), background)
{
    setObjectName(QStringLiteral("Picture1"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_box.visible = false;
}

void DrawingArea::Invalidate()
{
    m_dirty = true;
    update();
}

void DrawingArea::paintEvent(QPaintEvent*)
{
    if (m_dirty && redraw) {
        // Cleared before the callback, so an Invalidate made while drawing still counts for the
        // next paint.
        m_dirty = false;
        redraw();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_box.Picture());
    if (m_hasBand) {
        // White under exclusive-or inverts the colours below, which keeps the band visible on
        // light and dark parts.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(m_band);
    }
}

void DrawingArea::SetBand(const QLineF& line)
{
    m_band = line;
    m_hasBand = true;
    update();
}

void DrawingArea::ClearBand()
{
    if (!m_hasBand)
        return;
    m_hasBand = false;
    update();
}

void DrawingArea::resizeEvent(QResizeEvent*)
{
    m_box.Resize(size());
    Invalidate();
}

void DrawingArea::showEvent(QShowEvent*)
{
    m_box.visible = true;
    Invalidate();
}

void DrawingArea::hideEvent(QHideEvent*)
{
    m_box.visible = false;
}

void DrawingArea::mousePressEvent(QMouseEvent* event)
{
    const double tpp = TwipsPerPixel();
    // With 15 twips per pixel, a press at x = 10 goes out as 150.
    if (mouseDown)
        mouseDown(event->button(), event->modifiers(), event->localPos().x() * tpp, event->localPos().y() * tpp);
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event)
{
    const double tpp = TwipsPerPixel();
    if (mouseMove)
        mouseMove(event->buttons(), event->modifiers(), event->localPos().x() * tpp, event->localPos().y() * tpp);
}

void DrawingArea::mouseDoubleClickEvent(QMouseEvent*)
{
    if (doubleClick)
        doubleClick();
}

void DrawingArea::wheelEvent(QWheelEvent* event)
{
    if (wheel)
        wheel(event);
    else
        event->ignore();
}

} // namespace ByxOld
