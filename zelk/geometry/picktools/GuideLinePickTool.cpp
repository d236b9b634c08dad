#include "zelk/geometry/picktools/GuideLinePickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGuideLines.h"

namespace Zelk::Geometry {

bool GuideLinePickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsMeasurementsPageShown() || scene.IsMacroPageShown();
}

bool GuideLinePickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    GeometryGuideLines::AddGuideLinePoint(scene, point);
    return true;
}

} // namespace Zelk::Geometry
