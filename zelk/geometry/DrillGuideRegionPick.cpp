#include "zelk/geometry/DrillGuideRegionPick.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ParameterChange.h"

namespace Zelk::Geometry {

namespace {
constexpr std::size_t kLeastRegionPoints = 6;

} // namespace

void StartDrillGuideRegionPick(Geometry& scene)
{
    // The tool starts the region's outline afresh, also when it is the current tool.
    ParameterChange change(scene, nullptr, kEdit);
    scene.SwitchPickTool(PickTool::DrillGuideRegionPoints);
}

bool IsDrillGuideRegionValid(const Geometry& scene)
{
    const DrillGuideRegion& region = scene.GetParameters().additionalPoints;
    return region.points.size() >= kLeastRegionPoints && region.CanClose();
}

} // namespace Zelk::Geometry
