#pragma once

#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <algorithm>

namespace Zelk::Math {

// The point of the screen triangle p0 p1 p2 under (x, y) when it lies nearer than depth. Screen
// points come from the view matrix, so the ray runs along z from 0 to 1.
inline bool PickScreenTriangle(
    const Point& p0, const Point& p1, const Point& p2, float x, float y, float depth, Point& hit)
{
    if (x < std::min({ p0.x, p1.x, p2.x }) || x > std::max({ p0.x, p1.x, p2.x })
        || y < std::min({ p0.y, p1.y, p2.y }) || y > std::max({ p0.y, p1.y, p2.y }))
        return false;
    Plane plane;
    plane.SetByPoints(p0, p1, p2);
    const Point at = plane.IntersectLine(Point(x, y, 0.0f), Point(x, y, 1.0f));
    if (!(at.z < depth))
        return false;
    // Edge planes along the (absolute) face normal: inside means the same side of all three,
    // whichever way the triangle winds.
    Vector n = plane.normal;
    n.Abs();
    Plane e0, e1, e2;
    e0.SetByPoints(p0, p1, p1 + n);
    e1.SetByPoints(p1, p2, p2 + n);
    e2.SetByPoints(p2, p0, p0 + n);
    const double d0 = e0.Evaluate(at), d1 = e1.Evaluate(at), d2 = e2.Evaluate(at);
    if (!((d0 < 0 && d1 < 0 && d2 < 0) || (d0 >= 0 && d1 >= 0 && d2 >= 0)))
        return false;
    hit = at;
    return true;
}

} // namespace Zelk::Math
