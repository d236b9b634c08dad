#pragma once

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace ZelkTest {

// Component by component, each within the tolerance.
inline void ExpectNear(const glm::dvec3& actual, const glm::dvec3& expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace ZelkTest
