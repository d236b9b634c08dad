#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Mesh {

class Mesh;
struct OptionalLoop;

// Closes the notch run with fifteen rings shrinking towards a point above the run's middle (by 1/d
// of the remaining way in x and y for d = 16 .. 2, a third in z, towards the base) and a fan on the
// last ring. Does nothing when the notch is not present or has fewer than two vertices.
void FillBorderNotch(Mesh& mesh, bool upper, const OptionalLoop& notch);

// Closes the notch, grows a wall 15 beyond the border along z from the border run between the
// vertices nearest to p2 and p1, a second wall from the rest of the border along the direction
// from p3 to the middle of p1 and p2, caps it flat at the top and clips the base flat 0.2 short
// of the first wall's end. Stops when the mesh has no border or a wall's run is empty.
void BuildBaseBetweenPoints(Mesh& mesh, bool upper, const Math::Point& p1, const Math::Point& p2, const Math::Point& p3);

// The level walls of BaseExtrudeAuto alone: five rings up to y = level from the border run between
// the two side tops, the far end's vertex left out (and left where it was).
void ExtrudeBorderToLevel(Mesh& mesh, float level);

// The second half of BaseExtrude alone: three rings from the part of the border below its top level
// towards an inclined surface beyond the model along z. Nothing when the border lies wholly on (or
// wholly off) its top level.
void ExtrudeBorderToSlope(Mesh& mesh, bool upper);

} // namespace Zelk::Mesh
