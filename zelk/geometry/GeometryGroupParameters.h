#pragma once

#include "zelk/geometry/MoveableParameters.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <string>

namespace Zelk::Geometry {

// The undoable state of a group; undo keeps and swaps whole copies.
struct GeometryGroupParameters : MoveableParameters {
    std::wstring name;
    std::int32_t id = 0;
    std::uint8_t spareByte = 0;
    bool beforeTreatment = true;
    bool afterTreatment = false;
    Color baseColor { 1.0f, 1.0f, 1.0f, 1.0f };
    Math::Point sparePoints[2];
    std::int64_t spareValue = 0;
    Math::Vector spareVector;

    GeometryGroupParameters() { lowerJaw = false; }
};

} // namespace Zelk::Geometry
