/*
 * Shows a picture either at a wheel-controlled zoom, with the widget sized to the scaled copy, or
 * fitted to the host scroll area. m_source keeps the picture unscaled and m_displayed the copy
 * made from it; outside fit mode the wheel just changes m_zoom, and the next paint rebuilds the
 * copy if its size no longer matches. Picks are held in widget pixels, so they follow each zoom
 * change, and Calibrate works the zoom out of their distance again.
 */
#include "zelk/components/views/PictureWidget.h"

#include "zelk/components/controls/WheelZoom.h"
#include "zelk/images/PictureDecoding.h"
#include "zelk/images/PictureReduction.h"
#include "zelk/utils/Log.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

constexpr double kPixelsPerUnit = 4.0;

// The left and middle buttons scroll; any other button picks a point in calibration mode or emits
// Clicked outside it.
bool IsDragButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::MiddleButton;
}

} // namespace

PictureWidget::PictureWidget(QScrollArea* host)
    : QWidget(host)
    , m_host(host)
{
}

PictureWidget::PictureWidget(QWidget* parent)
    : QWidget(parent)
{
}

// Equal minimum and maximum sizes pin the widget, so a picture larger than the host is scrolled
// instead of squeezed.
void PictureWidget::FixSize(const QSize& size)
{
    setMinimumSize(size);
    setMaximumSize(size);
}

void PictureWidget::SetImage(const QImage& image)
{
    m_source = image;
    if (m_fitToHost && !m_host)
        return;
    m_zoom = 1.0f;
    m_displayed = m_source.isNull() ? QImage() : m_source.scaled(m_source.size(), Qt::KeepAspectRatio);
    if (!m_fitToHost)
        FixSize(m_displayed.size());
    update();
}

void PictureWidget::SetOrientationLabelsVisible(bool visible)
{
    m_orientationLabels = visible;
    repaint();
}

// Both images are mirrored because painting rebuilds the copy only when its size changes;
// mirroring the source alone would not show until the next zoom.
void PictureWidget::MirrorHorizontally()
{
    m_source = m_source.mirrored(true, false);
    m_displayed = m_displayed.mirrored(true, false);
    update();
}

void PictureWidget::MirrorVertically()
{
    m_source = m_source.mirrored(false, true);
    m_displayed = m_displayed.mirrored(false, true);
    update();
}

void PictureWidget::PickPoint(const QPoint& at)
{
    // A third pick starts a new pair: the count returns to zero first, which keeps the index below
    // within the two slots.
    if (m_pointCount == 2) {
        m_pointCount = 0;
        emit CalibratePointsCleared();
    }
    m_points[m_pointCount++] = at;
    if (m_pointCount == 2)
        emit CalibratePointsReady();
    emit CalibratePointsChanged();
    update();
}

namespace {

// A calibrated copy must stay storable: within the stored size, or, where pictures are kept at full
// size, within what the program decodes.
bool IsStorableSize(const QSize& size)
{
    // A maximum below 1 leaves that side unlimited. The pixel count is multiplied as qint64 so
    // that two long sides cannot overflow int.
    const Images::PictureLimits limits = Images::PictureLimits::FromSettings();
    if (!limits.doNotCrop)
        return (limits.maxWidth < 1 || size.width() <= limits.maxWidth)
            && (limits.maxHeight < 1 || size.height() <= limits.maxHeight);
    return size.width() <= Images::kMaxPictureSide && size.height() <= Images::kMaxPictureSide
        && qint64(size.width()) * size.height() <= Images::kMaxPicturePixels;
}

} // namespace

PictureWidget::CalibrationResult PictureWidget::Calibrate(unsigned length)
{
    if (m_pointCount != 2 || m_source.isNull())
        return CalibrationResult::NoPair;
    const QPoint d = m_points[1] - m_points[0];
    const float distance = std::sqrt(float(d.x()) * float(d.x()) + float(d.y()) * float(d.y()));
    // Two picks on one pixel give no scale: the pair is dropped, the old copy kept.
    if (!(distance > 0.0f)) {
        m_pointCount = 0;
        emit CalibratePointsChanged();
        update();
        return CalibrationResult::NoDistance;
    }
    // For a 1000 pixel wide source at zoom 2, the shown copy is 2000 wide. A pair 200 widget
    // pixels apart with length 50 gives a flat ratio of 50 * 4 / 200 = 1, a width ratio of 2 and a
    // scale of 1, so the result is 2000 wide. The pair covers 100 source pixels, which become 200,
    // or 4 per unit.
    const float flatRatio = static_cast<float>(length * kPixelsPerUnit / distance);
    Utils::Log("Flat ratio : %f", double(flatRatio));
    const float widthRatio = float(m_displayed.width()) / float(m_source.width()) * flatRatio;
    Utils::Log("Width ratio : %f | %d %d", double(widthRatio), m_source.width(), m_displayed.width());
    const float scale = widthRatio / m_zoom;
    // In double: a scale of a short pair over a long length overflows int.
    const double width = std::max(1.0, std::floor(double(float(m_displayed.width()) * scale)));
    const double height = std::max(1.0, std::floor(double(float(m_displayed.height()) * scale)));
    // The side limits are tested first, as doubles: the casts to int run only for values already
    // known to fit.
    const bool storable = width <= Images::kMaxPictureSide && height <= Images::kMaxPictureSide
        && IsStorableSize(QSize(int(width), int(height)));
    if (storable)
        m_calibrated = m_source.scaled(
            QSize(int(width), int(height)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else
        Utils::Log("Calibration refused: %.0f x %.0f pixels exceed the picture limits", width, height);
    // The view keeps showing the uncalibrated copy; the result is read through GetCalibratedImage.
    // The pair is used up even when the size is refused.
    FixSize(m_displayed.size());
    m_pointCount = 0;
    emit CalibratePointsChanged();
    update();
    return storable ? CalibrationResult::Calibrated : CalibrationResult::TooLarge;
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (IsDragButton(event->button())) {
        m_dragging = true;
        m_lastDrag = event->pos();
        return;
    }
    if (m_calibrationMode)
        PickPoint(event->pos());
    else
        emit Clicked();
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    event->accept();
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !m_host)
        return;
    // The bars move against the pointer at half its distance: dragging 10 pixels to the right
    // lowers the horizontal value by 5.
    const QPoint delta = event->pos() - m_lastDrag;
    if (QScrollBar* bar = m_host->horizontalScrollBar())
        bar->setValue(bar->value() - delta.x() / 2);
    if (QScrollBar* bar = m_host->verticalScrollBar())
        bar->setValue(bar->value() - delta.y() / 2);
    m_lastDrag = event->pos();
}

void PictureWidget::wheelEvent(QWheelEvent* event)
{
    const float old = m_zoom;
    const float zoom = WheelZoom(old, event->angleDelta().y(), kMinimumZoom, kMaximumZoom);
    if (zoom != old) {
        // Picks are scaled along with the picture so that they stay on the same detail: from zoom
        // 1 to 1.5, a pick at x = 100 moves to 150.
        const double ratio = double(zoom) / double(old);
        for (QPoint& point : m_points)
            point = QPoint(int(std::lround(point.x() * ratio)), int(std::lround(point.y() * ratio)));
        m_zoom = zoom;
    }
    // An accepted wheel event does not go on to the host, which would otherwise scroll while the
    // picture zooms.
    event->accept();
    update();
}

// In fit mode the copy is scaled here, to the host's size at the time of showing; painting only
// centres it.
void PictureWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_fitToHost || !m_host || m_source.isNull())
        return;
    FixSize(m_host->size());
    m_displayed = m_source.scaled(size(), Qt::KeepAspectRatio);
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (m_fitToHost) {
        if (m_host && !m_displayed.isNull())
            painter.drawImage(int((width() - m_displayed.width()) * 0.5), int((height() - m_displayed.height()) * 0.5),
                m_displayed);
    } else if (!m_source.isNull()) {
        // At least one pixel per side, since a tiny picture at a low zoom would truncate to an
        // empty size.
        const QSize zoomed(std::max(1, int(float(m_source.width()) * m_zoom)),
            std::max(1, int(float(m_source.height()) * m_zoom)));
        if (m_displayed.size() != zoomed)
            m_displayed = m_source.scaled(zoomed, Qt::KeepAspectRatio);
        // The widget takes the size of the copy, from which the host derives its scroll ranges.
        FixSize(m_displayed.size());
        painter.drawImage(0, 0, m_displayed);
    }
    if (m_orientationLabels) {
        painter.setPen(QColor(0, 255, 0));
        QFont font(painter.font().family(), 10);
        font.setWeight(QFont::Black);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        // drawText takes the baseline as y, so the top label is moved down by its own height while
        // the bottom one sits on the lower edge.
        const int w = width();
        const int h = height();
        const auto draw = [&](const QString& text, int x, int y) { painter.drawText(x, y, text); };
        const QString head = tr("Head"), feet = tr("Feet"), posterior = tr("Posterior"), anterior = tr("Anterior");
        draw(head, (w - metrics.boundingRect(head).width()) / 2, metrics.boundingRect(head).height());
        draw(feet, (w - metrics.boundingRect(feet).width()) / 2, h);
        draw(posterior, 0, (h - metrics.boundingRect(posterior).height()) / 2);
        draw(anterior, w - metrics.boundingRect(anterior).width(), (h - metrics.boundingRect(anterior).height()) / 2);
    }
    // Drawn last so that the crosses, and the line joining a full pair, lie over the picture and
    // the labels.
    if (m_pointCount > 0) {
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        for (unsigned i = 0; i < m_pointCount; ++i) {
            const QPoint& p = m_points[i];
            painter.drawLine(p.x() - 5, p.y(), p.x() + 5, p.y());
            painter.drawLine(p.x(), p.y() - 5, p.x(), p.y() + 5);
        }
        if (m_pointCount == 2)
            painter.drawLine(m_points[0], m_points[1]);
    }
}

} // namespace Zelk::Components
