/*
 * Brushes a note region through GeometryBrushPicks: a picked point goes in by AddPoint, Move
 * continues the stroke and Release finishes it.
 */
#include "zelk/geometry/picktools/NoteRegionPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryBrushPicks.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool NoteRegionPickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsToolOn(SceneTool::NoteRegions);
}

bool NoteRegionPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryBrushPicks::AddRegionNotePoint(scene, point);
}

void NoteRegionPickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    if (!scene.IsToolOn(SceneTool::NoteRegions))
        return;
    canvas.WriteHint(QT_TRANSLATE_NOOP("QLabel", "Right mouse click to add note region"));
}

// A drag that began on the model is the brush's, even when its press painted nothing.
bool NoteRegionPickTool::Move(Geometry& scene, const PickToolEvent& event) const
{
    // The stroke is continued first, since the short circuit would skip it if afterPick were
    // tested before it. With afterPick set, the move is reported as taken even when the stroke did
    // not continue.
    return GeometryBrushPicks::ContinueRegionNoteStroke(scene, event) || event.afterPick;
}

void NoteRegionPickTool::Release(Geometry& scene) const { GeometryBrushPicks::FinishRegionNoteStroke(scene); }

} // namespace Zelk::Geometry
