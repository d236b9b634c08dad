#pragma once

#include "zelk/geometry/Geometry.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <gtest/gtest.h>

// Presses at screen point at (identity view, 800 x 600) and checks whether a handle was grabbed
// and which; index and axis count only after a hit.
inline void ExpectHandlePress(
    Zelk::Geometry::Geometry& scene, const Zelk::Math::Point& at, bool hit, int kind, int index, int axis)
{
    EXPECT_EQ(scene.CheckMoveAdditionalPoint(at.x, at.y, Zelk::Math::Matrix(), 800, 600, false), hit);
    EXPECT_EQ(scene.GetHandleState().kind, kind);
    if (hit) {
        EXPECT_EQ(scene.GetHandleState().index, index);
        EXPECT_EQ(scene.GetHandleState().axis, axis);
    }
}
