/*
 * Paints one element on a picture surface and, for a vector, also writes its figures into the
 * report box. Draw picks the drawing by tipo and passes model points to small helpers, which scale
 * them by the zoom. The pen width lives in the surface and is shared by these methods, so the
 * order in which it is set and put back matters. Brackets and wires get only their selection frame
 * from Draw; DrawBracket and DrawWire paint them. Analizza runs Draw in place, then again with the
 * points moved for a moment.
 */
#include "programs/Qerdan/Elemento.h"

#include "programs/Qerdan/Oggetto.h"
#include "programs/Qerdan/QerdanGeometry.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/BezierSampler.h"
#include "programs/older/PictureSurface.h"
#include "programs/older/NumberText.h"
#include "zelk/math/MathConstants.h"

#include <QTextCursor>
#include <QTextEdit>

#include <cmath>

namespace Qerdan {

namespace {

constexpr int32_t kRed = 255;
constexpr int32_t kGreen = 0xFF00;
constexpr int32_t kBlack = 0;
constexpr double kHeadTurn = 2.3561945; // 135 degrees

int Whole(double value) { return static_cast<int>(std::nearbyint(value)); } // halves to even

// Rounded to the decimals (halves to even), written without trailing zeros: 2.0 reads "2".
QString Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // With one decimal, 12.345 becomes 123.45, then 123, then 12.3.
    const double rounded = std::nearbyint(value * scale) / scale;
    return Older::NumberText::Shortest(rounded);
}

} // namespace

void Elemento::DisegnaLinea(Older::PictureSurface& pic, float zoom, const QPointF& a, const QPointF& b, int32_t colour)
{
    pic.Line(a * zoom, b * zoom, colour);
}

void Elemento::DisegnaPunto(Older::PictureSurface& pic, float zoom, const QPointF& p, int32_t colour) const
{
    // The dot is a line from the point to itself under a thicker pen. Putting the pen back keeps a
    // second dot from growing: pen 1 and spessore 2 give a width of 7 each time, whatever the
    // zoom.
    const int saved = pic.drawWidth;
    pic.drawWidth = saved + spessore + 4;
    DisegnaLinea(pic, zoom, p, p, colour);
    pic.drawWidth = saved;
}

void Elemento::DisegnaVersore(Older::PictureSurface& pic, float zoom, const QPointF& a, const QPointF& b,
    int32_t colour) const
{
    DisegnaLinea(pic, zoom, a, b, colour);
    DisegnaPunto(pic, zoom, a, colour);
    DisegnaPunto(pic, zoom, b, colour);
}

void Elemento::DisegnaFreccia(Older::PictureSurface& pic, float zoom, const QPointF& a, const QPointF& b,
    int32_t colour) const
{
    const double k = 8.0 / Geometry::NonZero(zoom); // 8 screen pixels
    DisegnaLinea(pic, zoom, a, b, colour);
    const double r = Geometry::Distanza(a, b) / Geometry::NonZero(static_cast<float>(k));
    // An arrow under 0.08 screen pixels has no usable direction and r is too small to divide by,
    // so the head and the starting dot are left out.
    if (r < 0.01)
        return;
    // Dividing by r gives a step of one head length past the tip, which is then swung back to both
    // sides. At zoom 2 a shaft from (0,0) to (40,0) has k 4 and r 10; beyond is (44,0), and the
    // strokes end about 2.8 behind the tip and 2.8 to either side.
    const QPointF beyond = b + (b - a) / Geometry::NonZero(static_cast<float>(r));
    for (const double turn : { kHeadTurn, -kHeadTurn })
        DisegnaLinea(pic, zoom, b, Geometry::RuotaPunto(beyond, b, turn), colour);
    DisegnaPunto(pic, zoom, a, colour);
}

void Elemento::DisegnaMomento(Older::PictureSurface& pic, const DrawContext& context, const QPointF& centre,
    float sense, int32_t colour)
{
    const float z = context.zoom;
    const double x = centre.x(), y = centre.y();
    pic.drawWidth = Whole(context.vettoriSpessore);
    if (sense >= 0.f) { // the lower right quarter left out, the head down at the right end
        pic.Arc(centre * z, 15.0 * z, 0.0, 4.7122, colour);
        DisegnaLinea(pic, z, { x + 15, y + 6 }, { x + 18, y - 3 }, colour);
        DisegnaLinea(pic, z, { x + 15, y + 6 }, { x + 12, y - 3 }, colour);
    } else { // the lower left quarter left out, the head down at the left end
        // This sweep crosses angle zero, so it takes two arcs: one up to the full turn, one on
        // from zero.
        pic.Arc(centre * z, 15.0 * z, 4.7122, 6.28318, colour);
        pic.Arc(centre * z, 15.0 * z, 0.0, Zelk::Math::kPiTo5Places, colour);
        DisegnaLinea(pic, z, { x - 15, y + 6 }, { x - 18, y - 3 }, colour);
        DisegnaLinea(pic, z, { x - 15, y + 6 }, { x - 12, y - 3 }, colour);
    }
    // The pen is left at 1, not at the caller's width; Draw puts its own back afterwards.
    pic.drawWidth = 1;
}

void Elemento::DisegnaBezier(Older::PictureSurface& pic, float zoom, const QPointF& p0, const QPointF& p1,
    const QPointF& p2, const QPointF& p3, int32_t colour)
{
    constexpr int kSteps = 40;
    const auto bp = [](const QPointF& p) {
        return Older::BezierPoint { static_cast<float>(p.x()), static_cast<float>(p.y()), 0.f };
    };
    Older::BezierPoint samples[kSteps + 1];
    Older::SampleBezier(bp(p0), bp(p1), bp(p2), bp(p3), kSteps, samples);
    // The 40 lines in one stroke.
    QPointF points[kSteps + 1];
    for (int k = 0; k <= kSteps; ++k)
        points[k] = QPointF(samples[k].x, samples[k].y) * zoom;
    pic.Polyline(points, kSteps + 1, colour);
}

void Elemento::DisegnaSelezione(Older::PictureSurface& pic, const DrawContext& context) const
{
    const float z = context.zoom;
    pic.drawWidth = 1;
    const QPointF a = m_frameTopLeft * z, b = m_frameBottomRight * z;
    const QPointF c(b.x(), a.y()), d(a.x(), b.y());
    pic.InvertDottedLine(a, c);
    pic.InvertDottedLine(c, b);
    pic.InvertDottedLine(b, d);
    pic.InvertDottedLine(d, a);
    if (tipo >= 0 && tipo <= 3)
        pic.drawWidth = Whole(context.vettoriSpessore);
    else if (tipo >= 7 && tipo <= 9)
        pic.drawWidth = Whole(context.spessoreWireCalc);
    for (const QPointF& p : m_points)
        DisegnaPunto(pic, z, p, coloreLinea);
    pic.drawWidth = 1;
}

void Elemento::DrawVector(Older::PictureSurface& pic, const DrawContext& context) const
{
    const float s = Geometry::NonZero(context.vettoriScala);
    pic.drawWidth = Whole(context.vettoriSpessore);
    const QPointF p0 = Punto(0), p1 = Punto(1);
    DisegnaFreccia(pic, context.zoom, p0, p1, coloreLinea);
    const double length = Geometry::Distanza(p0, p1);
    // The scale is length per gram: an arrow 50 long at scale 0.5 stands for 100 g.
    const int grams = Whole(length / s);
    if (!context.hideLabels)
        Oggetto::DisegnaEtichetta(pic, context.zoom, p0, p1,
            QStringLiteral(" %1 %2g ").arg(nome).arg(grams));
    // Without a report box only the text is skipped. With one, each drawing appends a fresh block.
    QTextEdit* box = ReportWriter::CurrentBox();
    if (!box)
        return;
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format = box->currentCharFormat();
    // An empty key never marks the vector as the current one, even when the context's key is empty
    // too.
    format.setForeground(Older::PictureSurface::Colour(!key.isEmpty() && key == context.currentKey ? kRed : kBlack));
    const double angle = Geometry::AngoloDirezione(p0, p1);
    // The components are written without sign, so only the angle tells the direction: from (0,0)
    // to (30,-40) at scale 0.5 they read 60 and 80, beside 100 g.
    const QString text = QStringLiteral("%1 = %2g\r\n%1 = %3\u00B0\r\n%1.x = %4g\r\n%1.y = %5g\r\n\r\n")
                             .arg(nome)
                             .arg(grams)
                             .arg(Rounded(angle, 1))
                             .arg(Whole(std::fabs(p0.x() - p1.x()) / s))
                             .arg(Whole(std::fabs(p0.y() - p1.y()) / s));
    cursor.insertText(text, format);
}

void Elemento::Analizza(Older::PictureSurface& pic, const DrawContext& context, float dx, float dy, float angle,
    const QPointF& centre, int32_t colour, bool show)
{
    // ruota keeps the new angle after the call, unlike the points and the colour. It is set before
    // the first Draw because a moment takes its sense from it.
    ruota = angle;
    Draw(pic, context);
    const QVector<QPointF> kept = m_points;
    const int32_t keptColour = coloreLinea;
    coloreLinea = colour;
    for (QPointF& p : m_points) {
        // The turn comes before the shift: (20,10) turned by pi about (10,10) is (0,10), and dx 5
        // makes it (5,10).
        const QPointF moved = Geometry::RuotaPunto(p, centre, angle) + QPointF(dx, dy);
        p = QPointF(static_cast<float>(moved.x()), static_cast<float>(moved.y()));
    }
    if (show)
        Draw(pic, context);
    m_points = kept;
    coloreLinea = keptColour;
}

void Elemento::Draw(Older::PictureSurface& pic, const DrawContext& context) const
{
    const float z = context.zoom;
    const int kept = pic.drawWidth;
    switch (tipo) {
    case kBracketPoint:
        pic.drawWidth = 1;
        pic.FilledCircle(Punto(0) * z, 5.0 * z, kGreen, kRed);
        break;
    case kCentroResistenza:
        pic.drawWidth = 3;
        for (const QPointF& end : { QPointF(5, 5), QPointF(5, -5), QPointF(-5, 5), QPointF(-5, -5) })
            DisegnaLinea(pic, z, Punto(0), Punto(0) + end, kRed);
        break;
    case kCurve: {
        pic.drawWidth = spessore;
        const int m = MaxP();
        // Points come in threes, a joint followed by its incoming and outgoing handles, and
        // neighbouring curves share a joint. With nine points m is 8: one curve runs from 0 to 3
        // with handles 2 and 4, the next from 3 to 6 with handles 5 and 7. If the far handle is
        // missing, the last point stands in.
        for (int i = 0; i + 3 <= m; i += 3) {
            DisegnaBezier(pic, z, m_points[i], m_points[i + 2], m_points[i + 4 <= m ? i + 4 : m], m_points[i + 3],
                coloreLinea);
            if (editMode) {
                DisegnaVersore(pic, z, m_points[i], m_points[i + 1], coloreLinea);
                DisegnaVersore(pic, z, m_points[i], m_points[i + 2], coloreLinea);
            }
        }
        if (m >= 2) {
            for (int pass = 0; pass < (editMode ? 1 : 0) + (besierIsInEdit ? 1 : 0); ++pass) {
                DisegnaVersore(pic, z, m_points[m - 2], m_points[m], coloreLinea);
                DisegnaVersore(pic, z, m_points[m - 2], m_points[m - 1], coloreLinea);
            }
        }
        break;
    }
    case kVector:
        DrawVector(pic, context);
        break;
    case kLine:
        pic.drawWidth = Whole(context.vettoriSpessore);
        DisegnaLinea(pic, z, Punto(0), Punto(1), kGreen);
        break;
    case kMoment:
        // The sign of ruota, not that of momento, decides which way the arrow turns.
        DisegnaMomento(pic, context, Punto(0), ruota, kRed);
        if (!context.hideLabels)
            Oggetto::DisegnaEtichetta(pic, z, Punto(0), Punto(0) - QPointF(0, 12),
                QStringLiteral(" %1 %2 gmm").arg(nome, Rounded(momento, 1)));
        break;
    default:
        break; // brackets and wires draw with the bracket set
    }
    pic.drawWidth = kept;
    if (editMode)
        DisegnaSelezione(pic, context);
}

} // namespace Qerdan
