/*
 * Computes the force and couple on a unit and, for the passive one, the movement that follows.
 * CalcolaForzaSuOggetto sets, and CalcolaEquivalente adds to, traslaX and traslaY in grams and mf
 * as a couple at the centre of resistance. RappresentazioneOggettoPassivo has to run after them:
 * it divides mf by the force, and past its early returns it replaces traslaX and traslaY with a
 * displacement and draws the result.
 */
#include "programs/Qerdan/Oggetto.h"

#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/QerdanGeometry.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"

#include <cmath>

namespace Qerdan {

namespace {

constexpr int32_t kRed = 255;

float Sgn(double v) { return v > 0 ? 1.f : (v < 0 ? -1.f : 0.f); }

double Angle(const QPointF& v) { return Geometry::C2Pt(v.x(), v.y()); }

} // namespace

void Oggetto::CalcolaForzaSuOggetto(const CalcContext& context, float x0, float y0, float x1, float y1, float m)
{
    // The arrow's length gives the grams and its direction the split: (0, 0) to (30, 40) with a
    // vettoriScala of 2 is 50 / 2 = 25 g, so traslaX becomes 15 and traslaY 20.
    const QPointF tail(x0, y0), v(x1 - x0, y1 - y0);
    const double length = std::hypot(v.x(), v.y());
    const double grams = length / Geometry::NonZero(context.vettoriScala);
    const QPointF cr = CentroResistenza();
    const double r = Geometry::Distanza(tail, cr) / Geometry::NonZero(context.scalaImmagine);
    // This is the signed distance from the centre of resistance to the arrow's line of action, so
    // an arrow aimed through the centre adds no couple.
    const double lever = r * std::sin(Angle(cr - tail) - Angle(v));
    // A zero resultant puts no force on the unit, only the couple.
    traslaX = length > 0 ? static_cast<float>(v.x() / length * grams) : 0.f;
    traslaY = length > 0 ? static_cast<float>(v.y() / length * grams) : 0.f;
    mf = static_cast<float>(m + grams * lever);
}

void Oggetto::CalcolaEquivalente(Oggetto& passive, const CalcContext& context) const
{
    // Only the direction of this unit's movement is used, since forza supplies the size. The test
    // below also keeps the divisions by moved away from zero.
    const double moved = std::hypot(traslaX, traslaY);
    if (moved * forza == 0.0)
        return;
    const QPointF cra = CentroResistenza(), crp = passive.CentroResistenza();
    const QPointF t(traslaX, traslaY);
    const double dist = Geometry::Distanza(cra, crp) / Geometry::NonZero(context.scalaImmagine);
    const double lever = -dist * std::sin(Angle(crp - cra) - Angle(t));
    // The reaction is subtracted from what passive already holds, so calls for several units add
    // up.
    passive.traslaX -= static_cast<float>(t.x() / moved * forza);
    passive.traslaY -= static_cast<float>(t.y() / moved * forza);
    double couple = lever * forza;
    if (mfCentroResistenza == kInfinite) {
        // A turn about the centre of resistance has no force to give its couple a size.
        ReportWriter::ReportTitolo(0,
            QStringLiteral("%1: its couple is not defined by a force and is left out").arg(nome), true);
    } else {
        couple -= static_cast<double>(mfCentroResistenza) * forza * Sgn(ruota);
    }
    passive.mf += static_cast<float>(couple);
}

void Oggetto::RappresentazioneOggettoPassivo(Older::PictureSurface& pic, const AnalysisContext& context)
{
    const double force = std::hypot(traslaX, traslaY);
    if (force < 0.01) {
        // No resultant: nothing moves, whatever couple came along.
        forza = 0.01f;
        mf = 0.f;
        return;
    }
    forza = static_cast<float>(force);
    mf = mf / forza;
    if (std::fabs(mf) < 0.001f)
        return; // the force passes through the centre of resistance
    const double scale = context.scalaImmagine;
    // With mf 8 and lunghezzaRadice 16 this is 20 / 8 * 4 = 10. The smaller the ratio, the farther
    // the centre, hence the return for a ratio near zero.
    const double distSim = 20.0 / std::fabs(mf) * std::sqrt(lunghezzaRadice);
    const QPointF t = QPointF(traslaX, traslaY) / force;
    const QPointF dp = t * context.spostamentoOgg * scale;
    const QPointF cr = CentroResistenza(), br = BracketPoint();
    // The centre lies on the perpendicular through the middle of cr to cr + dp, equally far from
    // both ends, so a single turn about it carries one onto the other. The sign of mf picks the
    // side.
    const QPointF centre = cr + dp / 2 + Sgn(mf) * distSim * scale * QPointF(-t.y(), t.x());
    ReportWriter::ReportTitolo(2, QStringLiteral("Pas. Unit"), true);
    // These two values must be reported before traslaX and traslaY are overwritten, while they are
    // still grams.
    ReportWriter::ReportValore(QStringLiteral("F.X"), traslaX, QStringLiteral("g"), ReportWriter::kNone);
    ReportWriter::ReportValore(QStringLiteral("F.Y"), traslaY, QStringLiteral("g"), ReportWriter::kNone);
    ReportWriter::ReportValore(QStringLiteral("M/F at c.res."), mf, QString(), ReportWriter::kNone);
    ReportWriter::ReportValore(QStringLiteral("DistSim"), distSim, QString(), ReportWriter::kNone);
    const double rot = Angle(cr + dp - centre) - Angle(cr - centre);
    const QPointF b = br - centre;
    const double radius = std::hypot(b.x(), b.y());
    const QPointF movedBracket = centre + QPointF(radius * std::cos(Angle(b) + rot), radius * std::sin(Angle(b) + rot));
    ruota = static_cast<float>(Angle(movedBracket - (cr + dp)) - Angle(br - cr));
    traslaX = static_cast<float>(dp.x());
    traslaY = static_cast<float>(dp.y());
    Analizza(pic, context, true);

    const float z = context.zoom;
    const auto line = [&](const QPointF& a, const QPointF& c) {
        DisegnaLinea(pic, z, static_cast<float>(a.x()), static_cast<float>(a.y()), static_cast<float>(c.x()),
            static_cast<float>(c.y()), kRed);
    };
    const auto marker = [&](int kind, const QPointF& p) {
        Disegna(pic, z, kind, static_cast<float>(p.x()), static_cast<float>(p.y()));
    };
    line(cr, cr + dp);
    marker(1, cr + dp);
    line(cr + dp / 2, centre);
    marker(3, centre);
    marker(0, movedBracket);
    line(br, movedBracket);
    line((br + movedBracket) / 2, centre);
    m_passiveCentre = centre;
}

} // namespace Qerdan
