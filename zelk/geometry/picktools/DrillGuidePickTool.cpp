#include "zelk/geometry/picktools/DrillGuidePickTool.h"

#include "zelk/geometry/DrillGuideRegion.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <cstddef>
#include <utility>

#include <QtGlobal>

namespace Zelk::Geometry {

namespace {

constexpr std::size_t kRegionPoints = 3;

// On the tab, the region's three plane points are picked: the outline comes next.
bool IsPlaneComplete(const Geometry& scene)
{
    return scene.IsToolOn(SceneTool::DrillGuidePicking)
        && scene.GetParameters().additionalPoints.points.size() >= kRegionPoints;
}

} // namespace

void DrillGuidePickTool::Start(Geometry& scene) const
{
    DrillGuideRegion region = scene.GetParameters().additionalPoints;
    region.points.clear();
    scene.SetAdditionalPoints(std::move(region));
}

bool DrillGuidePickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsToolOn(SceneTool::DrillGuidePicking)
        && scene.GetParameters().additionalPoints.points.size() < kRegionPoints;
}


bool DrillGuidePickTool::PickBesideObjects(
    Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point& out) const
{
    if (!IsPlaneComplete(scene))
        return PickToolPoints::PickBesideObjects(scene, x, y, view, out);
    const DrillGuideRegion& region = scene.GetParameters().additionalPoints;
    // The plane of the region lowered by its additional height, hit under the mouse.
    const Math::Plane base = region.GetBasePlane();
    const Math::Vector lift = base.normal * region.additionalHeight;
    const Math::Point p0 = (region.points[0] - lift) * view;
    const Math::Point p1 = (region.points[1] - lift) * view;
    const Math::Point p2 = (region.points[2] - lift) * view;
    Math::Plane screen;
    screen.SetByPoints(p0, p1, p2);
    const Math::Point hit = screen.IntersectLine(Math::Point(x, y, 0.0f), Math::Point(x, y, 1.0f));
    Math::Matrix inverse = view;
    if (!inverse.Invert())
        return false;
    out = (hit * inverse) + lift;
    return true;
}

bool DrillGuidePickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    // The pick is taken even when the region is full.
    if (scene.GetParameters().additionalPoints.points.size() >= kRegionPoints)
        return true;
    const Math::Point world = scene.GetGeometryObjectOfType(point.objectType)
        ? GeometryMeasurements::GetWorldPosition(scene, point)
        : Math::Point();
    DrillGuideRegion region = scene.GetParameters().additionalPoints;
    region.points.push_back(world);
    scene.SetAdditionalPoints(std::move(region));
    return true;
}

void DrillGuidePickTool::Draw(const Geometry&, PickToolCanvas& canvas) const
{
    if (!canvas.GetHintView().showsOwnHints)
        return;
    canvas.WriteHint(QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick drill guide points"));
}

bool DrillGuidePickTool::AddPointBesideObjects(Geometry& scene, const Math::Point& position) const
{
    // A mode of the scene that picks beside the objects lets the outline go on before the plane is
    // complete.
    if (!scene.IsToolOn(SceneTool::DrillGuidePicking)
        || !(IsPlaneComplete(scene) || scene.IsPickingBesideObjectsMode()))
        return false;
    return scene.AddDrillGuideOutlinePoint(position);
}

} // namespace Zelk::Geometry
