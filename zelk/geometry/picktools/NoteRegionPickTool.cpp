#include "zelk/geometry/picktools/NoteRegionPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryBrushPicks.h"

namespace Zelk::Geometry {

bool NoteRegionPickTool::IsAvailable(const Geometry& scene) const { return scene.IsNotesTabShown(); }

bool NoteRegionPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryBrushPicks::AddRegionNotePoint(scene, point);
}

} // namespace Zelk::Geometry
