/*
 * Checks the starting state of the vertex records and the step from a float vertex to a double
 * one.
 */
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/WorkingVertex.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

using namespace Zelk::Geometry;
using Zelk::Math::Point;
using Zelk::Math::PointD;
using Zelk::Math::Vector;
using Zelk::Math::VectorD;

// The cut code starts from these states: white colours, unused, index 0, widened without rounding.
TEST(VertexRecordsTest, WorkingCopiesStartCleanAndWidenExactly)
{
    WorkingVertex working(Point(0.1f, 2, 3));
    EXPECT_EQ(working.newIndex, 0);
    EXPECT_FALSE(working.used);
    for (const Color& c : { working.vertex.color, working.vertex.sourceColor, working.vertex.adjustedColor }) {
        // White has all four channels at 1, so they add up to 4.
        EXPECT_EQ(c.r + c.g + c.b + c.a, 4.0f);
    }
    working.vertex.normal = Vector(0, 0.6f, 0.8f);

    const VertexD wide(working.vertex);
    // The expected value is 0.1f widened, since the double 0.1 is a different number.
    EXPECT_EQ(wide.position.x, static_cast<double>(0.1f));
    EXPECT_EQ(wide.normal, VectorD(0, static_cast<double>(0.6f), static_cast<double>(0.8f)));

    const WorkingVertexD workingD(PointD(1, 2, 3));
    EXPECT_FALSE(workingD.used);
    EXPECT_EQ(workingD.vertex.normal, VectorD(0, 0, 0));

    const Zelk::Math::GeometryObjectPoint picked(1, 2, 3);
    EXPECT_EQ(picked.objectType, 0);
    EXPECT_EQ(picked.elementIndex, 0);
}
