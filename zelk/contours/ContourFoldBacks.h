#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Zelk::Contours {

// A closed contour turns back on itself at a point where the line runs on from it back the way it
// came, within 15 degrees: a line traced or settled down a crown's steep side, where its points
// stand nearly over one another along the view, can run down the side, up and down again. Cut into
// the surface, the runs down and up lie on each other and close off slivers of the crown, which then
// has holes.
//
// Removes every such turn, and again any a removal leaves: where the line turns back up the crown
// (seen along towardTheFeet, the point it turns at lies higher than one of the two beside it) that
// point goes; where it turns back at its deepest point, down at the foot, the shorter of the two
// runs that lie over each other goes (the point it ends at), so that the line keeps to the foot.
// Points kept (one flag a point, as where the user put a point by hand) stay; at least three
// points stay. Gives the positions removed. A zero direction takes every turning point for one up
// the crown.
std::vector<Math::Point> RemoveFoldBacks(std::vector<Math::GeometryObjectPoint>& points,
    const Math::VectorD& towardTheFeet, const std::vector<bool>& kept = {});

// The same for the contours of a jaw at once, settled against each other: a point removed from one
// goes from every other that holds it, so that two that met along one line still do. byHand tells
// the points kept (by the contour's index and the point's place); a contour left with fewer than
// three points stays as it was.
void RemoveFoldBacksTogether(std::vector<std::vector<Math::GeometryObjectPoint>>& contours,
    const Math::VectorD& towardTheFeet,
    const std::function<bool(std::size_t, const Math::Point&)>& byHand = {});

} // namespace Zelk::Contours
