/*
 * Checks the double-precision plane against planes of constant z, where the expected numbers can
 * be read off. The coefficients keep whatever length the setter gave them, while the normal is
 * stored at unit length, so distances have to divide by the coefficient length. Classification and
 * line intersection are then tried on such unscaled planes.
 */
#include "zelk/math/PlaneD.h"

#include <gtest/gtest.h>

using namespace Zelk::Math;

TEST(PlaneDTest, CoefficientsStayUnscaledAndDistancesDivideByTheirLength)
{
    PlaneD plane;
    // The normal comes from (p2 - p0) x (p1 - p0) = (4, 0, 0) x (0, 4, 0) = (0, 0, 16), and d =
    // -16 * 2 = -32. At z = 5 the distance is (80 - 32) / 16 = 3.
    plane.SetByPoints(PointD(0, 0, 2), PointD(0, 4, 2), PointD(4, 0, 2));
    EXPECT_DOUBLE_EQ(plane.c, 16.0);
    EXPECT_DOUBLE_EQ(plane.d, -32.0);
    EXPECT_EQ(plane.normal, VectorD(0, 0, 1));
    EXPECT_DOUBLE_EQ(plane.GetSignedDistance(PointD(1, 1, 5)), 3.0);
    EXPECT_DOUBLE_EQ(plane.GetDistance(PointD(1, 1, -1)), 3.0);

    PlaneD byNormal;
    byNormal.SetByPointAndNormal(PointD(0, 0, 1), VectorD(0, 0, 3));
    EXPECT_DOUBLE_EQ(byNormal.c, 3.0);
    EXPECT_DOUBLE_EQ(byNormal.d, -3.0);
    EXPECT_EQ(byNormal.normal, VectorD(0, 0, 1));

    PlaneD degenerate;
    degenerate.SetByPoints(PointD(0, 0, 0), PointD(1, 1, 1), PointD(2, 2, 2));
    // Collinear points have a zero cross product; the normal becomes zero instead of NaN.
    EXPECT_EQ(degenerate.normal, VectorD(0, 0, 0));
}

TEST(PlaneDTest, ClassifyPointUsesItsOwnCodes)
{
    PlaneD plane;
    plane.SetByCoefficients(0, 0, 2, 0);
    struct Row {
        const char* name;
        double z;
        // 0 is below, 1 on, 2 above, unlike the -1, 0, 1 of Plane. At z = 0.25 the raw value is
        // 0.5, so the point counts as on only after dividing by the length 2.
        int code;
    } rows[] = {
        { "below", -1.0, 0 },
        { "at the tolerance below", -0.25, 1 },
        { "on", 0.0, 1 },
        { "at the tolerance above", 0.25, 1 },
        { "above", 1.0, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plane.ClassifyPoint(PointD(5, 5, row.z), 0.25), row.code);
        EXPECT_EQ(plane.IsPointOnOrAbove(PointD(5, 5, row.z), 0.25), row.code >= 1);
        EXPECT_EQ(plane.IsPointOn(PointD(5, 5, row.z), 0.25), row.code == 1);
    }
}

TEST(PlaneDTest, IntersectLine)
{
    PlaneD plane;
    plane.SetByCoefficients(0, 0, 2, -2); // z = 1
    struct Row {
        const char* name;
        PointD p, q, expected;
    } rows[] = {
        { "crossing", { 0, 0, 3 }, { 0, 0, 0 }, { 0, 0, 1 } },
        { "parallel above", { 1, 0, 4 }, { 0, 0, 4 }, { -100000, 0, 4 } },
        { "parallel below", { 1, 0, -4 }, { 0, 0, -4 }, { 100000, 0, -4 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The result is q + t(p - q). Parallel lines get a fixed t, -100000 above the plane and
        // 100000 below, so callers receive a finite point and no failure signal.
        const PointD r = plane.IntersectLine(row.p, row.q);
        EXPECT_NEAR(r.x, row.expected.x, 1e-9);
        EXPECT_NEAR(r.y, row.expected.y, 1e-9);
        EXPECT_NEAR(r.z, row.expected.z, 1e-9);
    }
    const PointD foot = plane.ProjectPoint(PointD(2, 3, 8));
    EXPECT_EQ(foot, PointD(2, 3, 1));
}

TEST(PlaneDTest, IsPointInPlane)
{
    const VectorD n(0, 0, 1);
    EXPECT_TRUE(PlaneD::IsPointInPlane(n, PointD(5, -3, 2), PointD(0, 0, 2)));
    // An offset of one millionth along the normal is already refused.
    EXPECT_FALSE(PlaneD::IsPointInPlane(n, PointD(5, -3, 2.000001), PointD(0, 0, 2)));
    EXPECT_TRUE(PlaneD::IsPointInPlane(n, Point(5, -3, 2), Point(1, 1, 2)));
    EXPECT_FALSE(PlaneD::IsPointInPlane(n, Point(5, -3, 2), Point(1, 1, 1)));
}
