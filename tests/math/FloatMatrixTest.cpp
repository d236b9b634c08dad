/*
 * Pins down the conventions of the float matrix by sending points through it: the sense of each
 * rotation, the order of a product, the divide by w, and the layout of a basis. One matrix is
 * often reused within a test, so each setter must overwrite what the previous one left. Rotation
 * angles are in radians.
 */
#include "support/ExpectNear.h"

#include "zelk/math/FloatMatrix.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelk::Math;
using ZelkTest::ExpectNear;

TEST(FloatMatrixTest, RotationsAndTranslation)
{
    const float half = float(M_PI / 2);
    FloatMatrix m;
    m.SetRotationZ(half);
    ExpectNear(FloatMatrix::TransformPoint(m, Point(1, 0, 0)), Point(0, 1, 0), 1e-5f);
    m.SetRotationX(half);
    ExpectNear(FloatMatrix::TransformPoint(m, Point(0, 1, 0)), Point(0, 0, 1), 1e-5f);
    m.SetRotationY(half);
    ExpectNear(FloatMatrix::TransformPoint(m, Point(0, 0, 1)), Point(1, 0, 0), 1e-5f);
    // The earlier quarter turn must be gone: had it stayed, (1, 1, 1) would end at (2, 3, 2).
    m.SetTranslation(Point(1, 2, 3));
    ExpectNear(FloatMatrix::TransformPoint(m, Point(1, 1, 1)), Point(2, 3, 4), 1e-5f);

    FloatMatrix r, t, product;
    r.SetRotationZ(half);
    t.SetTranslation(Point(1, 0, 0));
    FloatMatrix::Multiply(product, r, t); // translate first, then turn
    // The right operand acts first: the origin moves to (1, 0, 0), then turns to (0, 1, 0). The
    // other order would give (1, 0, 0).
    ExpectNear(FloatMatrix::TransformPoint(product, Point(0, 0, 0)), Point(0, 1, 0), 1e-5f);
}

TEST(FloatMatrixTest, TransformPointDividesOnlyForProjectiveW)
{
    FloatMatrix m;
    // A w this close to 1 counts as 1. Dividing would give about 1.9999, which the zero tolerance
    // rejects.
    m.m[15] = 1.00005f;
    ExpectNear(FloatMatrix::TransformPoint(m, Point(2, 2, 2)), Point(2, 2, 2), 0);
    m.m[15] = 2.0f;
    ExpectNear(FloatMatrix::TransformPoint(m, Point(2, 2, 2)), Point(1, 1, 1), 1e-5f);
}

TEST(FloatMatrixTest, AlignmentPutsUOnYAxisAndVInXYPlane)
{
    // From center, u lies 5.83 away and v ends about 0.73 off the line through u, so the sign of
    // its x is clear of rounding.
    const Point center(1, 2, 3), u(4, -1, 7), v(-2, 5, 0);
    for (bool flip : { false, true }) {
        SCOPED_TRACE(flip ? "flipped" : "plain");
        FloatMatrix m;
        FloatMatrix::SetAlignment(m, center, u, v, flip);
        ExpectNear(FloatMatrix::TransformPoint(m, center), Point(0, 0, 0), 1e-4f);
        const Point tu = FloatMatrix::TransformPoint(m, u);
        EXPECT_NEAR(tu.x, 0.0f, 1e-4f);
        EXPECT_NEAR(tu.z, 0.0f, 1e-4f);
        // Just the length along y is fixed here; the sign of y is left open.
        EXPECT_NEAR(std::fabs(tu.y), Distance(u, center), 1e-4f);
        const Point tv = FloatMatrix::TransformPoint(m, v);
        EXPECT_NEAR(tv.z, 0.0f, 1e-4f);
        EXPECT_EQ(tv.x > 0, !flip);
    }
}

TEST(FloatMatrixTest, ProjectPointOnLine)
{
    // The arguments are a point on the line, its direction, and the point to project. The
    // direction need not have unit length: (4, 6, 3) dot (2, 0, 0) is 8, divided by the squared
    // length 4 gives 2 steps, so x is 1 + 2 * 2 = 5.
    ExpectNear(ProjectPointOnLine(Point(1, 1, 0), Point(2, 0, 0), Point(5, 7, 3)), Point(5, 1, 0), 1e-5f);
}

TEST(FloatMatrixTest, BasisScaleAndRotation)
{
    FloatMatrix m;
    const Vector e1(0, 1, 0), e2(0, 0, 1), e3(1, 0, 0);
    // The vectors act as rows: each output is the dot product of the point with one of them. As
    // columns they would give (3, 1, 2).
    m.SetBasis(e1, e2, e3);
    const Point p = FloatMatrix::TransformPoint(m, Point(1, 2, 3));
    EXPECT_EQ(p, Point(2, 3, 1));

    m.SetScale(Vector(2, 3, 4));
    EXPECT_EQ(FloatMatrix::TransformPoint(m, Point(1, 1, 1)), Point(2, 3, 4));

    const struct {
        const char* name;
        Vector axis;
        Point in, out;
    } rows[] = {
        { "quarter turn about z", { 0, 0, 1 }, { 1, 0, 0 }, { 0, 1, 0 } },
        { "quarter turn about x", { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } },
        { "quarter turn about y", { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 0 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m.SetRotation(row.axis, float(M_PI / 2));
        const Point r = FloatMatrix::TransformPoint(m, row.in);
        EXPECT_NEAR(r.x, row.out.x, 1e-6f);
        EXPECT_NEAR(r.y, row.out.y, 1e-6f);
        EXPECT_NEAR(r.z, row.out.z, 1e-6f);
    }
    // A third of a turn about the diagonal cycles the axes.
    const float k = 1.0f / std::sqrt(3.0f);
    m.SetRotation(Vector(k, k, k), float(2 * M_PI / 3));
    const Point r = FloatMatrix::TransformPoint(m, Point(1, 0, 0));
    EXPECT_NEAR(r.y, 1.0f, 1e-5f);
    EXPECT_NEAR(r.x, 0.0f, 1e-5f);
}
