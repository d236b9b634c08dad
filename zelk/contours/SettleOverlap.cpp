// Two contours that run onto each other, seen along a view axis, parted along the line between them.
#include "zelk/contours/SettleOverlap.h"

#include "zelk/contours/CornerLifter.h"
#include "zelk/contours/GeometryObjectHelperData.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using Math::GeometryObjectPoint;
using OutlinePolygons::Along;
using OutlinePolygons::AreaOf;
using OutlinePolygons::CornerLifter;
using OutlinePolygons::Distance;
using OutlinePolygons::Frame;
using OutlinePolygons::kOnBorder;
using OutlinePolygons::kScale;
using OutlinePolygons::kTouchArea;
using OutlinePolygons::Of;
using OutlinePolygons::Outers;
using OutlinePolygons::P2;
using OutlinePolygons::Project;
using OutlinePolygons::Restore;
using OutlinePolygons::Rounded;
using OutlinePolygons::Run;
using OutlinePolygons::ToBorder;

constexpr double kSharedShare = 0.25;
constexpr double kLineSpacing = 0.5;
// Where the two meet is tried every this far across between their borders (at most so many times:
// each try puts a point onto the surface), and up to so many tries past either border. Borders
// closer than two steps meet halfway.
constexpr double kValleyStep = 0.1;
constexpr int kValleyTries = 8;
constexpr int kValleyBeyond = 2;
// A corner whose two segments leave it within this cosine of one direction is a spike.
constexpr double kSpikeTurn = 0.9999;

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

    CornerLifter lifter(frame, onSurface);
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
