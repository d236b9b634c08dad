#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Geometry {

class Geometry;

// Which pivot every item of a scene turns about: the first pivot (index 1), the centre of
// resistance (index 2) or an additional centre of rotation (index 3). Each switch shows the final
// set-up and is one undo step holding every object's placement state. GUI thread.

// useFirst selects pivot 1; otherwise pivot 2, the selected object's pivot 2 placed at its anchor.
void SetUseSecondPivotPoint(Geometry& scene, bool useFirst);
// useFirst selects pivot 1; otherwise objects take pivot 3 (the selected one's placed at its
// anchor) and groups pivot 2.
void SetUseAdditionalCenterOfRotation(Geometry& scene, bool useFirst);
// Where pivot 2 (which 2) or pivot 3 (which 3) of the object of that type sits in the object's own
// coordinates; a group's pivot-2 anchor is kept under its group id with which 2 and group true.
void SetPivotAnchor(Geometry& scene, int type, int which, const Math::Point& anchor, bool group = false);

} // namespace Zelk::Geometry
