/*
 * Checks two plane indices, then passes a measurement holding those planes to the shared code that
 * adds measurements.
 */
#include "zelk/geometry/CreatePlaneToPlaneMeasurement.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"

#include <memory>

namespace Zelk::Geometry {

bool CreatePlaneToPlaneMeasurement(Geometry& scene, unsigned first, unsigned second)
{
    const auto& planes = scene.GetCustomPlanes();
    // The size tests run before the element tests, so no index is used out of range: with 2
    // planes, first = 2 stops here. Null entries are refused too.
    if (planes.size() < 2 || first >= planes.size() || second >= planes.size() || !planes[first] || !planes[second])
        return false;
    auto measurement = std::make_shared<Measurements::PlaneToPlaneMeasurement>();
    measurement->GetPlaneA().plane = planes[first];
    measurement->GetPlaneB().plane = planes[second];
    GeometryMeasurements::AddMeasurement(scene, measurement, nullptr);
    return true;
}

} // namespace Zelk::Geometry
