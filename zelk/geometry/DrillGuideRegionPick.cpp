#include "zelk/geometry/DrillGuideRegionPick.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ParameterChange.h"

namespace Zelk::Geometry {

namespace {
constexpr std::size_t kLeastRegionPoints = 6;

} // namespace

void StartDrillGuideRegionPick(Geometry& scene)
{
    ParameterChange change(scene, nullptr, kEdit);
    // Only the region starts afresh: the wafer plane and the cutting polygon are models of their own.
    DrillGuideRegion region = scene.GetParameters().additionalPoints;
    region.points.clear();
    scene.SetAdditionalPoints(std::move(region));
    scene.SwitchPickTool(PickTool::DrillGuideRegionPoints);
}

bool IsDrillGuideRegionValid(const Geometry& scene)
{
    const DrillGuideRegion& region = scene.GetParameters().additionalPoints;
    return region.points.size() >= kLeastRegionPoints && region.CanClose();
}

} // namespace Zelk::Geometry
