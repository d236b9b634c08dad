/*
 * Draws the signs laid over the picture: lines, arcs, arrows, labels, markers, moments and forces.
 * Callers pass picture coordinates, and each primitive multiplies by the zoom when it hands them
 * to the surface, so a caller must not scale them first. DrawMom and DrawF run their drawing
 * twice, wide in white and then thin in colour, which leaves a white edge that stands out from the
 * picture. Those two leave drawWidth at 1 after drawing, while DisegnaRetta and Disegna put the
 * old width back.
 */
#include "programs/Qerdan/Oggetto.h"

#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/QerdanGeometry.h"
#include "programs/older/PictureSurface.h"
#include "zelk/math/MathConstants.h"

#include <QApplication>

#include <cmath>

namespace Qerdan {

namespace {

// Red is in the lowest byte and green in the next, so yellow is 0xFF + 0xFF00 = 0xFFFF.
constexpr int32_t kRed = 255;
constexpr int32_t kGreen = 0xFF00;
constexpr int32_t kYellow = 0xFFFF;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kBlack = 0;
// 135 degrees: the head strokes leave the tip backwards, 45 degrees either side of the shaft.
constexpr double kHeadTurn = 2.3561945;

float Sgn(float v)
{
    return v > 0.f ? 1.f : (v < 0.f ? -1.f : 0.f);
}

} // namespace

void Oggetto::DisegnaLinea(Older::PictureSurface& pic, float zoom, float x1, float y1, float x2, float y2,
    int32_t colour)
{
    pic.Line(QPointF(x1 * zoom, y1 * zoom), QPointF(x2 * zoom, y2 * zoom), colour);
}

void Oggetto::DisegnaCerchio(Older::PictureSurface& pic, float zoom, float x, float y, float r, int32_t colour,
    double start, double end)
{
    pic.Arc(QPointF(x * zoom, y * zoom), r * zoom, start, end, colour);
}

void Oggetto::DisegnaFreccia(Older::PictureSurface& pic, float zoom, float x1, float y1, float x2, float y2,
    int32_t colour)
{
    // Written as a negation so that a NaN zoom returns as well as zero or a negative one.
    if (!(zoom > 0.f))
        return;
    // Dividing by the zoom here cancels the later multiplication, so the head strokes stay 8 long
    // on the surface at any zoom.
    const double a = 8.0 / zoom;
    DisegnaLinea(pic, zoom, x1, y1, x2, y2, colour);
    const double k = std::hypot(x2 - x1, y2 - y1) / a;
    if (!(k >= 0.01))
        return;
    // This point lies a beyond the tip on the shaft's line, and turning it about the tip gives the
    // end of a stroke. With zoom 2 and a shaft from (0, 0) to (20, 0), a is 4, k is 5 and the
    // point is (24, 0). A shaft too short for k to reach 0.01 stays without a head, which also
    // avoids dividing by zero.
    const double hx = x2 + (x2 - x1) / k;
    const double hy = y2 + (y2 - y1) / k;
    for (const double turn : { kHeadTurn, -kHeadTurn }) {
        const double ex = Geometry::RuotaPuntoX(hx, hy, x2, y2, turn);
        const double ey = Geometry::RuotaPuntoY(hx, hy, x2, y2, turn);
        DisegnaLinea(pic, zoom, x2, y2, static_cast<float>(ex), static_cast<float>(ey), colour);
    }
}

void Oggetto::DisegnaEtichetta(Older::PictureSurface& pic, float zoom, const QPointF& p, const QPointF& q,
    const QString& text)
{
    const double length = std::hypot(q.x() - p.x(), q.y() - p.y());
    if (!(length > 0.0))
        return;
    const double ux = (q.x() - p.x()) / length;
    const double uy = (q.y() - p.y()) / length;
    // The box grows away from the segment on both axes. For p (0, 0), q (-30, 40) and zoom 1 the
    // direction is (-0.6, 0.8), so the anchor is (-32.4, 43.2) and the box extends to the left and
    // towards larger y.
    const double sx = ux < 0.0 ? -1.0 : 1.0;
    const double sy = uy < 0.0 ? -1.0 : 1.0;
    const double ax = q.x() * zoom + 4.0 * ux;
    const double ay = q.y() * zoom + 4.0 * uy;
    const int savedFont = pic.fontSize;
    // The size has to be set before TextSize, or the box would be measured for another font.
    pic.fontSize = 8;
    const QString shown = QLatin1Char(' ') + text + QLatin1Char(' ');
    const QSizeF size = pic.TextSize(shown);
    pic.FillBox(QRectF(QPointF(ax, ay), QPointF(ax + sx * size.width(), ay + sy * size.height())), kWhite);
    pic.Text(QPointF(sx < 0.0 ? ax - size.width() : ax, sy < 0.0 ? ay - size.height() : ay), shown, kBlack);
    pic.fontSize = savedFont;
}

void Oggetto::DisegnaRetta(Older::PictureSurface& pic, float zoom, const QPointF& p, const QPointF& q)
{
    const QPointF d = q - p;
    const int savedWidth = pic.drawWidth;
    pic.drawWidth = 1;
    // The segment is prolonged by 100 times its own length at each end: (0, 0) to (3, 0) runs from
    // -300 to 303. Equal points give a line of no length.
    pic.InvertDottedLine((p - 100.0 * d) * zoom, (q + 100.0 * d) * zoom);
    pic.drawWidth = savedWidth;
}

// Kinds 0 and 3 are discs in green and yellow, 1 is a diagonal cross, 2 only beeps and other
// values draw nothing.
void Oggetto::Disegna(Older::PictureSurface& pic, float zoom, int kind, float x, float y)
{
    const int savedWidth = pic.drawWidth;
    switch (kind) {
    case 0:
    case 3:
        pic.drawWidth = 1;
        pic.FilledCircle(QPointF(x * zoom, y * zoom), 5.0 * zoom, kind == 0 ? kGreen : kYellow, kRed);
        break;
    case 1:
        pic.drawWidth = 3;
        for (const QPointF& end : { QPointF(5, 5), QPointF(5, -5), QPointF(-5, 5), QPointF(-5, -5) })
            DisegnaLinea(pic, zoom, x, y, x + static_cast<float>(end.x()), y + static_cast<float>(end.y()), kRed);
        break;
    case 2:
        QApplication::beep();
        break;
    default:
        break;
    }
    pic.drawWidth = savedWidth;
}

void Oggetto::DrawMom(Older::PictureSurface& pic, float zoom, float x, float y, float sense, int32_t colour)
{
    // A sense of zero counts as clockwise.
    const bool clockwise = sense >= 0.f;
    const double start = clockwise ? 0.0 : Zelk::Math::kPiTo4Places;
    const double end = clockwise ? Zelk::Math::kPiTo4Places : 0.0;
    // The head's tip 6 below the arc's end for the clockwise sense, 6 above for the other.
    const float tipDy = clockwise ? 6.f : -6.f;
    const float barbDy = clockwise ? -3.f : 3.f;
    const auto draw = [&](int32_t c) {
        // The head stays at the x + 30 end for both senses; only its direction flips. At (100,
        // 100) clockwise, the tip is (130, 106) and the strokes end at (133, 97) and (127, 97).
        DisegnaCerchio(pic, zoom, x, y, 30.f, c, start, end);
        DisegnaLinea(pic, zoom, x + 30.f, y + tipDy, x + 33.f, y + barbDy, c);
        DisegnaLinea(pic, zoom, x + 30.f, y + tipDy, x + 27.f, y + barbDy, c);
    };
    pic.drawWidth = 3;
    draw(kWhite);
    pic.drawWidth = 1;
    draw(colour);
}

void Oggetto::DrawF(Older::PictureSurface& pic, float zoom, int kind, int32_t colour) const
{
    if (kind != 1 && kind != 2)
        return;
    const Elemento* centre = Item(QStringLiteral("CentroResistenza"));
    const Elemento* bracket = Item(QStringLiteral("Bracket"));
    const QPointF cr = centre ? centre->GetPuntoZero() : QPointF();
    const QPointF br = bracket ? bracket->GetPuntoZero() : QPointF();
    // This length is laid off on both sides of the middle point, so the whole arrow is twice as
    // long. A forza of 0 gets 24 so that the direction still shows.
    const float length = forza == 0.f ? 24.f : forza;
    const double rx = std::nearbyint(br.x() - cr.x());
    const double ry = std::nearbyint(br.y() - cr.y());
    QPointF tail, tip;
    // A nearly vertical direction is handled apart to avoid dividing by a traslaX close to zero.
    // If traslaY is zero too, tail and tip coincide.
    if (std::fabs(traslaX) < 0.01f) {
        const double s = length * Sgn(traslaY);
        tail = QPointF(cr.x(), cr.y() - s);
        tip = QPointF(cr.x(), cr.y() + s);
        if (kind == 2) {
            tail = QPointF(br.x(), tail.y() + ry);
            tip = QPointF(br.x(), tip.y() + ry);
        }
    } else {
        const double d = std::atan(static_cast<double>(traslaY) / traslaX);
        // atan loses the quadrant and the sign of traslaX restores it: for (-3, 4) and length 10,
        // cos and sin are 0.6 and -0.8, and times -10 the step is (-6, 8).
        const QPointF step = length * Sgn(traslaX) * QPointF(std::cos(d), std::sin(d));
        tip = cr + step;
        tail = cr - step;
        // Kind 2 is the same arrow moved to the bracket, by an offset rounded to whole picture
        // units.
        if (kind == 2) {
            tip += QPointF(rx, ry);
            tail += QPointF(rx, ry);
        }
    }
    const auto arrow = [&](int32_t c) {
        DisegnaFreccia(pic, zoom, static_cast<float>(tail.x()), static_cast<float>(tail.y()),
            static_cast<float>(tip.x()), static_cast<float>(tip.y()), c);
    };
    pic.drawWidth = 3;
    arrow(kWhite);
    pic.drawWidth = 1;
    arrow(colour);
}

} // namespace Qerdan
