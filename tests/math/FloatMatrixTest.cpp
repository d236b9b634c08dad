#include "zelk/math/FloatMatrix.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelk::Math;

namespace {

void ExpectNearPoint(const Point& a, const Point& b, float tolerance = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST(FloatMatrixTest, RotationsAndTranslation)
{
    const float half = float(M_PI / 2);
    FloatMatrix m;
    m.SetRotationZ(half);
    ExpectNearPoint(FloatMatrix::TransformPoint(m, Point(1, 0, 0)), Point(0, 1, 0));
    m.SetRotationX(half);
    ExpectNearPoint(FloatMatrix::TransformPoint(m, Point(0, 1, 0)), Point(0, 0, 1));
    m.SetRotationY(half);
    ExpectNearPoint(FloatMatrix::TransformPoint(m, Point(0, 0, 1)), Point(1, 0, 0));
    m.SetTranslation(Point(1, 2, 3));
    ExpectNearPoint(FloatMatrix::TransformPoint(m, Point(1, 1, 1)), Point(2, 3, 4));

    FloatMatrix r, t, product;
    r.SetRotationZ(half);
    t.SetTranslation(Point(1, 0, 0));
    FloatMatrix::Multiply(product, r, t); // translate first, then turn
    ExpectNearPoint(FloatMatrix::TransformPoint(product, Point(0, 0, 0)), Point(0, 1, 0));
}

TEST(FloatMatrixTest, TransformPointDividesOnlyForProjectiveW)
{
    FloatMatrix m;
    m.m[15] = 1.00005f;
    ExpectNearPoint(FloatMatrix::TransformPoint(m, Point(2, 2, 2)), Point(2, 2, 2), 0);
    m.m[15] = 2.0f;
    ExpectNearPoint(FloatMatrix::TransformPoint(m, Point(2, 2, 2)), Point(1, 1, 1));
}

TEST(FloatMatrixTest, AlignmentPutsUOnYAxisAndVInXYPlane)
{
    const Point center(1, 2, 3), u(4, -1, 7), v(-2, 5, 0);
    for (bool flip : { false, true }) {
        SCOPED_TRACE(flip ? "flipped" : "plain");
        FloatMatrix m;
        FloatMatrix::SetAlignment(m, center, u, v, flip);
        ExpectNearPoint(FloatMatrix::TransformPoint(m, center), Point(0, 0, 0), 1e-4f);
        const Point tu = FloatMatrix::TransformPoint(m, u);
        EXPECT_NEAR(tu.x, 0.0f, 1e-4f);
        EXPECT_NEAR(tu.z, 0.0f, 1e-4f);
        EXPECT_NEAR(std::fabs(tu.y), Distance(u, center), 1e-4f);
        const Point tv = FloatMatrix::TransformPoint(m, v);
        EXPECT_NEAR(tv.z, 0.0f, 1e-4f);
        EXPECT_EQ(tv.x > 0, !flip);
    }
}

TEST(FloatMatrixTest, ProjectPointOnLine)
{
    ExpectNearPoint(ProjectPointOnLine(Point(1, 1, 0), Point(2, 0, 0), Point(5, 7, 3)), Point(5, 1, 0));
}
