// Contours seen along a view axis as the polygon library's whole-numbered polygons.
#include "zelk/contours/OutlinePolygons.h"

#include <algorithm>

namespace Zelk::Contours::OutlinePolygons {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using Math::GeometryObjectPoint;

P2 Of(const IntPoint& p) { return { static_cast<double>(p.X), static_cast<double>(p.Y) }; }
IntPoint Rounded(const P2& p) { return { static_cast<cInt>(std::llround(p.x)), static_cast<cInt>(std::llround(p.y)) }; }
double Distance(const P2& a, const P2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Gives one corner for each point, in the same order and with none merged, so callers can use an
// index into the path as an index into the points.
Path Project(const std::vector<GeometryObjectPoint>& points, const Frame& frame)
{
    Path path;
    path.reserve(points.size());
    for (const GeometryObjectPoint& p : points)
        path.push_back(frame(p.position));
    return path;
}

double AreaOf(const Path& path) { return ClipperLib::Area(path) / (kScale * kScale); }

double ToSegment(const P2& p, const P2& a, const P2& b, double& t)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    // The clamp keeps the nearest point on the segment: from (0,0) to (10,0), p = (3,4) gives t =
    // 0.3 and distance 4, p = (13,4) gives t = 1 and distance 5. A segment of no length is
    // measured to a.
    t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// An empty ring gives 1e300, farther than any limit the callers compare with.
double ToBorder(const Path& ring, const IntPoint& q)
{
    double best = 1e300, t = 0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        best = std::min(best, ToSegment(Of(q), Of(ring[i]), Of(ring[(i + 1) % ring.size()]), t));
    return best;
}

// The share is not clamped: below 0 or above 1 the point lies past a or b on the same line, which
// the tries beyond a border in CreaseAcross rely on.
GeometryObjectPoint Along(const GeometryObjectPoint& a, const GeometryObjectPoint& b, double t)
{
    GeometryObjectPoint p = a;
    const auto f = static_cast<float>(t);
    p.position = Math::Point(a.position.x + (b.position.x - a.position.x) * f, a.position.y + (b.position.y - a.position.y) * f,
        a.position.z + (b.position.z - a.position.z) * f);
    return p;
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

Paths Outers(const Paths& paths)
{
    Paths outers;
    // The library runs holes the other way round from outer polygons, so the test for a positive
    // area drops them.
    for (const Path& p : paths)
        if (p.size() >= 3 && AreaOf(p) > 0.0)
            outers.push_back(p);
    std::sort(outers.begin(), outers.end(), [](const Path& a, const Path& b) { return AreaOf(a) > AreaOf(b); });
    return outers;
}

void Restore(Path& path, bool reversed, const IntPoint& start)
{
    // Turned before the search, since the index found below must count in the final order.
    if (reversed)
        ClipperLib::ReversePath(path);
    std::size_t first = 0;
    double nearest = 1e300;
    for (std::size_t k = 0; k < path.size(); ++k)
        if (const double d = Distance(Of(path[k]), Of(start)); d < nearest) {
            nearest = d;
            first = k;
        }
    // Moves only the start; the corners keep their cyclic order. Of corners equally near, the
    // first found leads.
    std::rotate(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(first), path.end());
}

} // namespace Zelk::Contours::OutlinePolygons
