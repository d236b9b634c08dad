// A contour's loops where it crosses itself, seen along an axis, taken out before the cut.
#include "zelk/contours/OutlineArea.h"
#include "zelk/contours/RemoveSelfCrossings.h"

#include "OutlineRings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Zelk::Contours::GetOutlineArea;
using Zelk::Contours::RemoveSelfCrossings;
using Zelk::Math::GeometryObjectPoint;

namespace {

using OutlineRings::kUp;
using OutlineRings::Ring;

TEST(RemoveSelfCrossingsTest, ALoopWhereTheContourCrossesItselfGoesOrNamesTheCrossing)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> corners;
        bool cleans;
        double area; // of what is left, when it cleans
    };
    const std::vector<Case> cases {
        { "a square", { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }, true, 16.0 },
        // A small twist at one corner: the contour runs out past it and back across itself; the
        // twist's points go, no new point is made where it crossed.
        { "a small twisted loop", { { 0, 0 }, { 4, 0 }, { 4, 3 }, { 5, 4 }, { 5, 3 }, { 4, 4 }, { 0, 4 } }, true, 16.0 },
        // An eight of two equal halves: no way to tell which one is the crown.
        { "an eight", { { 0, 0 }, { 4, 4 }, { 4, 0 }, { 0, 4 } }, false, 0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GeometryObjectPoint> points = Ring(c.corners);
        const std::vector<GeometryObjectPoint> before = points;
        int crossing = -2;
        ASSERT_EQ(RemoveSelfCrossings(points, kUp, crossing), c.cleans);
        if (!c.cleans) {
            EXPECT_GE(crossing, 0);
            EXPECT_LT(crossing, static_cast<int>(before.size()));
            EXPECT_EQ(points.size(), before.size()) << "unchanged on false";
            continue;
        }
        EXPECT_EQ(crossing, -1);
        EXPECT_NEAR(std::abs(GetOutlineArea(points, kUp)), c.area, 0.05);
        EXPECT_GT(GetOutlineArea(points, kUp) * GetOutlineArea(before, kUp), 0.0) << "it runs round the same way";
        EXPECT_NEAR(points.front().position.x, before.front().position.x, 1e-4) << "it starts where it started";
        EXPECT_NEAR(points.front().position.y, before.front().position.y, 1e-4);
    }
}

TEST(RemoveSelfCrossingsTest, AContourThatDoesNotCrossItselfKeepsEveryPoint)
{
    // Points in a straight run, as a traced contour has them, stay.
    std::vector<GeometryObjectPoint> points = Ring({ { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 3, 2 }, { 0, 2 } }, 1.5);
    const std::vector<GeometryObjectPoint> before = points;
    int crossing = -2;
    ASSERT_TRUE(RemoveSelfCrossings(points, kUp, crossing));
    ASSERT_EQ(points.size(), before.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_EQ(points[k].position, before[k].position) << k;
}

} // namespace
