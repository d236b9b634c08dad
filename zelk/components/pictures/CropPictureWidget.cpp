/*
 * Draws an image at its own size and lets the mouse move two points over it. A press decides what
 * is being dragged (first point, second point, an edge or a new rectangle) and records it in
 * flags; moves read those flags to change the points, and a release clears them. Painting uses the
 * same two points, so every change to them is followed by update(). The points are not kept in
 * order: the first may lie right of or below the second.
 */
#include "zelk/components/pictures/CropPictureWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace Zelk::Components {

namespace {

// A square of 2 * half pixels around p. With half 15 and p.x 100 it covers x from 85 to 114, since
// QRect leaves out its far edge.
QRect Handle(const QPoint& p, int half) { return QRect(p.x() - half, p.y() - half, 2 * half, 2 * half); }

void DrawCross(QPainter& painter, const QPoint& p)
{
    painter.drawLine(p.x() - 5, p.y(), p.x() + 5, p.y());
    painter.drawLine(p.x(), p.y() - 5, p.x(), p.y() + 5);
}

} // namespace

CropPictureWidget::CropPictureWidget(QWidget* parent, bool cropMode)
    : QWidget(parent)
    , m_cropMode(cropMode)
{
    setWindowModality(Qt::ApplicationModal);
    // Without tracking, move events arrive only while a button is held, and the cursor could not
    // change on hover.
    setMouseTracking(true);
}

void CropPictureWidget::SetImage(const QImage& image)
{
    m_image = image;
    m_first = QPoint(0, 0);
    // One past the last pixel: a 400x300 image gives (400, 300), so the differences between the
    // points equal the image's size.
    m_second = QPoint(image.width(), image.height());
    setMinimumSize(image.size());
    setMaximumSize(image.size());
}

// Tests the box once with its edges and once without; the border is what only the first accepts.
// For points (10, 10) and (50, 40), (50, 20) is on it and (30, 20) is not.
bool CropPictureWidget::IsOnBorder(const QPoint& p) const
{
    const QRect rect(m_first.x(), m_first.y(), m_second.x() - m_first.x(), m_second.y() - m_first.y());
    const QRect box = rect.normalized();
    const bool inside = p.x() > box.left() && p.x() < box.left() + box.width() && p.y() > box.top()
        && p.y() < box.top() + box.height();
    const bool within = p.x() >= box.left() && p.x() <= box.left() + box.width() && p.y() >= box.top()
        && p.y() <= box.top() + box.height();
    return within && !inside;
}

// The axes are handled separately, so near a corner both a vertical and a horizontal edge move.
// With x edges at 10 and 200 and tolerance 10, p.x 14 moves the first to 14. If both edges are in
// reach, the first point's wins.
void CropPictureWidget::SnapEdge(const QPoint& p, int tolerance)
{
    if (std::abs(p.x() - m_first.x()) < tolerance)
        m_first.setX(p.x());
    else if (std::abs(p.x() - m_second.x()) < tolerance)
        m_second.setX(p.x());
    if (std::abs(p.y() - m_first.y()) < tolerance)
        m_first.setY(p.y());
    else if (std::abs(p.y() - m_second.y()) < tolerance)
        m_second.setY(p.y());
}

QPoint CropPictureWidget::Follow(const QPoint& mouse) const
{
    if (mouse.x() < m_image.width() && mouse.y() < m_image.height())
        return mouse;
    return QPoint(m_image.width(), m_image.height());
}

void CropPictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QPoint p = event->pos();
    // A second button pressed during a drag must not choose a new target, so it only repaints.
    if (!m_dragging) {
        // The handles are tested before the border because the corners lie on it, and the first
        // wins where both overlap.
        if (Handle(m_first, 15).contains(p)) {
            m_dragging = m_draggingFirst = true;
            m_first = p;
        } else if (Handle(m_second, 15).contains(p)) {
            m_dragging = m_draggingSecond = true;
            m_second = p;
        } else if (!IsOnBorder(p)) {
            // Outside the rectangle or well inside it: a new rectangle from here.
            m_dragging = true;
            m_first = m_second = p;
        } else {
            m_dragging = m_movingEdge = true;
            SnapEdge(p, 10);
        }
        setCursor(Qt::ClosedHandCursor);
    }
    update();
    event->accept();
}

void CropPictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    if (!m_dragging) {
        const bool overHandle = Handle(m_first, 7).contains(p) || Handle(m_second, 7).contains(p);
        setCursor(overHandle || IsOnBorder(p) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    } else {
        setCursor(Qt::ClosedHandCursor);
        // A new rectangle sets neither corner flag nor the edge flag, so it falls into the second
        // branch and stretches from the pressed point.
        if (m_draggingFirst)
            m_first = Follow(p);
        else if (m_draggingSecond || !m_movingEdge)
            m_second = Follow(p);
        else
            SnapEdge(p, 20);
    }
    const QPoint corner(m_image.width(), m_image.height());
    for (QPoint* point : { &m_first, &m_second })
        if (point->x() > corner.x() && point->y() > corner.y())
            *point = corner;
    update();
    event->accept();
}

void CropPictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    // Releasing either button ends the drag, whichever one began it.
    m_dragging = m_movingEdge = m_draggingFirst = m_draggingSecond = false;
    setCursor(Qt::ArrowCursor);
    update();
}

void CropPictureWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    if (!m_cropMode && !m_label.empty()) {
        // The label moves to the other side of the cross near the right or bottom edge: in a
        // widget 400 wide, a point at x 360 puts the text at 340, one at 100 puts it at 110.
        const int x = m_first.x() > width() - 50 ? m_first.x() - 20 : m_first.x() + 10;
        const int y = m_first.y() >= 50 && m_first.y() > height() - 50 ? m_first.y() - 15 : m_first.y() + 15;
        painter.drawText(x, y, QString::fromStdWString(m_label));
    }
    DrawCross(painter, m_first);
    if (m_cropMode) {
        DrawCross(painter, m_second);
        painter.drawRect(QRect(m_first.x(), m_first.y(), m_second.x() - m_first.x(), m_second.y() - m_first.y()));
    }
}

} // namespace Zelk::Components
