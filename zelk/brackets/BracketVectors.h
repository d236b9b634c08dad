#pragma once

#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::Brackets {

// A unit copy of v; a zero vector stays zero.
inline Math::Vector UnitVector(Math::Vector v)
{
    v.Normalize();
    return v;
}

// The normal of the plane through points 3, 1 and 0 of a bracket's four frame points, in that
// order, so its sign follows the points as given.
inline Math::Vector GetFrameNormal(const Math::Point p[4])
{
    Math::Plane plane;
    plane.SetByPoints(p[3], p[1], p[0]);
    return plane.normal;
}

} // namespace Zelk::Brackets
