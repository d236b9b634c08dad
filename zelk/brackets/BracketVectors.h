#pragma once

#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/Vector.h"

namespace Zelk::Brackets {

// How far the surface points T1 and T2 lie from the slot point T0 along the crown (mm).
constexpr float kSurfaceArm = 10.0f;

inline Math::Plane PlaneOf(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    Math::Plane q;
    q.SetByPoints(a, b, c);
    return q;
}

// The normal of the plane through points 3, 1 and 0 of a bracket's four frame points, in that
// order, so its sign follows the points as given.
inline Math::Vector GetFrameNormal(const Math::Point p[4])
{
    Math::Plane plane;
    plane.SetByPoints(p[3], p[1], p[0]);
    return plane.normal;
}

// A bracket's first reference point belongs on the front of the plane through its tooth's
// measurement points 0, 1 and 2 (incisors and canines) or 3; behind it, the two reference points
// were stored the other way round.
inline bool AreReferencePointsReversed(const Math::Point measurement[4], bool incisorOrCanine,
    const Math::Point& firstReference)
{
    Math::Plane plane;
    plane.SetByPoints(measurement[0], measurement[1], measurement[incisorOrCanine ? 2 : 3]);
    return plane.ClassifyPoint(firstReference, Math::kEpsilonD) < 0;
}

} // namespace Zelk::Brackets
