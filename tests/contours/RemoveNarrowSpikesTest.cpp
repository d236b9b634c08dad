// A contour's slits and spikes narrower than a width, seen along an axis, taken out before the cut.
#include "zelk/contours/RemoveNarrowSpikes.h"

#include "OutlineRings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zelk::Math::GeometryObjectPoint;

namespace {

using OutlineRings::kUp;
using OutlineRings::Ring;

TEST(RemoveNarrowSpikesTest, ASlitNarrowerThanTheWidthGoesAndAWiderNotchStays)
{
    // A square whose top side runs down into the groove beside the crown and back up: a slit
    // 0.2 wide, 2 deep; the other one's notch is 1.2 wide.
    // A slit the user drew by hand (its bottom's points placed by hand) stays.
    struct Case {
        const char* name;
        double half; // half the notch's width
        bool goes;
        bool drawn = false;
    };
    for (const Case& c : { Case { "a slit", 0.1, true }, Case { "a notch", 0.6, false }, Case { "a slit drawn by hand", 0.1, false, true } }) {
        SCOPED_TRACE(c.name);
        std::vector<GeometryObjectPoint> points = Ring({ { 0, 0 }, { 4, 0 }, { 4, 4 }, { 2 + c.half, 4 }, { 2 + c.half, 3 },
            { 2 + c.half, 2 }, { 2 - c.half, 2 }, { 2 - c.half, 3 }, { 2 - c.half, 4 }, { 0, 4 } });
        const std::vector<GeometryObjectPoint> before = points;
        std::vector<bool> byHand(points.size(), false);
        byHand[4] = byHand[5] = byHand[6] = byHand[7] = c.drawn;
        Zelk::Contours::RemoveNarrowSpikes(points, kUp, 0.4, byHand);
        if (!c.goes) {
            EXPECT_EQ(points.size(), before.size());
            continue;
        }
        ASSERT_EQ(points.size(), 6u) << "the square's corners and the slit's mouth";
        for (const GeometryObjectPoint& p : points)
            EXPECT_TRUE(p.position.y < 1e-3 || p.position.y > 4 - 1e-3) << p.position.y;
        EXPECT_EQ(points.front().position, before.front().position) << "the points kept are the contour's own";
    }
}

} // namespace
