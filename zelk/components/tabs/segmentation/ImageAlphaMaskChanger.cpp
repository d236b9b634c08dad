#include "zelk/components/tabs/segmentation/ImageAlphaMaskChanger.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

// A press nearer than this to a point (in screen pixels) takes it.
constexpr double kGrabRadius = 9.0;
// A right click this close (picture pixels, over the detour through the click) splits an edge.
constexpr double kEdgeTolerance = 4.0;
// The zoom moves in even steps and stays where a step can always come back from.
constexpr double kZoomStep = 0.1;
constexpr double kMinimumZoom = 0.15;
constexpr double kMaximumZoom = 3.05;
constexpr double kDrawnRadius = 5.0;

} // namespace

ImageAlphaMaskChanger::ImageAlphaMaskChanger(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(false);
}

void ImageAlphaMaskChanger::SetImage(const QImage* image, QVector<QPointF> points)
{
    m_image = image ? *image : QImage();
    if (!m_image.isNull() && !m_image.hasAlphaChannel())
        m_image = m_image.convertToFormat(QImage::Format_ARGB32);
    m_points = std::move(points);
    m_dragged = -1;
    FitSize();
    update();
}

void ImageAlphaMaskChanger::ResetPoints()
{
    m_points.clear();
    m_dragged = -1;
    update();
}

void ImageAlphaMaskChanger::FitSize()
{
    setFixedSize((QSizeF(m_image.size()) * m_zoom).toSize());
}

QPointF ImageAlphaMaskChanger::ToPicture(const QPointF& widgetPoint) const
{
    return widgetPoint / m_zoom;
}

void ImageAlphaMaskChanger::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Transparent parts of the picture show a checkerboard; a cell stays at least a pixel wide
    // however far the picture is zoomed out.
    const int cell = std::max(1, static_cast<int>(10 * m_zoom));
    painter.setPen(Qt::NoPen);
    for (int y = 0, row = 0; y < height(); y += cell, ++row)
        for (int x = 0, column = 0; x < width(); x += cell, ++column)
            painter.fillRect(QRect(x, y, cell, cell), (row + column) % 2 == 0 ? Qt::gray : Qt::lightGray);
    painter.scale(m_zoom, m_zoom);
    painter.drawImage(QPointF(0, 0), m_image);
    if (m_points.size() >= 3) {
        // What the mask leaves out is shown dimmed.
        QPainterPath outside;
        outside.addRect(QRectF(QPointF(0, 0), QSizeF(m_image.size())));
        QPainterPath inside;
        inside.addPolygon(QPolygonF(m_points));
        inside.closeSubpath();
        painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 128));
    }
    QPen pen(Qt::yellow);
    pen.setCosmetic(true);
    pen.setWidth(2);
    painter.setPen(pen);
    if (!m_points.isEmpty())
        painter.drawPolygon(QPolygonF(m_points));
    painter.setBrush(Qt::red);
    const double radius = kDrawnRadius / m_zoom;
    for (const QPointF& point : m_points)
        painter.drawEllipse(point, radius, radius);
}

void ImageAlphaMaskChanger::AddPoint(const QPointF& at)
{
    // Near an edge the click splits it; anywhere else the outline goes on from its last point.
    const int count = m_points.size();
    for (int i = 1; i <= count; ++i) {
        const QPointF a = m_points[i - 1];
        const QPointF b = m_points[i % count];
        const double detour
            = std::hypot(at.x() - a.x(), at.y() - a.y()) + std::hypot(at.x() - b.x(), at.y() - b.y());
        if (detour <= std::hypot(a.x() - b.x(), a.y() - b.y()) + kEdgeTolerance) {
            m_points.insert(i, at);
            return;
        }
    }
    m_points.append(at);
}

void ImageAlphaMaskChanger::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        m_panning = true;
        m_panFrom = event->screenPos();
        return;
    }
    const QPointF at = ToPicture(event->localPos());
    if (event->button() == Qt::RightButton) {
        AddPoint(at);
        update();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_dragged = -1;
    // The first point under the press, in screen pixels.
    for (int i = 0; i < m_points.size(); ++i) {
        const QPointF d = m_points[i] * m_zoom - event->localPos();
        if (std::hypot(d.x(), d.y()) < kGrabRadius) {
            m_dragged = i;
            break;
        }
    }
}

void ImageAlphaMaskChanger::mouseMoveEvent(QMouseEvent* event)
{
    if (m_panning) {
        const QPointF delta = event->screenPos() - m_panFrom;
        m_panFrom = event->screenPos();
        // The picture sits in a scroll area's viewport when the dialog gives it one.
        if (auto* area
            = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr)) {
            area->horizontalScrollBar()->setValue(
                area->horizontalScrollBar()->value() - static_cast<int>(delta.x()));
            area->verticalScrollBar()->setValue(
                area->verticalScrollBar()->value() - static_cast<int>(delta.y()));
        }
    }
    if (m_dragged < 0 || m_dragged >= m_points.size() || !(event->buttons() & Qt::LeftButton))
        return;
    m_points[m_dragged] = ToPicture(event->localPos());
    update();
}

void ImageAlphaMaskChanger::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        m_panning = false;
    if (event->button() == Qt::LeftButton)
        m_dragged = -1;
}

void ImageAlphaMaskChanger::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    if (steps == 0)
        return;
    m_zoom = std::clamp(m_zoom + (steps > 0 ? kZoomStep : -kZoomStep), kMinimumZoom, kMaximumZoom);
    FitSize();
    update();
    event->accept();
}

} // namespace Zelk::Components
