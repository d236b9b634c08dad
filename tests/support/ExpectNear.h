/*
 * Compares points, vectors and matrices component by component with EXPECT_NEAR, which passes a
 * difference equal to the tolerance and does not end the test, so one call reports each component
 * that is off. The tolerance is absolute, not scaled to the size of the values.
 */
#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"
#include "zelk/math/VectorD.h"

#include <gtest/gtest.h>

namespace ZelkTest {

// Component by component, each within the tolerance.
inline void ExpectNear(const Zelk::Math::Point& actual, const Zelk::Math::Point& expected, double tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Zelk::Math::Vector& actual, const Zelk::Math::Vector& expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Zelk::Math::VectorD& actual, const Zelk::Math::VectorD& expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Zelk::Math::Matrix& actual, const Zelk::Math::Matrix& expected, double tolerance = 1e-5)
{
    // The index is added because the failure text would otherwise read actual[i] for all sixteen
    // elements alike.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

} // namespace ZelkTest
