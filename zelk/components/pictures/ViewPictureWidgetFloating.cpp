/*
 * Paints one picture, internal or external, at a wheel-driven zoom and an optional rotation, on a
 * widget sized to the result. Setting a picture scales it at once, whereas the wheel and
 * ChangeRotate change only a number and ask for a repaint. paintEvent then derives the image anew
 * from the unscaled picture and adapts the widget's size, so repeated turns and zooms do not add
 * up losses.
 */
#include "zelk/components/pictures/ViewPictureWidgetFloating.h"

#include "zelk/components/controls/WheelZoom.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTransform>
#include <QWheelEvent>

namespace Zelk::Components {

namespace {

constexpr float kMinZoom = 0.2f;
constexpr float kMaxZoom = 15.0f;

} // namespace

ViewPictureWidgetFloating::ViewPictureWidgetFloating(QAbstractScrollArea* holder)
    : QWidget(holder)
    , m_holder(holder)
{
    // Without tracking, move events come only with a button down and the open hand cursor would
    // not appear on hovering.
    setMouseTracking(true);
}

// Clears the other kind of picture, which ScaledPicture would otherwise have to choose between.
// The zoom returns to 1, but the rotation stays as it was.
void ViewPictureWidgetFloating::SetInternalPicture(Images::InternalImage* picture)
{
    m_internalPicture = picture;
    m_externalPicture = nullptr;
    m_zoom = 1.0f;
    ShowScaled();
}

void ViewPictureWidgetFloating::SetExternalPicture(Images::ExternalImage* picture)
{
    m_externalPicture = picture;
    m_internalPicture = nullptr;
    m_zoom = 1.0f;
    ShowScaled();
}

void ViewPictureWidgetFloating::ChangeRotate(int nValue)
{
    m_rotation = static_cast<float>(nValue);
    update();
}

QImage ViewPictureWidgetFloating::ScaledPicture() const
{
    const QImage* whole = m_internalPicture ? m_internalPicture->GetImage()
        : m_externalPicture                 ? m_externalPicture->GetImage()
                                            : nullptr;
    if (!whole || whole->isNull())
        return QImage();
    // At zoom 1.5 a 400 x 200 picture becomes 600 x 300.
    return whole->scaled(static_cast<int>(static_cast<float>(whole->width()) * m_zoom),
        static_cast<int>(static_cast<float>(whole->height()) * m_zoom), Qt::KeepAspectRatio, Qt::FastTransformation);
}

void ViewPictureWidgetFloating::ShowScaled()
{
    m_displayed = ScaledPicture();
    resize(m_displayed.size());
    update();
}

void ViewPictureWidgetFloating::paintEvent(QPaintEvent* /*event*/)
{
    QImage shown = ScaledPicture();
    if (m_rotation != 0.0f && !shown.isNull())
        shown = shown.transformed(QTransform().rotate(m_rotation), Qt::SmoothTransformation);
    m_displayed = shown;
    // A wheel step or a turn first shows its new size here; a quarter turn, for example, swaps
    // width and height.
    if (size() != m_displayed.size())
        resize(m_displayed.size());
    if (m_displayed.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_displayed);
}

void ViewPictureWidgetFloating::wheelEvent(QWheelEvent* event)
{
    m_zoom = WheelZoom(m_zoom, event->angleDelta().y(), kMinZoom, kMaxZoom);
    update();
}

void ViewPictureWidgetFloating::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    m_lastPosition = event->pos();
}

void ViewPictureWidgetFloating::mouseReleaseEvent(QMouseEvent* /*event*/) { m_dragging = false; }

void ViewPictureWidgetFloating::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    if (!m_holder)
        return;
    // Half the movement: the canvas moves under the pointer as the bars move, which doubles it.
    const QPoint moved = event->pos() - m_lastPosition;
    // Dragging 10 pixels to the right lowers the horizontal bar by 5, so the picture follows the
    // hand.
    m_holder->horizontalScrollBar()->setValue(m_holder->horizontalScrollBar()->value() - moved.x() / 2);
    m_holder->verticalScrollBar()->setValue(m_holder->verticalScrollBar()->value() - moved.y() / 2);
    m_lastPosition = event->pos();
}

} // namespace Zelk::Components
