/*
 * Checks distances and closest points for infinite lines stored as an origin and a direction that
 * is not normalised. The closest-point search feeds the notion of an intersection, which accepts
 * lines that merely pass near each other and reports how the attempt ended. Degenerate and
 * parallel input is covered too.
 */
#include "zelk/math/Line.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelk::Math;

TEST(LineTest, Distance)
{
    Line line;
    // The second argument becomes the origin and the direction runs from it to the first.
    line.Set(PointD(0, 0, 2), PointD(0, 0, 0));
    EXPECT_EQ(line.origin, PointD(0, 0, 0));
    EXPECT_EQ(line.direction, VectorD(0, 0, 2));
    // The height 7 lies beyond both defining points and adds nothing, leaving the 3-4-5 triangle.
    EXPECT_DOUBLE_EQ(line.Distance(PointD(3, 4, 7)), 5.0);
    EXPECT_DOUBLE_EQ(line.SquaredDistance(PointD(3, 4, -7)), 25.0);
    EXPECT_DOUBLE_EQ(line.Distance(PointD(0, 0, -9)), 0.0);

    Line empty;
    // Equal points give a zero direction, and the distance is then not finite, so callers must
    // test for it.
    empty.Set(PointD(1, 1, 1), PointD(1, 1, 1));
    EXPECT_FALSE(std::isfinite(empty.Distance(PointD(0, 0, 0))));
}

TEST(LineTest, ClosestPointsAndIntersection)
{
    struct Row {
        const char* name;
        Line first, second;
        double maxDistance;
        // 0 means parallel, 1 too far apart, 2 near enough; with 2, out is the midpoint of the two
        // closest points, otherwise the origin.
        int result;
        PointD onFirst, onSecond;
        // Parameters count whole direction vectors, not units of length: 0.5 along (2, 0, 0)
        // reaches x = 1.
        double t, s;
        PointD out;
    } rows[] = {
        { "crossing lines one apart, near enough", { { 0, 0, 0 }, { 1, 0, 0 } }, { { 0, 0, 1 }, { 0, 1, 0 } }, 2.0,
            2, { 0, 0, 0 }, { 0, 0, 1 }, 0, 0, { 0, 0, 0.5 } },
        { "crossing lines one apart, limit is exclusive", { { 0, 0, 0 }, { 1, 0, 0 } }, { { 0, 0, 1 }, { 0, 1, 0 } },
            1.0, 1, { 0, 0, 0 }, { 0, 0, 1 }, 0, 0, { 0, 0, 0 } },
        { "skew lines with parameters", { { 0, 0, 0 }, { 2, 0, 0 } }, { { 1, -1, 1 }, { 0, 1, 0 } }, 5.0, 2,
            { 1, 0, 0 }, { 1, 0, 1 }, 0.5, 1.0, { 1, 0, 0.5 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PointD onFirst, onSecond;
        double t = -1, s = -1;
        ASSERT_TRUE(row.first.ClosestPoints(row.second, onFirst, onSecond, &t, &s));
        EXPECT_EQ(onFirst, row.onFirst);
        EXPECT_EQ(onSecond, row.onSecond);
        EXPECT_DOUBLE_EQ(t, row.t);
        EXPECT_DOUBLE_EQ(s, row.s);
        PointD out(9, 9, 9);
        EXPECT_EQ(row.first.Intersect(row.second, out, row.maxDistance), row.result);
        EXPECT_EQ(out, row.out);
    }
}

TEST(LineTest, ParallelLinesWriteNothing)
{
    const Line first(PointD(0, 0, 0), VectorD(1, 0, 0));
    // Opposite sense and different length still count as parallel.
    const Line second(PointD(0, 1, 0), VectorD(-3, 0, 0));
    PointD onFirst(7, 7, 7), onSecond(8, 8, 8);
    double t = 5, s = 6;
    EXPECT_FALSE(first.ClosestPoints(second, onFirst, onSecond, &t, &s));
    EXPECT_EQ(onFirst, PointD(7, 7, 7));
    EXPECT_EQ(onSecond, PointD(8, 8, 8));
    EXPECT_EQ(t, 5);
    EXPECT_EQ(s, 6);

    PointD out(9, 9, 9);
    // The limit of 100 far exceeds the gap of 1, so the 0 comes from the parallel check. Unlike
    // ClosestPoints, this call does overwrite its point.
    EXPECT_EQ(first.Intersect(second, out, &t, &s, 100.0), 0);
    EXPECT_EQ(out, PointD(0, 0, 0));
}
