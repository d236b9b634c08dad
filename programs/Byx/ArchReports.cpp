/*
 * Builds two written reports from the arch diagram's points as lists of styled lines, and prints
 * them in a separate step. Distanze measures between the teeth laid on the arch, while Misure
 * compares the starting and predicted incisor points and takes the bone-base movements into
 * account. Both turn picture pixels into millimetres by dividing by record.allinea.pxPerMm, so a
 * scale of 0 has to be caught before the first division. CalcoloDistanze and CalcoloMisure hand
 * the finished lines to Append, which writes them to the text box.
 */
#include "programs/Byx/ArchReports.h"

#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/PlaneGeometry.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/LanguageTable.h"

#include <QLocale>

#include <cmath>

namespace Byx {

namespace {

// Built anew on each call, so it follows the default locale of the moment. Without group
// separators 1234.5 keeps its digits together instead of reading "1,234.5".
QLocale ArchReportLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Adding 0.0 turns a negative zero into a plain one, so -0.04 rounded to one decimal gives 0 and
// not -0. Misure negates some results afterwards, which is why AsText adds 0.0 once more.
double ArchReportRound(double value) { return PlaneGeometry::RoundHalfEven(value, 1) + 0.0; }

// A rounded figure as plain text: "1.5", "2", "-0.5" (no sign on a zero).
QString AsText(double value) { return ArchReportLocale().toString(value + 0.0, 'g', 15); }

// A length in millimetres, its unit apart.
QString Millimetres(double value) { return AsText(value) + QStringLiteral(" mm"); }

// Format "0.0".
QString OneDecimalText(double value) { return ArchReportLocale().toString(value, 'f', 1); }

QString Degrees(double radians)
{
    // FormatoGradi takes the angle as text, and 17 significant digits carry a double through
    // without loss. The added 0.0 clears the negative zero that Misure gets when it negates an
    // angle of 0.
    return PlaneGeometry::FormatoGradi(ArchReportLocale().toString(radians + 0.0, 'g', 17), 1);
}

double Angle(const PointXYZ& a, const PointXYZ& b) { return double(PlaneGeometry::AngoloTraPunti(a.x, a.y, b.x, b.y)); }

// The middle between the mesial and the distal point stands for the tooth. Its z is set to 0
// because distances are taken in x and y.
PointXYZ Centre(const MeasureRecord& tooth)
{
    return PointXYZ{(tooth.p1n.x + tooth.p2n.x) / 2.f, (tooth.p1n.y + tooth.p2n.y) / 2.f, 0.f};
}

ReportLine Title(Msg message) { return ReportLine{2, Messages::Get(message)}; }
ReportLine ValueLine(const QString& text) { return ReportLine{3, text}; }

// A bone base's movement: each direction tested on its own, the value right after the word.
void BoneBaseLines(std::vector<ReportLine>& lines, const ProjectRecord& record, const PointXYZ& moved)
{
    // The Italian words of forward, backward and lifting are followed by a blank.
    const auto word = [](Msg message, bool blank) {
        QString text = Messages::Get(message);
        if (blank && Older::LanguageTable::Current() == Older::Language::Italian)
            text += QLatin1Char(' ');
        return text;
    };
    if (moved.x > 0.f)
        lines.push_back(ValueLine(word(Msg::Protraction, true) + PlaneGeometry::Mis(record, double(moved.x))));
    if (moved.x < 0.f)
        lines.push_back(ValueLine(word(Msg::Retraction, true) + PlaneGeometry::Mis(record, double(moved.x))));
    if (moved.y < 0.f)
        lines.push_back(ValueLine(word(Msg::Lift, true) + PlaneGeometry::Mis(record, double(moved.y))));
    if (moved.y > 0.f)
        lines.push_back(ValueLine(word(Msg::Lowering, false) + PlaneGeometry::Mis(record, double(moved.y))));
    if (moved.x == 0.f && moved.y == 0.f)
        lines.push_back(ValueLine(Messages::Get(Msg::NoMovement)));
}

// The lines go out in list order, since a title belongs to the values that follow it.
void Append(QTextEdit* box, const std::vector<ReportLine>& lines)
{
    for (const ReportLine& line : lines)
        DrawingHelpers::PrintReport(box, line.text, line.style, true);
    DrawingHelpers::PrintReport(box, QString(), 4, false);
}

} // namespace

std::vector<ReportLine> ArchReports::Distanze(const ProjectRecord& record)
{
    // The two titles are added unconditionally, so the list is never empty, even when no pair of
    // teeth can be measured.
    std::vector<ReportLine> lines{Title(Msg::TransversalDimensions)};
    const double p = double(record.allinea.pxPerMm);
    const auto& teeth = record.dente;
    struct Pair {
        int first, second;
        Msg text;
    };
    // The numbers index record.dente directly. Each pair joins the same tooth of the two quadrants
    // of one arch.
    static const Pair kTransversal[] = {{14, 24, Msg::UpperInterpremolar}, {34, 44, Msg::LowerInterpremolar},
        {16, 26, Msg::UpperIntermolar}, {36, 46, Msg::LowerIntermolar}};
    for (const Pair& pair : kTransversal) {
        const MeasureRecord& a = teeth[std::size_t(pair.first)];
        const MeasureRecord& b = teeth[std::size_t(pair.second)];
        // A tooth never laid on the arch sits at X 0.
        if (a.p1n.x == 0.f || std::nearbyint(double(b.p1n.x)) == 0.0 || p == 0.0)
            continue;
        const PointXYZ ca = Centre(a), cb = Centre(b);
        const double distance = PlaneGeometry::DistanzaPunti(ca.x, ca.y, cb.x, cb.y) / p;
        // The figure is joined straight to the message, so a blank or colon between them has to be
        // part of the message text. With centres 350 pixels apart and 10 pixels per mm the figure
        // reads "35.0mm ".
        lines.push_back(ValueLine(Messages::Get(pair.text) + OneDecimalText(distance) + QStringLiteral("mm ")));
    }
    lines.push_back(Title(Msg::SagittalSymmetry));
    struct Symmetry {
        int first, second;
        Msg symmetric, firstDistal, secondDistal;
    };
    static const Symmetry kSymmetry[] = {
        {13, 23, Msg::UpperCanineSymmetry, Msg::CanineAsym13, Msg::CanineAsym23},
        {33, 43, Msg::LowerCanineSymmetry, Msg::CanineAsym33, Msg::CanineAsym43},
        {16, 26, Msg::UpperMolarSymmetry, Msg::MolarAsym16, Msg::MolarAsym26},
        {36, 46, Msg::LowerMolarSymmetry, Msg::MolarAsym36, Msg::MolarAsym46},
    };
    // Only the mesial points' x counts here, as x runs from back to front in the picture. A pair
    // with a tooth still at x 0 gets no line, because that would read as a huge asymmetry.
    for (const Symmetry& pair : kSymmetry) {
        const float xa = teeth[std::size_t(pair.first)].p1n.x;
        const float xb = teeth[std::size_t(pair.second)].p1n.x;
        if (xa == 0.f || xb == 0.f || p == 0.0)
            continue;
        // A negative difference means the first tooth lies further back. With 10 pixels per mm, x
        // 212 against 220 gives -0.8 and picks the firstDistal text, and the figure keeps its
        // sign. At 215 against 220 the difference is exactly -0.5, which still counts as
        // symmetric.
        const double d = (double(xa) - double(xb)) / p;
        if (std::fabs(d) <= 0.5)
            lines.push_back(ValueLine(Messages::Get(pair.symmetric)));
        else
            lines.push_back(ValueLine(Messages::Get(d < 0.0 ? pair.firstDistal : pair.secondDistal) + OneDecimalText(d)
                + QStringLiteral("mm ")));
    }
    return lines;
}

std::vector<ReportLine> ArchReports::Misure(const ProjectRecord& record)
{
    std::vector<ReportLine> lines;
    const double p = double(record.allinea.pxPerMm);
    // Every length below is divided by the scale. The empty list also tells CalcoloMisure to print
    // nothing.
    if (p == 0.0)
        return lines;
    // In both arrays points 1 and 2 give the incisor at the start and points 3 and 4 the predicted
    // one. Element 0 is not read here.
    const auto& s = record.occ.allIncSup;
    const auto& i = record.occ.allIncInf;
    const PointXYZ& bs = record.occ.basOssSup;
    const PointXYZ& bi = record.occ.basOssInf;
    const auto labelled = [](Msg message, const QString& value) {
        return ValueLine(Messages::Get(message) + QStringLiteral(": ") + value);
    };

    lines.push_back(Title(Msg::OverjetOverbite));
    // Both figures compare the predicted points, so they describe the planned bite. At 10 pixels
    // per mm, an upper x of 250 and a lower x of 220 give an overjet of 3 mm. The overbite is
    // positive when the upper point lies lower in the picture than the lower one.
    lines.push_back(ValueLine(QStringLiteral("OvJ: ") + Millimetres(ArchReportRound((double(s[3].x) - double(i[3].x)) / p))));
    lines.push_back(ValueLine(QStringLiteral("OvB: ") + Millimetres(ArchReportRound((double(s[3].y) - double(i[3].y)) / p))));

    // Upper incisors: forward is buccal, down is extrusion.
    lines.push_back(Title(Msg::UpperIncisors));
    // The bone base's own movement is taken off, leaving what the tooth moves within the bone.
    // From x 200 to 230 with the base moved by 10, at 10 pixels per mm, 2 mm remain. The sign is
    // tested before rounding, so a shift of 0.04 mm still gets a line, reading 0 mm, while an
    // exact 0 gets none.
    const double hs = (double(s[3].x) - double(s[1].x) - double(bs.x)) / p;
    if (hs > 0.0)
        lines.push_back(labelled(Msg::BuccalDisplacement, Millimetres(ArchReportRound(hs))));
    else if (hs < 0.0)
        lines.push_back(labelled(Msg::LingualDisplacement, Millimetres(-ArchReportRound(hs))));
    const double vs = (double(s[3].y) - double(s[1].y) - double(bs.y)) / p;
    if (vs > 0.0)
        lines.push_back(labelled(Msg::Extrusion, Millimetres(ArchReportRound(vs))));
    else if (vs < 0.0)
        lines.push_back(labelled(Msg::Intrusion, Millimetres(-ArchReportRound(vs))));
    // The axis of the tooth runs from point 1 to 2 at the start and from 3 to 4 as predicted, in
    // radians. Angles do not depend on the scale, so p plays no part.
    const double startUpper = Angle(s[1], s[2]), predictedUpper = Angle(s[3], s[4]);
    const double ds = startUpper - predictedUpper;
    if (ds > 0.0)
        lines.push_back(labelled(Msg::BuccalInclination, Degrees(ds)));
    else if (ds < 0.0)
        lines.push_back(labelled(Msg::LingualInclination, Degrees(-ds)));
    else
        lines.push_back(ValueLine(Messages::Get(Msg::NoAngularChange)));
    // The upper angles are printed with their sign turned, the lower ones further down as they
    // are. In both jaws a buccal inclination therefore shows as a predicted figure above the
    // start: -1.80 and -1.90 differ by 0.10, which is buccal, and are printed from 1.80 and 1.90
    // radians.
    lines.push_back(labelled(Msg::Start, Degrees(-startUpper)));
    lines.push_back(labelled(Msg::Predicted, Degrees(-predictedUpper)));

    // Lower incisors: down is intrusion, and the inclination turns the other way.
    lines.push_back(Title(Msg::LowerIncisors));
    const double hi = (double(i[3].x) - double(i[1].x) - double(bi.x)) / p;
    if (hi > 0.0)
        lines.push_back(labelled(Msg::BuccalDisplacement, Millimetres(ArchReportRound(hi))));
    else if (hi < 0.0)
        lines.push_back(labelled(Msg::LingualDisplacement, Millimetres(-ArchReportRound(hi))));
    const double vi = (double(i[3].y) - double(i[1].y) - double(bi.y)) / p;
    if (vi > 0.0)
        lines.push_back(labelled(Msg::Intrusion, Millimetres(ArchReportRound(vi))));
    else if (vi < 0.0)
        lines.push_back(labelled(Msg::Extrusion, Millimetres(-ArchReportRound(vi))));
    const double startLower = Angle(i[1], i[2]), predictedLower = Angle(i[3], i[4]);
    // Same difference as for the upper incisors but with the two labels exchanged, so the branches
    // must not be merged without swapping them.
    const double di = startLower - predictedLower;
    if (di > 0.0)
        lines.push_back(labelled(Msg::LingualInclination, Degrees(di)));
    else if (di < 0.0)
        lines.push_back(labelled(Msg::BuccalInclination, Degrees(-di)));
    else
        lines.push_back(ValueLine(Messages::Get(Msg::NoAngularChange)));
    lines.push_back(labelled(Msg::Start, Degrees(startLower)));
    lines.push_back(labelled(Msg::Predicted, Degrees(predictedLower)));

    lines.push_back(Title(Msg::Maxilla));
    // The movement goes in as raw pixels, since BoneBaseLines leaves the conversion to
    // PlaneGeometry::Mis. It is the same movement that was taken off the incisors above.
    BoneBaseLines(lines, record, bs);
    lines.push_back(Title(Msg::Mandible));
    BoneBaseLines(lines, record, bi);
    return lines;
}

void ArchReports::CalcoloDistanze(QTextEdit* box, const ProjectRecord& record) { Append(box, Distanze(record)); }

void ArchReports::CalcoloMisure(QTextEdit* box, const ProjectRecord& record)
{
    // An empty list skips Append altogether, because Append would still send its closing empty
    // call to the box.
    const std::vector<ReportLine> lines = Misure(record);
    if (!lines.empty())
        Append(box, lines);
}

} // namespace Byx
