#include "zelk/geometry/picktools/CuttingPolygonPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/picktools/PickToolSupport.h"

namespace Zelk::Geometry {

bool CuttingPolygonPickTool::IsAvailable(const Geometry& scene) const
{
    return !scene.GetParameters().cuttingPolygon.empty();
}

bool CuttingPolygonPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    if (!PickToolSupport::ObjectExists(scene, point.objectType))
        return false;
    return scene.AddViewPoint(
        GeometryMeasurements::GetWorldPosition(scene, point), scene.GetParameters().polygonDepthVector);
}

} // namespace Zelk::Geometry
