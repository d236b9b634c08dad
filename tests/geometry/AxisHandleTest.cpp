/*
 * Checks which arrow of an axis handle a screen point picks. The first test runs a table of points
 * through PickAxis under three screen matrices. The second moves the placement matrix, which the
 * handle was given by address, and expects later picks to follow it.
 */
#include "zelk/geometry/AxisHandle.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <gtest/gtest.h>

using Zelk::Geometry::AxisHandle;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// Screen matrix taking world z onto screen y, so the Y and Z arrows overlap.
Matrix ZOntoY(bool flattenY)
{
    Matrix m;
    // Points are row vectors here, so m[9] is the share of z in screen y and m[5] the share of y.
    // With m[5] at 0 the Y arrow shrinks to a point.
    m[9] = 1.0;
    m[10] = 0.0;
    if (flattenY)
        m[5] = 0.0;
    return m;
}

} // namespace

TEST(AxisHandleTest, PickAxis)
{
    const struct {
        const char* name;
        Matrix screen;
        float x, y;
        int arrow;
    } rows[] = {
        { "near the X arrow", Matrix(), 10.0f, 0.02f, AxisHandle::ArrowX },
        { "too far beside the X arrow", Matrix(), 10.0f, 0.05f, AxisHandle::None },
        { "on the X line beyond the tip", Matrix(), 25.0f, 0.0f, AxisHandle::None },
        { "behind the origin", Matrix(), -5.0f, 0.0f, AxisHandle::None },
        { "near the Y arrow", Matrix(), 0.01f, 12.0f, AxisHandle::ArrowY },
        { "X wins at the shared origin", Matrix(), 0.01f, 0.01f, AxisHandle::ArrowX },
        { "Y wins over an overlapping Z", ZOntoY(false), 0.0f, 12.0f, AxisHandle::ArrowY },
        { "Z when Y is seen end-on", ZOntoY(true), 0.0f, 12.0f, AxisHandle::ArrowZ },
    };
    Matrix placement;
    const Point centre(0, 0, 0);
    const AxisHandle handle(&placement, &centre);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(handle.PickAxis(row.x, row.y, row.screen), row.arrow);
    }
}

TEST(AxisHandleTest, FollowsTheOwnersPlacement)
{
    Matrix placement;
    placement.Translate(100, 0, 0);
    const Point centre(0, 50, 0);
    AxisHandle handle(&placement, &centre);
    EXPECT_EQ(handle.PickAxis(110, 50.01f, Matrix()), AxisHandle::ArrowX);
    EXPECT_EQ(handle.PickAxis(10, 0.01f, Matrix()), AxisHandle::None);
    // The two moves add up to (0, -50, 0), which with the centre at (0, 50, 0) puts the handle's
    // origin at (0, 0, 0), so the point that missed before now lies 10 along X.
    placement.Translate(-100, -50, 0);
    EXPECT_EQ(handle.PickAxis(10, 0.01f, Matrix()), AxisHandle::ArrowX);
}
