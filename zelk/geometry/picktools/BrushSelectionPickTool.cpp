#include "zelk/geometry/picktools/BrushSelectionPickTool.h"

#include "zelk/geometry/GeometryBrushPicks.h"

namespace Zelk::Geometry {

bool BrushSelectionPickTool::IsAvailable(const Geometry&) const { return true; }

bool BrushSelectionPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryBrushPicks::PaintFaceSelection(scene, point);
}

// A drag that began on the model is the brush's, even when its press painted nothing.
bool BrushSelectionPickTool::Move(Geometry& scene, const PickToolEvent& event) const
{
    return GeometryBrushPicks::ContinueFaceStroke(scene, event) || event.afterPick;
}

void BrushSelectionPickTool::Release(Geometry& scene) const { GeometryBrushPicks::FinishFaceStroke(scene); }

} // namespace Zelk::Geometry
