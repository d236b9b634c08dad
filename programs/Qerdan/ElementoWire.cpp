/*
 * Shapes, draws and analyses a wire hung between two brackets, and draws the brackets. The points
 * of the wire are shared state: the first two belong to bracket 1, the last two to bracket 2, and
 * the bending methods move the others or the far end. DrawWire first fits the points to where the
 * brackets are now, then has AnalisiFilo derive distances, angles and forces from them, and
 * ReportFilo writes the result. Points are in picture units; dividing by scalaImmagine gives the
 * millimetres of the report.
 */
#include "programs/Qerdan/Elemento.h"

#include "programs/Qerdan/QerdanGeometry.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/Qerdan/WireActivation.h"
#include "programs/Qerdan/WireName.h"
#include "programs/older/PictureSurface.h"
#include "zelk/math/MathConstants.h"

#include <QLocale>

#include <cmath>

namespace Qerdan {

namespace {

constexpr int32_t kWireBlue = 0xFF0000;
constexpr int32_t kWireGreen = 0x00FF00;
constexpr int32_t kWireMagenta = 0xFF00FF;
constexpr int32_t kWireYellow = 0x00FFFF;
constexpr double kWireDegreesPerRadian = Zelk::Math::kRadiansToDegreesTo13Places;

int WireWhole(double value) { return static_cast<int>(std::nearbyint(value)); }

QPointF WireSingle(const QPointF& p) { return { static_cast<float>(p.x()), static_cast<float>(p.y()) }; }

// The angle is in radians with y growing with the sine, as DrawWire relies on when it rebuilds a
// point from cos and sin. NewC2Pt, used for the end shaping, goes with negated sines instead.
double WireDirection(const QPointF& v) { return Geometry::C2Pt(v.x(), v.y()); }

// The construction lines of the wire report: short yellow dashes.
void ConstructionLine(Older::PictureSurface& pic, float zoom, const QPointF& a, const QPointF& b)
{
    const QPointF from = a * zoom, to = b * zoom;
    const double length = Geometry::Distanza(from, to);
    if (length < 1.0)
        return;
    const QPointF step = (to - from) / length;
    // The ends are scaled beforehand, so dashes and gaps are 2 screen pixels at any zoom. The last
    // dash is cut at the end: a length of 9 gives 0 to 2, 4 to 6 and 8 to 9.
    for (double s = 0; s < length; s += 4.0)
        pic.Line(from + step * s, from + step * std::min(s + 2.0, length), kWireYellow);
}

} // namespace

bool Elemento::SetNodi(int count)
{
    // Each bracket takes two points, so fewer than four cannot make a wire; the old points then
    // stay as they were.
    if (!bra1 || !bra2 || count < 4)
        return false;
    coloreLinea = kWireBlue;
    const int a = count - 1;
    m_points = QVector<QPointF>(a + 1);
    m_points[0] = bra1->Punto(0);
    m_points[1] = bra1->braOut;
    m_points[a - 1] = bra2->braIn;
    m_points[a] = bra2->Punto(0);
    for (int b = 2; b <= count - 3; ++b)
        m_points[b] = WireSingle(m_points[0] + (m_points[a] - m_points[0]) / Geometry::NonZero(static_cast<float>(a * b)));
    return true;
}

float Elemento::GetDistanzaInterbrackets(float scalaImmagine) const
{
    if (!bra1 || !bra2)
        return 0.f;
    return static_cast<float>(Geometry::Distanza(bra1->Punto(0), bra2->Punto(0)) / Geometry::NonZero(scalaImmagine));
}

void Elemento::DrawBracket(Older::PictureSurface& pic, const DrawContext& context, float scalaImmagine)
{
    // This runs before the visibility test, so a hidden bracket is brought up to date as well.
    AggiornaFessura(scalaImmagine);
    if (!visible)
        return;
    // These are half sizes: at scale 10 the two lines run from -20 to 20 at heights -15 and 15,
    // before the turn by ruota. DrawWire puts its point 1 at the same 2.0 from the centre.
    const double w = scalaImmagine * 2.0, h = scalaImmagine * 1.5;
    const QPointF z = Punto(0);
    const auto turned = [&](double x, double y) { return Geometry::RuotaPunto(z + QPointF(x, y), z, ruota); };
    const int kept = pic.drawWidth;
    pic.drawWidth = WireWhole(context.spessoreWireCalc + spessore);
    DisegnaLinea(pic, context.zoom, turned(-w, -h), turned(w, -h), coloreLinea);
    DisegnaLinea(pic, context.zoom, turned(-w, h), turned(w, h), coloreLinea);
    pic.drawWidth = kept;
    if (editMode)
        DisegnaSelezione(pic, context);
}

bool Elemento::DrawWire(Older::PictureSurface& pic, const DrawContext& context, float scalaImmagine,
    bool constructionLines)
{
    const int m = MaxP();
    // False means the wire cannot be drawn: a bracket is missing or there are fewer than four
    // points. A hidden wire gives true, but is neither refitted nor reported.
    if (!bra1 || !bra2 || m < 3)
        return false;
    if (!visible)
        return true;
    const float z = context.zoom;
    const int kept = pic.drawWidth;
    pic.drawWidth = WireWhole(context.spessoreWireCalc);
    const QPointF p0 = bra1->Punto(0);
    m_points[0] = p0;
    m_points[1] = WireSingle(Geometry::RuotaPunto(p0 + QPointF(scalaImmagine * 2.0, 0), p0, bra1->ruota));
    // The last piece is remembered before its start moves, so it keeps its length and direction.
    const QPointF d = m_points[m] - m_points[m - 1];
    const double gap = Geometry::Distanza(bra1->braOut, bra2->braIn);
    const double t = WireDirection(m_points[m - 1] - bra1->braOut);
    // The point before the last keeps its direction from bracket 1's exit but is set at the
    // present gap between the brackets. With the exit at (100,50), a gap of 100 and the point at
    // (100,110), it moves to (100,150).
    m_points[m - 1] = WireSingle(bra1->braOut + QPointF(gap * std::cos(t), gap * std::sin(t)));
    m_points[m] = WireSingle(m_points[m - 1] + d);
    for (int i = 0; i < m; ++i) {
        DisegnaLinea(pic, z, m_points[i], m_points[i + 1], coloreLinea);
        if (i >= 1)
            DisegnaPunto(pic, z, m_points[i], coloreLinea);
    }
    pic.drawWidth = 1;
    if (constructionLines)
        pic.Arc(m_points[1] * z, Geometry::Distanza(m_points[1], m_points[m - 1]) * z, 0.0, 0.0, kWireGreen);
    // The analysis reads m_points, so it must follow the refitting above.
    const WireForces forces = AnalisiFilo(scalaImmagine);
    pic.Polyline(forces.inBracket2.constData(), forces.inBracket2.size(), kWireMagenta);
    const QPointF q0 = forces.inBracket2.value(0), qm = forces.inBracket2.value(m);
    // The lines form two triangles on the base from the first point to q0: one with the wire's
    // last point, for the angle at bracket 1, and one with qm, for the angle at bracket 2.
    for (const auto& line : { std::make_pair(m_points[0], q0), std::make_pair(q0, m_points[m]),
             std::make_pair(m_points[0], m_points[m]), std::make_pair(m_points[0], qm), std::make_pair(q0, qm) })
        ConstructionLine(pic, z, line.first, line.second);
    pic.drawWidth = kept;
    ReportFilo(forces);
    if (editMode)
        DisegnaSelezione(pic, context);
    return true;
}

Elemento::WireForces Elemento::AnalisiFilo(float scalaImmagine) const
{
    WireForces out;
    const int m = MaxP();
    if (!bra2 || m < 1)
        return out;
    const double s = Geometry::NonZero(scalaImmagine);
    // The shape carried rigidly into bracket 2: its last piece turned into bracket 2's slot and its
    // entry on bracket 2's; the list runs backwards, bracket 2's centre first.
    const QPointF& entry = bra2->braIn;
    const double q = bra2->ruota - WireDirection(m_points[m] - m_points[m - 1]);
    out.inBracket2 = QVector<QPointF>(m + 1);
    // Shifting first puts point m - 1 on the entry, which is also the pivot, so the turn leaves it
    // there. With m 5, point 5 is stored at index 0 and point 0 at index 5.
    for (int i = 0; i <= m; ++i)
        out.inBracket2[m - i] = Geometry::RuotaPunto(m_points[i] - m_points[m - 1] + entry, entry, q);
    const QPointF p0 = m_points[0], pm = m_points[m];
    const QPointF q0 = out.inBracket2[0], qm = out.inBracket2[m];
    out.distance = Geometry::Distanza(p0, q0) / s;
    out.thetaA = WireDirection(pm - p0) - WireDirection(q0 - p0);
    // Distance times sine is the signed offset of q0 from the line through the wire's two ends: 7
    // mm at 0.1 radians gives about 0.7 mm.
    out.linearA = std::sin(out.thetaA) * out.distance;
    out.thetaB = Geometry::SimplyAngle(WireDirection(qm - q0) - WireDirection(p0 - q0));
    out.linearB = std::sin(out.thetaB) * out.distance;
    out.noForce = WireActivation::DistanceError(out.distance);
    const WireActivation::Result model = WireActivation::AnglesToMoments(out.thetaA * kWireDegreesPerRadian,
        out.thetaB * kWireDegreesPerRadian, filo.ws, Geometry::NonZero(static_cast<float>(out.distance)),
        WireActivation::Convention::Wire);
    // A wire without stiffness exerts nothing.
    if (model.ok) {
        out.ma = model.ma;
        out.mb = model.mb;
        out.force = model.force;
    }
    // Written as every other figure of the report: the user's decimal separator.
    const QLocale c;
    double pixels = 0;
    for (int i = 0; i < m; ++i) {
        const double piece = Geometry::Distanza(m_points[i], m_points[i + 1]);
        pixels += piece;
        // Only the printed pieces are rounded; the length sums the raw ones. At scale 10, two
        // pieces of 24.4 read "2.4/2.4/" while the length is 4.88.
        out.segments += c.toString(std::nearbyint(piece / s * 10.0) / 10.0, 'f', 1) + QLatin1Char('/');
    }
    out.length = pixels / s;
    return out;
}

void Elemento::ReportFilo(const WireForces& f) const
{
    using R = ReportWriter;
    R::ReportTitolo(3, nome, true);
    R::ReportValore(QStringLiteral("  I.B. Distance"), f.distance, QStringLiteral("mm"), R::kNone);
    // A wire's name is no length: the unit follows it only where the name is a number, written as
    // every figure of the report.
    double size = 0.0;
    if (WireName::AsNumber(filo.nome, size))
        R::ReportValore(QStringLiteral("  Wire"), size, QStringLiteral("mm"), R::kNone);
    else
        R::ReportValore(QStringLiteral("  Wire"), filo.nome, QString(), R::kNone);
    R::ReportValore(QStringLiteral("  WS"), filo.ws, QStringLiteral("mm"), R::kNone);
    R::ReportValore(QStringLiteral("  My"), filo.my, QStringLiteral("gmm"), R::kNone);
    // The float divisor keeps the fraction of ws: my 1500 and ws 2500 give 1500 / 2.5, which is
    // 600.
    R::ReportValore(QStringLiteral("  My/Ws"), std::nearbyint(filo.my / Geometry::NonZero(filo.ws / 1000.f)),
        QStringLiteral("gmm"), R::kNone);
    R::ReportValore(QStringLiteral("  Segments"), f.segments, QStringLiteral("mm"), R::kNone);
    R::ReportValore(QStringLiteral("  L. wire"), f.length, QStringLiteral("mm"), R::kNone);
    if (!f.noForce.isEmpty()) {
        R::ReportTitolo(2, QStringLiteral("No force"), true);
        R::ReportTitolo(0, QStringLiteral("  ") + f.noForce, true);
        return;
    }
    const struct {
        const char* title;
        double linear, theta, moment;
    } sides[2] = { { "Bracket 1", f.linearA, f.thetaA, f.ma }, { "Bracket 2", f.linearB, f.thetaB, f.mb } };
    for (const auto& side : sides) {
        R::ReportTitolo(2, QString::fromLatin1(side.title), true);
        // Zero counts as up here and as clockwise below. The linear figure keeps its sign, while
        // the moment is written without one and its symbol alone shows the sense.
        R::ReportValore(QStringLiteral("  Linear act."), side.linear, QStringLiteral("mm"),
            side.linear >= 0 ? R::kActivationUp : R::kActivationDown);
        R::ReportValore(QStringLiteral("  Relative Angle"), side.theta * kWireDegreesPerRadian, QStringLiteral("\u00B0"),
            R::kNone);
        R::ReportValore(QStringLiteral("  Moment"), std::fabs(side.moment), QStringLiteral("gmm"),
            side.moment >= 0 ? R::kMomentClockwise : R::kMomentAnticlockwise);
        R::ReportValore(QStringLiteral("  Force"), f.force, QStringLiteral("g"), R::kNone);
    }
}

bool Elemento::PiegaFilo(float dx, float dy)
{
    const int m = MaxP();
    const int k = m_indicePuntoEdit;
    if (editAction != kMovePoint || tipo != kWire || m < 3)
        return false;
    // The drag only sets an angle, taken about the point before the grabbed one. With m 5 and k 3,
    // point 3 turns about point 2, point 4 turns about point 1 and so keeps its distance from it,
    // and point 5 follows with the last piece turned by the same angle. Points 0 and 1 cannot be
    // bent.
    if (k > 1 && k < m) {
        const QPointF pivot = m_points[k - 1];
        const QPointF grabbed = m_points[k] + QPointF(dx, dy);
        const double b = WireDirection(grabbed - pivot) - WireDirection(m_points[k] - pivot);
        for (int i = k; i <= m - 2; ++i)
            m_points[i] = WireSingle(Geometry::RuotaPunto(m_points[i], pivot, b));
        const QPointF d = m_points[m] - m_points[m - 1];
        m_points[m - 1] = WireSingle(Geometry::RuotaPunto(m_points[m - 1], m_points[1], b));
        m_points[m] = WireSingle(Geometry::RuotaPunto(m_points[m - 1] + d, m_points[m - 1], b));
    } else if (k == m) {
        const QPointF pivot = m_points[m - 1];
        const double b = WireDirection(m_points[m] + QPointF(dx, dy) - pivot) - WireDirection(m_points[m] - pivot);
        m_points[m] = WireSingle(Geometry::RuotaPunto(m_points[m], pivot, b));
    }
    return false;
}

bool Elemento::PiegaFiloSpeciale(float dx, float dy, bool& message)
{
    // Set only when the wire does not have exactly six points; the other refusals leave it false.
    message = false;
    if (editAction != kMovePoint || tipo != kWire)
        return false;
    if (MaxP() != 5) {
        message = true;
        return false;
    }
    return PiegaFilo(dx, dy);
}

namespace {

// The end shaping's black construction lines, on the picture at its zoom; then shown and a beep.
void Sketch(const EndSketch& sketch, std::initializer_list<std::pair<QPointF, QPointF>> lines)
{
    // Picture, show and beep are each optional, and a sketch without a picture still shows and
    // beeps.
    if (sketch.picture)
        for (const auto& line : lines)
            sketch.picture->Line(line.first * sketch.zoom, line.second * sketch.zoom, 0);
    if (sketch.show)
        sketch.show();
    if (sketch.beep)
        sketch.beep();
}

} // namespace

bool Elemento::PiegaTerminazioniFilo(double alpha, double beta, float scalaImmagine, QString& error,
    const EndSketch& sketch)
{
    const int m = MaxP();
    if (!bra1 || !bra2 || m < 3) {
        error = QStringLiteral("The wire %1 is not joined to two brackets.").arg(nome);
        return false;
    }
    const QPointF a = bra1->Punto(0), b = bra2->Punto(0), p0 = m_points[0];
    const double s = 2.0 * scalaImmagine;
    const double f = Geometry::NewC2Pt(b.x() - a.x(), b.y() - a.y());
    Sketch(sketch, { { a, b }, { a, QPointF(b.x() + 1000.0, a.y()) },
        { p0, p0 + QPointF(800.0 * std::cos(f - alpha), -800.0 * std::sin(f - alpha)) },
        { p0, p0 + QPointF(800.0 * std::cos(beta), -800.0 * std::sin(beta)) } });
    const double e = beta - (f + bra2->ruota);
    const double gap = Geometry::Distanza(bra1->braOut, bra2->braIn);
    const double argument = s / Geometry::NonZero(static_cast<float>(gap * (std::sin(beta) - std::sin(alpha))));
    // An arcsine exists only from -1 to 1, and infinities and NaN are refused too. The test stands
    // before the first write to m_points, so a refused shape changes no point, though the sketch
    // is already drawn.
    if (!std::isfinite(argument) || argument < -1.0 || argument > 1.0) {
        error = QStringLiteral("No end shape of %1 fits these angles at this distance between its brackets: "
                               "the wire is left straight.")
                    .arg(nome);
        return false;
    }
    const double u = Geometry::Arcsin(argument);
    const double r = s * std::cos(alpha) + s * std::cos(beta) + gap * std::cos(u);
    const double g = f - alpha;
    // Angles here count upwards while y grows downwards, hence the negated sines. Only the last
    // two points are replaced: the end at distance r from the first point, the other s before it.
    m_points[m] = WireSingle(p0 + QPointF(r * std::cos(g), -r * std::sin(g)));
    m_points[m - 1] = WireSingle(m_points[m] - QPointF(s * std::cos(g + e), -s * std::sin(g + e)));
    Sketch(sketch, { { a, b } });
    return true;
}

} // namespace Qerdan
