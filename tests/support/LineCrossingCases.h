#pragma once

#include "zelk/math/Point.h"

#include <cmath>

namespace ZelkTest {

// Two segments in the x-y plane and where the lines through them cross, if they do: the cases of
// the line crossing, which every caller of it is checked against.
struct LineCrossingCase {
    const char* name;
    Zelk::Math::Point a0, a1, b0, b1;
    bool crosses;
    float x, y;
    // How far the crossing lies from a0; 0 when the lines do not cross.
    float DistanceFromA0() const { return crosses ? float(std::hypot(x - a0.x, y - a0.y)) : 0.0f; }
};

inline const LineCrossingCase kLineCrossingCases[] = {
    { "crossing inside both segments", { 0, 0, 0 }, { 2, 2, 0 }, { 0, 2, 0 }, { 2, 0, 0 }, true, 1, 1 },
    { "crossing outside both segments", { 0, 0, 0 }, { 1, 1, 0 }, { 4, 0, 0 }, { 3, 1, 0 }, true, 2, 2 },
    { "vertical against horizontal, z ignored", { 0, 0, 3 }, { 0, 5, -2 }, { -10, 20, 1 }, { 10, 20, 0 }, true, 0, 20 },
    { "parallel", { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 1, 1, 0 }, false, 0, 0 },
    { "coincident", { 0, 0, 0 }, { 1, 1, 0 }, { 2, 2, 0 }, { 3, 3, 0 }, false, 0, 0 },
    { "segment without length", { 1, 1, 0 }, { 1, 1, 0 }, { 0, 2, 0 }, { 2, 0, 0 }, false, 0, 0 },
};

} // namespace ZelkTest
