#include "zelk/geometry/DrillGuideRegionPick.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <memory>

namespace Zelk::Geometry {

namespace {
constexpr std::size_t kLeastRegionPoints = 6;

} // namespace

void StartDrillGuideRegionPick(Geometry& scene)
{
    auto set = std::make_unique<History::HistorySet>();
    scene.AddParametersToHistory(set.get());
    // Only the region starts afresh: the wafer plane and the cutting polygon are models of their own.
    DrillGuideRegion region = scene.GetParameters().additionalPoints;
    region.points.clear();
    scene.SetAdditionalPoints(std::move(region));
    scene.SetPickTool(PickTool::DrillGuideRegionPoints);
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyModified();
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

bool IsDrillGuideRegionValid(const Geometry& scene)
{
    const DrillGuideRegion& region = scene.GetParameters().additionalPoints;
    return region.points.size() >= kLeastRegionPoints && region.CanClose();
}

} // namespace Zelk::Geometry
