#include "zelk/geometry/picktools/IntraoralPointsPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

bool IntraoralPointsPickTool::IsAvailable(const Geometry& scene) const
{
    // The points go to the selected object; without one a pick has nowhere to go.
    return scene.GetSelectedGeometryObject() != nullptr;
}

bool IntraoralPointsPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    // With the selection gone since, the pick is still taken.
    if (const GeometryObject* selected = scene.GetSelectedGeometryObject())
        if (GeometryObject* object = scene.GetGeometryObjectOfType(selected->GetType()))
            object->AddHoleRimPoint(point);
    return true;
}

} // namespace Zelk::Geometry
