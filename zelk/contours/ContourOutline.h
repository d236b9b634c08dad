#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <functional>
#include <vector>

namespace Zelk::Contours {

// A contour as the eye sees it along a view axis: closed polygons in the plane across the axis.
// These clean the contour before it is cut into the mesh.

// The polygon's area seen along the axis, signed by the way it runs round (only its size and its
// sign against another's count).
double GetOutlineArea(const std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis);

// Removes every small loop that a crossing of the contour with itself cuts off (at most a fifth of
// the rest's area): the points between the two crossing segments go. False when a crossing parts
// two loops both larger than that; crossing is then the index of the point nearest to the middle
// of the smaller of them. The points are unchanged on false.
bool RemoveSelfCrossings(std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis, int& crossing);

// Where two contours seen along the axis run onto each other, each gives up the part inside the
// other for the straight line between the two places where they cross, so that they meet along
// that line; its points are spaced at most 0.5 apart and put onto the surface by onSurface (which
// gets a point on the line between the two crossings and returns false when there is no surface
// under it). Settled when they crossed and changed; Apart when they do not meet, or meet so
// slightly or oddly that the line cannot be had (they are left to the cut then, which gives what
// they share to the crown cut first); TooDeep when one holds the other's middle or the part they
// share is more than a quarter of the smaller one (neither is then changed).
enum class OverlapResult { Apart, Settled, TooDeep };
OverlapResult SettleOverlap(std::vector<Math::GeometryObjectPoint>& a, std::vector<Math::GeometryObjectPoint>& b,
    const Math::VectorD& axis, const std::function<bool(Math::GeometryObjectPoint&)>& onSurface);

} // namespace Zelk::Contours
