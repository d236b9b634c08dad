#include "zelk/geometry/picktools/NoteRegionPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryBrushPicks.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool NoteRegionPickTool::IsAvailable(const Geometry& scene) const { return scene.IsNotesTabShown(); }

bool NoteRegionPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryBrushPicks::AddRegionNotePoint(scene, point);
}

std::vector<const char*> NoteRegionPickTool::GetHints(const Geometry& scene, const PickHintView&) const
{
    if (!scene.IsNotesTabShown())
        return {};
    return { QT_TRANSLATE_NOOP("QLabel", "Right mouse click to add note region") };
}

} // namespace Zelk::Geometry
