// The distance of a point to the nearest segment of any of several polylines, and which line passes
// nearer than a distance.
#include "zelk/contours/DistanceToPolylines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Zelk::Contours::DistanceToPolylines;
using Zelk::Contours::DistanceToSegment;
using Zelk::Contours::PolylinesNear;
using Zelk::Math::PointD;

TEST(DistanceToPolylinesTest, NearestSegmentOfAnyLine)
{
    EXPECT_DOUBLE_EQ(DistanceToSegment(PointD(1, 1, 0), PointD(0, 0, 0), PointD(2, 0, 0)), 1.0);
    EXPECT_DOUBLE_EQ(DistanceToSegment(PointD(-3, 4, 0), PointD(0, 0, 0), PointD(2, 0, 0)), 5.0); // past its end
    EXPECT_DOUBLE_EQ(DistanceToSegment(PointD(0, 2, 0), PointD(1, 1, 1), PointD(1, 1, 1)), std::sqrt(3.0));
    const std::vector<std::vector<PointD>> lines { { PointD(0, 0, 0), PointD(10, 0, 0) }, { PointD(0, 3, 0), PointD(10, 3, 0) } };
    EXPECT_DOUBLE_EQ(DistanceToPolylines(PointD(5, 2, 0), lines), 1.0);
    EXPECT_GT(DistanceToPolylines(PointD(5, 2, 0), { { PointD(0, 0, 0) } }), 1e100); // a point is no line
    // Which line passes nearer than a distance: the first, the second, none (nearer only, not as
    // near), none far off any box.
    const PolylinesNear near(lines);
    EXPECT_EQ(near.LineNearerThan(PointD(5, 1, 0), 1.5), 0);
    EXPECT_EQ(near.LineNearerThan(PointD(5, 2.8, 0), 0.5), 1);
    EXPECT_EQ(near.LineNearerThan(PointD(5, 4, 0), 1.0), -1);
    EXPECT_TRUE(near.NearerThan(PointD(12, 3, 0.5), 2.1));
    EXPECT_FALSE(near.NearerThan(PointD(50, 50, 50), 5.0));
}
