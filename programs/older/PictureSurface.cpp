/*
 * Draws lines, arcs, text and pictures with QPainter into one of two equally sized images. Each
 * drawing call asks Target for its image, which follows drawOnOverlay at that moment and marks the
 * overlay as used. Clearing refills the lower image from the backdrop or the background colour and
 * empties the overlay, and Composed lays the two together for showing.
 */
#include "programs/older/PictureSurface.h"
#include "zelk/math/MathConstants.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace Older {

namespace {

constexpr double kDegreesPerRadian = 180.0 / Zelk::Math::kPi;

QFont SurfaceFont(int pointSize)
{
    QFont font;
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    return font;
}

} // namespace

PictureSurface::PictureSurface(const QSize& size, int32_t background)
    : m_background(background)
{
    Resize(size);
}

void PictureSurface::Resize(const QSize& size)
{
    // A QImage without width or height is null and cannot be painted on, so each side is at least
    // one pixel.
    const QSize bounded(std::max(1, size.width()), std::max(1, size.height()));
    if (m_backdrop.size() != bounded)
        m_backdrop = QImage();
    if (m_layer.size() != bounded) {
        m_layer = QImage(bounded, QImage::Format_RGB32);
        m_overlay = QImage(bounded, QImage::Format_ARGB32_Premultiplied);
        // New image memory is uninitialised, so the flag must be false for the Clear below to
        // really wipe the overlay.
        m_overlayClear = false;
    }
    Clear();
}

void PictureSurface::SetBackdrop(const QImage& backdrop)
{
    if (backdrop.isNull()) {
        m_backdrop = QImage();
        Clear();
        return;
    }
    m_backdrop = backdrop.convertToFormat(QImage::Format_RGB32);
    // Resizing to the backdrop's own size keeps it, and the Clear inside Resize then puts it into
    // the layer.
    Resize(m_backdrop.size());
}

void PictureSurface::Clear()
{
    // Shared until the next drawing detaches it, so a clear over a backdrop copies nothing yet.
    if (!m_backdrop.isNull())
        m_layer = m_backdrop;
    else
        m_layer.fill(Colour(m_background));
    ClearOverlay();
}

void PictureSurface::ClearOverlay()
{
    if (m_overlayClear)
        return;
    m_overlay.fill(Qt::transparent);
    m_overlayClear = true;
}

QImage PictureSurface::Composed() const
{
    if (m_overlayClear)
        return m_layer;
    QImage out = m_layer;
    QPainter painter(&out);
    painter.drawImage(0, 0, m_overlay);
    return out;
}

// Handing out the overlay counts as drawing on it, even if no pixel changes.
QImage& PictureSurface::Target()
{
    if (!drawOnOverlay)
        return m_layer;
    m_overlayClear = false;
    return m_overlay;
}

QColor PictureSurface::Colour(int32_t bgr)
{
    // For example 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void PictureSurface::Line(const QPointF& a, const QPointF& b, int32_t colour)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return;
    QPainter painter(&Target());
    painter.setPen(QPen(Colour(colour), std::max(1, drawWidth), Qt::SolidLine, Qt::RoundCap));
    if (a == b)
        painter.drawPoint(a);
    else
        painter.drawLine(a, b);
}

void PictureSurface::Polyline(const QPointF* points, int count, int32_t colour)
{
    // One point that is not finite drops the whole line, not just its own segments.
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y()))
            return;
    if (count < 2)
        return;
    QPainter painter(&Target());
    painter.setPen(QPen(Colour(colour), std::max(1, drawWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points, count);
}

void PictureSurface::InvertDottedLine(const QPointF& a, const QPointF& b)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return;
    QPainter painter(&Target());
    // Exclusive or with white flips each colour bit beneath. The overlay, being transparent where
    // nothing is drawn, gets plain white dots instead.
    if (!drawOnOverlay)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawLine(a, b);
}

void PictureSurface::Arc(const QPointF& centre, double radius, double start, double end, int32_t colour)
{
    // Written as a negation so that NaN is refused too.
    if (!(radius > 0.0) || !std::isfinite(radius))
        return;
    double span = end - start;
    // An end at or before the start goes on round: from 270 to 90 degrees the span of -180 becomes
    // 180.
    while (span <= 0.0)
        span += 2.0 * Zelk::Math::kPi;
    QPainter painter(&Target());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Colour(colour), std::max(1, drawWidth)));
    const QRectF box(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
    // QPainter counts arcs in sixteenths of a degree, counter-clockwise when positive, so a
    // quarter turn is 1440.
    painter.drawArc(box, static_cast<int>(std::lround(start * kDegreesPerRadian * 16.0)),
        static_cast<int>(std::lround(span * kDegreesPerRadian * 16.0)));
}

void PictureSurface::FilledCircle(const QPointF& centre, double radius, int32_t fill, int32_t outline)
{
    if (!(radius > 0.0) || !std::isfinite(radius))
        return;
    QPainter painter(&Target());
    painter.setPen(QPen(Colour(outline), std::max(1, drawWidth)));
    painter.setBrush(Colour(fill));
    painter.drawEllipse(centre, radius, radius);
}

void PictureSurface::Image(const QRectF& box, const QImage& image)
{
    QPainter painter(&Target());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, image);
}

void PictureSurface::FillBox(const QRectF& box, int32_t colour)
{
    QPainter painter(&Target());
    // A box with negative width or height is turned round before filling.
    painter.fillRect(box.normalized(), Colour(colour));
}

QSizeF PictureSurface::TextSize(const QString& text) const
{
    // Measured against the layer so that the sizes use its resolution; the cast is needed because
    // QFontMetricsF takes a non-const device.
    const QFontMetricsF metrics(SurfaceFont(fontSize), const_cast<QImage*>(&m_layer));
    return { metrics.horizontalAdvance(text), metrics.height() };
}

void PictureSurface::Text(const QPointF& topLeft, const QString& text, int32_t colour)
{
    QPainter painter(&Target());
    painter.setFont(SurfaceFont(fontSize));
    painter.setPen(Colour(colour));
    const QFontMetricsF metrics(painter.font(), painter.device());
    // drawText places the baseline, so the ascent moves the text down until its top meets the
    // point.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

} // namespace Older
