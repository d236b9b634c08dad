#include "zelk/geometry/GeometryBrushPicks.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/RegionNoteBrush.h"
#include "zelk/geometry/SceneDisplayState.h"
#include "zelk/geometry/Selection.h"
#include "zelk/math/GeometryObjectPoint.h"

namespace Zelk::Geometry::GeometryBrushPicks {

namespace {

RegionNoteBrush& GetRegionBrush(Geometry& scene)
{
    std::shared_ptr<RegionNoteBrush>& brush = scene.GetDisplayState().regionBrush;
    if (!brush) {
        // A stroke still open when the scene goes leaves no undo step pointing at its objects.
        brush = std::shared_ptr<RegionNoteBrush>(new RegionNoteBrush(scene), [](RegionNoteBrush* b) {
            b->AbandonStroke();
            delete b;
        });
    }
    return *brush;
}

} // namespace

bool AddRegionNotePoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    return GetRegionBrush(scene).AddRegionNotePoint(point);
}

bool PaintFaceSelection(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    if (!scene.GetFaceSelection()->PaintAt(point, true))
        return false;
    scene.GetDisplayState().faceStrokeOpen = true;
    return true;
}

bool ContinueStroke(Geometry& scene, float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType)
{
    const PickTool tool = scene.GetPickTool();
    SceneDisplayState& state = scene.GetDisplayState();
    const bool regionStroke
        = tool == PickTool::ConsultationNoteRegion && state.regionBrush && state.regionBrush->IsStrokeOpen();
    const bool faceStroke = tool == PickTool::BrushSelection && state.faceStrokeOpen;
    if (!regionStroke && !faceStroke)
        return false;
    Math::GeometryObjectPoint hit;
    if (scene.PickGeometryObjectPoint(x, y, view, hit, firstType, lastType)) {
        if (regionStroke)
            state.regionBrush->AddRegionNotePoint(hit);
        else
            scene.GetFaceSelection()->PaintAt(hit, true);
    }
    // Off the models the stroke pauses; the view still does not turn.
    return true;
}

void FinishStrokes(Geometry& scene)
{
    SceneDisplayState& state = scene.GetDisplayState();
    if (state.regionBrush && state.regionBrush->IsStrokeOpen()) {
        state.regionBrush->FinishStroke();
        scene.NotifyComponentsChanged();
    }
    if (state.faceStrokeOpen) {
        state.faceStrokeOpen = false;
        scene.FinishFaceSelection();
    }
}

} // namespace Zelk::Geometry::GeometryBrushPicks
