#include "zelk/contours/ContourOutline.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Zelk::Contours {

namespace {

using Math::GeometryObjectPoint;

constexpr double kSmallLoopShare = 0.2;
constexpr double kSharedShare = 0.25;
constexpr double kLineSpacing = 0.5;

struct P2 {
    double x = 0, y = 0;
};

// Two directions across the axis.
struct Frame {
    Math::VectorD u, v;
    explicit Frame(Math::VectorD axis)
    {
        axis.Normalize();
        const Math::VectorD other = std::abs(axis.x) < 0.9 ? Math::VectorD(1, 0, 0) : Math::VectorD(0, 1, 0);
        u = axis.Cross(other);
        u.Normalize();
        v = axis.Cross(u);
        v.Normalize();
    }
    P2 operator()(const Math::Point& p) const
    {
        return { u.x * p.x + u.y * p.y + u.z * p.z, v.x * p.x + v.y * p.y + v.z * p.z };
    }
};

std::vector<P2> Project(const std::vector<GeometryObjectPoint>& points, const Frame& frame)
{
    std::vector<P2> flat;
    flat.reserve(points.size());
    for (const GeometryObjectPoint& p : points)
        flat.push_back(frame(p.position));
    return flat;
}

double Area(const std::vector<P2>& polygon)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const P2& a = polygon[i];
        const P2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5 * twice;
}

// Where segments p0-p1 and q0-q1 cross strictly inside both: the parameters along each.
bool Crossing(const P2& p0, const P2& p1, const P2& q0, const P2& q1, double& s, double& t)
{
    const double rx = p1.x - p0.x, ry = p1.y - p0.y, qx = q1.x - q0.x, qy = q1.y - q0.y;
    const double d = rx * qy - ry * qx;
    if (std::abs(d) < 1e-15)
        return false;
    const double wx = q0.x - p0.x, wy = q0.y - p0.y;
    s = (wx * qy - wy * qx) / d;
    t = (wx * ry - wy * rx) / d;
    return s > 0.0 && s < 1.0 && t > 0.0 && t < 1.0;
}

bool Inside(const std::vector<P2>& polygon, const P2& p)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const P2& a = polygon[i];
        const P2& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

GeometryObjectPoint Along(const GeometryObjectPoint& a, const GeometryObjectPoint& b, double t)
{
    GeometryObjectPoint p = a;
    const auto f = static_cast<float>(t);
    p.position = Math::Point(a.position.x + (b.position.x - a.position.x) * f, a.position.y + (b.position.y - a.position.y) * f,
        a.position.z + (b.position.z - a.position.z) * f);
    return p;
}

// The ring's points after a crossing on segment i0 (at s0 along it) up to the next crossing, on
// segment i1 at s1, going forward.
void AppendBetween(const std::vector<GeometryObjectPoint>& ring, std::size_t i0, double s0, std::size_t i1, double s1,
    std::vector<GeometryObjectPoint>& out)
{
    if (i0 == i1 && s1 > s0)
        return;
    for (std::size_t i = (i0 + 1) % ring.size();; i = (i + 1) % ring.size()) {
        out.push_back(ring[i]);
        if (i == i1)
            break;
    }
}

OverlapResult SettleSameWay(std::vector<GeometryObjectPoint>& a, std::vector<GeometryObjectPoint>& b, const Frame& frame,
    const std::function<bool(GeometryObjectPoint&)>& onSurface);

} // namespace

double GetOutlineArea(const std::vector<GeometryObjectPoint>& points, const Math::VectorD& axis)
{
    return points.size() < 3 ? 0.0 : Area(Project(points, Frame(axis)));
}

bool RemoveSelfCrossings(std::vector<GeometryObjectPoint>& points, const Math::VectorD& axis, int& crossing)
{
    crossing = -1;
    const Frame frame(axis);
    std::vector<GeometryObjectPoint> ring = points;
    // Each pass removes one loop, so the passes are bounded by the points.
    for (std::size_t pass = 0; pass < points.size(); ++pass) {
        const std::size_t n = ring.size();
        if (n < 4)
            break;
        const std::vector<P2> flat = Project(ring, frame);
        bool found = false;
        std::size_t i = 0, j = 0;
        for (i = 0; i < n && !found; ++i)
            for (j = i + 2; j < n && !found; ++j) {
                if (i == 0 && j == n - 1)
                    continue;
                double s = 0, t = 0;
                found = Crossing(flat[i], flat[(i + 1) % n], flat[j], flat[(j + 1) % n], s, t);
            }
        if (!found)
            break;
        --i;
        --j;
        // The loop between the segments (points i + 1 to j) and the rest (j + 1 round to i).
        std::vector<P2> inner(flat.begin() + static_cast<std::ptrdiff_t>(i) + 1, flat.begin() + static_cast<std::ptrdiff_t>(j) + 1);
        std::vector<P2> outer;
        for (std::size_t k = (j + 1) % n; k != (i + 1) % n; k = (k + 1) % n)
            outer.push_back(flat[k]);
        const double innerArea = std::abs(Area(inner)), outerArea = std::abs(Area(outer));
        if (std::min(innerArea, outerArea) > kSmallLoopShare * std::max(innerArea, outerArea)) {
            // Named by the point of the original contour nearest to the middle of the smaller loop,
            // the part that went astray.
            const bool innerSmaller = innerArea <= outerArea;
            Math::PointD middle;
            std::size_t count = 0;
            for (std::size_t k = (i + 1) % n; k != (j + 1) % n; k = (k + 1) % n)
                if (innerSmaller) {
                    middle += Math::PointD(ring[k].position);
                    ++count;
                }
            for (std::size_t k = (j + 1) % n; k != (i + 1) % n; k = (k + 1) % n)
                if (!innerSmaller) {
                    middle += Math::PointD(ring[k].position);
                    ++count;
                }
            middle *= 1.0 / static_cast<double>(std::max<std::size_t>(count, 1));
            double nearest = 1e300;
            for (std::size_t k = 0; k < points.size(); ++k) {
                const Math::Point& p = points[k].position;
                const double dx = p.x - middle.x, dy = p.y - middle.y, dz = p.z - middle.z;
                const double distance = dx * dx + dy * dy + dz * dz;
                if (distance < nearest) {
                    nearest = distance;
                    crossing = static_cast<int>(k);
                }
            }
            return false;
        }
        std::vector<GeometryObjectPoint> kept;
        if (innerArea >= outerArea)
            kept.assign(ring.begin() + static_cast<std::ptrdiff_t>(i) + 1, ring.begin() + static_cast<std::ptrdiff_t>(j) + 1);
        else
            for (std::size_t k = (j + 1) % n; k != (i + 1) % n; k = (k + 1) % n)
                kept.push_back(ring[k]);
        ring.swap(kept);
    }
    points.swap(ring);
    return true;
}

OverlapResult SettleOverlap(std::vector<GeometryObjectPoint>& a, std::vector<GeometryObjectPoint>& b,
    const Math::VectorD& axis, const std::function<bool(GeometryObjectPoint&)>& onSurface)
{
    if (a.size() < 3 || b.size() < 3)
        return OverlapResult::Apart;
    const Frame frame(axis);
    // Both must run the same way round for the shared part to be read off them.
    const bool turned = (Area(Project(a, frame)) > 0) != (Area(Project(b, frame)) > 0);
    if (turned)
        std::reverse(b.begin(), b.end());
    const OverlapResult result = SettleSameWay(a, b, frame, onSurface);
    if (turned)
        std::reverse(b.begin(), b.end());
    return result;
}

namespace {

OverlapResult SettleSameWay(std::vector<GeometryObjectPoint>& a, std::vector<GeometryObjectPoint>& b, const Frame& frame,
    const std::function<bool(GeometryObjectPoint&)>& onSurface)
{
    const std::vector<P2> fa = Project(a, frame), fb = Project(b, frame);
    struct Cross {
        std::size_t i, j; // segments of a and b
        double s, t; // where along them
    };
    std::vector<Cross> crosses;
    for (std::size_t i = 0; i < fa.size(); ++i)
        for (std::size_t j = 0; j < fb.size(); ++j) {
            double s = 0, t = 0;
            if (Crossing(fa[i], fa[(i + 1) % fa.size()], fb[j], fb[(j + 1) % fb.size()], s, t))
                crosses.push_back({ i, j, s, t });
        }
    const auto middle = [](const std::vector<P2>& polygon) {
        P2 m;
        for (const P2& p : polygon) {
            m.x += p.x / double(polygon.size());
            m.y += p.y / double(polygon.size());
        }
        return m;
    };
    if (Inside(fb, middle(fa)) || Inside(fa, middle(fb)))
        return OverlapResult::TooDeep;
    if (crosses.empty())
        return OverlapResult::Apart;
    // An odd count: they touch where a crossing falls on a point; what little they share is left
    // to the cut, which gives it to the crown cut first.
    if (crosses.size() % 2 != 0)
        return OverlapResult::Apart;
    const std::size_t n = crosses.size();
    // Each run of either contour from one crossing to the next, in its own order round, lies inside
    // the other or outside it; a's runs inside b and b's inside a pair up into the shared parts.
    std::vector<std::size_t> alongA(n), alongB(n);
    for (std::size_t k = 0; k < n; ++k)
        alongA[k] = alongB[k] = k;
    std::sort(alongA.begin(), alongA.end(), [&](std::size_t x, std::size_t y) {
        return crosses[x].i < crosses[y].i || (crosses[x].i == crosses[y].i && crosses[x].s < crosses[y].s);
    });
    std::sort(alongB.begin(), alongB.end(), [&](std::size_t x, std::size_t y) {
        return crosses[x].j < crosses[y].j || (crosses[x].j == crosses[y].j && crosses[x].t < crosses[y].t);
    });
    const auto crossPoint = [&](std::size_t k) { return Along(a[crosses[k].i], a[(crosses[k].i + 1) % a.size()], crosses[k].s); };
    // A run's first point after its start crossing (or its middle when both lie on one segment).
    const auto runInside = [](const std::vector<P2>& ring, const std::vector<P2>& other, std::size_t i0, double s0,
                               std::size_t i1, double s1) {
        const P2& p = ring[i0];
        const P2& q = ring[(i0 + 1) % ring.size()];
        if (i0 == i1 && s1 > s0) {
            const double m = 0.5 * (s0 + s1);
            return Inside(other, { p.x + (q.x - p.x) * m, p.y + (q.y - p.y) * m });
        }
        return Inside(other, q);
    };
    // The line of each shared part, from the crossing where a goes into b to the one where it
    // leaves, on the surface.
    std::map<std::pair<std::size_t, std::size_t>, std::vector<GeometryObjectPoint>> lines;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t from = alongA[k], to = alongA[(k + 1) % n];
        if (!runInside(fa, fb, crosses[from].i, crosses[from].s, crosses[to].i, crosses[to].s))
            continue;
        const GeometryObjectPoint start = crossPoint(from), end = crossPoint(to);
        const P2 s2 = frame(start.position), e2 = frame(end.position);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(e2.x - s2.x, e2.y - s2.y) / kLineSpacing)));
        std::vector<GeometryObjectPoint> line;
        for (int m = 0; m <= steps; ++m) {
            GeometryObjectPoint p = Along(start, end, double(m) / steps);
            if (!onSurface(p))
                return OverlapResult::Apart;
            line.push_back(p);
        }
        lines[{ from, to }] = line;
    }
    // Each run from a crossing: the crossing's point, then the run's own points or, inside the
    // other contour, the shared line's (without its end, which starts the next run).
    std::vector<GeometryObjectPoint> newA, newB;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t from = alongA[k], to = alongA[(k + 1) % n];
        const auto line = lines.find({ from, to });
        if (line != lines.end()) {
            newA.insert(newA.end(), line->second.begin(), line->second.end() - 1);
            continue;
        }
        newA.push_back(crossPoint(from));
        AppendBetween(a, crosses[from].i, crosses[from].s, crosses[to].i, crosses[to].s, newA);
    }
    // b gives up its run from the crossing where a leaves it to the one where a goes in, where
    // that is one run of b (a touch too slight to tell inside from outside leaves b as it is).
    std::vector<std::size_t> positionB(n);
    for (std::size_t k = 0; k < n; ++k)
        positionB[alongB[k]] = k;
    std::map<std::size_t, const std::vector<GeometryObjectPoint>*> givenUp; // b's run by its start
    for (const auto& [key, line] : lines)
        if (alongB[(positionB[key.second] + 1) % n] == key.first)
            givenUp[positionB[key.second]] = &line;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t from = alongB[k], to = alongB[(k + 1) % n];
        const auto line = givenUp.find(k);
        if (line != givenUp.end()) {
            newB.insert(newB.end(), line->second->rbegin(), line->second->rend() - 1);
            continue;
        }
        // The crossing's point as the line that starts or ends there has it.
        GeometryObjectPoint start = crossPoint(from);
        for (const auto& [key, points] : lines) {
            if (key.first == from)
                start = points.front();
            else if (key.second == from)
                start = points.back();
        }
        newB.push_back(start);
        AppendBetween(b, crosses[from].j, crosses[from].t, crosses[to].j, crosses[to].t, newB);
    }
    // The parts each gave up, together, are the parts they shared.
    const double shared = std::abs(Area(fa)) - std::abs(Area(Project(newA, frame))) + std::abs(Area(fb))
        - std::abs(Area(Project(newB, frame)));
    if (shared > kSharedShare * std::min(std::abs(Area(fa)), std::abs(Area(fb))) || newA.size() < 3 || newB.size() < 3)
        return OverlapResult::TooDeep;
    a.swap(newA);
    b.swap(newB);
    return OverlapResult::Settled;
}

} // namespace

} // namespace Zelk::Contours
