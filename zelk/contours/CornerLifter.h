#pragma once

#include "zelk/contours/OutlinePolygons.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Zelk::Contours::OutlinePolygons {

// Gives each corner of a polygon made from the contours its point in space: a contour point it
// is, a point given for it, or else the place along the nearest contour segment, put onto the
// surface.
class CornerLifter {
public:
    CornerLifter(const Frame& frame, std::function<bool(Math::GeometryObjectPoint&)> onSurface);
    // The contour is held by reference: it outlives the lifter.
    void AddSource(const std::vector<Math::GeometryObjectPoint>& points);
    void Give(const ClipperLib::IntPoint& at, const Math::GeometryObjectPoint& point);
    Math::GeometryObjectPoint Lift(const ClipperLib::IntPoint& q);
    std::vector<Math::GeometryObjectPoint> Lift(const ClipperLib::Path& path);

private:
    static std::pair<ClipperLib::cInt, ClipperLib::cInt> Key(const ClipperLib::IntPoint& q) { return { q.X, q.Y }; }
    const Frame& m_frame;
    std::function<bool(Math::GeometryObjectPoint&)> m_onSurface;
    std::vector<const std::vector<Math::GeometryObjectPoint>*> m_sources;
    std::vector<ClipperLib::Path> m_paths;
    std::map<std::pair<ClipperLib::cInt, ClipperLib::cInt>, Math::GeometryObjectPoint> m_known;
};

} // namespace Zelk::Contours::OutlinePolygons
