/*
 * Turns a pick on an object or on the volume into a world point and stores it as one of the two
 * condyle points. Both entry points end in Take, which writes the point and hands the scene over
 * to the opposite side's tool, so successive picks alternate.
 */
#include "zelk/geometry/picktools/CondylePickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolSupport.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool CondylePickTool::IsAvailable(const Geometry&) const { return true; }

bool CondylePickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    // A pick whose object is not in the scene is refused here, before a world position is computed
    // from it and before an undo step is opened.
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
    // One undo step. The colouring belongs to the old pose: undo shows it again, computed anew.
    ParameterChange change(scene);
    // Recording comes before dropping, so that the set holds the display as it was before this
    // pick.
    scene.RecordOcclusionDisplay(change.Set());
    scene.DropOcclusionDisplay(change.Set());
    if (m_right) {
        scene.SetRightCondylePoint(world);
        scene.SwitchPickTool(PickTool::LeftCondylePoint);
    } else {
        scene.SetLeftCondylePoint(world);
        scene.SwitchPickTool(PickTool::RightCondylePoint);
    }
    return true;
}

void CondylePickTool::Draw(const Geometry&, PickToolCanvas& canvas) const
{
    if (!canvas.GetHintView().showsOwnHints)
        return;
    canvas.WriteHint(m_right ? QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick right condyle point")
                             : QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick left condyle point"));
}

} // namespace Zelk::Geometry
