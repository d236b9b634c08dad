/*
 * Hands a point picked on an object to GeometryMeasurements and returns its verdict; the tool is
 * available while measurement editing is on.
 */
#include "zelk/geometry/picktools/OcclusionPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"

namespace Zelk::Geometry {

bool OcclusionPickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsToolOn(SceneTool::MeasurementEditing);
}

bool OcclusionPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryMeasurements::AddOcclusionMeasurementPoint(scene, point);
}

} // namespace Zelk::Geometry
