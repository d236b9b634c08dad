/*
 * Checks the float and double points and vectors: comparison with a tolerance, ordering,
 * arithmetic, conversion and text, and the free functions for plane projection and crossing lines.
 * Tables of cases name the running row through SCOPED_TRACE and put it through one set of checks.
 * Many inputs are small whole numbers, so the expected values can be worked out by hand.
 */
#include "zelk/math/PointD.h"
#include "zelk/math/PointFunctions.h"
#include "support/LineCrossingCases.h"
#include "zelk/math/VectorD.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <limits>
#include <set>

using namespace Zelk::Math;

namespace {

// Keeps the results of == and != apart, since one cannot be had by negating the other.
struct ToleranceRow {
    const char* name;
    double dx;
    bool equal;
    bool unequal;
};

} // namespace

TEST(PointTest, ToleranceComparisonsOfAllFourTypes)
{
    // Exactly epsilon apart is neither equal nor unequal.
    const ToleranceRow floatRows[] = {
        { "identical", 0.0, true, false },
        { "half epsilon", 0x1p-24, true, false },
        { "exactly epsilon", 0x1p-23, false, false },
        { "two epsilon", 0x1p-22, false, true },
    };
    for (const auto& row : floatRows) {
        SCOPED_TRACE(row.name);
        // Only x differs, and it starts at 0, so the difference is exactly dx. Added to 2.0, a
        // step of 2^-24 would be lost in a float.
        const Point a(0.0f, 2.0f, 3.0f), b(float(row.dx), 2.0f, 3.0f);
        EXPECT_EQ(a == b, row.equal);
        EXPECT_EQ(a != b, row.unequal);
        const Vector va(0.0f, 2.0f, 3.0f), vb(float(row.dx), 2.0f, 3.0f);
        EXPECT_EQ(va == vb, row.equal);
        EXPECT_EQ(va != vb, row.unequal);
    }
    // The last row fails if the double types are compared with the float tolerance.
    const ToleranceRow doubleRows[] = {
        { "identical", 0.0, true, false },
        { "half epsilon", 0x1p-53, true, false },
        { "exactly epsilon", 0x1p-52, false, false },
        { "two epsilon", 0x1p-51, false, true },
        { "float epsilon is far apart in double", 0x1p-23, false, true },
    };
    for (const auto& row : doubleRows) {
        SCOPED_TRACE(row.name);
        const PointD a(0.0, 2.0, 3.0), b(row.dx, 2.0, 3.0);
        EXPECT_EQ(a == b, row.equal);
        EXPECT_EQ(a != b, row.unequal);
        const VectorD va(0.0, 2.0, 3.0), vb(row.dx, 2.0, 3.0);
        EXPECT_EQ(va == vb, row.equal);
        EXPECT_EQ(va != vb, row.unequal);
    }
}

TEST(PointTest, ToleranceIsAbsoluteNotRelative)
{
    // At 1000 one float step is far above 2^-23, so neighbouring floats are unequal.
    const float big = 1000.0f;
    // Between 512 and 1024 floats are 2^-14 apart, about 6.1e-5, which is 512 times the tolerance.
    const float next = std::nextafter(big, 2000.0f);
    EXPECT_TRUE(Point(big, 0, 0) != Point(next, 0, 0));
    EXPECT_FALSE(Point(big, 0, 0) == Point(next, 0, 0));
}

TEST(PointTest, GreaterIsLexicographicAndOrdersASet)
{
    // The first coordinate that differs decides, so 2 beats 1 although y and z are smaller.
    EXPECT_TRUE(Point(2, 0, 0) > Point(1, 5, 5));
    EXPECT_TRUE(Point(1, 2, 0) > Point(1, 1, 9));
    EXPECT_TRUE(Point(1, 1, 2) > Point(1, 1, 1));
    EXPECT_FALSE(Point(1, 1, 1) > Point(1, 1, 1));
    // x within tolerance falls through to y.
    EXPECT_FALSE(Point(1e-8f, 0, 0) > Point(0, 1, 0));
    // The x values differ by 1e-8, below the tolerance of about 1.2e-7, so y decides in this
    // direction too.
    EXPECT_TRUE(Point(0, 1, 0) > Point(1e-8f, 0, 0));
    EXPECT_TRUE(PointD(1, 1, 2) > PointD(1, 1, 1));
    EXPECT_TRUE(PointD(3, 0, 0) > PointD(1, 9, 9));

    auto greater = [](const Point& a, const Point& b) { return a > b; };
    // The set needs an instance of the lambda, so it is passed in. Ordered by "greater", the
    // largest point comes first, and two points of which neither is greater count as the same, so
    // four inserts leave three.
    std::set<Point, decltype(greater)> points(greater);
    points.insert(Point(1, 2, 3));
    points.insert(Point(0, 0, 0));
    points.insert(Point(1, 2, 3));
    points.insert(Point(5, -1, 0));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(*points.begin(), Point(5, -1, 0));
}

TEST(PointTest, ArithmeticAndMidpoint)
{
    const Point a(1, 2, 3), b(3, 6, 9);
    const Point diff = b - a; // stays a Point
    EXPECT_EQ(diff, Point(2, 4, 6));
    EXPECT_EQ((a + b) * 0.5f, Point(2, 4, 6));
    EXPECT_EQ(b / 3.0f, Point(1, 2, 3));
    EXPECT_EQ(a + Vector(1, 1, 1), Point(2, 3, 4));
    EXPECT_EQ(a - Vector(1, 1, 1), Point(0, 1, 2));
    // c runs through (1,2,3), (4,8,12) and (0,0,0); doubling and halving then leave it at zero.
    Point c(a);
    c += b;
    c -= Vector(4, 8, 12);
    c *= 2.0f;
    c /= 2.0f;
    EXPECT_EQ(c, Point(0, 0, 0));

    EXPECT_FLOAT_EQ(Point(0, 0, 0).Distance(Point(3, 4, 0)), 5.0f);
    EXPECT_FLOAT_EQ(Distance(Point(0, 0, 0), Point(3, 4, 0)), 5.0f);
    EXPECT_FLOAT_EQ(Point(1, 1, 1).SquaredDistance(Point(2, 3, 4)), 14.0f);
    EXPECT_TRUE(Point(0, 0, 0).IsNear(Point(3, 4, 0), 5.0001));
    EXPECT_FALSE(Point(0, 0, 0).IsNear(Point(3, 4, 0), 5.0)); // strictly below

    PointD pd(1, 2, 3);
    pd += VectorD(1, 1, 1);
    pd -= PointD(2, 3, 4);
    EXPECT_EQ(pd, PointD(0, 0, 0));
    EXPECT_DOUBLE_EQ(PointD(0, 0, 0).Distance(PointD(1, 2, 2)), 3.0);
    EXPECT_FALSE(PointD(0, 0, 0).IsNear(PointD(1, 2, 2), 3.0));
}

TEST(PointTest, ConversionsWidenExactlyAndNarrowToNearest)
{
    const Point p(0.1f, -2.5f, 1e-8f);
    const PointD wide(p);
    // A double holds each float exactly, so x keeps the value of 0.1f, which is not the double
    // 0.1.
    EXPECT_EQ(wide.x, double(0.1f));
    EXPECT_EQ(Point(wide).x, 0.1f);
    const PointD d(0.1, 1.0 / 3.0, -7.0);
    const Point narrow(d);
    EXPECT_EQ(narrow.x, 0.1f);
    EXPECT_EQ(narrow.y, float(1.0 / 3.0));
    const VectorD vd(Vector(0.25f, 0.5f, 1.0f));
    EXPECT_EQ(Vector(vd), Vector(0.25f, 0.5f, 1.0f));
}

TEST(PointTest, ToStringUsesGeneralFormat)
{
    EXPECT_EQ(Point(1.5f, 0.0f, -2.0f).ToString(), QStringLiteral("1.5 0 -2"));
    // Six significant digits are kept, and very large or small values switch to an exponent:
    // 1234567 is rounded to 1.23457e+06.
    EXPECT_EQ(Point(1234567.0f, 0.125f, 1e-7f).ToString(), QStringLiteral("1.23457e+06 0.125 1e-07"));
}

TEST(PointTest, ProjectPointOnPlaneThroughOrigin)
{
    // The normal need not have length 1. The dot product 15 divided by the squared length 25 gives
    // 0.6, and 0.6 times the normal takes 3 off z.
    const Point p = ProjectPointOnPlane(Point(1, 2, 3), Vector(0, 0, 5));
    EXPECT_EQ(p, Point(1, 2, 0));
    const Point q = ProjectPointOnPlane(Point(1, 1, 0), Vector(1, 1, 0));
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.y, 0.0f, 1e-6f);
}

namespace {

// hit says whether the segments meet, checkXY whether a crossing of the lines is written; that
// happens even when it lies outside a segment.
struct SegmentRow {
    const char* name;
    Point a0, a1, b0, b1;
    bool hit;
    bool checkXY;
    float x, y;
};

} // namespace

TEST(PointTest, IntersectSegmentsXY)
{
    const SegmentRow rows[] = {
        { "crossing diagonals", { 0, 0, 0 }, { 2, 2, 0 }, { 0, 2, 0 }, { 2, 0, 0 }, true, true, 1, 1 },
        { "parallel horizontal", { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 1, 1, 0 }, false, false, 0, 0 },
        { "z is ignored", { 0, 0, 5 }, { 2, 2, -5 }, { 0, 2, 1 }, { 2, 0, 7 }, true, true, 1, 1 },
        { "vertical against horizontal", { 0, 0, 0 }, { 0, 2, 0 }, { -1, 1, 0 }, { 1, 1, 0 }, true, true, 0, 1 },
        { "lines cross outside segment", { 0, 0, 0 }, { 1, 1, 0 }, { 3, 0, 0 }, { 2, 1, 0 }, false, true, 1.5, 1.5 },
        { "touching at an end", { 0, 0, 0 }, { 1, 1, 0 }, { 1, 1, 0 }, { 2, 0, 0 }, true, true, 1, 1 },
        { "two parallel verticals", { 0, 0, 0 }, { 0, 1, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, false, false, 0, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Point a[2] = { row.a0, row.a1 };
        const Point b[2] = { row.b0, row.b1 };
        // For the parallel rows only the return value is compared. Where the lines cross outside,
        // y = x meets x + y = 3 at (1.5, 1.5), past the end (1, 1): the call returns false but
        // still fills out.
        float out[2] = { -99, -99 };
        EXPECT_EQ(IntersectSegmentsXY(a, b, out), row.hit);
        if (row.checkXY) {
            EXPECT_NEAR(out[0], row.x, 1e-3);
            EXPECT_NEAR(out[1], row.y, 1e-3);
        }
    }
}

TEST(PointTest, IntersectLinesXY)
{
    for (const ZelkTest::LineCrossingCase& row : ZelkTest::kLineCrossingCases) {
        SCOPED_TRACE(row.name);
        const Point a[2] = { row.a0, row.a1 };
        const Point b[2] = { row.b0, row.b1 };
        // Marker values: a call that finds no crossing must leave -99 in x and y, and 7 shows
        // whether z was touched.
        Point out(-99, -99, 7);
        EXPECT_EQ(IntersectLinesXY(a, b, out), row.crosses);
        EXPECT_EQ(out.z, 7.0f) << "z is left as it was";
        if (row.crosses) {
            EXPECT_NEAR(out.x, row.x, 1e-4);
            EXPECT_NEAR(out.y, row.y, 1e-4);
        } else {
            EXPECT_EQ(out.x, -99.0f) << "nothing written";
        }
    }
}
