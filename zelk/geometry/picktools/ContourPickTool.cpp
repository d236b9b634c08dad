#include "zelk/geometry/picktools/ContourPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"

namespace Zelk::Geometry {

bool ContourPickTool::IsAvailable(const Geometry& scene) const { return scene.IsContourTabVisible(); }

bool ContourPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return m_takesPoints && GeometryMeasurements::AddToothContourPoint(scene, point);
}

} // namespace Zelk::Geometry
