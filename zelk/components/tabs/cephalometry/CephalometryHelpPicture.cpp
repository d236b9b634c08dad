/*
 * Shows a picture at its own size with markers on top, so that widget positions are also picture
 * pixels. While showAll is off, the first two markers span a rectangle the user changes with the
 * mouse: a press decides what is dragged, moves carry it along, and a release clears the drag
 * flags. While showAll is on, the mouse handlers do nothing and all markers are painted with their
 * texts. The markers and texts are plain lists, so the mouse handlers fill them up before they
 * index them.
 */
#include "zelk/components/tabs/cephalometry/CephalometryHelpPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Zelk::Components {

CephalometryHelpPicture::CephalometryHelpPicture(QWidget* parent)
    : QWidget(parent)
    , markers(2, QPoint(0, 0))
    , markerTexts(2)
{
    setWindowModality(Qt::ApplicationModal);
    // Without tracking, Qt sends moves just while a button is down, and the cursor could not
    // change over a marker or an edge.
    setMouseTracking(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Adds what is missing and removes nothing: at least two markers, and a text for each marker.
void CephalometryHelpPicture::EnsureMarkers()
{
    while (markers.size() < 2)
        markers.emplace_back(0, 0);
    while (markerTexts.size() < markers.size())
        markerTexts.emplace_back();
}

void CephalometryHelpPicture::SetImage(QImage* picture)
{
    if (!picture)
        return;
    // A deep copy, so the caller's image may go away afterwards. A null pointer keeps the old
    // picture and markers.
    m_picture = picture->copy();
    EnsureMarkers();
    markers[0] = QPoint(0, 0);
    markers[1] = QPoint(m_picture.width(), m_picture.height());
    setMinimumSize(m_picture.size());
    setMaximumSize(m_picture.size());
}

void CephalometryHelpPicture::SetLabel(std::wstring text)
{
    if (markerTexts.empty())
        markerTexts.emplace_back();
    markerTexts[0] = std::move(text);
}

QRect CephalometryHelpPicture::MarkerRect() const
{
    const QPoint& m0 = markers[0];
    const QPoint& m1 = markers[1];
    // Markers at (10, 10) and (30, 30) give a width of 20, so the rectangle covers pixels 10 to
    // 29.
    return QRect(m0.x(), m0.y(), m1.x() - m0.x(), m1.y() - m0.y());
}

bool CephalometryHelpPicture::InCornerSquare(const QPoint& position, int marker) const
{
    const QPoint& m = markers[std::size_t(marker)];
    // The square is centred on the marker: at x = 100 it reaches from 93 to 107.
    return QRect(m.x() - 7, m.y() - 7, 15, 15).contains(position);
}

void CephalometryHelpPicture::MoveEdges(const QPoint& position, int capture)
{
    QPoint& m0 = markers[0];
    QPoint& m1 = markers[1];
    // Both limits are excluded: with capture 10 an edge at 100 is caught from 91 to 109. The first
    // marker wins if both are near, and x and y are tested separately, so one call can move two
    // edges.
    const auto near = [capture](int value, int edge) { return value > edge - capture && value < edge + capture; };
    if (near(position.x(), m0.x()))
        m0.setX(position.x());
    else if (near(position.x(), m1.x()))
        m1.setX(position.x());
    if (near(position.y(), m0.y()))
        m0.setY(position.y());
    else if (near(position.y(), m1.y()))
        m1.setY(position.y());
}

void CephalometryHelpPicture::mousePressEvent(QMouseEvent* event)
{
    if (showAll || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return;
    EnsureMarkers();
    const QPoint position = event->pos();
    // A second button pressed during a drag does not start another one.
    if (!m_dragging) {
        const QRect r = MarkerRect();
        m_dragging = true;
        if (InCornerSquare(position, 0)) {
            m_firstDrag = true;
            markers[0] = position;
        } else if (InCornerSquare(position, 1)) {
            m_secondDrag = true;
            markers[1] = position;
        } else if (!r.contains(position, false) || r.contains(position, true)) {
            // Starts a new rectangle of no size. Neither a corner nor the edge flag is set, so
            // moves pull the second marker.
            markers[0] = position;
            markers[1] = position;
        } else {
            m_edgeDrag = true;
            MoveEdges(position, 10);
        }
        setCursor(Qt::ClosedHandCursor);
    }
    update();
    event->accept();
}

void CephalometryHelpPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (showAll)
        return;
    EnsureMarkers();
    const QPoint position = event->pos();
    if (!m_dragging) {
        const QRect r = MarkerRect();
        if (InCornerSquare(position, 0) || InCornerSquare(position, 1))
            setCursor(Qt::OpenHandCursor);
        else if (!r.contains(position, false) || r.contains(position, true))
            setCursor(Qt::ArrowCursor);
        else
            setCursor(Qt::OpenHandCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    const QPoint corner(m_picture.width(), m_picture.height());
    const bool inside = position.x() < corner.x() && position.y() < corner.y();
    if (m_firstDrag)
        markers[0] = inside ? position : corner;
    else if (m_edgeDrag)
        MoveEdges(position, 20);
    else
        markers[1] = inside ? position : corner;
    for (QPoint& m : markers)
        if (m.x() > corner.x() && m.y() > corner.y())
            m = corner;
    update();
    event->accept();
}

void CephalometryHelpPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (showAll || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return;
    m_dragging = m_edgeDrag = m_firstDrag = m_secondDrag = false;
    setCursor(Qt::ArrowCursor);
    update();
}

void CephalometryHelpPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    // While the rectangle is edited, just the first marker gets a cross.
    const std::size_t count = showAll ? markers.size() : std::min<std::size_t>(1, markers.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int x = markers[i].x();
        const int y = markers[i].y();
        const std::wstring text = i < markerTexts.size() ? markerTexts[i] : std::wstring();
        if (!text.empty()) {
            painter.setPen(QPen(QColor(0, 0, 255), 2));
            // Keeps the text inside the picture: at width 400, x = 380 gives 370, x = 200 gives
            // 205 and x = 20 gives 30.
            const int tx = x > width() - 50 ? x - 10 : x >= 50 ? x + 5 : x + 10;
            const int ty = y < 50 ? y + 10 : y > height() - 50 ? y - 5 : y + 5;
            painter.drawText(tx, ty, QString::fromStdWString(text));
        }
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        painter.drawLine(x - 5, y, x + 5, y);
        painter.drawLine(x, y - 5, x, y + 5);
    }
}

} // namespace Zelk::Components
