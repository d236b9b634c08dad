/*
 * Turns a unit's translation and rotation into moment-to-force ratios, report lines and picture
 * symbols. Elaborazioni does the numeric work: it takes the centre of rotation from
 * CalcolaCentroRot, derives the ratio at the centre of resistance, then uses the line from
 * CalcolaF to get the ratio at the bracket. Its results stay in member fields that ForzaSuDente,
 * FM_SuCentroResistenza and FM_SuBracket read, so it must run before them; Analizza and
 * VettoreSingolo keep that order. Element positions and translations are in pixels, the ratios in
 * millimetres, and scalaImmagine converts between the two.
 */
#include "programs/Qerdan/Oggetto.h"

#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/QerdanGeometry.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"
#include "programs/older/NumberText.h"
#include "zelk/math/MathConstants.h"

#include <cmath>

namespace Qerdan {

namespace {

// Colours hold red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
// notation.
constexpr int32_t kRed = 255;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kYellow = 0xFFFF;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kDarkGreen = 0x008000;
const QString kInfiniteText = QStringLiteral("Infinite");

// Zero must give 0, not 1: CalcolaF relies on it to put the foot on the centre of resistance when
// there is no rotation.
float Sgn(double v) { return v > 0 ? 1.f : (v < 0 ? -1.f : 0.f); }

// The shortest text of the number as a single-precision float.
QString FloatText(float value) { return Older::NumberText::Single(value); }

} // namespace

QPointF Oggetto::CentroResistenza() const
{
    const Elemento* centre = Item(QStringLiteral("CentroResistenza"));
    // A missing element gives (0, 0), which callers cannot tell from a point placed at the
    // picture's origin.
    return centre ? centre->GetPuntoZero() : QPointF();
}

QPointF Oggetto::BracketPoint() const
{
    const Elemento* bracket = Item(QStringLiteral("Bracket"));
    return bracket ? bracket->GetPuntoZero() : QPointF();
}

// The foot lies at right angles to the translation, on the side the sign of ruota chooses. With
// ratio 10, translation (-3, 4) and a positive ruota, the direction is (-0.6, 0.8), the foot (8,
// 6) and the second point (7.4, 6.8).
void Oggetto::CalcolaF(float& x0, float& y0, float& x1, float& y1) const
{
    const double k = mfCentroResistenza;
    // A nearly vertical translation is handled apart because the slope below divides by traslaX.
    // Ratio 10, translation (0, 5) and a positive ruota give the foot (10, 0) and the second point
    // (10, 1).
    if (std::fabs(traslaX) < 0.01f) {
        x0 = static_cast<float>(k * Sgn(traslaY) * Sgn(ruota));
        y0 = static_cast<float>(-k * Sgn(traslaX) * Sgn(ruota));
        x1 = x0;
        y1 = y0 + Sgn(traslaY);
        return;
    }
    const double d = std::atan(static_cast<double>(traslaY) / traslaX);
    // atan only covers the right half plane, so the sign of traslaX turns the unit vector round
    // for movements to the left.
    const QPointF u = Sgn(traslaX) * QPointF(std::cos(d), std::sin(d));
    x0 = static_cast<float>(k * Sgn(ruota) * u.y());
    y0 = static_cast<float>(-k * Sgn(ruota) * u.x());
    x1 = static_cast<float>(x0 + u.x());
    y1 = static_cast<float>(y0 + u.y());
}

bool Oggetto::CalcolaCentroRot(Older::PictureSurface& pic, float zoom, QPointF& centre, double& dist) const
{
    centre = QPointF();
    dist = 0.0;
    if (ruota == 0.f)
        return false; // a translation has no centre of rotation
    const QPointF cr = CentroResistenza(), br = BracketPoint();
    const QPointF t(traslaX, traslaY);
    const QPointF movedBracket = Geometry::RuotaPunto(br, cr, ruota) + t;
    // The point the movement keeps: c = CR + (I - R)^-1 T, where the paths' bisectors meet, found
    // without their slopes (a translation along x or a bracket that keeps its height would divide
    // by zero there).
    const double c = std::cos(ruota), s = std::sin(ruota);
    // Equals 2 - 2cos(ruota), so it is zero only for whole turns; the zero rotation has already
    // returned. A quarter turn with translation (10, 0) gives det 2 and a centre at (5, 5) from
    // the centre of resistance.
    const double det = (1 - c) * (1 - c) + s * s;
    centre = cr + QPointF(((1 - c) * t.x() - s * t.y()) / det, (s * t.x() + (1 - c) * t.y()) / det);
    const QPointF m1 = cr + t / 2, m2 = (br + movedBracket) / 2;
    // The distance is measured in pixels from the midpoint of the centre of resistance's path, not
    // from its starting point. In the quarter-turn example that midpoint is (5, 0), so the
    // distance is 5.
    dist = Geometry::Distanza(m1, centre);

    pic.drawWidth = 1;
    pic.FilledCircle(centre * zoom, 5.0, kYellow, kRed);
    DisegnaLinea(pic, zoom, cr.x(), cr.y(), cr.x() + traslaX, cr.y() + traslaY, kRed);
    const auto line = [&](const QPointF& a, const QPointF& b) {
        DisegnaLinea(pic, zoom, static_cast<float>(a.x()), static_cast<float>(a.y()), static_cast<float>(b.x()),
            static_cast<float>(b.y()), kRed);
    };
    line(br, movedBracket);
    line(m1, centre);
    line(m2, centre);
    return true;
}

bool Oggetto::Elaborazioni(Older::PictureSurface& pic, const AnalysisContext& context)
{
    // Nothing of the last analysis may give a symbol its sense.
    mfCentroResistenza = 0.f;
    mfBracket = 0.f;
    puntoRetta = QPointF();
    testoMF[0] = testoMF[1] = QStringLiteral("-");
    // Checked before the first division by the scale below. This is the sole case that returns
    // false; a pure translation and a turn about the centre of resistance both count as results.
    if (context.scalaImmagine == 0.f) {
        ReportWriter::ReportTitolo(0, QStringLiteral("Please set image scale!"), true);
        return false;
    }
    const QPointF cr = CentroResistenza(), br = BracketPoint();
    const double f = br.x() - cr.x(), e = br.y() - cr.y();
    QPointF centre;
    double dist = 0.0;
    bool lineOfAction = true;
    if (!CalcolaCentroRot(pic, context.zoom, centre, dist)) {
        ReportWriter::ReportValore(QStringLiteral("Dist. C.Res-C.Rot:"), kInfiniteText, QString(), ReportWriter::kNone);
        ReportWriter::ReportValore(QStringLiteral("M/F at c.r."), 0, QString(), ReportWriter::kNone);
        // In a pure translation the ratio at the centre of resistance stays 0. The bracket can
        // still have one from its offset to the force line, but only if the unit moved and so
        // gives that line a direction.
        lineOfAction = traslaX != 0.f || traslaY != 0.f;
    } else {
        const double d = dist / context.scalaImmagine;
        ReportWriter::ReportValore(QStringLiteral("Dist. C.Res-C.Rot"), d, QStringLiteral("mm"), ReportWriter::kNone);
        // Returning here keeps the near-zero distance out of the division below. mfBracket and
        // puntoRetta stay at their reset values, so the drawing methods must recognise this case
        // by the texts or by kInfinite.
        if (std::fabs(d) < 0.001) { // a turn about the centre of resistance itself
            mfCentroResistenza = kInfinite;
            ReportWriter::ReportValore(QStringLiteral("M/F at c.r."), kInfiniteText, QString(), ReportWriter::kNone);
            ReportWriter::ReportValore(QStringLiteral("M/F at bra."), kInfiniteText, QString(), ReportWriter::kNone);
            testoMF[0] = testoMF[1] = kInfiniteText;
            return true;
        }
        // A root of 16 mm and a distance of 8 mm give 20 / 8 * 4 + 0.001 = 10.001. The result is
        // positive; the sense of the turn is kept in ruota alone.
        mfCentroResistenza = static_cast<float>(20.0 / d * std::sqrt(lunghezzaRadice) + 0.001);
    }
    if (lineOfAction) {
        float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
        CalcolaF(x0, y0, x1, y1);
        puntoRetta = QPointF(x0, y0);
        const double a = x1 - x0, b = y1 - y0;
        // (a, b) has unit length, so this cross product gives back the ratio with the sign of
        // ruota. floor cuts downwards to a tenth: 10.001 becomes 10.0, but -10.001 becomes -10.1.
        const double w = std::floor((x0 * b - y0 * a) * 10.0) / 10.0;
        // The bracket's lever arm about the centre of resistance, in mm. For a movement to the
        // right with a bracket 50 pixels above the centre at 10 pixels per mm, c is 5, so w = 10.0
        // leaves 5 at the bracket.
        const double c = (f * b - e * a) / context.scalaImmagine;
        mfBracket = static_cast<float>(w - c);
    }
    testoMF[0] = FloatText(std::fabs(mfCentroResistenza));
    testoMF[1] = FloatText(std::fabs(mfBracket));
    ReportWriter::ReportValore(QStringLiteral("M/F at c.r. "), std::fabs(mfCentroResistenza), QString(), ReportWriter::kNone);
    ReportWriter::ReportValore(QStringLiteral("M/F at br. "), std::fabs(mfBracket), QString(), ReportWriter::kNone);
    return true;
}

void Oggetto::ForzaSuDente(Older::PictureSurface& pic, const AnalysisContext& context)
{
    puntiVettoreSingolo[0] = puntiVettoreSingolo[1] = QPointF();
    // The exact comparison holds because Elaborazioni assigns this very constant. The points
    // cleared above then stay equal, which VettoreSingolo reports as no force.
    if (mfCentroResistenza == kInfinite)
        return;
    // Pixels: a force of 0 still gets a visible arrow of fixed length, any other is scaled by
    // vettoriScala.
    const double length = forza == 0.f ? 24.0 : forza * context.vettoriScala;
    const QPointF cr = CentroResistenza();
    const QPointF p0 = cr + QPointF(std::nearbyint(puntoRetta.x() * context.scalaImmagine),
        std::nearbyint(puntoRetta.y() * context.scalaImmagine));
    QPointF tip;
    if (std::fabs(traslaX) < 0.01f) {
        tip = QPointF(p0.x(), p0.y() + length * Sgn(traslaY));
        const double q = (tip.y() - p0.y()) * (tip.y() - p0.y());
        if (q < 0.01)
            return; // no movement, no force
        ReportWriter::ReportValore(QStringLiteral("Length force V"), q, QString(), ReportWriter::kNone);
    } else {
        const double d = std::atan(static_cast<double>(traslaY) / traslaX);
        tip = p0 + length * Sgn(traslaX) * QPointF(std::cos(d), std::sin(d));
        ReportWriter::ReportValore(QStringLiteral("F"),
            QStringLiteral("%1g").arg(std::nearbyint(Geometry::Distanza(tip, p0) / Geometry::NonZero(context.vettoriScala))),
            QString(), ReportWriter::kNone);
    }
    // The wide white stroke has to come first, so that the thin red one lies on top with a white
    // edge on both sides.
    const auto twice = [&](const auto& draw) {
        pic.drawWidth = 3;
        draw(kWhite);
        pic.drawWidth = 1;
        draw(kRed);
    };
    twice([&](int32_t colour) {
        DisegnaFreccia(pic, context.zoom, static_cast<float>(p0.x()), static_cast<float>(p0.y()),
            static_cast<float>(tip.x()), static_cast<float>(tip.y()), colour);
    });
    puntiVettoreSingolo[0] = p0;
    puntiVettoreSingolo[1] = tip;
    twice([&](int32_t colour) {
        DisegnaLinea(pic, context.zoom, static_cast<float>(cr.x()), static_cast<float>(cr.y()), static_cast<float>(p0.x()),
            static_cast<float>(p0.y()), colour);
    });
    ReportWriter::ReportValore(QStringLiteral("d"), testoMF[0], QString(), ReportWriter::kNone);
}

void Oggetto::FM_SuCentroResistenza(Older::PictureSurface& pic, const AnalysisContext& context) const
{
    // The spaces are removed so that a padded number still matches. "-" means nothing was computed
    // and "0" a pure translation; neither has a moment to show.
    const QString text = QString(testoMF[0]).remove(QLatin1Char(' '));
    if (text != QLatin1String("-") && text != QLatin1String("0")) {
        const QPointF cr = CentroResistenza();
        DrawMom(pic, context.zoom, static_cast<float>(cr.x()), static_cast<float>(cr.y()), ruota, kBlue);
    }
    // A turn about the centre of resistance is a pure couple, so no force arrow accompanies the
    // half circle.
    if (testoMF[0] != kInfiniteText)
        DrawF(pic, context.zoom, 1, kBlue);
}

void Oggetto::FM_SuBracket(Older::PictureSurface& pic, const AnalysisContext& context) const
{
    const QString text = QString(testoMF[1]).remove(QLatin1Char(' '));
    if (text != QLatin1String("0") && text != QLatin1String("-")) {
        const QPointF br = BracketPoint();
        // A turn about the centre of resistance has no ratio to give the sense: the turn gives it.
        const float sense = testoMF[1] == kInfiniteText ? Sgn(ruota) : Sgn(mfBracket) * Sgn(mfCentroResistenza);
        DrawMom(pic, context.zoom, static_cast<float>(br.x()), static_cast<float>(br.y()), sense, kDarkGreen);
    }
    if (testoMF[1] != kInfiniteText)
        DrawF(pic, context.zoom, 2, kDarkGreen);
}

void Oggetto::Analizza(Older::PictureSurface& pic, const AnalysisContext& context, bool showFinalPosition)
{
    // These divisions run before Elaborazioni rejects a zero scale, so the divisor has to be
    // guarded here.
    const float scale = Geometry::NonZero(context.scalaImmagine);
    ReportWriter::ReportValore(QStringLiteral("Root"), lunghezzaRadice, QStringLiteral("mm"), ReportWriter::kNone);
    ReportWriter::ReportValore(QStringLiteral("Translate X"), traslaX / scale, QStringLiteral("mm"), ReportWriter::kNone);
    ReportWriter::ReportValore(QStringLiteral("Translate Y"), traslaY / scale, QStringLiteral("mm"), ReportWriter::kNone);
    ReportWriter::ReportValore(QStringLiteral("Rotate"), ruota / Zelk::Math::kPiTo14Places * 180.0, QStringLiteral("\u00B0"),
        ReportWriter::kNone);
    const QPointF cr = CentroResistenza();
    // The elements are handled before the scale check, so this step also runs for a picture
    // without a scale.
    for (const auto& element : m_elements)
        element->Analizza(pic, context, traslaX, traslaY, ruota, cr, element->coloreLinea, showFinalPosition);
    if (!Elaborazioni(pic, context))
        return;
    if (context.singleForce)
        ForzaSuDente(pic, context);
    if (context.mfAtBracket)
        FM_SuBracket(pic, context);
    if (context.mfAtCentre)
        FM_SuCentroResistenza(pic, context);
}

bool Oggetto::VettoreSingolo(Older::PictureSurface& pic, const AnalysisContext& context, float& x0, float& y0,
    float& x1, float& y1)
{
    // Elaborazioni may fail and skip ForzaSuDente, so without this reset the points of an earlier
    // call would be returned as a new force.
    puntiVettoreSingolo[0] = puntiVettoreSingolo[1] = QPointF();
    if (Elaborazioni(pic, context))
        ForzaSuDente(pic, context);
    x0 = static_cast<float>(puntiVettoreSingolo[0].x());
    y0 = static_cast<float>(puntiVettoreSingolo[0].y());
    x1 = static_cast<float>(puntiVettoreSingolo[1].x());
    y1 = static_cast<float>(puntiVettoreSingolo[1].y());
    // Equal points mean no force, which also covers an arrow of zero length.
    return puntiVettoreSingolo[0] != puntiVettoreSingolo[1];
}

} // namespace Qerdan
