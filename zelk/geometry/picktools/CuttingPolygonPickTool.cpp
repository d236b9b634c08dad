#include "zelk/geometry/picktools/CuttingPolygonPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/picktools/PickToolSupport.h"

#include <QtGlobal>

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

std::vector<const char*> CuttingPolygonPickTool::GetHints(const Geometry&, const PickHintView& view) const
{
    if (!view.picksViewPoints)
        return {};
    return { QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick point for surgery") };
}

} // namespace Zelk::Geometry
