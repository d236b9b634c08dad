#pragma once

#include "programs/Byx_old/model/Surface.h"
#include "programs/older/PictureSurface.h"

namespace ByxOld {

// A picture box held in memory: the twips calls of the figures drawn in pixels on the older programs'
// picture surface.
class PictureBox : public Surface {
public:
    explicit PictureBox(const QSize& pixels = QSize(1, 1), int32_t background = 0xFFFFFF);

    bool Visible() const override { return visible; }
    void Cls() override;
    void Line(double x1, double y1, double x2, double y2, int32_t colour) override;
    void Box(double x1, double y1, double x2, double y2, int32_t colour) override;
    void Circle(double cx, double cy, double radius, int32_t colour, double aspect) override;
    void PaintPicture(const QImage& picture, double left, double top, double width, double height) override;
    void Print(const QString& text) override;

    void Resize(const QSize& pixels) { m_surface.Resize(pixels); }
    // A picture that clearing brings back in place of the background; a null one removes it.
    void SetBackdrop(const QImage& picture) { m_surface.SetBackdrop(picture); }
    QSize Pixels() const { return m_surface.Size(); }
    const QImage& Picture() const { return m_surface.Layer(); }

    bool visible = true;

private:
    QPointF Pixel(double x, double y) const;

    Older::PictureSurface m_surface;
};

} // namespace ByxOld
