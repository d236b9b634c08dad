#pragma once

#include "zelk/math/Point.h"

namespace Zebris {

// One sample of a jaw-motion recording: points 0 to 4 are measured, 5 to 7 computed later.
struct JawMotionSample {
    int index = 0;
    Zelk::Math::Point points[8];
    float values[3] = { 0.0f, 0.0f, 0.0f };
};

} // namespace Zebris
