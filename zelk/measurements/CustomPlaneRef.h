#pragma once

#include "zelk/math/Plane.h"

#include <memory>

namespace Zelk::Measurements {

class CustomPlane;

// A measurement's plane: the model's custom plane while it exists, and the measurement's own copy,
// which it keeps when the custom plane is deleted.
struct CustomPlaneRef {
    std::shared_ptr<CustomPlane> plane;
    // The last known world plane; reading the value refreshes it while the scene holds the plane.
    mutable Math::Plane copy;
};

// A plane set from three collinear points, or never set, has no normal and measures nothing.
inline bool HasNormal(const Math::Plane& plane)
{
    return plane.a * plane.a + plane.b * plane.b + plane.c * plane.c > 1e-12;
}

} // namespace Zelk::Measurements
