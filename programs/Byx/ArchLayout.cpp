/*
 * Computes the geometry of the arch diagram: sampled curves, teeth laid along them, incisor
 * outlines fitted between two points, and the point lists kept or handed on as text. SampleSegment
 * fills the arch points, LayTeeth walks them and stores each tooth's end points in the record, and
 * ElencoDenti and PuntoOffsetCanino read those end points afterwards, so laying comes first.
 * Positions are in picture pixels and tooth widths are multiplied by pxPerMm where the two meet.
 */
#include "programs/Byx/ArchLayout.h"

#include "programs/Byx/Elemento.h"
#include "programs/Byx/PlaneGeometry.h"
#include "programs/older/BezierSampler.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Byx {

namespace {

// The colours carry red in the lowest byte and blue in the third, the reverse of Qt's QRgb, so
// they need converting before use as one.
constexpr uint32_t kGreen = 0x8000;
constexpr uint32_t kRed = 255;
constexpr uint32_t kBlue = 0xFF0000;

double Distance(const PointXYZ& a, const PointXYZ& b)
{
    return PlaneGeometry::DistanzaPunti(a.x, a.y, b.x, b.y);
}

// The first pair is not a point: FitOutline reads it as the 1-based numbers of the two reference
// points, here 1 and 30. The pairs after it are x and y of the outline, in drawing order.
const char* const kUpperIncisor
    = "1|30|0|0|-0.39|-0.02|-1.47|-0.23|-2.53|-1.01|-3.4|-2.11|-4.18|-4|-4.64|-6.53|-5.38|-11.91|-5.89|-19.55|-6.4|"
      "-22.86|-7.09|-25.67|-8.19|-27.88|-10.08|-29.77|-11.92|-31.66|-13.58|-33.91|-14.91|-36.3|-16.01|-39.2|-16.7|"
      "-41.96|-16.98|-44.95|-15.83|-65.56|-14.22|-82.95|-12.06|-98.22|-10.36|-106.36|-9.07|-110.96|-8.01|-114|-7.09|"
      "-116.02|-6.08|-117.54|-5.39|-118.37|-4.24|-119.11|-3.37|-119.25|-2.17|-118.97|-0.84|-118.05|0.31|-116.99|1.92|"
      "-114.83|4.17|-110.69|5.73|-107.01|7.52|-101.95|9.18|-95.65|11.76|-84.56|13.28|-73.29|14.34|-66.67|16|-59.31|"
      "18.16|-51.31|19.26|-46.64|17.65|-46.44|14.89|-45.66|12.77|-44.51|11.16|-43.22|9.78|-41.56|8.81|-40.13|7.84|"
      "-38.52|6.87|-37.32|6.13|-36.95|5.39|-36.72|4.52|-36.77|3.23|-37.28|1.25|-38.61|-1.56|-40.73|-4.04|-42.66|-6.57|"
      "-44.45|-9.42|-45.51|-12.64|-46.02|-14.99|-46.07|-16.95|-45.95|-14.48|-46.07|-11.67|-45.93|"
      "-8.73|-45.33|-6.57|-44.41|-4.41|-42.98|-2.2|-41.23|0.05|-39.48|2.03|-38.01|3.69|-37.09|4.75|-36.72|5.72|-36.81|"
      "6.82|-37.22|8.06|-38.97|9.58|-41.41|11.24|-43.2|12.99|-44.63|14.97|-45.64|16.21|-46.1|17.91|-46.51|19.24|-46.62|"
      "19.89|-43.15|20.17|-41.36|20.31|-39.8|20.45|-37.82|20.31|-36.16|20.08|-34.75|19.39|-31.93|18.06|-27.56|15.76|"
      "-21.26|13.37|-15.74|10.79|-10.22|9.23|-7.28|7.99|-5.53|6.93|-4.24|5.78|-3.04|4.49|-1.84|3.06|-0.87|1.54|-0.23|0|0";

const char* const kLowerIncisor
    = "1|80|0|0|-0.7|0.1|-1.5|0.5|-2.1|1.1|-2.6|1.9|-3|3.3|-3.4|5.6|-3.8|9.7|-4.1|16.6|-4.3|21.3|-4.5|23.8|-4.8|25.6|"
      "-5.5|27.7|-6.6|29.3|-7.8|30.4|-9.1|32.1|-10.5|34.3|-11.4|36.2|-12.1|38.8|-12.5|40.9|-12.8|43.1|-12.9|44.6|-9.9|"
      "44|-7.2|43.1|-5.5|42.3|-4.6|41.7|-3.4|40.4|-2.5|39|-1.4|37.6|-0.6|36.4|0.5|35.3|1.8|34.2|2.9|33.8|4|33.4|5.2|"
      "33.9|6.6|35.1|7.9|36.4|9.2|38.4|10.6|41.1|11.4|42.7|12.2|44.1|13.5|45.8|15.2|47.6|16.9|49.3|18.8|51|16.7|49.1|"
      "15.3|"
      "47.6|13.5|45.6|12.3|44.1|11|41.9|9.5|39|8.2|36.7|6.4|34.8|4.5|33.5|3.7|33.3|2.5|33.4|1.1|34.2|-0.3|35.7|-1.5|"
      "37.1|-2.4|38.5|-3.4|39.9|-4.8|41.5|-6.4|42.4|-8.9|43.4|-11.2|43.9|-13|44.3|-12.8|48.3|-12.5|52.6|-11.9|60|-9.7|"
      "79.8|-8.1|90.4|-6.4|99.5|-4.5|107.2|-3.1|112.1|-1.8|115.4|-0.4|118.3|0.4|119.4|1.2|120.1|1.9|120.5|2.6|120.9|3.3|"
      "120.5|4.4|119.1|5.5|116.5|6.6|112.8|7.8|107.4|10.2|93.7|11.7|85.2|12.3|82.5|13.3|79.1|15.2|71.3|16.8|64.3|18|"
      "58.4|18.6|54.7|18.9|51.6|19.2|47.8|19.5|44.6|19|41.9|18.7|39.4|18.3|37.4|17.6|34.5|16.8|31.5|15.3|26.9|14|22.9|"
      "12.7|19.4|10.9|14.9|9.1|10.4|8.1|8.2|6.9|6.1|5.3|4|3.8|2.3|2.4|1.1|1.3|0.5|0.3|0.2";

} // namespace

// d1 and d2 are offsets from their own end points, not positions. A call writes steps + 1 points,
// both ends included, so a following segment should start at start + steps, where it rewrites the
// shared joint. Samples beyond kArchSamples are dropped, and a bad start or step count leaves the
// arch untouched.
void ArchLayout::SampleSegment(
    ArchPoints& arch, PointXYZ p0, PointXYZ d1, PointXYZ d2, PointXYZ p3, int start, int steps)
{
    if (steps < 1 || start < 0)
        return;
    std::vector<Older::BezierPoint> samples(std::size_t(steps) + 1);
    Older::SampleBezier({p0.x, p0.y, p0.z}, {p0.x + d1.x, p0.y + d1.y, p0.z + d1.z},
        {p3.x + d2.x, p3.y + d2.y, p3.z + d2.z}, {p3.x, p3.y, p3.z}, steps, samples.data());
    for (int n = 0; n <= steps && start + n < kArchSamples; ++n)
        arch[std::size_t(start + n)] = PointXYZ{samples[std::size_t(n)].x, samples[std::size_t(n)].y, samples[std::size_t(n)].z};
}

uint32_t ArchLayout::ToothColour(int tooth)
{
    switch (tooth) {
    case 13: case 23: case 33: case 43:
        return kRed;
    case 16: case 26: case 36: case 46:
        return kBlue;
    default:
        return kGreen;
    }
}

namespace {

// Steps a circle of each tooth's width along the arch, starting where the previous tooth ended.
// Widths are thus chords, straight distances between the end points, not lengths along the curve.
// The tooth's end points go into the record as well as into the result. tooShort and unfitted are
// only added to, so the caller must start them clean.
std::vector<LaidTooth> LayTeethOn(ProjectRecord& record, const PointXYZ* arch, int samples, int first, int last,
    int start, int end, int direction, bool* tooShort, std::vector<int>* unfitted)
{
    std::vector<LaidTooth> laid;
    // With both ends inside the array, and j moving by one towards end, j + direction cannot leave
    // it. A direction pointing away from end lets no tooth fit.
    if ((direction != 1 && direction != -1) || start < 0 || start >= samples || end < 0 || end >= samples)
        return laid;
    const double scale = record.allinea.pxPerMm;
    int j = start;
    PointXYZ at = arch[std::size_t(j)];
    for (int n = first; n <= last && n < int(record.dente.size()); ++n) {
        MeasureRecord& tooth = record.dente[std::size_t(n)];
        // Cleared before any test, so a tooth skipped below keeps no position from an earlier
        // layout.
        tooth.p1n = PointXYZ();
        tooth.p2n = PointXYZ();
        // At 10 pixels per mm a tooth of 8.5 with a variation of 0.3 is 88 pixels wide, or 85 with
        // variations off.
        const double width = scale * (double(tooth.mis) + (record.usaVariazioni ? double(tooth.var) : 0.0));
        // Such a tooth takes no room and is not reported as unfitted; the next one starts at the
        // same point. The negated test also rejects a width that is not a number.
        if (tooth.enabled != 1 || !(width > 0.0))
            continue;
        // The segment that leaves the circle of the tooth's width around the last point.
        bool found = false;
        // j is not reset between teeth: the next search resumes on the segment where the last
        // tooth ended, which may hold its end too.
        for (; (end - j) * direction > 0; j += direction) {
            if (Distance(at, arch[std::size_t(j)]) < width && Distance(at, arch[std::size_t(j + direction)]) >= width) {
                found = true;
                break;
            }
        }
        // By now j has reached end, so the enabled teeth that follow are reported as unfitted as
        // well.
        if (!found) {
            if (tooShort)
                *tooShort = true;
            if (unfitted)
                unfitted->push_back(n);
            continue;
        }
        const PointXYZ& from = arch[std::size_t(j)];
        const PointXYZ& to = arch[std::size_t(j + direction)];
        PointXYZ distal = to;
        // Tries fiftieths of the segment and takes the first point at or beyond the width. The
        // tooth may come out wider than asked, by at most one fiftieth of the segment: 0.04 pixels
        // on one 2 pixels long.
        for (int i = 0; i <= 50; ++i) {
            const float f = float(i) / 50.f;
            const PointXYZ p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, from.z + (to.z - from.z) * f};
            if (Distance(at, p) >= width) {
                distal = p;
                break;
            }
        }
        tooth.p1n = at;
        tooth.p2n = distal;
        laid.push_back(LaidTooth{n, at, distal, ArchLayout::ToothColour(n), float(width)});
        at = distal;
    }
    return laid;
}

} // namespace

// This form takes the fixed-size arch and the next one a list of any length; both run the same
// walk.
std::vector<LaidTooth> ArchLayout::LayTeeth(ProjectRecord& record, const ArchPoints& arch, int first, int last,
    int start, int end, int direction, bool* tooShort, std::vector<int>* unfitted)
{
    return LayTeethOn(record, arch.data(), int(arch.size()), first, last, start, end, direction, tooShort, unfitted);
}

std::vector<LaidTooth> ArchLayout::LayTeeth(ProjectRecord& record, const std::vector<PointXYZ>& arch, int first,
    int last, int start, int end, int direction, bool* tooShort, std::vector<int>* unfitted)
{
    return LayTeethOn(record, arch.data(), int(arch.size()), first, last, start, end, direction, tooShort, unfitted);
}

QString ArchLayout::CV(double value)
{
    return QString::number(value, 'f', 6).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
}

// Writes six numbers for each tooth, x, y and z of both end points, in pixels divided by the scale
// and moved by origin: x 120 at scale 10 with origin 2 gives 14.000000. A tooth not placed still
// writes its six, each as 100.000000, so the count and order of the fields hold. unfitted should
// come from the same LayTeeth run.
QString ArchLayout::ElencoDenti(
    const ProjectRecord& record, int first, int last, PointXYZ origin, const std::vector<int>& unfitted)
{
    QString text;
    const double scale = record.allinea.pxPerMm;
    for (int n = first; n <= last && n < int(record.dente.size()); ++n) {
        const MeasureRecord& tooth = record.dente[std::size_t(n)];
        const bool placed = tooth.mis > 1.f && tooth.enabled != 0 && scale > 0.0
            && std::find(unfitted.begin(), unfitted.end(), n) == unfitted.end();
        for (const PointXYZ& p : {tooth.p1n, tooth.p2n}) {
            // A scale of 0 does no harm here: placed is then false and these quotients are not
            // written.
            const double values[] = {p.x / scale + origin.x, p.y / scale + origin.y, p.z / scale + origin.z};
            for (double value : values)
                text += (placed ? CV(value) : CV(100.0)) + QLatin1Char(';');
        }
    }
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    return text;
}

std::vector<PointXYZ> ArchLayout::OutlineFromText(const QString& text)
{
    const QStringList values = text.split(QLatin1Char('|'));
    // Elements 0 to U / 2 rounded half to even, U the last part's index: the built-in texts leave a
    // last element at (0, 0), outline point 1 again, which closes the outline.
    const int last = int(values.size()) - 1;
    // Eight values give a last index of 7, 3.5 rounds to 4, and five elements hold four pairs,
    // leaving a zero one at the end. Six values give 2.5, rounded to 2, and three elements with
    // none left over. An empty text yields a single zero element, which FitOutline turns down.
    const int elements = int(PlaneGeometry::RoundHalfEven(last / 2.0, 0)) + 1;
    std::vector<PointXYZ> outline(std::size_t(std::max(0, elements)));
    // The C locale reads the decimal point alike whatever language the system is set to.
    for (int k = 0; k < elements && 2 * k + 1 < values.size(); ++k)
        outline[std::size_t(k)] = PointXYZ{QLocale::c().toFloat(values[2 * k]), QLocale::c().toFloat(values[2 * k + 1]), 0.f};
    return outline;
}

const std::vector<PointXYZ>& ArchLayout::UpperIncisor()
{
    // Parsed at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<PointXYZ> outline = OutlineFromText(QString::fromLatin1(kUpperIncisor));
    return outline;
}

const std::vector<PointXYZ>& ArchLayout::LowerIncisor()
{
    static const std::vector<PointXYZ> outline = OutlineFromText(QString::fromLatin1(kLowerIncisor));
    return outline;
}

// Scales, shifts and then turns the outline so that its two reference points land on a and b. The
// result lacks the leading index element. It is empty if the indices are out of range or either
// pair of points coincides, which would leave no scale or direction.
std::vector<PointXYZ> ArchLayout::FitOutline(const std::vector<PointXYZ>& outline, PointXYZ a, PointXYZ b)
{
    if (outline.size() < 3)
        return {};
    // These numbers count from 1 after the leading element, hence the - 1 when they index the
    // points copied without it.
    const int ia = int(outline[0].x), ib = int(outline[0].y);
    const int count = int(outline.size()) - 1;
    if (ia < 1 || ib < 1 || ia > count || ib > count)
        return {};
    std::vector<PointXYZ> points(outline.begin() + 1, outline.end());
    const PointXYZ ta = points[std::size_t(ia - 1)], tb = points[std::size_t(ib - 1)];
    const double length = Distance(ta, tb);
    const double target = Distance(a, b);
    if (!(length > 0.0) || !(target > 0.0))
        return {};
    // References 50 apart and a target of 200 give a factor of 4, applied to x and y alike so the
    // shape keeps its proportions.
    const float factor = float(target / length);
    // One shift for every point: the scaled first reference point goes onto a.
    const float dx = a.x - ta.x * factor, dy = a.y - ta.y * factor;
    for (PointXYZ& p : points) {
        p.x = p.x * factor + dx;
        p.y = p.y * factor + dy;
    }
    const PointXYZ movedB = points[std::size_t(ib - 1)];
    // Measured after scaling and shifting, when the first reference already lies on a. Turning
    // about a leaves that point in place and swings the second one onto b.
    const float angle = PlaneGeometry::AngoloTraPunti(a.x, a.y, b.x, b.y)
        - PlaneGeometry::AngoloTraPunti(a.x, a.y, movedB.x, movedB.y);
    for (PointXYZ& p : points) {
        const PuntoXY turned = Elemento::Rotate(PuntoXY{p.x, p.y}, PuntoXY{a.x, a.y}, angle);
        p.x = turned.x;
        p.y = turned.y;
    }
    return points;
}

void ArchLayout::AggiungiPunto(QString& list, float x, float y)
{
    // Floor rounds towards minus infinity, so negative coordinates go down too: adding (12.7,
    // -0.3) to 5|6 gives 5|6|12|-1.
    const QString point = QString::number(qint64(std::floor(double(x)))) + QLatin1Char('|')
        + QString::number(qint64(std::floor(double(y))));
    list = list.isEmpty() ? point : list + QLatin1Char('|') + point;
}

// Joins each point to the next and leaves the line open: 10|20|30|40|50|60 gives two segments. A
// single point gives none, and an odd value at the end is ignored.
std::vector<std::array<PointXYZ, 2>> ArchLayout::BoneBaseSegments(const QString& list, PointXYZ offset)
{
    std::vector<std::array<PointXYZ, 2>> segments;
    if (list.isEmpty())
        return segments;
    const QStringList values = list.split(QLatin1Char('|'));
    const auto value = [&values](int i) { return values[i].toFloat(); };
    for (int i = 2; i + 1 < values.size(); i += 2)
        segments.push_back({PointXYZ{value(i - 2) + offset.x, value(i - 1) + offset.y, 0.f},
            PointXYZ{value(i) + offset.x, value(i + 1) + offset.y, 0.f}});
    return segments;
}

// Needs p1n and p2n from a finished layout. The tooth width is the long side of a right triangle
// and the offset its short side: width 10 and offset 6 leave 8, so at 10 pixels per mm x moves 80
// pixels and y 60, up or down by sign. Indices out of range change nothing.
void ArchLayout::PuntoOffsetCanino(ProjectRecord& record, int tooth, float sign, int k)
{
    if (tooth < 0 || tooth >= int(record.dente.size()) || k < 0 || k >= int(record.occ.offCanP.size()))
        return;
    const MeasureRecord& d = record.dente[std::size_t(tooth)];
    const float offset = record.occ.offsetCanino;
    const float scale = record.allinea.pxPerMm;
    // An offset larger than the tooth would make the root's argument negative and the result not a
    // number; the limit turns it into no shift in x.
    record.occ.offCanP[std::size_t(k)].x = d.p1n.x - std::sqrt(std::max(0.f, d.mis * d.mis - offset * offset)) * scale;
    record.occ.offCanP[std::size_t(k)].y = d.p2n.y + scale * offset * sign;
}

} // namespace Byx
