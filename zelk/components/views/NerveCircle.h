#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Components {

// A nerve-canal point drawn by a 2D volume view at its last rebuild: the point's index in the
// canal, its centre and radius in widget pixels. Mouse handlers hit-test these records.
struct NerveCircle {
    int index = 0;
    Math::Point centre;
    float radius = 0.0f;
};

} // namespace Zelk::Components
