#pragma once

#include "zelk/math/Vector.h"

namespace Zelk::Mesh {

// A plane given both as a point and normal and as the coefficients of k1 x + k2 y + k3 z + k4 = 0,
// with (k1, k2, k3) the normal and k4 = -(normal . point). Ten floats, copied by value.
struct CutPlane {
    Math::Point point;
    Math::Vector normal;
    float k1 = 0.0f;
    float k2 = 0.0f;
    float k3 = 0.0f;
    float k4 = 0.0f;

    // The plane through p with normal n (not normalised).
    static CutPlane FromPointAndNormal(const Math::Point& p, const Math::Vector& n);

    // k1 x + k2 y + k3 z + k4 at p, in double precision.
    double Evaluate(const Math::Point& p) const;

    // Where the line through a and b meets the plane, as b + t (a - b). A line parallel to the
    // plane (|n . (a - b)| at most 2^-52) gives t = +-100000, signed like the plane value of b
    // negated, so the far point still lies on the plane's side of the line's direction.
    Math::Point IntersectLine(const Math::Point& a, const Math::Point& b) const;
};

} // namespace Zelk::Mesh
