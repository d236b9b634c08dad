#include "zelk/geometry/picktools/DrillGuidePickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"

#include <cstddef>

#include <QtGlobal>

namespace Zelk::Geometry {

namespace {

constexpr std::size_t kRegionPoints = 3;

} // namespace

bool DrillGuidePickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsDrillGuideTabShown() && scene.GetParameters().additionalPoints.points.size() < kRegionPoints;
}

bool DrillGuidePickTool::PicksOnRegionPlane(const Geometry& scene) const
{
    return scene.IsDrillGuideTabShown() && scene.GetParameters().additionalPoints.points.size() >= kRegionPoints;
}

bool DrillGuidePickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    // The pick is taken even when the region is full.
    if (scene.GetParameters().additionalPoints.points.size() >= kRegionPoints)
        return true;
    const Math::Point world = scene.GetGeometryObjectOfType(point.objectType)
        ? GeometryMeasurements::GetWorldPosition(scene, point)
        : Math::Point();
    scene.AddParametersToHistory(nullptr);
    DrillGuideRegion region = scene.GetParameters().additionalPoints;
    region.points.push_back(world);
    scene.SetAdditionalPoints(std::move(region));
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
    return true;
}

std::vector<const char*> DrillGuidePickTool::GetHints(const Geometry&, const PickHintView& view) const
{
    if (!view.showsOwnHints)
        return {};
    return { QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick drill guide points") };
}

} // namespace Zelk::Geometry
