/*
 * Computes and reports the three vector calculations: sum, subtraction and couple replacement.
 * Each one clears the report through Heading, names and draws its input vectors and hands its
 * results to DisegnaMisura. For sums and subtractions, Resultant reduces the forces to one line or
 * a leftover couple, and SommaMomenti stores the separate moments in momentoTotale. DisegnaMisura
 * reads that field to shift the line through CarryMoment, so SommaMomenti has to run before it.
 * Lengths are in pixels, with vettoriScala as pixels per gram and scalaImmagine as pixels per
 * millimetre.
 */
#include "programs/Qerdan/Oggetto.h"

#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/QerdanGeometry.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"
#include "programs/older/NumberText.h"
#include "zelk/math/MathConstants.h"

#include <QTextCursor>
#include <QTextEdit>

#include <cmath>
#include <vector>

namespace Qerdan {

namespace {

constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kRed = 255;
constexpr int32_t kBlack = 0;

// Under the default rounding mode nearbyint takes exact halves to the even neighbour, so 2.5 with
// no decimals gives 2 and 3.5 gives 4.
QString Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::nearbyint(value * scale) / scale;
    return Older::NumberText::Shortest(rounded);
}

// Positive means clockwise here because y grows downwards: a downward force (0, 1) at the point
// (1, 0) gives 1.
double Cross(const QPointF& a, const QPointF& b) { return a.x() * b.y() - a.y() * b.x(); }

void Append(const QString& text, int32_t colour)
{
    QTextEdit* box = ReportWriter::CurrentBox();
    if (!box)
        return;
    // A separate cursor appends at the end without moving the box's own cursor or selection, and
    // the colour applies to this text alone.
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format = box->currentCharFormat();
    format.setForeground(Older::PictureSurface::Colour(colour));
    cursor.insertText(text, format);
}

void Heading(const QString& title, const QString& name)
{
    if (QTextEdit* box = ReportWriter::CurrentBox())
        box->clear();
    ReportWriter::ReportTitolo(2, title, true);
    ReportWriter::ReportTitolo(3, name, true);
}

} // namespace

void Oggetto::NameAndDraw(Elemento& vector, Older::PictureSurface& pic, const CalcContext& context)
{
    // Dropping the last four characters turns "3_Key" into "F3". A key of four characters or fewer
    // leaves just "F". The name is overwritten on each calculation.
    vector.nome = QStringLiteral("F") + vector.key.left(std::max(0, vector.key.size() - 4));
    vector.Draw(pic, context);
}

void Oggetto::SommaMomenti(Older::PictureSurface& pic, const CalcContext& context)
{
    momentoTotale = 0.f;
    for (const auto& element : m_elements) {
        if (element->tipo != Elemento::kMoment)
            continue;
        // For a moment element ruota is used as a sense, 1 for clockwise, and not as an angle. 100
        // gmm at 1 and 40 gmm at -1 total 60, a clockwise moment.
        momentoTotale += element->momento * element->ruota;
        // Without the empty check, an element lacking a key would be marked as current whenever no
        // key is chosen.
        const bool current = !element->key.isEmpty() && element->key == context.currentKey;
        Append(QStringLiteral("%1: %2 gmm\r\n%3\r\n\r\n")
                   .arg(element->nome, Rounded(element->momento, 1),
                       element->ruota == 1.f ? QStringLiteral("Clockwise rotation")
                                             : QStringLiteral("Counter clockwise rotation")),
            current ? kRed : kBlack);
        element->Draw(pic, context);
    }
}

double Oggetto::CarryMoment(const CalcContext& context, float moment, QPointF& from, QPointF& to)
{
    if (moment == 0.f)
        return 0.0;
    // One force on a parallel line carries the moments: a positive (clockwise) sum moves it to the
    // left of the force as seen along it.
    const QPointF p = from, q = to;
    const double grams = Geometry::Distanza(p, q) / Geometry::NonZero(context.vettoriScala);
    // A shift in mm, since gmm divided by g leaves mm. A moment of 500 gmm on a force of 100 g
    // gives 5 mm, or 50 pixels at 10 pixels per mm; for a force pointing right that is 50 pixels
    // up.
    const double mf = moment / Geometry::NonZero(static_cast<float>(grams));
    const double phi = Geometry::AngoloDirezione(p, q) / 180.0 * Zelk::Math::kPiTo14Places + Zelk::Math::kHalfPiTo15Places;
    from = QPointF(p.x() + mf * context.scalaImmagine * std::cos(phi), p.y() - mf * context.scalaImmagine * std::sin(phi));
    // Adding the old difference keeps length and direction, so the force itself is unchanged by
    // the shift.
    to = from + (q - p);
    return mf;
}

bool Oggetto::DrawnResultant(int sign, const CalcContext& context, QPointF& from, QPointF& to) const
{
    double couple = 0.0;
    if (!Resultant(sign, context, from, to, couple))
        return false;
    // The moments are summed afresh because this const method can neither call SommaMomenti, which
    // also draws and reports, nor rely on momentoTotale being current.
    float moments = 0.f;
    for (const auto& element : m_elements)
        if (element->tipo == Elemento::kMoment)
            moments += element->momento * element->ruota;
    CarryMoment(context, moments, from, to);
    return true;
}

void Oggetto::DisegnaMisura(Older::PictureSurface& pic, const CalcContext& context, const QPointF& p,
    const QPointF& q, int32_t colour, const QString& text)
{
    // Leaves before anything is drawn, so the unguarded divisions by vettoriScala below never see
    // zero.
    if (context.vettoriScala == 0.f) {
        Append(QStringLiteral("Please set force intensity scale!\r\n"), kRed);
        return;
    }
    const double grams = Geometry::Distanza(p, q) / context.vettoriScala;
    const double angle = Geometry::AngoloDirezione(p, q);
    QPointF from = p, to = q;
    const double mf = CarryMoment(context, momentoTotale, from, to);
    Oggetto::DisegnaRetta(pic, context.zoom, from, to);
    // Set after the line of action, because the arrow takes its thickness from the surface.
    pic.drawWidth = static_cast<int>(std::nearbyint(context.vettoriSpessore));
    Oggetto::DisegnaFreccia(pic, context.zoom, static_cast<float>(from.x()), static_cast<float>(from.y()),
        static_cast<float>(to.x()), static_cast<float>(to.y()), colour);
    if (!context.hideLabels)
        Oggetto::DisegnaEtichetta(pic, context.zoom, from, to,
            QStringLiteral("%1 %2g").arg(text, Rounded(Geometry::Distanza(from, to) / context.vettoriScala, 0)));
    QString report = QStringLiteral("%1\r\nF = %2g\r\nAngle = %3\u00B0\r\nX component = %4g\r\nY component = %5g\r\n")
                         .arg(text, Rounded(grams, 0), Rounded(angle, 1),
                             Rounded(std::fabs(p.x() - q.x()) / context.vettoriScala, 0),
                             Rounded(std::fabs(p.y() - q.y()) / context.vettoriScala, 0));
    if (momentoTotale != 0.f)
        report += QStringLiteral("M = %1 gmm\r\n%2\r\nM/F = %3 mm")
                      .arg(Older::NumberText::Single(std::fabs(momentoTotale)),
                          momentoTotale > 0.f ? QStringLiteral("Clockwise") : QStringLiteral("Counter clockwise"),
                          Rounded(mf, 1));
    Append(report, colour);
}

bool Oggetto::Resultant(int sign, const CalcContext& context, QPointF& r0, QPointF& r1, double& coupleMoment) const
{
    std::vector<std::pair<QPointF, QPointF>> forces;
    for (const auto& element : m_elements)
        if (element->tipo == Elemento::kVector)
            forces.emplace_back(element->GetPuntoZero(), element->GetPuntoUno());
    coupleMoment = 0.0;
    if (forces.empty())
        return false;
    // The system reduced exactly: the resultant is the (signed) sum of the forces, its line the one
    // about whose points the forces have no moment.
    QPointF sum;
    double moment = 0.0; // about the picture's origin, pixels times pixels, clockwise positive
    for (size_t i = 0; i < forces.size(); ++i) {
        // The first force keeps its sign in both modes; in a subtraction each later one is
        // reversed.
        const double s = i == 0 ? 1.0 : sign;
        const QPointF force = s * (forces[i].second - forces[i].first);
        sum += force;
        moment += Cross(forces[i].first, force);
    }
    const double length2 = sum.x() * sum.x() + sum.y() * sum.y();
    // The limit applies to the squared length, so a sum shorter than 0.0001 pixels counts as
    // cancelled. r0 and r1 are left untouched in that case.
    if (length2 < 1e-8) {
        // No resultant: what is left is a couple, the same about every point.
        coupleMoment = moment / (Geometry::NonZero(context.vettoriScala) * Geometry::NonZero(context.scalaImmagine));
        return false;
    }
    const QPointF normal(sum.y(), -sum.x()); // Cross(p + k normal, sum) grows by k |sum|^2
    const auto onLine = [&](const QPointF& from) { return from + (moment - Cross(from, sum)) / length2 * normal; };
    if (forces.size() == 1) {
        // A lone force is its own resultant, so it keeps its own tail instead of sliding along its
        // line.
        r0 = forces[0].first;
    } else {
        // Where the last force's line meets the resultant's, as the forces slide to their
        // intersections; a last force parallel to the resultant gives the foot from the first one.
        const QPointF last = forces.back().first;
        const QPointF direction = forces.back().second - forces.back().first;
        const double across = Cross(direction, sum);
        const double lengths = std::sqrt(length2) * std::hypot(direction.x(), direction.y());
        // The limit scales with both lengths, so it tests the angle alone. A last vector of zero
        // length makes both sides 0 and falls to the other branch, avoiding a division by zero.
        if (std::fabs(across) > 1e-6 * lengths)
            r0 = last + (moment - Cross(last, sum)) / across * direction;
        else
            r0 = onLine(forces.front().first);
    }
    r1 = r0 + sum;
    return true;
}

void Oggetto::ReportCouple(double moment)
{
    Append(QStringLiteral("Pure couple: no resultant force\r\nM = %1 gmm\r\n%2\r\n")
               .arg(Older::NumberText::Single(float(std::fabs(moment))),
                   moment > 0 ? QStringLiteral("Clockwise") : QStringLiteral("Counter clockwise")),
        kBlue);
}

void Oggetto::SommaVettori(Older::PictureSurface& pic, const CalcContext& context)
{
    Heading(QStringLiteral("Vector Sum"), nome);
    for (const auto& element : m_elements)
        if (element->tipo == Elemento::kVector)
            NameAndDraw(*element, pic, context);
    QPointF r0, r1;
    double couple = 0.0;
    const bool resultant = Resultant(1, context, r0, r1, couple);
    // Has to precede both outcomes below, since each one uses the fresh momentoTotale.
    SommaMomenti(pic, context);
    if (resultant)
        DisegnaMisura(pic, context, r0, r1, kBlue, QStringLiteral("Sum"));
    else if (couple + momentoTotale != 0.0)
        ReportCouple(couple + momentoTotale);
    // The test of findUnit guards the call, because an empty std::function throws when called. A
    // sum that leaves only a couple does not reach the unit.
    Oggetto* unit = resultant && !keyOgg.isEmpty() && context.findUnit ? context.findUnit(keyOgg) : nullptr;
    if (unit && unit != this) {
        // The resultant as drawn before its moments were carried, with the couple of the calculator.
        unit->CalcolaForzaSuOggetto(context, static_cast<float>(r0.x()), static_cast<float>(r0.y()),
            static_cast<float>(r1.x()), static_cast<float>(r1.y()), context.momentoUnita);
        // Only the calculation part is copied; the analysis switches keep their default of false.
        AnalysisContext analysis;
        static_cast<CalcContext&>(analysis) = context;
        unit->RappresentazioneOggettoPassivo(pic, analysis);
    }
}

void Oggetto::SostituzioneDiVettori(Older::PictureSurface& pic, const CalcContext& context)
{
    Heading(QStringLiteral("Vector Subtraction"), nome);
    if (tipo != kVectorSubtraction)
        return;
    int vectors = 0;
    for (const auto& element : m_elements)
        if (element->tipo == Elemento::kVector) {
            NameAndDraw(*element, pic, context);
            ++vectors;
        }
    QPointF r0, r1;
    double couple = 0.0;
    const bool resultant = Resultant(-1, context, r0, r1, couple);
    SommaMomenti(pic, context);
    // Checked after SommaMomenti, so a lone vector still gets its moments listed and momentoTotale
    // refreshed, but no difference is drawn.
    if (vectors < 2)
        return;
    if (resultant)
        DisegnaMisura(pic, context, r0, r1, kBlue, QStringLiteral("Sub"));
    else if (couple + momentoTotale != 0.0)
        ReportCouple(couple + momentoTotale);
}

void Oggetto::SostituzioneDellaCoppia(Older::PictureSurface& pic, const CalcContext& context)
{
    Heading(QStringLiteral("Couple Replacement"), nome);
    // Positions count from 1: element 1 is the force and element 2 the arm. With only the force
    // present, it is drawn and nothing is replaced.
    if (Count() == 3)
        Remove(3);
    if (Count() < 1)
        return;
    NameAndDraw(*Item(1), pic, context);
    if (Count() < 2)
        return;
    const QPointF a = Item(1)->GetPuntoZero(), b = Item(1)->GetPuntoUno();
    Elemento* arm = Item(2);
    // The change of kind stays on the element after this call.
    arm->tipo = Elemento::kLine;
    arm->Draw(pic, context);
    const QPointF q1 = arm->GetPuntoZero(), q2 = arm->GetPuntoUno();
    // The moment that moving force 1 to Q1 creates.
    const double dist = Geometry::Distanza(q1, a) / Geometry::NonZero(context.scalaImmagine);
    const QPointF toQ1 = q1 - a, force = b - a;
    const double lever = -dist * std::sin(Geometry::C2Pt(toQ1.x(), toQ1.y()) - Geometry::C2Pt(force.x(), force.y()));
    const double m = Geometry::Distanza(b, a) * lever / Geometry::NonZero(context.vettoriScala);
    const double length = Geometry::Distanza(q2, q1);
    // An arm this short, in pixels, has no usable direction, and the next line divides by its
    // length.
    if (length < 0.01)
        return;
    const QPointF e = (q2 - q1) / length;
    const QPointF nrm(Geometry::RuotaPuntoX(e.x(), e.y(), 0, 0, Zelk::Math::kHalfPiTo7Places), Geometry::RuotaPuntoY(e.x(), e.y(), 0, 0, Zelk::Math::kHalfPiTo7Places));
    const double d = length / Geometry::NonZero(context.scalaImmagine);
    const double t = Zelk::Math::kPiTo14Places * context.angoloCoppia / 180.0;
    // The force at each end, in pixels, is the moment over the arm. 200 gmm on a 20 mm arm needs
    // 10 g, drawn 5 pixels long at 0.5 pixels per gram.
    const double k = m / d * context.vettoriScala;
    // The tilt adds opposite parts along the arm itself; they share one line and so leave the
    // couple's moment unchanged at any angle. This end also carries the moved force 1, so both
    // results together still add up to that force.
    DisegnaMisura(pic, context, q1, q1 + k * nrm + k * std::tan(t) * e + force, kBlue, QStringLiteral("Rep1"));
    DisegnaMisura(pic, context, q2, q2 - k * nrm - k * std::tan(t) * e, kBlue, QStringLiteral("Rep2"));
}

} // namespace Qerdan
