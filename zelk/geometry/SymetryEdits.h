#pragma once

namespace Zelk::Math {
class Matrix;
struct GeometryObjectPoint;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class Geometry;

// The undoable edits of a scene's symmetry tool (Measurements::Symetry): picking the axis and the
// pairs, moving their points and the analysis tab's switches. Each notifies the scene. GUI thread.
namespace SymetryEdits {

// The first three picks become the axis; after that, in free mode, a pair point of the active jaw,
// refused (false, nothing recorded) on the wrong side of the symmetry plane. In teeth mode a pick
// past the axis is ignored and still answers true. One undo step per accepted point.
bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// The standard axis (0, 0, 0), (0, 10, 0), (-10, 0, 0) on object type 0 in place of the picked one,
// in one undo step; the pairs stay and refer to the new axis.
void AxisFromGrid(Geometry& scene);
// Removes the axis and the pairs of both jaws in one undo step.
void NewAxis(Geometry& scene);
// The point under (x, y) as Symetry::FindPointAt counts it, -1 for none.
int PickPoint(Geometry& scene, float x, float y, const Math::Matrix& view);
// PickPoint for a press: the move that follows is one undo step, recorded now.
int GrabPoint(Geometry& scene, float x, float y, const Math::Matrix& view);
// Moves a point found by PickPoint to another place on the models; no undo of its own.
void MovePoint(Geometry& scene, int index, const Math::GeometryObjectPoint& point);
// The analysis tab's switches. Each is one undo step with the symmetry picking started again, and
// nothing when the value already holds. Changing the mode or the jaw goes back to pair 0.
void SetFreeMode(Geometry& scene, bool freeMode);
void SetMaxilla(Geometry& scene, bool maxilla);
void SetShowAll(Geometry& scene, bool showAll);
void SetCurrentPair(Geometry& scene, int pair);

} // namespace SymetryEdits

} // namespace Zelk::Geometry
