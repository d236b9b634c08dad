#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Geometry {

// The settings of a model's reference grid: the planes shown, its origin in model coordinates (mm)
// and its rotation about X, Y and Z (degrees).
struct Grid {
    bool planes[3] = { false, false, false }; // XY, YZ, ZX
    Math::Point position;
    float rotation[3] = { 0.0f, 0.0f, 0.0f };
};

} // namespace Zelk::Geometry
