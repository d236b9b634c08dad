#pragma once

namespace Zelk::Geometry {

class Geometry;

// Steps the views' keys and wheel make on a scene's selection and tools. GUI thread.

// Turns the selected object (or, without one, the selected group) about its ring handle (8, 16 or
// 32) by 0.05 degrees per wheel step, one undo step; for an object the sign follows its jaw and
// side, so the same wheel turns the same way on screen. The guards of the mouse drags apply.
void RotateSelectedByWheel(Geometry& scene, int handle, int steps);
// In the bracket work mode the next tooth of the key walk becomes the picked tooth, wrapping; a
// picked tooth outside the walk starts it over. One undo step; nothing in other modes.
void TabKeyPressed(Geometry& scene);

} // namespace Zelk::Geometry
