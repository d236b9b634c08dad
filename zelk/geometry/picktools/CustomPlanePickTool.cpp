/*
 * Turns one picked point into a custom plane of the tool's kind, or gives it to an existing plane
 * that accepts it. The first case opens a parameter change and appends the plane under it.
 */
#include "zelk/geometry/picktools/CustomPlanePickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolSupport.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/CustomPlane.h"

#include <memory>

#include <QtGlobal>

namespace Zelk::Geometry {

bool CustomPlanePickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    // The existing planes are offered the point in list order, and the first to accept it ends the
    // pick without a new plane. Null entries are skipped.
    if (m_kind == Horizontal) {
        for (const auto& plane : scene.GetCustomPlanes())
            if (plane && GeometryCustomPlanes::AddPoint(scene, plane, point, nullptr))
                return true;
    }
    // Indexed by m_kind, so the order must follow the values of Kind: Frontal is 1 and gives
    // "Frontal plane".
    static const char* const kNames[] = { "Sagittal plane", "Frontal plane", "Horizontal plane" };
    auto plane = PickToolSupport::MakePlane(PickToolSupport::Translated(kNames[m_kind]), point, m_kind);
    ParameterChange change(scene, nullptr, kNotifyModified | kNotifyComponents | kNotifyRepaint);
    PickToolSupport::AppendPlane(scene, plane, *change.Set(), true);
    return true;
}

void CustomPlanePickTool::Toggled(Geometry& scene, History::HistorySet&) const
{
    scene.NotifyModified();
}

void CustomPlanePickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    if (!scene.IsToolOn(SceneTool::MeasurementEditing))
        return;
    canvas.WriteHint(QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick plane point"));
}

} // namespace Zelk::Geometry
