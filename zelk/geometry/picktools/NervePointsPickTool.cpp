#include "zelk/geometry/picktools/NervePointsPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

bool NervePointsPickTool::AddSlicePoint(Geometry& scene, const Math::Point& position) const
{
    if (scene.IsImplantsMovementLocked())
        return false;
    // Only the nerve the tool was started on takes points.
    const GeometryObject* selected = scene.GetSelectedGeometryObject();
    if (!selected || !selected->IsNerve() || selected->GetType() != scene.GetParameters().toolObjectType)
        return false;
    GeometryObject* nerve = scene.GetGeometryObjectOfType(selected->GetType());
    if (!nerve)
        return false;
    nerve->AddNervePoint(position);
    return true;
}

} // namespace Zelk::Geometry
