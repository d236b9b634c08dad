#pragma once

namespace Zelk::Math {
class Matrix;
struct GeometryObjectPoint;
} // namespace Zelk::Math

namespace Zelk::Geometry {
class Geometry;
struct PickToolEvent;
} // namespace Zelk::Geometry

// The two brushes a pick drives: the region-note brush (pick tool 21) and the face-selection brush
// (pick tool 31), worked by their tools. A stroke starts with a pick, goes on while the mouse moves
// with the button held and ends when it is released; each stroke is one undo step. GUI thread.
namespace Zelk::Geometry::GeometryBrushPicks {

// One dab of the region-note brush on the object under the point; false when the current region's
// note is hidden or no object lies under the point.
bool AddRegionNotePoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// One dab of the face-selection brush; false while face painting is off or no object lies under it.
bool PaintFaceSelection(Geometry& scene, const Math::GeometryObjectPoint& point);
// A mouse move with the button held: while the brush's stroke is open, the surface under the
// pointer over the view's type range takes a dab. True when the stroke was open; off the models it
// pauses.
bool ContinueRegionNoteStroke(Geometry& scene, const PickToolEvent& event);
bool ContinueFaceStroke(Geometry& scene, const PickToolEvent& event);
// The button was released: the brush's open stroke becomes its undo step.
void FinishRegionNoteStroke(Geometry& scene);
void FinishFaceStroke(Geometry& scene);

} // namespace Zelk::Geometry::GeometryBrushPicks
