#include "zelk/geometry/picktools/CondylePickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/picktools/PickToolSupport.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <memory>

#include <QtGlobal>

namespace Zelk::Geometry {

bool CondylePickTool::IsAvailable(const Geometry&) const { return true; }

bool CondylePickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    if (!PickToolSupport::ObjectExists(scene, point.objectType))
        return false;
    return Take(scene, GeometryMeasurements::GetWorldPosition(scene, point));
}

bool CondylePickTool::AddVolumePoint(Geometry& scene, const Math::Point& position) const
{
    return Take(scene, position);
}

bool CondylePickTool::TakesVolumePoints() const { return true; }

bool CondylePickTool::Take(Geometry& scene, const Math::Point& world) const
{
    const GeometryParameters& p = scene.GetParameters();
    auto set = std::make_unique<History::HistorySet>();
    // The colouring belongs to the old pose: undo shows it again, computed anew.
    if (p.occlusionShown && (p.occlusionDisplayKind == 1 || p.occlusionDisplayKind == 2)) {
        const int kind = p.occlusionDisplayKind == 1 ? HistoryCommandGeometry::Occlusion : 2;
        set->AddCommand(new HistoryCommandGeometry(set.get(), kind, &scene));
    }
    scene.AddParametersToHistory(set.get());
    scene.SetOcclusionShown(false);
    scene.SetOcclusionDisplayKind(0);
    History::HistoryManager::Instance().AddHistorySet(set.release());
    if (m_right) {
        scene.SetRightCondylePoint(world);
        scene.SetPickTool(PickTool::LeftCondylePoint);
    } else {
        scene.SetLeftCondylePoint(world);
        scene.SetPickTool(PickTool::RightCondylePoint);
    }
    scene.NotifyModified();
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
    return true;
}

std::vector<const char*> CondylePickTool::GetHints(const Geometry&, const PickHintView& view) const
{
    if (!view.showsOwnHints)
        return {};
    if (m_right)
        return { QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick right condyle point") };
    return { QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick left condyle point") };
}

} // namespace Zelk::Geometry
