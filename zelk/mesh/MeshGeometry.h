#pragma once

#include "zelk/math/GenericPoint.h"
#include "zelk/math/Vector.h"

namespace Zelk::Mesh {

// The vector divided by its length; a vector of length 1e-6 or less is returned unchanged, so a
// degenerate triangle keeps a zero or near-zero normal instead of NaNs.
Math::Vector NormalizeVector(const Math::Vector& v);

// Unit normal of the triangle P, Q, R by the right-hand rule: NormalizeVector((Q - P) x (R - P)).
Math::Vector TriangleNormal(const Math::Point& p, const Math::Point& q, const Math::Point& r);

// Half the length of (Q - P) x (R - P).
float TriangleArea(const Math::Point& p, const Math::Point& q, const Math::Point& r);

// Area from the three side lengths (Heron's formula).
float HeronArea(const Math::Point& p, const Math::Point& q, const Math::Point& r);

// The 2D vector divided by its length when the length is greater than 1e-6, else unchanged.
Math::GenericPoint<2, float> Normalize2D(const Math::GenericPoint<2, float>& v);

inline Math::Point ToPoint(const Math::Vector& v) { return Math::Point(v.x, v.y, v.z); }

} // namespace Zelk::Mesh
