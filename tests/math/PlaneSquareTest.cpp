#include "zelk/math/PlaneSquare.h"

#include <gtest/gtest.h>

using namespace Zelk::Math;

namespace {

void ExpectPointNear(const Point& actual, const Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

} // namespace

TEST(PlaneSquareTest, SetFromEdgeStandsOnTheEdge)
{
    struct Row {
        const char* name;
        float height;
        Vector normal;
    } rows[] = {
        { "upwards", 2.0f, { 0, -1, 0 } },
        { "downwards turns the plane", -2.0f, { 0, 1, 0 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlaneSquare square;
        square.SetFromEdge(Point(0, 0, 0), Point(1, 0, 0), row.height);
        ExpectPointNear(square.c0, Point(1, 0, 0));
        ExpectPointNear(square.c1, Point(0, 0, 0));
        ExpectPointNear(square.c2, Point(0, 0, row.height));
        ExpectPointNear(square.c3, Point(1, 0, row.height));
        ExpectPointNear(Point(square.plane.normal), Point(row.normal));
    }
}

TEST(PlaneSquareTest, SetFromAngles)
{
    struct Row {
        const char* name;
        float angle1, angle2, angle3;
        bool xy;
        Point c0, c1;
        Vector normal;
    } rows[] = {
        { "XZ flat", 0, 0, 0, false, { 2, 3, 0 }, { 0, 3, 0 }, { 0, 0, -1 } },
        { "XZ upright", 90, 0, 0, false, { 2, 2, 1 }, { 0, 2, 1 }, { 0, 1, 0 } },
        { "XY upright, second edge along y", 90, 0, 90, true, { 1, 3, 1 }, { 1, 1, 1 }, { -1, 0, 0 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlaneSquare square;
        square.center = Point(1, 2, 0);
        square.angle1 = row.angle1;
        square.angle2 = row.angle2;
        square.angle3 = row.angle3;
        if (row.xy)
            square.SetFromAnglesXY();
        else
            square.SetFromAnglesXZ();
        ExpectPointNear(square.c0, row.c0);
        ExpectPointNear(square.c1, row.c1);
        ExpectPointNear(square.c0 + square.c2 - square.c1, square.c3);
        ExpectPointNear(Point(square.plane.normal), Point(row.normal));
    }
}
