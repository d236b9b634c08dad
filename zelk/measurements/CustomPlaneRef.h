#pragma once

#include "zelk/math/Plane.h"

#include <memory>

namespace Zelk::Measurements {

class CustomPlane;

// A measurement's plane: the model's custom plane while it exists, and the measurement's own copy,
// which it keeps when the custom plane is deleted.
struct CustomPlaneRef {
    std::shared_ptr<CustomPlane> plane;
    Math::Plane copy;
};

} // namespace Zelk::Measurements
