/*
 * Works out positions and measured values of one analysis on demand, following references from
 * functions to lines to points. The work is done in the help pictures' orientation: PointIn,
 * StoredOrDerivedIn and LineEndsIn return coordinates there, and their public counterparts
 * PointPosition, StoredOrDerivedPosition and LineEnds mirror the result back through Facing.
 * Points and functions go through Memoised, whose state arrays run parallel to the lists of the
 * analysis; the analysis is held by reference, so it must outlive the object and keep its lists in
 * the same size and order. A missing input travels upwards as an empty optional.
 */
#include "zelk/cephalometry/CephalometryEvaluation.h"

#include "zelk/cephalometry/CephalometryScene.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/VectorD.h"

#include <cmath>
#include <map>

namespace Zelk::Cephalometry {

namespace {

// Degrees per radian; DerivePoint divides by it to turn a stored angle into radians.
constexpr double kDegrees = 180.0 / Math::kPi;
// How far a perpendicular line runs to either side of its anchor point.
constexpr float kPerpendicularHalfLength = 30.0f;
constexpr float kParallelLength = 10.0f;
// Slack for rounding in AngleThreePoints: a third point this little to the other side of the line
// still counts as lying on it.
constexpr double kOnPlaneTolerance = Math::kEpsilonD;

bool IsFinite(const Math::Point& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Foot of the perpendicular from p on the line through a and b; empty when a = b.
std::optional<Math::Point> Foot(const Math::Point& a, const Math::Point& b, const Math::Point& p)
{
    const Math::Point u = b - a;
    const double uu = Math::VectorD(u).Dot(Math::VectorD(u));
    if (!(uu > 0.0))
        return std::nullopt;
    // The factor is not clamped, so the foot may lie beyond either end. With a = (0,0,0), b =
    // (0,10,0) and p = (0,15,3) it is 150 / 100 = 1.5 and the foot is (0,15,0).
    return a + u * static_cast<float>(Math::VectorD(p - a).Dot(Math::VectorD(u)) / uu);
}

// Angle between two directions in degrees, 0 to 180; empty when either has no length.
std::optional<double> AngleBetween(const Math::Point& u, const Math::Point& v)
{
    if (!(Math::VectorD(u).Dot(Math::VectorD(u)) > 0.0) || !(Math::VectorD(v).Dot(Math::VectorD(v)) > 0.0))
        return std::nullopt;
    return Math::Vector(u.x, u.y, u.z).Angle(Math::Vector(v.x, v.y, v.z));
}

// Segment-to-segment distance by the closest points of the two segments, in float.
float SegmentDistance(const Math::Point& p0, const Math::Point& p1, const Math::Point& q0, const Math::Point& q1)
{
    const Math::Point u = p1 - p0;
    const Math::Point v = q1 - q0;
    const Math::Point w = p0 - q0;
    const auto dot = [](const Math::Point& a, const Math::Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    // The closest points are p0 + s * u and q0 + t * v with s and t between 0 and 1. Both are kept
    // as numerator and denominator until the end, so the range tests need no division.
    const float uu = dot(u, u), uv = dot(u, v), vv = dot(v, v), uw = dot(u, w), vw = dot(v, w);
    const float d = uu * vv - uv * uv;
    float sN, sD = d, tN, tD = d;
    // For parallel or zero-length segments the general solution would divide by about zero. Any s
    // serves to begin with, so p0 is taken and t follows from it; the clamping of t below can
    // still move s.
    if (d < 1e-7f) {
        sN = 0.0f;
        sD = 1.0f;
        tN = vw;
        tD = vv;
    } else {
        sN = uv * vw - vv * uw;
        tN = uu * vw - uv * uw;
        // The best s lies before p0 or, in the next branch, beyond p1. It is pinned to that end
        // and t is solved again for the end, since the old t belonged to an s that is no longer
        // used.
        if (sN < 0.0f) {
            sN = 0.0f;
            tN = vw;
            tD = vv;
        } else if (sN > sD) {
            sN = sD;
            tN = vw + uv;
            tD = vv;
        }
    }
    // t left its range, so the nearest point is an end of q, and s is solved again for that end
    // and clamped in turn. For p from (0,0,0) to (0,10,0) and q from (0,20,5) to (0,20,15), s is
    // pinned to 1, t comes out as -50 / 100 and is pinned to 0, and s stays 1. The distance is the
    // square root of 125, about 11.18.
    if (tN < 0.0f) {
        tN = 0.0f;
        if (-uw < 0.0f)
            sN = 0.0f;
        else if (-uw > uu)
            sN = sD;
        else {
            sN = -uw;
            sD = uu;
        }
    } else if (tN > tD) {
        tN = tD;
        if (-uw + uv < 0.0f)
            sN = 0.0f;
        else if (-uw + uv > uu)
            sN = sD;
        else {
            sN = -uw + uv;
            sD = uu;
        }
    }
    // A segment without length leaves 0 / 0 here; testing the numerator first makes that 0 instead
    // of NaN.
    const float s = std::abs(sN) < 1e-7f ? 0.0f : sN / sD;
    const float t = std::abs(tN) < 1e-7f ? 0.0f : tN / tD;
    const Math::Point between = w + u * s - v * t;
    return std::sqrt(dot(between, between));
}

} // namespace

// The orientation is settled once, from the stored positions alone, before anything is derived.
// The state and value arrays get their final size here, so the references Memoised holds into them
// stay valid while a derivation recurses.
CephalometryEvaluation::CephalometryEvaluation(const Cephalometry& analysis)
    : m_analysis(analysis)
    , m_mirrored(IsTracedMirrored(analysis))
    , m_pointState(analysis.GetPoints().size(), State::Open)
    , m_pointPosition(analysis.GetPoints().size())
    , m_functionState(analysis.GetFunctions().size(), State::Open)
    , m_functionValue(analysis.GetFunctions().size(), 0.0f)
{
}

bool CephalometryEvaluation::IsTracedMirrored(const Cephalometry& analysis)
{
    // Placed points that show their place on a help picture, by picture.
    std::map<int, std::vector<const CephalometryPoint*>> byPicture;
    // Only points set by hand can tell the orientation: derived and tooth points get their place
    // from elsewhere, and a picture place of (0, 0) counts as none. One position that is not
    // finite would spoil all the sums below.
    for (const CephalometryPoint& point : analysis.GetPoints())
        if (point.placed && point.function == 0 && !point.toothPoint && (point.pictureX != 0 || point.pictureY != 0)
            && IsFinite(point.position))
            byPicture[point.helpPictureId].push_back(&point);
    const std::vector<const CephalometryPoint*>* chosen = nullptr;
    // The strict comparison keeps the lowest picture ID on a tie, because the map runs in
    // ascending order.
    for (const auto& entry : byPicture)
        if (!chosen || entry.second.size() > chosen->size())
            chosen = &entry.second;
    if (!chosen || chosen->size() < 3)
        return false;
    // Help pictures run x to the right and y down; the tracing's plane is (y, z) with z up.
    double hy = 0.0, hz = 0.0, ty = 0.0, tz = 0.0;
    for (const CephalometryPoint* point : *chosen) {
        hy += point->pictureX;
        hz -= point->pictureY;
        ty += point->position.y;
        tz += point->position.z;
    }
    const double n = static_cast<double>(chosen->size());
    hy /= n;
    hz /= n;
    ty /= n;
    tz /= n;
    // Both layouts are taken relative to their centres, so a shift between them has no influence.
    // Picture places (10,20), (13,20), (10,17) traced at (y, z) = (0,0), (-3,0), (0,3) give a =
    // -6, b = -3, c = 3, d = 6 and a determinant of -27, hence mirrored.
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0, help = 0.0, traced = 0.0;
    for (const CephalometryPoint* point : *chosen) {
        const double py = point->pictureX - hy, pz = -point->pictureY - hz;
        const double qy = point->position.y - ty, qz = point->position.z - tz;
        a += py * qy;
        b += py * qz;
        c += pz * qy;
        d += pz * qz;
        help += py * py + pz * pz;
        traced += qy * qy + qz * qz;
    }
    // The sign of the determinant of the cross-covariance is the handedness of the fit; one that
    // vanishes against the spread of both layouts tells nothing.
    const double determinant = a * d - b * c;
    // The determinant grows with the square of each layout's size, as does help * traced, so the
    // threshold works for any units or magnification.
    return determinant < 0.0 && std::abs(determinant) > 1e-9 * help * traced;
}

Math::Point CephalometryEvaluation::Facing(const Math::Point& p) const
{
    // Negating y swaps left and right in the picture plane. Lengths and unsigned angles survive
    // this, while signed ones change sign, which is why the measures are computed on the
    // mirrored-back points.
    return m_mirrored ? Math::Point(p.x, -p.y, p.z) : p;
}

void CephalometryEvaluation::Construct(int parallel, Math::Point& a, Math::Point& b)
{
    switch (parallel) {
    case 1:
    case 2: {
        // The perpendicular within the picture plane, so it needs nothing of the drawn picture; a
        // reference line with no height still has one.
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        const float length = std::sqrt(dy * dy + dz * dz);
        Math::Point g;
        // Points that coincide in the picture plane leave g at its initial value instead of
        // dividing by zero.
        if (length > 0.0f) {
            // The sign of dz is folded into the scale, so g points towards lower y whichever of
            // the two points is higher. With a = (0,0,10) and b = (0,0,0) the scale is 3 and g =
            // (0,-30,0); case 1 then gives a = (0,30,10) and b = (0,-30,10). The order of the ends
            // matters to the signed distance and to the angle between lines.
            const float scale = (dz < 0.0f ? -1.0f : 1.0f) * kPerpendicularHalfLength / length;
            g = Math::Point(0.0f, -dz * scale, dy * scale);
        }
        if (parallel == 1) {
            const Math::Point anchor = a;
            a = anchor - g;
            b = anchor + g;
        } else {
            const Math::Point anchor = b;
            a = anchor + g;
            b = anchor - g;
        }
        break;
    }
    // Here and in the next case the second point is overwritten, so only the first one and the
    // fixed direction count. LineEndsIn still requires the second point to have a position.
    case 3:
        b = a + Math::Point(0.0f, 0.0f, kParallelLength);
        break;
    case 4:
        b = a + Math::Point(0.0f, kParallelLength, 0.0f);
        break;
    default:
        break;
    }
}

const CephalometryPoint* CephalometryEvaluation::PointById(int id, int& index) const
{
    const std::vector<CephalometryPoint>& points = m_analysis.GetPoints();
    // An ID has to be below the number of points, yet it need not equal the list position, hence
    // the search. With duplicate IDs the first point wins.
    if (id < 0 || id >= static_cast<int>(points.size()))
        return nullptr;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].id == id) {
            index = static_cast<int>(i);
            return &points[i];
        }
    return nullptr;
}

std::optional<Math::Point> CephalometryEvaluation::PointPosition(int id)
{
    const std::optional<Math::Point> p = PointIn(id);
    return p ? std::optional<Math::Point>(Facing(*p)) : std::nullopt;
}

std::optional<Math::Point> CephalometryEvaluation::StoredOrDerivedPosition(int id)
{
    const std::optional<Math::Point> p = StoredOrDerivedIn(id);
    return p ? std::optional<Math::Point>(Facing(*p)) : std::nullopt;
}

bool CephalometryEvaluation::LineEnds(int lineIndex, bool withoutSceneKeepsAll, Math::Point& a, Math::Point& b)
{
    // On failure a and b keep what the caller put in them, because LineEndsIn writes them only
    // after both points are found.
    if (!LineEndsIn(lineIndex, withoutSceneKeepsAll, a, b))
        return false;
    a = Facing(a);
    b = Facing(b);
    return true;
}

std::optional<Math::Point> CephalometryEvaluation::PointIn(int id)
{
    int index = -1;
    if (!PointById(id, index))
        return std::nullopt;
    return PointAtIndex(index);
}

template <class T, class Derive>
std::optional<T> CephalometryEvaluation::Memoised(State& state, T& stored, Derive derive)
{
    switch (state) {
    case State::Done:
        return stored;
    case State::Missing:
        return std::nullopt;
    case State::Running:
        // Counted rather than flagged, so that Sum can tell whether a cycle turned up during one
        // particular term.
        ++m_cycleHits;
        return std::nullopt;
    case State::Open:
        break;
    }
    // Must be set before derive runs, as this is what stops the recursion. A midpoint of points 5
    // and 7 that is itself point 5 asks for point 5 again, finds Running, gets nothing and ends as
    // Missing.
    state = State::Running;
    const std::optional<T> value = derive();
    state = value ? State::Done : State::Missing;
    if (value)
        stored = *value;
    return value;
}

std::optional<Math::Point> CephalometryEvaluation::PointAtIndex(int index)
{
    const std::size_t i = static_cast<std::size_t>(index);
    return Memoised(m_pointState[i], m_pointPosition[i], [this, i]() {
        std::optional<Math::Point> position = DerivePoint(m_analysis.GetPoints()[i]);
        // Dropped before Memoised stores it, so NaN or infinity reads as missing for everything
        // built on this point.
        if (position && !IsFinite(*position))
            position.reset();
        return position;
    });
}

std::optional<Math::Point> CephalometryEvaluation::StoredOrDerivedIn(int id)
{
    int index = -1;
    const CephalometryPoint* point = PointById(id, index);
    if (!point)
        return std::nullopt;
    // The stored position is returned without going through DerivePoint, so a tooth point with
    // function 0 is not recomputed from its tooth here, unlike in PointIn.
    if (point->function == 0)
        return Facing(point->position);
    return PointAtIndex(index);
}

std::optional<Math::Point> CephalometryEvaluation::DerivePoint(const CephalometryPoint& point)
{
    const CephalometryScene* scene = m_analysis.GetScene();
    if (point.toothPoint) {
        if (!scene)
            return Math::Point();
        // The picked position is relative to its object, and the object's matrix carries it to
        // where the object now stands. Setting x to 0 then drops it onto the picture plane.
        Math::Point p = point.picked.position * scene->GetObjectMatrix(point.picked.objectType);
        p.x = 0.0f;
        return Facing(p);
    }
    const int arg1 = point.arguments[0];
    const int arg2 = point.arguments[1];
    switch (point.function) {
    case 1: {
        // The construction comes from the line at that position, the ends from the line of that ID.
        const CephalometryLine* placed = m_analysis.GetLine(arg1);
        const CephalometryLine* line = m_analysis.FindLineById(arg1);
        if (!placed || !line)
            return std::nullopt;
        std::optional<Math::Point> a = StoredOrDerivedIn(line->firstPointId);
        std::optional<Math::Point> b = StoredOrDerivedIn(line->secondPointId);
        const std::optional<Math::Point> p = StoredOrDerivedIn(arg2);
        if (!a || !b || !p)
            return std::nullopt;
        // Without a scene a perpendicular is not constructed and the foot is taken on the line
        // through the two points themselves.
        if (scene || placed->parallel == 3 || placed->parallel == 4)
            Construct(placed->parallel, *a, *b);
        return Foot(*a, *b, *p);
    }
    case 2: {
        const std::optional<Math::Point> a = StoredOrDerivedIn(arg1);
        const std::optional<Math::Point> b = StoredOrDerivedIn(arg2);
        if (!a || !b)
            return std::nullopt;
        return *a + (*b - *a) * 0.5f;
    }
    // Intersection of two unbounded lines in the (y, z) plane by determinants, from their defining
    // points without any construction. Lines (0,0)-(10,10) and (0,10)-(10,0) give a denominator of
    // -200, a = 0, b = -100 and the point (5, 5).
    case 3: {
        const CephalometryLine* first = m_analysis.FindLineById(arg1);
        const CephalometryLine* second = m_analysis.FindLineById(arg2);
        if (!first || !second)
            return std::nullopt;
        const std::optional<Math::Point> p1 = StoredOrDerivedIn(first->firstPointId);
        const std::optional<Math::Point> p2 = StoredOrDerivedIn(first->secondPointId);
        const std::optional<Math::Point> q1 = StoredOrDerivedIn(second->firstPointId);
        const std::optional<Math::Point> q2 = StoredOrDerivedIn(second->secondPointId);
        if (!p1 || !p2 || !q1 || !q2)
            return std::nullopt;
        const double y1 = p1->y, z1 = p1->z, y2 = p2->y, z2 = p2->z;
        const double y3 = q1->y, z3 = q1->z, y4 = q2->y, z4 = q2->z;
        const double denominator = (y1 - y2) * (z3 - z4) - (z1 - z2) * (y3 - y4);
        // Zero for parallel lines and for a line whose two points coincide.
        if (denominator == 0.0)
            return std::nullopt;
        const double a = y1 * z2 - z1 * y2;
        const double b = y3 * z4 - z3 * y4;
        return Math::Point(0.0f, static_cast<float>((a * (y3 - y4) - (y1 - y2) * b) / denominator),
            static_cast<float>((a * (z3 - z4) - (z1 - z2) * b) / denominator));
    }
    case 4: {
        const std::optional<Math::Point> centre = PointIn(arg1);
        const std::optional<Math::Point> p = PointIn(arg2);
        if (!centre || !p)
            return std::nullopt;
        // Turns p about the centre, a positive angle leading from +y towards +z: (10, 0) about the
        // origin by 90 degrees becomes (0, 10). As both points are in the help pictures'
        // orientation, the sense of rotation also holds for a mirrored tracing.
        const double t = double(point.argument3) / kDegrees;
        const double dy = double(p->y) - centre->y;
        const double dz = double(p->z) - centre->z;
        return Math::Point(p->x, static_cast<float>(centre->y + dy * std::cos(t) - dz * std::sin(t)),
            static_cast<float>(centre->z + dy * std::sin(t) + dz * std::cos(t)));
    }
    default:
        return Facing(point.position);
    }
}

bool CephalometryEvaluation::LineEndsIn(int lineIndex, bool withoutSceneKeepsAll, Math::Point& a, Math::Point& b)
{
    const CephalometryLine* line = m_analysis.GetLine(lineIndex);
    if (!line)
        return false;
    const std::optional<Math::Point> first = PointIn(line->firstPointId);
    const std::optional<Math::Point> second = PointIn(line->secondPointId);
    if (!first || !second)
        return false;
    a = *first;
    b = *second;
    const bool perpendicular = line->parallel == 1 || line->parallel == 2;
    // Without a scene a perpendicular keeps its two points as ends whatever the flag says; the
    // flag only decides about the other constructions.
    if (m_analysis.GetScene() || (!withoutSceneKeepsAll && !perpendicular))
        Construct(line->parallel, a, b);
    return true;
}

MeasureValue CephalometryEvaluation::Value(int task, const int (&arguments)[4], bool angle)
{
    const MeasureValue value = Compute(task, arguments, angle);
    // A result that is not finite becomes missing, so FunctionValue stores it as such and Sum
    // leaves it out.
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

MeasureValue CephalometryEvaluation::FunctionValue(int index)
{
    const CephalometryFunction* function = m_analysis.GetFunction(index);
    if (!function)
        return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(index);
    return Memoised(m_functionState[i], m_functionValue[i],
        [this, function]() { return Value(function->task, function->arguments, function->angle); });
}

bool CephalometryEvaluation::HasCycle()
{
    // Asking for everything once forces each derivation to run. Hits from earlier requests count
    // too, as they must: entries already marked Missing are not derived again and would not report
    // their cycle a second time.
    for (std::size_t i = 0; i < m_pointState.size(); ++i)
        PointAtIndex(static_cast<int>(i));
    for (std::size_t i = 0; i < m_functionState.size(); ++i)
        FunctionValue(static_cast<int>(i));
    return m_cycleHits > 0;
}

MeasureValue CephalometryEvaluation::Compute(int task, const int (&arguments)[4], bool angle)
{
    const auto distance = [this](int first, int second) -> std::optional<double> {
        const std::optional<Math::Point> a = PointIn(first);
        const std::optional<Math::Point> b = PointIn(second);
        if (!a || !b)
            return std::nullopt;
        return double(Math::Distance(*a, *b));
    };
    switch (task) {
    case 1: {
        const std::optional<double> d = distance(arguments[0], arguments[1]);
        return d ? MeasureValue(static_cast<float>(*d)) : std::nullopt;
    }
    case 2:
    case 11:
        return DistancePointLine(arguments[0], arguments[1], task == 11);
    case 3:
        return DistanceLineLine(arguments[0], arguments[1]);
    case 4:
    case 10:
        return AngleThreePoints(arguments[0], arguments[1], arguments[2], angle, task == 10);
    case 5:
        return AngleTwoLines(arguments[0], arguments[1], angle);
    case 6:
        // Task 6 stores its line last and task 9 stores it first, so the arguments are reordered
        // here. The -1 stands for no reference point, which the unsigned form does not look up.
        return DistanceAlongLine(arguments[2], arguments[0], arguments[1], -1, false);
    case 8:
    case 12: {
        const std::optional<double> first = distance(arguments[0], arguments[1]);
        const std::optional<double> second = distance(arguments[2], arguments[3]);
        if (!first || !second)
            return std::nullopt;
        if (task == 12)
            return static_cast<float>(*first - *second);
        if (!(*second > 0.0))
            return std::nullopt;
        // The first distance as a percentage of the second: 60 against 80 gives 75.
        return static_cast<float>(*first / *second * 100.0);
    }
    case 9:
        return DistanceAlongLine(arguments[0], arguments[1], arguments[2], arguments[3], true);
    case 13:
        return Sum(arguments);
    // An unknown task yields a real 0, not a missing value.
    default:
        return 0.0f;
    }
}

MeasureValue CephalometryEvaluation::DistancePointLine(int p, int line, bool isSigned)
{
    Math::Point l1, l2;
    const std::optional<Math::Point> point = PointIn(p);
    if (!point || !LineEndsIn(line, false, l1, l2))
        return std::nullopt;
    // Normal of the plane through the line and the picture normal: the line turned by 90 degrees.
    const Math::Point m(0.0f, -(l2.z - l1.z), l2.y - l1.y);
    const double length = std::sqrt(Math::VectorD(m).Dot(Math::VectorD(m)));
    if (!(length > 0.0))
        return std::nullopt;
    // The normal has no x part, so only the offset within the picture counts. For a line from
    // (0,0,0) to (0,0,10) the normal is (0,-10,0), and a point at y = 5 gives -5 signed and 5
    // unsigned.
    const double s = Math::VectorD(*point - l1).Dot(Math::VectorD(m)) / length;
    return static_cast<float>(isSigned ? s : std::abs(s));
}

MeasureValue CephalometryEvaluation::DistanceLineLine(int line1, int line2)
{
    Math::Point p0, p1, q0, q1;
    if (!LineEndsIn(line1, false, p0, p1) || !LineEndsIn(line2, false, q0, q1))
        return std::nullopt;
    // Measured between the bounded segments, so the lengths used in Construct can influence the
    // result, and lines that would only cross further out have a distance above 0.
    return SegmentDistance(p0, p1, q0, q1);
}

MeasureValue CephalometryEvaluation::AngleThreePoints(int p1, int vertex, int p3, bool angle, bool isSigned)
{
    const std::optional<Math::Point> a = PointIn(p1);
    const std::optional<Math::Point> o = PointIn(vertex);
    const std::optional<Math::Point> c = PointIn(p3);
    if (!a || !o || !c)
        return std::nullopt;
    const std::optional<double> between = AngleBetween(*a - *o, *c - *o);
    if (!between)
        return std::nullopt;
    // Without the angle flag the outer angle is meant: 110 becomes 250.
    if (!isSigned)
        return static_cast<float>(angle ? *between : 360.0 - *between);
    // Negative when p3 lies to the left of the direction p1 -> vertex, or on that line.
    const Math::Point d = *o - *a;
    const Math::Point normal(0.0f, -d.z, d.y);
    const double side = Math::VectorD(*c - *a).Dot(Math::VectorD(normal)) / std::sqrt(Math::VectorD(normal).Dot(Math::VectorD(normal)));
    // For p1 = (0,0,0), vertex = (0,10,0) and p3 = (0,10,10) the normal is (0,0,10) and side is
    // 10, so the 90 degrees become -90, or 90 without the angle flag.
    const double signedAngle = side >= -kOnPlaneTolerance ? -*between : *between;
    return static_cast<float>(angle ? signedAngle : -signedAngle);
}

MeasureValue CephalometryEvaluation::AngleTwoLines(int line1, int line2, bool angle)
{
    Math::Point f1, s1, f2, s2;
    if (!LineEndsIn(line1, false, f1, s1) || !LineEndsIn(line2, false, f2, s2))
        return std::nullopt;
    // Both directions run from the second end to the first, so swapping the points of one line
    // turns 30 degrees into 150. Clearing the angle flag has the same effect.
    const std::optional<double> x = AngleBetween(f1 - s1, f2 - s2);
    if (!x)
        return std::nullopt;
    return static_cast<float>(angle ? *x : 180.0 - *x);
}

MeasureValue CephalometryEvaluation::DistanceAlongLine(int line, int p1, int p2, int reference, bool isSigned)
{
    Math::Point l1, l2;
    const std::optional<Math::Point> a = PointIn(p1);
    const std::optional<Math::Point> b = PointIn(p2);
    if (!a || !b || !LineEndsIn(line, true, l1, l2))
        return std::nullopt;
    const std::optional<Math::Point> footA = Foot(l1, l2, *a);
    const std::optional<Math::Point> footB = Foot(l1, l2, *b);
    if (!footA || !footB)
        return std::nullopt;
    const double v = Math::Distance(*footA, *footB);
    if (!isSigned)
        return static_cast<float>(v);
    const std::optional<Math::Point> r = PointIn(reference);
    if (!r)
        return std::nullopt;
    // Positive when p1 is nearer to the reference than p2, negative otherwise and on a tie. The
    // points themselves are compared here, not their feet: feet 4 apart with p1 at 2 and p2 at 5
    // from the reference give 4.
    return static_cast<float>(Math::Distance(*a, *r) < Math::Distance(*b, *r) ? v : -v);
}

MeasureValue CephalometryEvaluation::Sum(const int (&arguments)[4])
{
    double sum = 0.0;
    bool named = false;
    bool available = false;
    for (int argument : arguments) {
        if (argument < 0)
            continue;
        named = true;
        const int cyclesBefore = m_cycleHits;
        const MeasureValue value = FunctionValue(argument);
        // A sum that meets itself has no value; a term that is merely not available is left out.
        if (m_cycleHits != cyclesBefore)
            return std::nullopt;
        if (value) {
            // Terms enter by size, so -2, 3 and a missing one add up to 5.
            sum += std::abs(double(*value));
            available = true;
        }
    }
    // Naming no function at all gives 0, while naming only unavailable ones gives no value.
    if (named && !available)
        return std::nullopt;
    return static_cast<float>(sum);
}

} // namespace Zelk::Cephalometry
