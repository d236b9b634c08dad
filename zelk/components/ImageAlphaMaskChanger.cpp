/*
 * Edits a mask outline over a picture. Points stay in picture pixels while mouse events arrive in
 * widget pixels, so handlers convert through ToPicture and painting scales the other way.
 * m_dragged holds the index of the point being moved, or -1, from a left press until a button
 * release. Zooming resizes the widget and leaves the points untouched.
 */
#include "zelk/components/ImageAlphaMaskChanger.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

// A press this near a point (in screen pixels) takes it.
constexpr double kGrabRadius = 6.0;
constexpr double kZoomStep = 1.1;
constexpr double kMinimumZoom = 0.1;
constexpr double kMaximumZoom = 10.0;

} // namespace

ImageAlphaMaskChanger::ImageAlphaMaskChanger(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held, which is all that dragging
    // needs.
    setMouseTracking(false);
}

void ImageAlphaMaskChanger::SetImage(const QImage* image, QVector<QPointF> points)
{
    m_image = image ? *image : QImage();
    if (!m_image.isNull() && !m_image.hasAlphaChannel())
        m_image = m_image.convertToFormat(QImage::Format_ARGB32);
    m_points = std::move(points);
    // The index referred to the previous points and could lie past the end of the new ones.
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
    // A 200 x 100 picture at zoom 1.5 gives a 300 x 150 widget; a null picture gives an empty one.
    setFixedSize((QSizeF(m_image.size()) * m_zoom).toSize());
}

QPointF ImageAlphaMaskChanger::ToPicture(const QPointF& widgetPoint) const
{
    return widgetPoint / m_zoom;
}

void ImageAlphaMaskChanger::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom);
    painter.drawImage(QPointF(0, 0), m_image);
    // Fewer than three points enclose no area, so nothing is dimmed yet.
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
    // A cosmetic pen ignores the painter's scale, keeping the outline two screen pixels wide at
    // every zoom.
    pen.setCosmetic(true);
    pen.setWidth(2);
    painter.setPen(pen);
    if (!m_points.isEmpty())
        painter.drawPolygon(QPolygonF(m_points));
    // Set only after the polygon is drawn, or the outline would be filled red.
    painter.setBrush(Qt::red);
    // Dividing by the zoom keeps the handles at a radius of 3 screen pixels: at zoom 2 it is 1.5
    // picture pixels.
    const double radius = kGrabRadius / 2.0 / m_zoom;
    for (const QPointF& point : m_points)
        painter.drawEllipse(point, radius, radius);
}

void ImageAlphaMaskChanger::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = ToPicture(event->localPos());
    if (event->button() == Qt::RightButton) {
        m_points.append(at);
        update();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_dragged = -1;
    // The grab distance shrinks as the search goes on, so the closest point wins; on a tie the
    // later one does, which is also painted on top.
    double nearest = kGrabRadius / m_zoom;
    for (int i = 0; i < m_points.size(); ++i) {
        const QPointF d = m_points[i] - at;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= nearest) {
            nearest = distance;
            m_dragged = i;
        }
    }
}

void ImageAlphaMaskChanger::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragged < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    m_points[m_dragged] = ToPicture(event->localPos());
    update();
}

void ImageAlphaMaskChanger::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_dragged = -1;
}

void ImageAlphaMaskChanger::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    if (steps == 0)
        return;
    // Only the direction of the wheel counts, not the amount: one event up from 1.0 gives 1.1, and
    // the limits hold at both ends.
    m_zoom = std::clamp(steps > 0 ? m_zoom * kZoomStep : m_zoom / kZoomStep, kMinimumZoom, kMaximumZoom);
    FitSize();
    update();
    event->accept();
}

} // namespace Zelk::Components
