#include "zelk/geometry/picktools/ReferencePointPickTool.h"

#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/picktools/PickToolSupport.h"
#include "zelk/measurements/ReferencePointMeasurement.h"

#include <memory>

namespace Zelk::Geometry {

bool ReferencePointPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    auto created = std::make_shared<Measurements::ReferencePointMeasurement>();
    created->SetName(PickToolSupport::Translated("Reference point"));
    PickToolSupport::Take(created->GetPoints()[0], point);
    GeometryMeasurements::AddMeasurement(scene, created, nullptr);
    return true;
}

} // namespace Zelk::Geometry
