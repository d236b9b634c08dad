/*
 * Builds an overbite or overjet measurement from successive picks. The first pick creates the
 * measurement and makes the scene point to it; later picks find it through that pointer and add to
 * it. Toggling the tool clears the pointer, so the next pick starts a new measurement.
 */
#include "zelk/geometry/picktools/OverMeasurementPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolSupport.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"

#include <memory>

namespace Zelk::Geometry {

bool OverMeasurementPickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsToolOn(SceneTool::MeasurementHandles);
}

bool OverMeasurementPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    using Type = Measurements::Measurement::Type;
    const Type type = m_overbite ? Type::Overbite : Type::Overjet;
    if (Measurements::Measurement* building = scene.GetParameters().measurementUnderConstruction) {
        if (building->GetMeasurementType() != type)
            return false;
        // The scene's parameters hold a plain pointer, while AddPoint takes the shared one, so the
        // list is searched for the entry with the same address.
        for (const GeometryMeasurements::MeasurementPtr& m : scene.GetMeasurements())
            if (m.get() == building)
                return GeometryMeasurements::AddPoint(scene, m, point, nullptr);
        // The list no longer holds it (deleted or undone): start a new one.
    }
    GeometryMeasurements::MeasurementPtr created;
    if (m_overbite)
        created = std::make_shared<Measurements::OverbiteMeasurement>();
    else
        created = std::make_shared<Measurements::OverjetMeasurement>();
    created->SetName(PickToolSupport::Translated(m_overbite ? "Overbite" : "Overjet"));
    // One undo step and one notification for the new measurement, its first point and the tool's
    // hold on it.
    ParameterChange change(scene, nullptr, kNotifyAll);
    // The set belongs to change, which stays in scope until the function returns and so covers the
    // calls below.
    History::HistorySet* set = change.Set();
    GeometryMeasurements::AddMeasurement(scene, created, set);
    // The plain pointer does not own the measurement. Adding it to the scene first lets the next
    // pick find it in the list.
    scene.SetMeasurementUnderConstruction(created.get());
    GeometryMeasurements::AddPoint(scene, created, point, set);
    return true;
}

void OverMeasurementPickTool::Toggled(Geometry& scene, History::HistorySet& set) const
{
    // Without this, the next pick would go on with the old measurement, or be refused if that one
    // were of the other type.
    scene.SetMeasurementUnderConstruction(nullptr);
    scene.SetCameraXYZ(Math::Vector(0.0f, 0.0f, 0.0f), Math::Vector(90.0f, 180.0f, 0.0f), 0.6f, &set);
    scene.SetJawsVisibility(true, true, &set);
    scene.RestoreUncutObjects(&set);
}

void OverMeasurementPickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    // Also usable from the analysis tab, but hinted on the measurements page only.
    if (!scene.IsToolOn(SceneTool::MeasurementEditing))
        return;
    canvas.WriteHint(PickToolSupport::MeasurementPointHint());
}

} // namespace Zelk::Geometry
