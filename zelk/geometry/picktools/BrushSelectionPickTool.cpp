#include "zelk/geometry/picktools/BrushSelectionPickTool.h"

#include "zelk/geometry/GeometryBrushPicks.h"

namespace Zelk::Geometry {

bool BrushSelectionPickTool::IsAvailable(const Geometry&) const { return true; }

bool BrushSelectionPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryBrushPicks::PaintFaceSelection(scene, point);
}

} // namespace Zelk::Geometry
