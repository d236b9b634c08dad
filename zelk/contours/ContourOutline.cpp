#include "zelk/contours/ContourOutline.h"

#include "zelk/contours/GeometryObjectHelperData.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace Zelk::Contours {

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using Math::GeometryObjectPoint;

// The polygon library works on whole numbers: a unit is a nanometre.
constexpr double kScale = 1e6;
constexpr double kSmallLoopShare = 0.2;
constexpr double kSharedShare = 0.25;
constexpr double kLineSpacing = 0.5;
// Where the two meet is tried every this far across between their borders (at most so many times:
// each try puts a point onto the surface), and up to so many tries past either border. Borders
// closer than two steps meet halfway.
constexpr double kValleyStep = 0.1;
constexpr int kValleyTries = 8;
constexpr int kValleyBeyond = 2;
// A part two contours share that is smaller than this (mm²) is only their borders touching.
constexpr double kTouchArea = 1e-3;
// How far from a border, in units, a corner the library made still lies on it (its rounding).
constexpr double kOnBorder = 3.0;
// A corner whose two segments leave it within this cosine of one direction is a spike.
constexpr double kSpikeTurn = 0.9999;
// A contour point within this share of half a spike's width of the opened outline stays: a right
// angle's corner lies 0.41 of it off the rounded one.
constexpr double kSpikeKeep = 0.6;

struct P2 {
    double x = 0, y = 0;
};

// A point seen along the axis, in the polygon library's units.
struct Frame {
    Math::VectorD u, v;
    explicit Frame(const Math::VectorD& axis)
    {
        const AcrossAxis across(axis);
        u = across.u;
        v = across.v;
    }
    IntPoint operator()(const Math::Point& p) const
    {
        return { static_cast<cInt>(std::llround((u.x * p.x + u.y * p.y + u.z * p.z) * kScale)),
            static_cast<cInt>(std::llround((v.x * p.x + v.y * p.y + v.z * p.z) * kScale)) };
    }
};

P2 Of(const IntPoint& p) { return { static_cast<double>(p.X), static_cast<double>(p.Y) }; }
IntPoint Rounded(const P2& p) { return { static_cast<cInt>(std::llround(p.x)), static_cast<cInt>(std::llround(p.y)) }; }
double Distance(const P2& a, const P2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Path Project(const std::vector<GeometryObjectPoint>& points, const Frame& frame)
{
    Path path;
    path.reserve(points.size());
    for (const GeometryObjectPoint& p : points)
        path.push_back(frame(p.position));
    return path;
}

// In square millimetres, signed by the way the path runs round.
double AreaOf(const Path& path) { return ClipperLib::Area(path) / (kScale * kScale); }

// The distance from p to the segment a-b, and where along it the nearest point lies.
double ToSegment(const P2& p, const P2& a, const P2& b, double& t)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

double ToBorder(const Path& ring, const IntPoint& q)
{
    double best = 1e300, t = 0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        best = std::min(best, ToSegment(Of(q), Of(ring[i]), Of(ring[(i + 1) % ring.size()]), t));
    return best;
}

GeometryObjectPoint Along(const GeometryObjectPoint& a, const GeometryObjectPoint& b, double t)
{
    GeometryObjectPoint p = a;
    const auto f = static_cast<float>(t);
    p.position = Math::Point(a.position.x + (b.position.x - a.position.x) * f, a.position.y + (b.position.y - a.position.y) * f,
        a.position.z + (b.position.z - a.position.z) * f);
    return p;
}

// The share of the way from a to b, put onto the surface, where the valley between two crowns runs:
// on the crease across (a path weight under a crease's, as a traced line finds a crown's foot),
// where it lies deepest along down, between the two or up to kValleyBeyond tries past either (the
// foot of a crown whose wall the other climbs: the line runs at that border). NaN where no crease
// lies across, as on a crown's top or the gum, and without a surface or weights; halfway where the
// two lie too close.
double CreaseAcross(const GeometryObjectPoint& a, const GeometryObjectPoint& b, const Math::VectorD& down,
    const std::function<bool(GeometryObjectPoint&)>& onSurface, const std::function<double(const GeometryObjectPoint&)>& pathWeight)
{
    const double apart = Math::PointD(a.position).Distance(Math::PointD(b.position));
    if (apart < 2.0 * kValleyStep)
        return 0.5;
    if (!onSurface || !pathWeight)
        return std::nan("");
    const int tries = std::min(kValleyTries, static_cast<int>(std::ceil(apart / kValleyStep)));
    // From the middle out, so that of two places as deep the one nearer halfway is taken.
    std::vector<int> order;
    for (int k = -kValleyBeyond; k <= tries + kValleyBeyond; ++k)
        order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [tries](int i, int k) { return std::abs(2 * i - tries) < std::abs(2 * k - tries); });
    int best = -1;
    double deepest = -1e300;
    for (const int k : order) {
        GeometryObjectPoint p = Along(a, b, static_cast<double>(k) / tries);
        if (!onSurface(p) || !(pathWeight(p) < GeometryObjectHelperData::kCreaseWeight))
            continue;
        if (const double d = Math::VectorD(p.position.x, p.position.y, p.position.z).Dot(down); d > deepest) {
            deepest = d;
            best = k;
        }
    }
    // A crease at a border or past it: the line runs a try inside that border.
    return best < 0 ? std::nan("") : static_cast<double>(std::clamp(best, 1, tries - 1)) / tries;
}

// Each NaN between the two ends of the shares takes the share of the nearest one that is not (the
// earlier of two as near); all take a half where none is.
void CarryAcrossGaps(std::vector<double>& shares)
{
    const std::vector<double> found = shares;
    for (std::size_t m = 1; m + 1 < shares.size(); ++m) {
        if (!std::isnan(found[m]))
            continue;
        shares[m] = 0.5;
        for (std::size_t d = 1; d + 1 < shares.size(); ++d) {
            if (m >= d + 1 && !std::isnan(found[m - d])) {
                shares[m] = found[m - d];
                break;
            }
            if (m + d + 1 < shares.size() && !std::isnan(found[m + d])) {
                shares[m] = found[m + d];
                break;
            }
        }
    }
}

Paths Run(ClipperLib::ClipType type, const Paths& subject, const Paths& clip)
{
    ClipperLib::Clipper clipper;
    // Loops that touch at a corner, as the two of an eight do, come out apart.
    clipper.StrictlySimple(true);
    // The contour's own points stay, however straight they run.
    clipper.PreserveCollinear(true);
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    if (!clip.empty())
        clipper.AddPaths(clip, ClipperLib::ptClip, true);
    Paths out;
    clipper.Execute(type, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return out;
}

// The outer polygons of a result, largest first.
Paths Outers(const Paths& paths)
{
    Paths outers;
    for (const Path& p : paths)
        if (p.size() >= 3 && AreaOf(p) > 0.0)
            outers.push_back(p);
    std::sort(outers.begin(), outers.end(), [](const Path& a, const Path& b) { return AreaOf(a) > AreaOf(b); });
    return outers;
}

// Gives each corner of a polygon made from the contours its point in space: a contour point it
// is, a point given for it, or else the place along the nearest contour segment, put onto the
// surface.
class Lifter {
public:
    Lifter(const Frame& frame, std::function<bool(GeometryObjectPoint&)> onSurface)
        : m_frame(frame), m_onSurface(std::move(onSurface))
    {
    }
    void AddSource(const std::vector<GeometryObjectPoint>& points)
    {
        m_sources.push_back(&points);
        m_paths.push_back(Project(points, m_frame));
        for (std::size_t k = 0; k < points.size(); ++k)
            m_known.emplace(Key(m_paths.back()[k]), points[k]);
    }
    void Give(const IntPoint& at, const GeometryObjectPoint& point) { m_known[Key(at)] = point; }
    GeometryObjectPoint Lift(const IntPoint& q)
    {
        const auto known = m_known.find(Key(q));
        if (known != m_known.end())
            return known->second;
        double best = 1e300, bestT = 0;
        std::size_t source = 0, segment = 0;
        for (std::size_t s = 0; s < m_paths.size(); ++s)
            for (std::size_t i = 0; i < m_paths[s].size(); ++i) {
                double t = 0;
                const double d = ToSegment(Of(q), Of(m_paths[s][i]), Of(m_paths[s][(i + 1) % m_paths[s].size()]), t);
                if (d < best) {
                    best = d;
                    bestT = t;
                    source = s;
                    segment = i;
                }
            }
        const std::vector<GeometryObjectPoint>& points = *m_sources[source];
        GeometryObjectPoint p = Along(points[segment], points[(segment + 1) % points.size()], bestT);
        GeometryObjectPoint onSurface = p;
        if (m_onSurface && m_onSurface(onSurface))
            p = onSurface;
        m_known.emplace(Key(q), p);
        return p;
    }
    std::vector<GeometryObjectPoint> Lift(const Path& path)
    {
        std::vector<GeometryObjectPoint> points;
        points.reserve(path.size());
        for (const IntPoint& q : path)
            points.push_back(Lift(q));
        return points;
    }

private:
    static std::pair<cInt, cInt> Key(const IntPoint& q) { return { q.X, q.Y }; }
    const Frame& m_frame;
    std::function<bool(GeometryObjectPoint&)> m_onSurface;
    std::vector<const std::vector<GeometryObjectPoint>*> m_sources;
    std::vector<Path> m_paths;
    std::map<std::pair<cInt, cInt>, GeometryObjectPoint> m_known;
};

// The polygon turned to run round the way the contour ran, starting at the corner nearest to
// where the contour started.
void Restore(Path& path, bool reversed, const IntPoint& start)
{
    if (reversed)
        ClipperLib::ReversePath(path);
    std::size_t first = 0;
    double nearest = 1e300;
    for (std::size_t k = 0; k < path.size(); ++k)
        if (const double d = Distance(Of(path[k]), Of(start)); d < nearest) {
            nearest = d;
            first = k;
        }
    std::rotate(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(first), path.end());
}

// The polygon's corners from a to b going forward (both included).
Path Between(const Path& ring, std::size_t a, std::size_t b)
{
    Path run;
    for (std::size_t k = a;; k = (k + 1) % ring.size()) {
        run.push_back(ring[k]);
        if (k == b)
            break;
    }
    return run;
}

// The point at the share t of the run's length.
P2 AtShare(const Path& run, const std::vector<double>& lengths, double t)
{
    const double wanted = t * lengths.back();
    std::size_t k = 1;
    while (k + 1 < lengths.size() && lengths[k] < wanted)
        ++k;
    const double span = lengths[k] - lengths[k - 1];
    const double s = span > 0 ? (wanted - lengths[k - 1]) / span : 0.0;
    const P2 a = Of(run[k - 1]), b = Of(run[k]);
    return { a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s };
}

std::vector<double> RunLengths(const Path& run)
{
    std::vector<double> lengths { 0.0 };
    for (std::size_t k = 1; k < run.size(); ++k)
        lengths.push_back(lengths.back() + Distance(Of(run[k - 1]), Of(run[k])));
    return lengths;
}

// Where the line's end lies a rounding off the contour's segment, the difference keeps a sliver of
// no width: a corner the border runs out to and straight back from. Such corners go, and corners
// the rounding doubled; collinear ones stay (the line's points).
void RemoveSpikes(Path& path)
{
    for (bool removed = true; removed && path.size() > 3;) {
        removed = false;
        for (std::size_t k = 0; k < path.size() && path.size() > 3; ++k) {
            const P2 p = Of(path[(k + path.size() - 1) % path.size()]), q = Of(path[k]), r = Of(path[(k + 1) % path.size()]);
            const double a = Distance(p, q), b = Distance(r, q);
            const bool doubled = a <= kOnBorder;
            const bool back = a > 0 && b > 0 && ((p.x - q.x) * (r.x - q.x) + (p.y - q.y) * (r.y - q.y)) / (a * b) > kSpikeTurn;
            if (doubled || back) {
                path.erase(path.begin() + static_cast<std::ptrdiff_t>(k));
                removed = true;
            }
        }
    }
}

} // namespace

AcrossAxis::AcrossAxis(Math::VectorD axis)
{
    axis.Normalize();
    const Math::VectorD other = std::abs(axis.x) < 0.9 ? Math::VectorD(1, 0, 0) : Math::VectorD(0, 1, 0);
    u = axis.Cross(other);
    u.Normalize();
    v = axis.Cross(u);
    v.Normalize();
}

double GetOutlineArea(const std::vector<GeometryObjectPoint>& points, const Math::VectorD& axis)
{
    return points.size() < 3 ? 0.0 : AreaOf(Project(points, Frame(axis)));
}

Math::VectorD GetMeanAxis(const std::vector<Math::VectorD>& axes)
{
    Math::VectorD mean;
    for (const Math::VectorD& axis : axes)
        mean += axes.front().Dot(axis) >= 0.0 ? axis : -axis;
    if (!(mean.Normalize() > 0.0))
        return Math::VectorD();
    return mean;
}

Math::VectorD GetOutlineAreaVector(const std::vector<GeometryObjectPoint>& points)
{
    Math::VectorD sum;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Math::Point& a = points[i].position;
        const Math::Point& b = points[(i + 1) % points.size()].position;
        sum += Math::VectorD(double(a.y - b.y) * (a.z + b.z), double(a.z - b.z) * (a.x + b.x), double(a.x - b.x) * (a.y + b.y));
    }
    return sum;
}

Math::VectorD GetOutlineNormal(const std::vector<GeometryObjectPoint>& points)
{
    Math::VectorD normal = GetOutlineAreaVector(points);
    if (!(normal.Normalize() > 0.0))
        return Math::VectorD();
    return normal;
}

bool RemoveSelfCrossings(std::vector<GeometryObjectPoint>& points, const Math::VectorD& axis, int& crossing)
{
    crossing = -1;
    if (points.size() < 4)
        return true;
    const Frame frame(axis);
    Path path = Project(points, frame);
    const bool reversed = AreaOf(path) < 0.0;
    if (reversed)
        ClipperLib::ReversePath(path);
    // Filled by winding, a small loop that runs the same way as the rest goes into it, and one that
    // runs the other way comes out as a polygon of its own.
    const Paths outers = Outers(Run(ClipperLib::ctUnion, { path }, {}));
    if (outers.empty())
        return true;
    if (outers.size() > 1 && AreaOf(outers[1]) > kSmallLoopShare * AreaOf(outers[0])) {
        // Named by the contour point nearest to the middle of the second loop, the part that went
        // astray.
        P2 middle;
        for (const IntPoint& q : outers[1]) {
            middle.x += static_cast<double>(q.X) / static_cast<double>(outers[1].size());
            middle.y += static_cast<double>(q.Y) / static_cast<double>(outers[1].size());
        }
        double nearest = 1e300;
        for (std::size_t k = 0; k < path.size(); ++k)
            if (const double d = Distance(Of(path[k]), middle); d < nearest) {
                nearest = d;
                crossing = static_cast<int>(reversed ? path.size() - 1 - k : k);
            }
        return false;
    }
    const Path& kept = outers[0];
    if (kept.size() == path.size() && std::abs(AreaOf(kept) - AreaOf(path)) < kTouchArea)
        return true; // it did not cross itself
    Path result = kept;
    Restore(result, reversed, frame(points.front().position));
    // Only the contour's own points stay: where it crossed itself, the segments that cross lie at
    // two heights, and no point between them is the contour's.
    std::map<std::pair<cInt, cInt>, GeometryObjectPoint> own;
    for (std::size_t k = 0; k < points.size(); ++k)
        own.emplace(std::pair { path[reversed ? path.size() - 1 - k : k].X, path[reversed ? path.size() - 1 - k : k].Y }, points[k]);
    std::vector<GeometryObjectPoint> cleaned;
    for (const IntPoint& q : result)
        if (const auto found = own.find({ q.X, q.Y }); found != own.end())
            cleaned.push_back(found->second);
    if (cleaned.size() >= 3)
        points.swap(cleaned);
    return true;
}

void RemoveNarrowSpikes(std::vector<GeometryObjectPoint>& points, const Math::VectorD& axis, double width, const std::vector<bool>& kept)
{
    if (points.size() < 4 || width <= 0.0)
        return;
    const Frame frame(axis);
    const Path path = Project(points, frame);
    // Opened and closed (shrunk by half the width, grown by the width, shrunk back): a spike out or
    // a slit in narrower than the width is gone, the rest stands where it stood but for its
    // corners, rounded.
    const double half = width * kScale / 2.0;
    const auto offset = [](const Paths& in, double delta) {
        ClipperLib::ClipperOffset offsetter(2.0, kScale * 0.005);
        offsetter.AddPaths(in, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        Paths out;
        offsetter.Execute(out, delta);
        return out;
    };
    Path oriented = path;
    if (AreaOf(oriented) < 0.0)
        ClipperLib::ReversePath(oriented);
    const Paths opened = Outers(offset(offset(offset({ oriented }, -half), 2.0 * half), -half));
    if (opened.empty())
        return;
    std::vector<GeometryObjectPoint> staying;
    for (std::size_t k = 0; k < points.size(); ++k)
        if (ToBorder(opened.front(), path[k]) <= kSpikeKeep * half || (k < kept.size() && kept[k]))
            staying.push_back(points[k]);
    if (staying.size() >= 3 && staying.size() < points.size())
        points.swap(staying);
}

OverlapResult SettleOverlap(std::vector<GeometryObjectPoint>& a, std::vector<GeometryObjectPoint>& b,
    const Math::VectorD& axis, const std::function<bool(GeometryObjectPoint&)>& onSurface,
    const std::function<double(const GeometryObjectPoint&)>& pathWeight)
{
    if (a.size() < 3 || b.size() < 3)
        return OverlapResult::Apart;
    const Frame frame(axis);
    Path pa = Project(a, frame), pb = Project(b, frame);
    const bool reversedA = AreaOf(pa) < 0.0, reversedB = AreaOf(pb) < 0.0;
    if (reversedA)
        ClipperLib::ReversePath(pa);
    if (reversedB)
        ClipperLib::ReversePath(pb);
    Paths shared = Outers(Run(ClipperLib::ctIntersection, { pa }, { pb }));
    shared.erase(std::remove_if(shared.begin(), shared.end(), [](const Path& p) { return AreaOf(p) < kTouchArea; }), shared.end());
    if (shared.empty())
        return OverlapResult::Apart;
    double sharedArea = 0.0;
    for (const Path& p : shared)
        sharedArea += AreaOf(p);
    const auto middleOf = [](const Path& p) {
        P2 m;
        for (const IntPoint& q : p) {
            m.x += static_cast<double>(q.X) / static_cast<double>(p.size());
            m.y += static_cast<double>(q.Y) / static_cast<double>(p.size());
        }
        return Rounded(m);
    };
    if (sharedArea > kSharedShare * std::min(AreaOf(pa), AreaOf(pb)) || ClipperLib::PointInPolygon(middleOf(pa), pb) != 0
        || ClipperLib::PointInPolygon(middleOf(pb), pa) != 0)
        return OverlapResult::TooDeep;

    Lifter lifter(frame, onSurface);
    lifter.AddSource(a);
    lifter.AddSource(b);
    Paths givenUpA, givenUpB;
    for (const Path& part : shared) {
        // Where the borders cross: the part's corners on both contours' borders; the two farthest
        // apart end the line the two meet along.
        std::vector<std::size_t> ends;
        for (std::size_t k = 0; k < part.size(); ++k)
            if (ToBorder(pa, part[k]) <= kOnBorder && ToBorder(pb, part[k]) <= kOnBorder)
                ends.push_back(k);
        if (ends.size() < 2)
            continue;
        std::size_t e0 = ends[0], e1 = ends[1];
        double farthest = -1.0;
        for (std::size_t i = 0; i < ends.size(); ++i)
            for (std::size_t k = i + 1; k < ends.size(); ++k)
                if (const double d = Distance(Of(part[ends[i]]), Of(part[ends[k]])); d > farthest) {
                    farthest = d;
                    e0 = ends[i];
                    e1 = ends[k];
                }
        // The part's border from one end to the other runs along one contour, back along the other.
        Path forth = Between(part, e0, e1), back = Between(part, e1, e0);
        std::reverse(back.begin(), back.end());
        const auto onA = [&](const Path& run) {
            const P2 m = AtShare(run, RunLengths(run), 0.5);
            return ToBorder(pa, Rounded(m)) <= ToBorder(pb, Rounded(m));
        };
        const bool forthOnA = onA(forth);
        if (forthOnA == onA(back))
            continue; // both runs along one contour: no line between them to be had
        const Path& runA = forthOnA ? forth : back;
        const Path& runB = forthOnA ? back : forth;
        // The line between them: halfway across, from end to end, at each share of their lengths.
        const std::vector<double> lengthsA = RunLengths(runA), lengthsB = RunLengths(runB);
        const double longer = std::max(lengthsA.back(), lengthsB.back()) / kScale;
        const int steps = std::max(1, static_cast<int>(std::ceil(longer / kLineSpacing)));
        const GeometryObjectPoint start = lifter.Lift(part[e0]), end = lifter.Lift(part[e1]);
        // Across between the two borders at each share of their lengths: on the deepest crease (the
        // valley between two crowns, where their feet meet). The valley is one line along the two:
        // where a try across sees no crease, the line keeps to the share of the nearest that did;
        // halfway where none did. The way across is evened out along the line so that it does not
        // zigzag on a noisy scan.
        std::vector<double> across(static_cast<std::size_t>(steps) + 1, 0.5);
        for (int m = 1; m < steps; ++m) {
            const double t = static_cast<double>(m) / steps;
            const GeometryObjectPoint pointA = lifter.Lift(Rounded(AtShare(runA, lengthsA, t)));
            const GeometryObjectPoint pointB = lifter.Lift(Rounded(AtShare(runB, lengthsB, t)));
            across[static_cast<std::size_t>(m)] = CreaseAcross(pointA, pointB, axis, onSurface, pathWeight);
        }
        CarryAcrossGaps(across);
        std::vector<double> even = across;
        for (int m = 1; m < steps; ++m)
            even[static_cast<std::size_t>(m)] = (across[static_cast<std::size_t>(m - 1)] + 2.0 * across[static_cast<std::size_t>(m)]
                                                    + across[static_cast<std::size_t>(m + 1)])
                / 4.0;
        Path line { part[e0] };
        for (int m = 1; m < steps; ++m) {
            const double t = static_cast<double>(m) / steps;
            const double share = even[static_cast<std::size_t>(m)];
            const P2 x = AtShare(runA, lengthsA, t), y = AtShare(runB, lengthsB, t);
            const IntPoint q = Rounded({ x.x + (y.x - x.x) * share, x.y + (y.y - x.y) * share });
            if (q.X == line.back().X && q.Y == line.back().Y)
                continue;
            // In space: between the two contours' points there, put onto the surface.
            const GeometryObjectPoint pointA = lifter.Lift(Rounded(x)), pointB = lifter.Lift(Rounded(y));
            GeometryObjectPoint p = Along(pointA, pointB, share);
            GeometryObjectPoint onTheSurface = p;
            if (onSurface && onSurface(onTheSurface))
                p = onTheSurface;
            lifter.Give(q, p);
            line.push_back(q);
        }
        line.push_back(part[e1]);
        lifter.Give(part[e0], start);
        lifter.Give(part[e1], end);
        // Each gives up what lies between its own run and the line.
        Path upA = runA, upB = runB;
        upA.insert(upA.end(), line.rbegin() + 1, line.rend() - 1);
        upB.insert(upB.end(), line.rbegin() + 1, line.rend() - 1);
        givenUpA.push_back(upA);
        givenUpB.push_back(upB);
    }
    if (givenUpA.empty())
        return OverlapResult::Apart;
    const auto settle = [&](const Path& own, const Paths& givenUp, bool reversed, std::vector<GeometryObjectPoint>& points) {
        Paths left = Outers(Run(ClipperLib::ctDifference, { own }, givenUp));
        if (left.empty())
            return false;
        Path result = left.front();
        RemoveSpikes(result);
        if (result.size() < 3)
            return false;
        Restore(result, reversed, frame(points.front().position));
        points = lifter.Lift(result);
        return true;
    };
    std::vector<GeometryObjectPoint> newA = a, newB = b;
    if (!settle(pa, givenUpA, reversedA, newA) || !settle(pb, givenUpB, reversedB, newB))
        return OverlapResult::Apart;
    a.swap(newA);
    b.swap(newB);
    return OverlapResult::Settled;
}

} // namespace Zelk::Contours
