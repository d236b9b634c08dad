/*
 * Turns drawing calls given in twips into pixel calls on an inner picture surface. Coordinates
 * pass through Pixel, which divides by TwipsPerPixel. Pen width is copied to the inner surface
 * before an outline is drawn, because both objects hold their own. Line, Print and Cls also
 * maintain the current point, from which the next Print starts.
 */
#include "programs/Byx_old/model/PictureBox.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace ByxOld {

namespace {
// Zero or less means no fixed ratio, and the screen is then asked on each call.
double g_twipsPerPixel = 0.0;
}

double TwipsPerPixel()
{
    if (g_twipsPerPixel > 0.0)
        return g_twipsPerPixel;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // An inch has 1440 twips, so 96 dots per inch give 15 twips per pixel.
    return dpi > 0.0 ? 1440.0 / dpi : 15.0;
}

void SetTwipsPerPixel(double twips)
{
    g_twipsPerPixel = twips;
}

PictureBox::PictureBox(const QSize& pixels, int32_t background)
    : m_surface(pixels, background)
{
}

QPointF PictureBox::Pixel(double x, double y) const
{
    const double tpp = TwipsPerPixel();
    return { x / tpp, y / tpp };
}

void PictureBox::Cls()
{
    m_surface.Clear();
    currentX = currentY = 0.0;
}

void PictureBox::Line(double x1, double y1, double x2, double y2, int32_t colour)
{
    m_surface.drawWidth = drawWidth;
    m_surface.Line(Pixel(x1, y1), Pixel(x2, y2), colour);
    currentX = x2;
    currentY = y2;
}

void PictureBox::Box(double x1, double y1, double x2, double y2, int32_t colour)
{
    const QPointF a = Pixel(x1, y1);
    const QPointF b = Pixel(x2, y2);
    // The fill comes before the outline, which would otherwise be partly covered.
    if (fillStyle == 0)
        m_surface.FillBox(QRectF(a, b), fillColor);
    m_surface.drawWidth = drawWidth;
    const QPointF corners[] = { a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y()), a };
    m_surface.Polyline(corners, 5, colour);
}

void PictureBox::Circle(double cx, double cy, double radius, int32_t colour, double)
{
    // Every circle of the program has equal radii.
    m_surface.drawWidth = drawWidth;
    const QPointF centre = Pixel(cx, cy);
    const double r = radius / TwipsPerPixel();
    if (fillStyle == 0)
        m_surface.FilledCircle(centre, r, fillColor, colour);
    else
        m_surface.Arc(centre, r, 0.0, 0.0, colour);
}

void PictureBox::PaintPicture(const QImage& picture, double left, double top, double width, double height)
{
    const QPointF a = Pixel(left, top);
    // Pixel only scales, without an offset, so it converts sizes as well as positions.
    const QPointF size = Pixel(width, height);
    m_surface.Image(QRectF(a.x(), a.y(), size.x(), size.y()), picture);
}

void PictureBox::Print(const QString& text)
{
    m_surface.Text(Pixel(currentX, currentY), text, foreColor);
    // The height returns to twips: 16 pixels at 15 twips move currentY by 240. currentX stays, so
    // successive lines share their left edge.
    currentY += m_surface.TextSize(text).height() * TwipsPerPixel();
}

} // namespace ByxOld
