// The corners of polygons clipped from contours given back their points in space.
#include "zelk/contours/CornerLifter.h"

namespace Zelk::Contours::OutlinePolygons {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using Math::GeometryObjectPoint;

// The frame is held by reference, so it has to outlive the lifter. onSurface may be empty; points
// found along a segment then stay on it.
CornerLifter::CornerLifter(const Frame& frame, std::function<bool(GeometryObjectPoint&)> onSurface)
    : m_frame(frame), m_onSurface(std::move(onSurface))
{
}

void CornerLifter::AddSource(const std::vector<GeometryObjectPoint>& points)
{
    m_sources.push_back(&points);
    m_paths.push_back(Project(points, m_frame));
    // Where two contour points fall on the same grid corner, emplace keeps the first one, while a
    // point passed to Give replaces whatever is there.
    for (std::size_t k = 0; k < points.size(); ++k)
        m_known.emplace(Key(m_paths.back()[k]), points[k]);
}

void CornerLifter::Give(const IntPoint& at, const GeometryObjectPoint& point) { m_known[Key(at)] = point; }

GeometryObjectPoint CornerLifter::Lift(const IntPoint& q)
{
    const auto known = m_known.find(Key(q));
    if (known != m_known.end())
        return known->second;
    double best = 1e300, bestT = 0;
    std::size_t source = 0, segment = 0;
    // Each contour is taken as closed: the modulo joins its last corner back to its first. bestT
    // then carries the place found in the projection over to the same segment in space.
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
    // Tried on a copy, so that a failed call leaves p on the segment.
    GeometryObjectPoint onSurface = p;
    if (m_onSurface && m_onSurface(onSurface))
        p = onSurface;
    // Remembered, so that a corner asked for again gets exactly the same point.
    m_known.emplace(Key(q), p);
    return p;
}

std::vector<GeometryObjectPoint> CornerLifter::Lift(const Path& path)
{
    std::vector<GeometryObjectPoint> points;
    points.reserve(path.size());
    for (const IntPoint& q : path)
        points.push_back(Lift(q));
    return points;
}

} // namespace Zelk::Contours::OutlinePolygons
