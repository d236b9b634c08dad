#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>

namespace Older {

// The picture box of the older programs, held in memory: a persistent layer that stays until it is
// cleared and an overlay above it that the next repaint clears, in screen pixels with y downward.
// Colours are 0x00BBGGRR (red in the low byte). Drawing goes to the persistent layer unless
// DrawOnOverlay is set; the pen width is the box's draw width at the moment of the call.
class PictureSurface {
public:
    explicit PictureSurface(const QSize& size, int32_t background = 0xFFFFFF);

    QSize Size() const { return m_layer.size(); }
    void Resize(const QSize& size);
    // The picture under the drawing, as the box's own picture: the box takes its size and Clear
    // brings it back instead of the background colour. A null picture (or a later Resize to another
    // size) leaves only the colour.
    void SetBackdrop(const QImage& backdrop);
    void Clear();
    void ClearOverlay();
    // The overlay drawn over the persistent layer, as the box shows it.
    QImage Composed() const;
    const QImage& Layer() const { return m_layer; }
    const QImage& Overlay() const { return m_overlay; }

    static QColor Colour(int32_t bgr);

    bool drawOnOverlay = false;
    int drawWidth = 1;
    int fontSize = 8;

    void Line(const QPointF& a, const QPointF& b, int32_t colour);
    // The lines joining the points in turn, drawn at once.
    void Polyline(const QPointF* points, int count, int32_t colour);
    // A dotted line that inverts what lies under it, so drawing it twice leaves the picture as it was.
    void InvertDottedLine(const QPointF& a, const QPointF& b);
    // An arc from start to end (radians, counter-clockwise on the screen from the right); equal
    // angles draw the whole circle.
    void Arc(const QPointF& centre, double radius, double start, double end, int32_t colour);
    void FilledCircle(const QPointF& centre, double radius, int32_t fill, int32_t outline);
    void FillBox(const QRectF& box, int32_t colour);
    // The picture stretched over the box.
    void Image(const QRectF& box, const QImage& image);
    QSizeF TextSize(const QString& text) const;
    // Text with its top left corner at the point.
    void Text(const QPointF& topLeft, const QString& text, int32_t colour);

private:
    QImage& Target();

    QImage m_layer;
    QImage m_overlay;
    QImage m_backdrop;
    int32_t m_background;
    // Nothing was drawn on the overlay since it was last cleared: clearing it again costs nothing.
    bool m_overlayClear = false;
};

} // namespace Older
