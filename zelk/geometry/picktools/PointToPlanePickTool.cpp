#include "zelk/geometry/picktools/PointToPlanePickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/picktools/PickToolSupport.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"

#include <cstddef>
#include <memory>

namespace Zelk::Geometry {

bool PointToPlanePickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    using Measurements::Measurement;
    if (PickToolSupport::OfferToUnfinished(scene, Measurement::Type::PointToPlane, point, true))
        return true;
    auto& planes = scene.GetCustomPlanes();
    if (planes.empty())
        return false;
    // An index past the list (a plane deleted since) falls back to the last plane.
    int index = scene.GetParameters().selectedPlane;
    if (index < 0 || static_cast<std::size_t>(index) >= planes.size())
        index = static_cast<int>(planes.size()) - 1;
    auto created = std::make_shared<Measurements::PointToPlaneMeasurement>();
    created->SetName(PickToolSupport::Translated("Point to plane"));
    created->GetPlane().plane = planes[static_cast<std::size_t>(index)];
    PickToolSupport::Take(created->GetPoints()[0], point);
    GeometryMeasurements::AddMeasurement(scene, created, nullptr);
    scene.NotifyGeometryChanged();
    return true;
}

} // namespace Zelk::Geometry
