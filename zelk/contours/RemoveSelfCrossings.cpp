// A contour's loops where it crosses itself, seen along a view axis, taken out.
#include "zelk/contours/RemoveSelfCrossings.h"

#include "zelk/contours/OutlinePolygons.h"

#include <map>
#include <utility>

namespace Zelk::Contours {

namespace {

// A loop the other way round than the rest, up to this share of the rest's area, goes.
constexpr double kSmallLoopShare = 0.2;

} // namespace

bool RemoveSelfCrossings(std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis, int& crossing)
{
    using namespace OutlinePolygons;
    using ClipperLib::cInt;
    using ClipperLib::IntPoint;
    using ClipperLib::Path;
    using ClipperLib::Paths;
    using Math::GeometryObjectPoint;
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

} // namespace Zelk::Contours
