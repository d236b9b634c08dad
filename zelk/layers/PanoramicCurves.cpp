/*
 * Turns a jaw's control points into a chain of cubic Bezier spans, sampled as short chords, and
 * keeps a row of teeth along it as distances from its start. WalkControlPoints produces the
 * samples; length, tooth placement and tooth dragging add up the same chords, so their distances
 * agree. CalculateTeethPositions ties the steps together: it measures the curve, creates or
 * recentres the teeth, sets the scale, separates the teeth and only then turns distances into
 * positions. Layout and dragging act on the current jaw, so it must be chosen first. Tooth lists
 * must stay in order along the curve, since overlaps are sought between neighbours only.
 */
#include "zelk/layers/PanoramicCurves.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/SliceUtils.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Layers {

namespace {

// Curves shorter than this lay out no teeth: their tooth distances would be 0 / 0.
constexpr float kShortestCurve = 0.01f;
// Far more than a span between two points of a scanned volume needs at 5 mm a sample.
constexpr int kMostSpanSamples = 10000;

// Half-widths from the midline outward, and the width one side's eight teeth need.
constexpr float kUpperHalfWidths[8] = { 3.9f, 3.9f, 3.9f, 3.9f, 3.9f, 5.2f, 5.2f, 5.2f };
constexpr float kLowerHalfWidths[8] = { 2.8f, 3.0f, 3.4f, 4.0f, 4.0f, 5.6f, 5.6f, 5.6f };
// Twice the sum of the half-widths above: 2 x 35.1 upper, 2 x 34.0 lower. Tables and sums must
// change together, or the default row on a short curve no longer begins at distance 0.
constexpr float kUpperSide = 70.2f;
constexpr float kLowerSide = 68.0f;

struct Vec {
    double x, y, z;
    Vec operator+(const Vec& o) const { return { x + o.x, y + o.y, z + o.z }; }
    Vec operator-(const Vec& o) const { return { x - o.x, y - o.y, z - o.z }; }
    Vec operator*(double s) const { return { x * s, y * s, z * s }; }
    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    // A zero vector comes back as zero, so coinciding points give no tangent instead of NaN.
    Vec Unit() const
    {
        const double length = Length();
        return length > 0.0 ? *this * (1.0 / length) : *this;
    }
};

Vec ToVec(const Math::Point& p) { return { p.x, p.y, p.z }; }
Math::Point ToPoint(const Vec& v) { return Math::Point(float(v.x), float(v.y), float(v.z)); }

// Turned 180 degrees about y, as volume and scene coordinates differ.
Math::Vector Mirrored(const Math::Vector& v) { return Math::Vector(-v.x, v.y, -v.z); }

using Math::Between;

float SignedDistance(const Math::Point& p, const Math::Point& planePoint, const Math::Vector& unitNormal)
{
    return Between(planePoint, p).Dot(unitNormal);
}

// The handle of an inner point: its unit tangent times 0.7 x (near x far) / (near + far), signed
// towards the far side.
Vec Handle(const Vec& before, const Vec& at, const Vec& after, double reach)
{
    // With reach equal to a, as WalkControlPoints passes it, 10 mm before and 30 mm after give a
    // handle of 0.7 x 10 x 30 / 40 = 5.25 mm. Swapping the two neighbours gives the same length,
    // so the handles on both sides of a point are equal and opposite.
    const double a = (before - at).Length(), b = (at - after).Length();
    if (a + b <= 0.0)
        return { 0.0, 0.0, 0.0 };
    const Vec tangent = ((before - at).Unit() + (at - after).Unit()).Unit();
    return tangent * ((1.0 - reach / (a + b)) * -0.7 * reach);
}

} // namespace

void PanoramicCurves::SetCurrentJaw(int jaw)
{
    m_currentJaw = jaw == 1 ? 1 : 0;
    for (ToothPositionOnCurve& position : m_curves[1 - m_currentJaw].toothPositions)
        position.selected = false;
}

void PanoramicCurves::AddPoint(const Math::Point& point)
{
    Curve& curve = m_curves[m_currentJaw];
    curve.controlPoints.push_back(point);
    // An empty list makes CalculateTeethPositions start from the defaults, so moved distances and
    // selected marks are lost. With a single point it returns early and the list stays empty.
    curve.toothPositions.clear();
    CalculateTeethPositions();
}

void PanoramicCurves::AddPointToBothJaws(const Math::Point& point)
{
    for (Curve& curve : m_curves) {
        curve.controlPoints.push_back(point);
        curve.toothPositions.clear();
    }
}

void PanoramicCurves::WalkControlPoints(const std::vector<Math::Point>& source, const SampleVisitor& visitor,
    const std::function<Math::Point(const Math::Point&)>& transform)
{
    const std::size_t n = source.size();
    if (n < 2)
        return;
    std::vector<Vec> p;
    p.reserve(n);
    for (const Math::Point& point : source)
        p.push_back(ToVec(transform ? transform(point) : point));
    // On the very first visit pair[1] is still the origin, and at the start of later spans it
    // repeats the joint. Visitors that measure chords must therefore skip index 0.
    Math::Point pair[2] = { Math::Point(0, 0, 0), Math::Point(0, 0, 0) };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vec a = p[i], b = p[i + 1];
        // Handles: none at the ends; an inner point has one tangent on both sides.
        const Vec h1 = i == 0 ? Vec { 0, 0, 0 } : Handle(p[i - 1], a, b, (p[i - 1] - a).Length());
        const Vec h2 = i + 2 >= n ? Vec { 0, 0, 0 } : Handle(p[i + 2], b, a, (p[i + 2] - b).Length());
        const Vec c1 = a + h1, c2 = b + h2;
        // A sample every 5 mm, at least 10 and at most kMostSpanSamples a span, whatever the points.
        const double span = (a - b).Length();
        // The comparison comes before the cast, so a huge or NaN span never reaches int. A span of
        // 120 mm gets 24 samples, one of 20 mm gets 10; the minimum also keeps count - 1 above
        // zero below.
        const int count = span < 5.0 * kMostSpanSamples ? std::max(10, int(span / 5.0)) : kMostSpanSamples;
        for (int k = 0; k < count; ++k) {
            const double t = double(k) / double(count - 1), s = 1.0 - t;
            pair[0] = ToPoint(a * (s * s * s) + c1 * (3.0 * t * s * s) + c2 * (3.0 * t * t * s) + b * (t * t * t));
            // The visitor gets a copy by reference, so changing it cannot disturb the loop.
            int index = k;
            visitor(index, pair);
            pair[1] = pair[0];
        }
    }
}

bool PanoramicCurves::IsPlausibleControlPoint(const Math::Point& point)
{
    // The negated test also rejects NaN, for which every comparison is false.
    for (const float c : { point.x, point.y, point.z }) {
        if (!(std::fabs(c) <= kControlPointReach))
            return false;
    }
    return true;
}

void PanoramicCurves::WalkCurve(const SampleVisitor& visitor) const
{
    WalkControlPoints(m_curves[m_currentJaw].controlPoints, visitor);
}

float PanoramicCurves::GetCurrentLength() const
{
    // Sums chords, not true arc length. Tooth distances must use the same measure, or the last
    // teeth would miss the end of the curve.
    double length = 0.0;
    WalkCurve([&length](int& k, Math::Point* pair) {
        if (k != 0)
            length += (ToVec(pair[1]) - ToVec(pair[0])).Length();
    });
    return float(length);
}

float PanoramicCurves::GetTeethWidthSum() const
{
    // Half-widths add up to half the row's width, 70.2 mm for the upper defaults, which is why the
    // caller divides half the curve length by it.
    float sum = 0.0f;
    for (const ToothPositionOnCurve& tooth : m_curves[m_currentJaw].toothPositions)
        sum += tooth.halfWidth;
    return sum;
}

void PanoramicCurves::CreateDefaultTeethPositions()
{
    std::vector<ToothPositionOnCurve>& teeth = m_curves[m_currentJaw].toothPositions;
    teeth.clear();
    const float h = GetCurrentLength() * 0.5f;
    halfLength[m_currentJaw] = h;
    const bool upper = m_currentJaw == 0;
    const float* widths = upper ? kUpperHalfWidths : kLowerHalfWidths;
    const float e = std::min(1.0f, h / (upper ? kUpperSide : kLowerSide));
    const int leftFirst = upper ? 11 : 41, rightFirst = upper ? 21 : 31;
    // This is h on a long curve and the side's full width on a short one. For an upper h of 35.1,
    // e is 0.5 and m is 70.2: the row is laid out unshrunk past the curve's end, and
    // SeparateTeethPositions packs it back. A zero h would give 0 / 0, so the caller checks the
    // length first.
    float m = h / e;
    for (int i = 0; i < 8; ++i) {
        ToothPositionOnCurve tooth;
        tooth.toothNumber = leftFirst + i;
        tooth.halfWidth = widths[i];
        tooth.distance = m - widths[i];
        // Inserting at the front keeps the list in curve order: 18 to 11, then 21 to 28 in the
        // upper jaw. With h = 80, tooth 11 is centred at 76.1 and 21 at 83.9.
        teeth.insert(teeth.begin(), tooth);
        m -= 2.0f * widths[i];
    }
    m = h / e;
    for (int i = 0; i < 8; ++i) {
        ToothPositionOnCurve tooth;
        tooth.toothNumber = rightFirst + i;
        tooth.halfWidth = widths[i];
        tooth.distance = m + widths[i];
        teeth.push_back(tooth);
        m += 2.0f * widths[i];
    }
}

void PanoramicCurves::CalculateTeethPositions()
{
    const int jaw = m_currentJaw;
    if (m_curves[jaw].controlPoints.size() < 2)
        return;
    const float length = GetCurrentLength();
    if (!(length >= kShortestCurve))
        return;
    std::vector<ToothPositionOnCurve>& teeth = m_curves[jaw].toothPositions;
    const bool hadTeeth = !teeth.empty();
    if (!hadTeeth)
        CreateDefaultTeethPositions();
    const float a = length * 0.5f;
    const float sum = GetTeethWidthSum();
    // Float rounding of the length must not keep a curve of exactly the teeth's width below 1.
    bool full = !(sum > 0.0f);
    scale[jaw] = full ? 1.0f : a / sum;
    if (scale[jaw] >= 1.0f - 1e-6f) {
        scale[jaw] = 1.0f;
        full = true;
    }
    // Keeps each tooth's distance from the middle when the length changes. If the half length
    // grows from 80 to 84, the shift is -4 and a tooth at 76.1 moves to 80.1, still 3.9 before the
    // middle.
    if (hadTeeth && full) {
        const float shift = halfLength[jaw] - a;
        for (ToothPositionOnCurve& tooth : teeth)
            tooth.distance -= shift;
    }
    // Stored only after the shift, which needs the previous half length.
    halfLength[jaw] = a;
    SeparateTeethPositions();
    PlaceTeeth();
}

void PanoramicCurves::SeparateTeethPositions()
{
    // The first pass pushes teeth forward from the start, the second pushes them back from the
    // end. Each stops at the first tooth that fits, trusting the rest to be apart already. At
    // scale 1, a first tooth of half-width 5.2 at distance 3 moves to 5.2, and the next may not
    // begin before 10.4.
    std::vector<ToothPositionOnCurve>& teeth = m_curves[m_currentJaw].toothPositions;
    const float s = scale[m_currentJaw];
    float limit = 0.0f;
    for (ToothPositionOnCurve& tooth : teeth) {
        if (!(limit > tooth.distance - s * tooth.halfWidth))
            break;
        tooth.distance = limit + s * tooth.halfWidth;
        limit = tooth.distance + s * tooth.halfWidth;
    }
    limit = GetCurrentLength();
    for (auto it = teeth.rbegin(); it != teeth.rend(); ++it) {
        if (!(limit < it->distance + s * it->halfWidth))
            break;
        it->distance = limit - s * it->halfWidth;
        limit = it->distance - s * it->halfWidth;
    }
}

// Not of unit length, so callers normalise. The stored axes are unmirrored while
// CreateDefaultCurve mirrors its control points, hence the turn here.
Math::Vector PanoramicCurves::GetStartNormal() const
{
    const Curve& curve = m_curves[m_currentJaw];
    return Mirrored(curve.startU).Cross(Mirrored(curve.startV));
}

void PanoramicCurves::PlaceTeeth()
{
    std::vector<ToothPositionOnCurve>& teeth = m_curves[m_currentJaw].toothPositions;
    const Math::Vector normal = Math::Unit(GetStartNormal());
    double run = 0.0;
    WalkCurve([&](int& k, Math::Point* pair) {
        if (k == 0)
            return;
        const Math::Vector q = Between(pair[0], pair[1]);
        const double d = q.Length();
        const Math::Vector forward = Math::Unit(Between(pair[1], pair[0]));
        for (ToothPositionOnCurve& tooth : teeth) {
            // The half-open range gives a tooth on a joint to one chord only. With run 20 and a 5
            // mm chord, a tooth at 22 lies 2 mm past the previous sample. A tooth outside every
            // chord keeps its old position.
            if (tooth.distance >= run && tooth.distance < run + d) {
                tooth.position = pair[1] + forward * float(tooth.distance - run);
                tooth.direction = normal.Cross(Math::Unit(q));
            }
        }
        run += d;
    });
}

void PanoramicCurves::MoveToothClosestTo(std::vector<ToothPositionOnCurve>::iterator tooth, const Math::Point& point)
{
    // Changes only the distance; the position follows at the next PlaceTeeth. If the point
    // projects onto no chord, the distance stays as it was.
    const Math::Vector normal = GetStartNormal();
    double best = 10000.0;
    double run = 0.0;
    WalkCurve([&](int& k, Math::Point* pair) {
        if (k == 0)
            return;
        const Math::Vector q = Between(pair[0], pair[1]);
        const Math::Vector unit = Math::Unit(q);
        const float fromCurrent = SignedDistance(point, pair[0], unit);
        const float fromPrevious = SignedDistance(point, pair[1], unit);
        if (fromCurrent >= -Math::kEpsilonD && !(fromPrevious >= -Math::kEpsilonD)) {
            const Math::Vector chordNormal = Math::Unit(q.Cross(normal));
            // Measured within the view plane, so the point's depth along the normal does not
            // count.
            const double gap = std::fabs(SignedDistance(point, pair[0], chordNormal));
            if (gap < best) {
                best = gap;
                tooth->distance = float(std::fabs(fromPrevious) + run);
            }
        }
        run += q.Length();
    });
}

void PanoramicCurves::MoveTooth(int toothNumber, const Math::Point& point)
{
    std::vector<ToothPositionOnCurve>& teeth = m_curves[m_currentJaw].toothPositions;
    const auto found = std::find_if(teeth.begin(), teeth.end(),
        [toothNumber](const ToothPositionOnCurve& tooth) { return tooth.toothNumber == toothNumber; });
    if (found == teeth.end())
        return;
    MoveToothClosestTo(found, point);
    // The moved tooth itself stays put in both loops. Dropped at 50 with half-width 3.9, it pushes
    // an equal neighbour from 55 to 57.8. Dragging past a neighbour pushes that one along, so the
    // order never changes.
    const std::size_t moved = std::size_t(found - teeth.begin());
    // Neighbours pushed at full width, each way to the end of the list.
    for (std::size_t k = moved + 1; k < teeth.size(); ++k) {
        ToothPositionOnCurve &before = teeth[k - 1], &tooth = teeth[k];
        if (before.distance + before.halfWidth > tooth.distance - tooth.halfWidth)
            tooth.distance = before.distance + before.halfWidth + tooth.halfWidth;
    }
    for (std::size_t k = moved; k >= 1; --k) {
        ToothPositionOnCurve &before = teeth[k - 1], &tooth = teeth[k];
        if (before.distance + before.halfWidth > tooth.distance - tooth.halfWidth)
            before.distance = tooth.distance - tooth.halfWidth - before.halfWidth;
    }
    // Pulls back teeth pushed beyond either end, using the scale of the last layout.
    SeparateTeethPositions();
    CalculateTeethPositions();
}

void PanoramicCurves::SelectTooth(int toothNumber, bool toggle)
{
    // Without toggle, a number that no tooth has clears the selection in both jaws.
    for (Curve& curve : m_curves) {
        for (ToothPositionOnCurve& tooth : curve.toothPositions) {
            if (!toggle)
                tooth.selected = tooth.toothNumber == toothNumber;
            else if (tooth.toothNumber == toothNumber)
                tooth.selected = !tooth.selected;
        }
    }
}

PanoramicCurves::ToothPositionOnCurve PanoramicCurves::GetToothPosition(int toothNumber) const
{
    for (const Curve& curve : m_curves)
        for (const ToothPositionOnCurve& tooth : curve.toothPositions)
            if (tooth.toothNumber == toothNumber)
                return tooth;
    return ToothPositionOnCurve();
}

std::vector<PanoramicCurves::ToothPositionOnCurve> PanoramicCurves::GetSelectedToothPositions() const
{
    std::vector<ToothPositionOnCurve> selected;
    for (const ToothPositionOnCurve& tooth : m_curves[m_currentJaw].toothPositions)
        if (tooth.selected)
            selected.push_back(tooth);
    return selected;
}

void PanoramicCurves::CreateDefaultCurve(int viewWidth, int viewHeight, float viewScale, const Math::Point& centre,
    const Math::Vector& startU, const Math::Vector& startV)
{
    Curve& curve = m_curves[m_currentJaw];
    // Leaves the start axes alone too, as the existing teeth take their directions from them.
    if (!curve.controlPoints.empty())
        return;
    curve.startU = startU;
    curve.startV = startV;
    const float extent = float(std::min(viewWidth, viewHeight)) * 0.4f * viewScale;
    const Math::Vector u = Math::Unit(startU) * extent, v = Math::Unit(startV) * extent;
    // In order along the U. An extent of 80 gives (-40, 40), (-40, -40), (0, -80), (40, -40) and
    // (40, 40) in u and v; this order decides at which end the tooth row starts.
    const Math::Vector offsets[5] = { (v - u) * 0.5f, (u + v) * -0.5f, -v, (u - v) * 0.5f, (u + v) * 0.5f };
    for (const Math::Vector& offset : offsets) {
        Math::Point p = centre + offset;
        Utils::MirrorPoint(p);
        curve.controlPoints.push_back(p);
    }
    CalculateTeethPositions();
}

} // namespace Zelk::Layers
