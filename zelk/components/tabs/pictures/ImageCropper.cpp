/*
 * Holds a crop rectangle in widget coordinates over a picture scaled to fit, and changes it by
 * mouse. Moves without a pressed button record in m_zone what lies under the pointer, a press
 * stores the starting position and rectangle, and later moves compute the new rectangle from that
 * start. paintEvent gives the rectangle its first size and place, and getCroppedImage converts it
 * to picture pixels by undoing the fit used for painting.
 */
#include "zelk/components/tabs/pictures/ImageCropper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr float kStartSide = 150.0f;
// The rectangle is grabbed this far outside its edges, an edge this far on either side.
constexpr qreal kGrabMargin = 10.0;
constexpr int kEdgeReach = 20;

// Compares whole pixels and leaves out the limits: for an edge at 100, coordinates 81 to 119 are
// near, 80 and 120 are not.
bool IsNearEdge(qreal edge, qreal coordinate)
{
    const int e = int(edge);
    const int c = int(coordinate);
    return e - kEdgeReach < c && c < e + kEdgeReach;
}

bool RelativelyEqual(qreal a, qreal b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

Qt::CursorShape CursorOf(ImageCropper::Zone zone, bool pressed)
{
    switch (zone) {
    case ImageCropper::ZoneInside:
        return pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    case ImageCropper::ZoneTop:
    case ImageCropper::ZoneBottom:
        return Qt::SizeVerCursor;
    case ImageCropper::ZoneLeft:
    case ImageCropper::ZoneRight:
        return Qt::SizeHorCursor;
    case ImageCropper::ZoneTopLeft:
    case ImageCropper::ZoneBottomRight:
        return Qt::SizeFDiagCursor;
    case ImageCropper::ZoneTopRight:
    case ImageCropper::ZoneBottomLeft:
        return Qt::SizeBDiagCursor;
    case ImageCropper::ZoneNone:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

ImageCropper::ImageCropper(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(300, 300);
    // Without tracking, moves arrive only while a button is held, and m_zone would not be known
    // before the press.
    setMouseTracking(true);
}

void ImageCropper::setImage(const QPixmap& image)
{
    m_image = image;
    update();
}

void ImageCropper::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void ImageCropper::setCroppingRectBorderColor(const QColor& color)
{
    m_croppingRectBorderColor = color;
    update();
}

void ImageCropper::setProportion(const QSizeF& proportion)
{
    if (!RelativelyEqual(proportion.width(), m_proportion.width())
        || !RelativelyEqual(proportion.height(), m_proportion.height())) {
        m_proportion = proportion;
        // A proportion of 4 by 3 gives 0.75 as the height factor and about 1.333 as the width
        // factor.
        m_deltas.setHeight(float(proportion.height() / proportion.width()));
        m_deltas.setWidth(float(proportion.width() / proportion.height()));
    }
    if (!m_proportionFixed)
        return;
    const float current = float(m_croppingRect.width() / m_croppingRect.height());
    const float wanted = float(m_proportion.width() / m_proportion.height());
    if (current == wanted)
        return;
    // Keeps the shorter side and the top left corner. For 4 by 3, a rectangle of 100 by 150
    // becomes 100 by 75, and one of 150 by 150 becomes 200 by 150.
    if (m_croppingRect.width() < m_croppingRect.height())
        m_croppingRect.setHeight(m_croppingRect.width() * m_deltas.height());
    else
        m_croppingRect.setWidth(m_croppingRect.height() * m_deltas.width());
    update();
}

void ImageCropper::setProportionFixed(bool fixed)
{
    if (m_proportionFixed == fixed)
        return;
    m_proportionFixed = fixed;
    // The same proportion changes no factors, but fits the rectangle to it when fixing was just
    // turned on.
    setProportion(m_proportion);
}

QSize ImageCropper::ScaledSize() const
{
    return m_image.isNull() ? QSize() : m_image.size().scaled(size(), Qt::KeepAspectRatio);
}

QPoint ImageCropper::ScaledOffset(const QSize& scaled) const
{
    // The fit fills the widget in one direction and leaves the spare space in the other. A 400 by
    // 300 picture in a 600 by 600 widget is drawn 600 by 450, at (0, 75).
    if (scaled.height() == height())
        return QPoint((width() - scaled.width()) / 2, 0);
    return QPoint(0, (height() - scaled.height()) / 2);
}

QPixmap ImageCropper::getCroppedImage() const
{
    const QSize scaled = ScaledSize();
    if (scaled.isEmpty())
        return QPixmap();
    float left = 0.0f;
    float top = 0.0f;
    if (scaled.height() == height())
        left = (width() - scaled.width()) * 0.5f;
    else
        top = (height() - scaled.height()) * 0.5f;
    // Takes off the margin, then scales up. A 1200 by 900 picture in a 600 by 600 widget has top =
    // 75 and both factors 2, so a rectangle at (100, 175) of 150 by 150 reads 300 by 300 pixels
    // from (200, 200).
    const float xs = float(m_image.width()) / scaled.width();
    const float ys = float(m_image.height()) / scaled.height();
    const QRect source = QRectF(xs * (m_croppingRect.left() - left), ys * (m_croppingRect.top() - top),
        xs * m_croppingRect.width(), ys * m_croppingRect.height())
                             .toRect();
    // A rectangle dragged off the picture takes only what it covers of the picture.
    const QRect covered = source & m_image.rect();
    return covered.isEmpty() ? QPixmap() : m_image.copy(covered);
}

void ImageCropper::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    const QSize scaled = ScaledSize();
    if (!scaled.isEmpty())
        painter.drawPixmap(ScaledOffset(scaled), m_image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // Null means not placed yet. Waiting for the first paint lets the widget's real size count: at
    // 300 by 300 the rectangle starts at (75, 75).
    if (m_croppingRect.isNull()) {
        m_croppingRect.setSize(QSizeF(kStartSide, kStartSide));
        m_croppingRect.moveTo((width() - kStartSide) * 0.5f, (height() - kStartSide) * 0.5f);
    }

    QPainterPath shade;
    // Under this rule the area inside both rectangles stays clear, and the area inside just one is
    // darkened.
    shade.setFillRule(Qt::OddEvenFill);
    shade.addRect(m_croppingRect);
    shade.addRect(QRectF(rect()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPath(shade);

    painter.setPen(m_croppingRectBorderColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_croppingRect);

    painter.setBrush(m_croppingRectBorderColor);
    const QPointF centre = m_croppingRect.center();
    // Three x and three y values place nine grips: the corners, the edge middles and the centre.
    const qreal xs[] = { m_croppingRect.left() - 2, centre.x() - 3, m_croppingRect.right() - 2 };
    const qreal ys[] = { m_croppingRect.top() - 2, centre.y() - 3, m_croppingRect.bottom() - 2 };
    for (qreal x : xs)
        for (qreal y : ys)
            painter.drawRect(QRect(int(x), int(y), 6, 6));

    QPen dashed(m_croppingRectBorderColor);
    dashed.setStyle(Qt::DashLine);
    painter.setPen(dashed);
    painter.drawLine(QPoint(int(centre.x()), int(m_croppingRect.top())),
        QPoint(int(centre.x()), int(m_croppingRect.bottom())));
    painter.drawLine(QPoint(int(m_croppingRect.left()), int(centre.y())),
        QPoint(int(m_croppingRect.right()), int(centre.y())));
}

ImageCropper::Zone ImageCropper::ZoneAt(const QRectF& rect, const QPointF& position)
{
    if (!rect.adjusted(-kGrabMargin, -kGrabMargin, kGrabMargin, kGrabMargin).contains(position))
        return ZoneNone;
    const bool top = IsNearEdge(rect.top(), position.y());
    const bool bottom = IsNearEdge(rect.bottom(), position.y());
    const bool left = IsNearEdge(rect.left(), position.x());
    const bool right = IsNearEdge(rect.right(), position.x());
    // Corners come before sides, since two edges are near there. For a rectangle from 100 to 250
    // both ways, (95, 110) is the top left corner, (95, 175) the left side and (175, 175) the
    // inside. If opposite edges are both near, left wins over right and top over bottom.
    if (top && left)
        return ZoneTopLeft;
    if (bottom && left)
        return ZoneBottomLeft;
    if (top && right)
        return ZoneTopRight;
    if (bottom && right)
        return ZoneBottomRight;
    if (left)
        return ZoneLeft;
    if (right)
        return ZoneRight;
    if (top)
        return ZoneTop;
    if (bottom)
        return ZoneBottom;
    return ZoneInside;
}

// Moves a second side along with the dragged one, so that a rectangle already in proportion stays
// in it. Top and bottom also shift the right side; left and right also shift the top.
QRectF ImageCropper::ResizeKeepingProportion(const QRectF& start, Zone zone, const QPointF& delta) const
{
    const qreal dx = delta.x();
    const qreal dy = delta.y();
    const qreal rw = m_deltas.width();
    const qreal rh = m_deltas.height();
    QRectF r = start;
    switch (zone) {
    case ZoneTop:
        // At 4 by 3, a 200 by 150 start dragged up by 30 has dy = -30: the height becomes 180 and
        // the right side moves out by 40, giving 240 by 180.
        r.setTop(r.top() + dy);
        r.setRight(r.right() - rw * dy);
        break;
    case ZoneBottom:
        r.setBottom(r.bottom() + dy);
        r.setRight(r.right() + rw * dy);
        break;
    case ZoneLeft:
        r.setTop(r.top() + rh * dx);
        r.setLeft(r.left() + dx);
        break;
    case ZoneRight:
        r.setTop(r.top() - rh * dx);
        r.setRight(r.right() + dx);
        break;
    case ZoneTopLeft:
        // At a corner, the direction that gives the larger rectangle leads. With a square
        // proportion, dx = -10 and dy = -30, the test -30 > -10 fails, so dy counts and both sides
        // move by 30. The other corners do the same with their signs.
        if (dy > rh * dx) {
            r.setTop(r.top() + rh * dx);
            r.setLeft(r.left() + dx);
        } else {
            r.setTop(r.top() + dy);
            r.setLeft(r.left() + rw * dy);
        }
        break;
    case ZoneTopRight:
        if (dy > -rh * dx) {
            r.setTop(r.top() - rh * dx);
            r.setRight(r.right() + dx);
        } else {
            r.setTop(r.top() + dy);
            r.setRight(r.right() - rw * dy);
        }
        break;
    case ZoneBottomLeft:
        if (-dy > rh * dx) {
            r.setBottom(r.bottom() - rh * dx);
            r.setLeft(r.left() + dx);
        } else {
            r.setBottom(r.bottom() + dy);
            r.setLeft(r.left() - rw * dy);
        }
        break;
    case ZoneBottomRight:
        if (rh * dx > dy) {
            r.setBottom(r.bottom() + rh * dx);
            r.setRight(r.right() + dx);
        } else {
            r.setBottom(r.bottom() + dy);
            r.setRight(r.right() + rw * dy);
        }
        break;
    case ZoneNone:
    case ZoneInside:
        break;
    }
    return r;
}

QRectF ImageCropper::ComputeCropRect(const QRectF& start, Zone zone, const QPointF& delta) const
{
    if (zone == ZoneNone || zone == ZoneInside)
        return start;
    QRectF r = start;
    if (m_proportionFixed) {
        r = ResizeKeepingProportion(start, zone, delta);
    } else {
        if (zone == ZoneTop || zone == ZoneTopLeft || zone == ZoneTopRight)
            r.setTop(r.top() + delta.y());
        if (zone == ZoneBottom || zone == ZoneBottomLeft || zone == ZoneBottomRight)
            r.setBottom(r.bottom() + delta.y());
        if (zone == ZoneLeft || zone == ZoneTopLeft || zone == ZoneBottomLeft)
            r.setLeft(r.left() + delta.x());
        if (zone == ZoneRight || zone == ZoneTopRight || zone == ZoneBottomRight)
            r.setRight(r.right() + delta.x());
    }
    // A side dragged onto or past its opposite yields a null rectangle, which tells mouseMoveEvent
    // to keep the last one.
    if (r.left() >= r.right() || r.top() >= r.bottom())
        return QRectF();
    return r;
}

void ImageCropper::UpdateCursorShape(const QPointF& position)
{
    setCursor(CursorOf(ZoneAt(m_croppingRect, position), m_mousePressed));
}

void ImageCropper::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_mousePressed = true;
        m_startMousePos = event->localPos();
        m_startCroppingRect = m_croppingRect;
    }
    UpdateCursorShape(event->localPos());
}

void ImageCropper::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = event->localPos();
    if (!m_mousePressed) {
        m_zone = ZoneAt(m_croppingRect, position);
        UpdateCursorShape(position);
        return;
    }
    // m_zone does not change during a drag, so the grabbed side stays the same even when the
    // pointer leaves it.
    if (m_zone == ZoneNone)
        return;
    // Measured from the press, so steps do not add up rounding and returning to that point
    // restores the starting rectangle.
    const QPointF delta = position - m_startMousePos;
    if (m_zone == ZoneInside) {
        m_croppingRect.moveTo(m_startCroppingRect.topLeft() + delta);
    } else {
        const QRectF resized = ComputeCropRect(m_startCroppingRect, m_zone, delta);
        // Storing a null rectangle would make paintEvent put the starting square back.
        if (!resized.isNull())
            m_croppingRect = resized;
    }
    update();
}

void ImageCropper::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the cursor is chosen, so that the closed hand opens again.
    m_mousePressed = false;
    UpdateCursorShape(event->localPos());
}
