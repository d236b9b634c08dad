#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace ByxOld {

// What the figures draw on: a picture box in twips (a window's drawing area, or a hidden canvas for
// printing). Colours are red + 256 green + 65536 blue. The pen width is in surface pixels.
class Surface {
public:
    virtual ~Surface() = default;

    virtual bool Visible() const = 0;
    // Erases everything drawn so far.
    virtual void Cls() = 0;

    int drawWidth = 1;
    // 0 solid, 1 transparent: how boxes and circles are filled.
    int fillStyle = 1;
    int32_t fillColor = 0;
    int32_t foreColor = 0;
    double currentX = 0.0;
    double currentY = 0.0;

    virtual void Line(double x1, double y1, double x2, double y2, int32_t colour) = 0;
    // A box outline in the colour, filled by the fill settings.
    virtual void Box(double x1, double y1, double x2, double y2, int32_t colour) = 0;
    // aspect is the vertical radius over the horizontal one.
    virtual void Circle(double cx, double cy, double radius, int32_t colour, double aspect) = 0;
    virtual void PaintPicture(const QImage& picture, double left, double top, double width, double height) = 0;
    // The text at (currentX, currentY) in the fore colour.
    virtual void Print(const QString& text) = 0;
};

// The screen's twips per pixel (15 at 96 dots per inch), from its logical resolution; tests fix it.
double TwipsPerPixel();
void SetTwipsPerPixel(double twips);

} // namespace ByxOld
