/*
 * Checks the walk along the arch and the two clip planes that cut a run of teeth out of it. The
 * brackets' side points decide where the planes stand: alone, a tooth is cut near its own side
 * points, and with neighbours the cut moves to the middle of the gap. The scenes are laid out
 * along x, so the expected signed distances can be read off as x coordinates.
 */
#include "zelk/geometry/Geometry.h"
#include "BracketFixtures.h"

#include "zelk/geometry/BracketSegmentPlanes.h"
#include "zelk/math/ClipPlane.h"
#include "zelk/math/Plane.h"

#include <gtest/gtest.h>

using namespace BracketFixtures;
using Zelk::Math::ClipPlane;
using Zelk::Math::Plane;
using Zelk::Math::Vector;
namespace Planes = Zelk::Geometry::BracketSegmentPlanes;

namespace {

// A placed incisor bracket whose side points lie at x0 - 1 and x0 + 1, the second one above the
// plane of its measurement points.
ToothBracket* AddSideBracket(Geometry& scene, int index, float x0)
{
    ToothBracket* bracket = AddBracket(scene, index);
    auto& s = bracket->GetSettings();
    s.referencePoints[0].position = Point(x0 - 1, 0, 0);
    s.referencePoints[1].position = Point(x0 + 1, 0, 0);
    // The measurement points all lie in the plane x = x0, so the side points fall one unit to
    // either side of it.
    s.measurementPoints[0] = Point(x0, 0, 0);
    s.measurementPoints[1] = Point(x0, 0, 1);
    s.measurementPoints[2] = Point(x0, 1, 0);
    s.measurementPoints[3] = Point(x0, 1, 0);
    return bracket;
}

Plane Up()
{
    Plane p;
    p.SetByPointAndNormal(Point(0, 0, 0), Vector(0, 0, 1));
    return p;
}

} // namespace

TEST(BracketSegmentPlanes, NeighboursAlongTheArch)
{
    // The arch runs from 7 down to 0 and on from 8 up to 15, in the other jaw from 23 down to 16
    // and on from 24 up to 31, and -1 marks an end. So 1 comes before 0, and 8 after it.
    const struct {
        int index, before, after;
    } rows[] = { { 0, 1, 8 }, { 8, 0, 9 }, { 7, -1, 6 }, { 15, 14, -1 }, { 16, 17, 24 }, { 24, 16, 25 }, { 23, -1, 22 },
        { 31, 30, -1 }, { 3, 4, 2 }, { 12, 11, 13 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(Planes::GetToothBeforeAlongArch(row.index), row.before);
        EXPECT_EQ(Planes::GetToothAfterAlongArch(row.index), row.after);
    }
}

TEST(BracketSegmentPlanes, OneToothIsEnclosedFacingInwards)
{
    Geometry scene;
    AddTooth(scene, 0);
    AddSideBracket(scene, 0, 0.0f);
    // The neighbour 12 has a bracket without reference points: absent.
    AddBracket(scene, 1)->GetSettings().referencePointSet[2] = false;
    ClipPlane after, before;
    ASSERT_TRUE(Planes::GetBracketsSegmentClipPlanes(scene, 0, 0, Up(), after, before));
    // The planes stand 0.25 inside the side points, at x = -0.75 and 0.75, and face the tooth: its
    // middle lies 0.75 in front of them, the side points 0.25 behind.
    EXPECT_NEAR(before.plane.GetSignedDistance(Point(0, 0, 0)), 0.75, 1e-5);
    EXPECT_NEAR(after.plane.GetSignedDistance(Point(0, 0, 0)), 0.75, 1e-5);
    EXPECT_NEAR(before.plane.GetSignedDistance(Point(-1, 0, 0)), -0.25, 1e-5);
    EXPECT_NEAR(after.plane.GetSignedDistance(Point(1, 0, 0)), -0.25, 1e-5);
}

TEST(BracketSegmentPlanes, NeighboursMoveThePlanesHalfway)
{
    Geometry scene;
    for (int index : { 1, 0, 8 })
        AddTooth(scene, index);
    // 12 at x = -4, 11 at x = 0, 21 at x = 4: the planes lie between the brackets' near sides.
    AddSideBracket(scene, 1, -4.0f);
    AddSideBracket(scene, 0, 0.0f);
    AddSideBracket(scene, 8, 4.0f);
    ClipPlane after, before;
    ASSERT_TRUE(Planes::GetBracketsSegmentClipPlanes(scene, 0, 0, Up(), after, before));
    // The near sides at x = -3 and -1 have their middle at -2. The plane stands 0.25 closer to the
    // tooth, at -1.75, so the middle itself lies 0.25 behind it.
    EXPECT_NEAR(before.plane.GetSignedDistance(Point(-2, 0, 0)), -0.25, 1e-5);
    EXPECT_NEAR(after.plane.GetSignedDistance(Point(2, 0, 0)), -0.25, 1e-5);

    Point middle;
    Vector direction;
    ASSERT_TRUE(Planes::GetBracketsSegmentMiddlePointAndPlane(scene, 0, 8, Point(), middle, direction, true));
    EXPECT_EQ(middle, Point(2, 0, 0));
    EXPECT_NEAR(direction.x, 1.0f, 1e-6f);
}

TEST(BracketSegmentPlanes, MissingBracketsOrTeethGiveNoPlanes)
{
    Geometry scene;
    AddSideBracket(scene, 0, 0.0f);
    ClipPlane after, before;
    // Known points go in so that the check after the refused call can see the output was left as
    // it was.
    before.SetPoints(Point(1, 2, 3), Point(4, 5, 6), Point(7, 8, 10));
    EXPECT_FALSE(Planes::GetBracketsSegmentClipPlanes(scene, 0, 0, Up(), after, before)); // no tooth, no jaw
    EXPECT_EQ(before.points[0], Point(1, 2, 3));
    EXPECT_FALSE(Planes::GetBracketsSegmentClipPlanes(scene, 0, 2, Up(), after, before)); // no end bracket
    Point middle;
    Vector direction;
    EXPECT_FALSE(Planes::GetBracketsSegmentMiddlePointAndPlane(scene, 0, 2, Point(), middle, direction, true));
}
