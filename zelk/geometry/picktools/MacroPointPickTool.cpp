#include "zelk/geometry/picktools/MacroPointPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMacroPrograms.h"

namespace Zelk::Geometry {

bool MacroPointPickTool::IsAvailable(const Geometry& scene) const { return scene.IsMacroPageShown(); }

bool MacroPointPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryMacroPrograms::AddPoint(scene, point);
}

} // namespace Zelk::Geometry
