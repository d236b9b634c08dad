// A contour's spikes out and slits in narrower than a width, seen along a view axis, taken out.
#include "zelk/contours/RemoveNarrowSpikes.h"

#include "zelk/contours/OutlinePolygons.h"

namespace Zelk::Contours {

namespace {

// A contour point within this share of half a spike's width of the opened outline stays: a right
// angle's corner lies 0.41 of it off the rounded one.
constexpr double kSpikeKeep = 0.6;

} // namespace

void RemoveNarrowSpikes(std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis, double width, const std::vector<bool>& kept)
{
    using namespace OutlinePolygons;
    using ClipperLib::Path;
    using ClipperLib::Paths;
    using Math::GeometryObjectPoint;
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

} // namespace Zelk::Contours
