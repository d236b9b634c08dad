/*
 * Checks normalising, angles, azimuth, products and the basis matrix of the vectors, with the
 * inputs that are hard on them: zero, underflow, NaN and cosines just past 1. Normalize works in
 * place and returns the length from before, so both the return value and the vector are looked at.
 */
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Zelk::Math;

TEST(VectorTest, NormalizeZeroAndTinyVectors)
{
    Vector zero;
    EXPECT_EQ(zero.Normalize(), 0.0f);
    EXPECT_EQ(zero, Vector(0, 0, 0));

    // The squared components underflow in single precision: the vector stays... zero.
    Vector tiny(1e-30f, 0, 0);
    // The square of 1e-30 is 1e-60, far below the smallest float of about 1.4e-45, so the length
    // is 0. A double still holds it, and tinyD below reaches length 1.
    EXPECT_EQ(tiny.Normalize(), 0.0f);
    EXPECT_EQ(tiny.x, 0.0f);

    VectorD tinyD(1e-30, 0, 0);
    EXPECT_DOUBLE_EQ(tinyD.Normalize(), 1e-30);
    EXPECT_DOUBLE_EQ(tinyD.x, 1.0);

    VectorD zeroD;
    EXPECT_EQ(zeroD.Normalize(), 0.0);
    EXPECT_EQ(zeroD, VectorD(0, 0, 0));

    Vector v(3, 0, 4);
    EXPECT_FLOAT_EQ(v.Normalize(), 5.0f);
    EXPECT_NEAR(v.Length(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(v.x, 0.6f);

    Point p(0, 0, 2);
    EXPECT_FLOAT_EQ(p.Normalize(), 2.0f);
    EXPECT_EQ(p, Point(0, 0, 1));
}

TEST(VectorTest, NormalizeNaNStaysNaN)
{
    Vector v(std::numeric_limits<float>::quiet_NaN(), 0, 0);
    v.Normalize();
    // NaN must not be taken for length zero and replaced by a zero vector, or the bad input would
    // go unnoticed.
    EXPECT_TRUE(std::isnan(v.x));
}

TEST(VectorTest, AngleIsClampedAndZeroForZeroVectors)
{
    struct Row {
        const char* name;
        Vector a, b;
        double degrees;
    } rows[] = {
        { "with zero vector", { 1, 0, 0 }, { 0, 0, 0 }, 0.0 },
        { "opposite", { 1, 2, 3 }, { -1, -2, -3 }, 180.0 },
        { "perpendicular", { 1, 0, 0 }, { 0, 5, 0 }, 90.0 },
        { "identical long vector", { 0.1f, 0.7f, 0.3f }, { 0.1f, 0.7f, 0.3f }, 0.0 },
        { "forty-five", { 1, 0, 0 }, { 1, 1, 0 }, 45.0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double angle = row.a.Angle(row.b);
        EXPECT_FALSE(std::isnan(angle));
        // One float step below a cosine of 1 already means 0.02 degrees, so a much tighter limit
        // could fail on identical vectors.
        EXPECT_NEAR(angle, row.degrees, 0.03);
    }
    // Nearly parallel vectors whose float cosine exceeds 1 give 0, not NaN.
    for (int i = 1; i < 200; ++i) {
        const Vector v(0.1f * i, 0.37f * i, 0.77f);
        EXPECT_FALSE(std::isnan(v.Angle(v)));
    }
}

TEST(VectorTest, AzimuthQuadrants)
{
    // The angle runs from +z over +x up to 360, so a negative x gives the far half: 315 and not 45
    // for the diagonal. The vector is not scaled first, which is how z = 2 reaches acos.
    struct Row {
        Vector v;
        double expected;
    } rows[] = {
        { { 0, 0, 1 }, 0.0 },
        { { 1, 0, 0 }, 90.0 },
        { { -1, 0, 0 }, 270.0 },
        { { 0, 0, -1 }, 180.0 },
        { { -0.70710678f, 0, 0.70710678f }, 315.0 },
        { { 0, 0, 0 }, 0.0 },
        { { 0, 0, 2 }, 0.0 }, // acos of 2 is NaN
    };
    for (const auto& row : rows)
        EXPECT_NEAR(row.v.GetAzimuth(), row.expected, 1e-4);
}

TEST(VectorTest, DotCrossAndComponents)
{
    const Vector x(1, 0, 0), y(0, 1, 0);
    EXPECT_EQ(x.Cross(y), Vector(0, 0, 1));
    Vector c;
    c.SetCross(y, x);
    EXPECT_EQ(c, Vector(0, 0, -1));
    EXPECT_FLOAT_EQ(Vector(1, 2, 3).Dot(Vector(4, 5, 6)), 32.0f);
    EXPECT_FLOAT_EQ(Vector(1, 2, 3).ClampedDot(Vector(4, 5, 6)), 1.0f);
    EXPECT_FLOAT_EQ(Vector(-1, 2, 3).ClampedDot(Vector(4, 0, 0)), -1.0f);
    Vector a(-1, 2, -3);
    a.Abs();
    EXPECT_EQ(a, Vector(1, 2, 3));
    EXPECT_EQ(Vector(1, 2, 3).MultiplyComponents(Point(2, 3, 4)), Vector(2, 6, 12));
    Vector d;
    // The first point minus the second: 5 - 1, 5 - 2, 5 - 3.
    d.SetFromPoints(Point(5, 5, 5), Point(1, 2, 3));
    EXPECT_EQ(d, Vector(4, 3, 2));
    EXPECT_EQ(-d, Vector(-4, -3, -2));
    EXPECT_DOUBLE_EQ(d.SquaredLength(), 29.0);

    VectorD dd;
    dd.SetFromPoints(PointD(1, 1, 1), PointD(0, 0, 0));
    EXPECT_DOUBLE_EQ(dd.Dot(VectorD(1, 2, 3)), 6.0);
    EXPECT_EQ(VectorD(1, 0, 0).Cross(VectorD(0, 1, 0)), VectorD(0, 0, 1));
}

TEST(VectorTest, BasisMatrixRowsAreOrthonormal)
{
    const Vector v(2, 0, 0), w(1, 1, 0);
    // w only fixes the plane and need not be perpendicular to v. Row 0 is v scaled to length 1,
    // row 1 is v x w, here (0, 0, 2) scaled to (0, 0, 1), and row 2 is (0, 1, 0).
    const Matrix m = v.GetBasisMatrix(w);
    // Row r of the upper 3x3 is (m[r], m[4 + r], m[8 + r]).
    EXPECT_NEAR(m.m[0], 1.0, 1e-7);
    EXPECT_NEAR(m.m[9], 1.0, 1e-7); // v x w points along +z
    EXPECT_NEAR(m.m[6], 1.0, 1e-7); // (v x w) x v points along +y
    EXPECT_EQ(m.m[15], 1.0);
}
