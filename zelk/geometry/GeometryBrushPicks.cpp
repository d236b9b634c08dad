/*
 * Passes dabs and button releases on to the two brushes and tracks whether a stroke is open. The
 * region brush is created on its first dab, is kept in the scene's display state and knows its own
 * stroke. The face selection is reached through the scene, and its open stroke is a flag in the
 * display state. The calls that continue or finish a stroke do nothing unless one is open.
 */
#include "zelk/geometry/GeometryBrushPicks.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/RegionNoteBrush.h"
#include "zelk/geometry/SceneDisplayState.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/geometry/Selection.h"
#include "zelk/math/GeometryObjectPoint.h"

namespace Zelk::Geometry::GeometryBrushPicks {

namespace {

RegionNoteBrush& GetRegionBrush(Geometry& scene)
{
    // Held by reference, so the brush created below is stored in the display state for later
    // calls.
    std::shared_ptr<RegionNoteBrush>& brush = scene.GetDisplayState().regionBrush;
    if (!brush) {
        // A stroke still open when the scene goes leaves no undo step pointing at its objects.
        brush = std::shared_ptr<RegionNoteBrush>(new RegionNoteBrush(scene), [](RegionNoteBrush* b) {
            // The custom deleter replaces the default one, so it must also delete the brush, and
            // only after the stroke is abandoned.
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
    // A dab that misses opens no stroke, so later mouse moves paint nothing.
    if (!scene.GetFaceSelection()->PaintAt(point, true))
        return false;
    scene.GetDisplayState().faceStrokeOpen = true;
    return true;
}

namespace {

// The surface under the event's pointer, over the view's type range.
bool PickUnder(Geometry& scene, const PickToolEvent& event, Math::GeometryObjectPoint& hit)
{
    // Without a view there is nothing to cast the pointer through, which counts as a miss.
    return event.view
        && scene.PickGeometryObjectPoint(event.x, event.y, *event.view, hit, event.firstType, event.lastType);
}

} // namespace

bool ContinueRegionNoteStroke(Geometry& scene, const PickToolEvent& event)
{
    // Read directly and not through GetRegionBrush, so a mere mouse move does not create a brush.
    const std::shared_ptr<RegionNoteBrush>& brush = scene.GetDisplayState().regionBrush;
    if (!brush || !brush->IsStrokeOpen())
        return false;
    Math::GeometryObjectPoint hit;
    if (PickUnder(scene, event, hit))
        brush->AddRegionNotePoint(hit);
    return true;
}

bool ContinueFaceStroke(Geometry& scene, const PickToolEvent& event)
{
    if (!scene.GetDisplayState().faceStrokeOpen)
        return false;
    Math::GeometryObjectPoint hit;
    if (PickUnder(scene, event, hit))
        scene.GetFaceSelection()->PaintAt(hit, true);
    return true;
}

void FinishRegionNoteStroke(Geometry& scene)
{
    const std::shared_ptr<RegionNoteBrush>& brush = scene.GetDisplayState().regionBrush;
    if (brush && brush->IsStrokeOpen()) {
        brush->FinishStroke();
        scene.NotifyComponentsChanged();
    }
}

void FinishFaceStroke(Geometry& scene)
{
    SceneDisplayState& state = scene.GetDisplayState();
    if (state.faceStrokeOpen) {
        // Lowered before the selection is finished, so a further call finds no stroke to finish
        // twice.
        state.faceStrokeOpen = false;
        scene.FinishFaceSelection();
    }
}

} // namespace Zelk::Geometry::GeometryBrushPicks
