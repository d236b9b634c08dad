/*
 * Checks how a square derives its four corners and its plane, either from a bottom edge and a
 * height or from a center and three angles. Corners run in a ring from c0 to c3, and their
 * direction decides which way the normal points.
 */
#include "support/ExpectNear.h"

#include "zelk/math/PlaneSquare.h"

#include <gtest/gtest.h>

using namespace Zelk::Math;
using ZelkTest::ExpectNear;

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
        ExpectNear(square.c0, Point(1, 0, 0), 1e-5f);
        ExpectNear(square.c1, Point(0, 0, 0), 1e-5f);
        // The edge's second point becomes c0 and its first c1. The normal follows (c0 - c1) x (c2
        // - c1), (1, 0, 0) x (0, 0, 2) pointing to -y, so a negative height flips it.
        ExpectNear(square.c2, Point(0, 0, row.height), 1e-5f);
        ExpectNear(square.c3, Point(1, 0, row.height), 1e-5f);
        ExpectNear(Point(square.plane.normal), Point(row.normal), 1e-5f);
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
        // The setters take no arguments and read these fields, so they must be filled first. In
        // the last row the c0 offset (1, 1, 0) tilts to (1, 0, 1), then turns about z to (0, 1,
        // 1).
        square.center = Point(1, 2, 0);
        square.angle1 = row.angle1;
        square.angle2 = row.angle2;
        square.angle3 = row.angle3;
        if (row.xy)
            square.SetFromAnglesXY();
        else
            square.SetFromAnglesXZ();
        ExpectNear(square.c0, row.c0, 1e-5f);
        ExpectNear(square.c1, row.c1, 1e-5f);
        // Ties c2 and c3 together: both sides leaving the edge c0-c1 must be equal and parallel.
        ExpectNear(square.c0 + square.c2 - square.c1, square.c3, 1e-5f);
        ExpectNear(Point(square.plane.normal), Point(row.normal), 1e-5f);
    }
}
