/*
 * Checks the two axes that span the squares at the ends of a line: both have the requested length
 * and stand at right angles to the line and to each other. The first axis starts from the world
 * axis least aligned with the line. A line without length is refused.
 */
#include "zelk/measurements/DrawEndSquares.h"

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Math::Point;
using Zelk::Math::Vector;
using Zelk::Measurements::GetEndSquareAxes;

namespace {

float Length(const Vector& v)
{
    return std::sqrt(static_cast<float>(v.SquaredLength()));
}

} // namespace

TEST(DrawEndSquaresTest, AxesLieAcrossTheLineAndFollowTheLeastAlignedWorldAxis)
{
    struct Row {
        const char* name;
        Point from, to;
        // The world axis u must be parallel to.
        Vector axis;
    };
    // In the last row the direction is (4, 3, 0.5), whose smallest part is along Z, so Z is
    // chosen.
    const Row rows[] = {
        { "along Y: X and Z tie, X stays", Point(0, 5, 0), Point(0, -5, 0), Vector(1, 0, 0) },
        { "along X", Point(3, 0, 0), Point(-1, 0, 0), Vector(0, 1, 0) },
        { "along Z", Point(1, 1, 4), Point(1, 1, 1), Vector(1, 0, 0) },
        { "mostly X and Y", Point(4, 3, 0.5f), Point(0, 0, 0), Vector(0, 0, 1) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Vector u;
        Vector v;
        ASSERT_TRUE(GetEndSquareAxes(row.from, row.to, 2.5f, u, v));
        Vector n(row.from - row.to);
        n.Normalize();
        EXPECT_NEAR(Length(u), 2.5f, 1e-4f);
        EXPECT_NEAR(Length(v), 2.5f, 1e-4f);
        EXPECT_NEAR(u.Dot(n), 0.0f, 1e-4f);
        EXPECT_NEAR(v.Dot(n), 0.0f, 1e-4f);
        EXPECT_NEAR(u.Dot(v), 0.0f, 1e-4f);
        // u is the chosen axis with its part along the line taken out, so it keeps most of it.
        Vector expected = row.axis - n * row.axis.Dot(n);
        expected.Normalize();
        // The product reaches the full length 2.5 only when u is parallel to the expected
        // direction; fabs leaves its sign open.
        EXPECT_NEAR(std::fabs(u.Dot(expected)), 2.5f, 1e-3f);
    }
}

TEST(DrawEndSquaresTest, NoSquaresForAPointLine)
{
    // Values no result would give, so the check below shows that a refusal leaves u alone.
    Vector u(7, 7, 7);
    Vector v(7, 7, 7);
    EXPECT_FALSE(GetEndSquareAxes(Point(1, 2, 3), Point(1, 2, 3), 2.0f, u, v));
    EXPECT_EQ(u.x, 7.0f);
}
