#include "zelk/measurements/MeasurementScene.h"

#include "zelk/math/GeometryObjectPoint.h"

namespace Zelk::Measurements {

bool MeasurementScene::GetGeometryObjectPointWorldPosition(const Math::GeometryObjectPoint& point, Math::Point& out) const
{
    out = point.position;
    return true;
}

bool MeasurementScene::IsGeometryObjectPointVisible(const Math::GeometryObjectPoint&) const
{
    return true;
}

// This plain scene has no box to reach: the line keeps its ends. The planning scene overrides it.
void MeasurementScene::ExtendLineToBoundingBox(Math::Point&, Math::Point&) const {}

} // namespace Zelk::Measurements
