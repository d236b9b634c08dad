/*
 * Checks the values a bracket record starts with, corrects, refuses and derives. Apart from the
 * fresh record, the checks are rows of one table, each a name and a small function that builds its
 * own record; a loop at the end runs them and names the row in a failure. Inputs are simple
 * coordinates, so the expected points can be worked out by hand. The records share one thing, the
 * last used library, and the row about it sets a known value first.
 */
#include "support/ExpectNear.h"

#include "zelk/brackets/BracketSettings.h"
#include "zelk/math/Plane.h"

#include <gtest/gtest.h>

#include <utility>

#include <cmath>
#include <functional>
#include <string>

using Zelk::Brackets::BracketSettings;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using ZelkTest::ExpectNear;

namespace {

// The object type does not affect the position. Tests give it a distinct value to see whether a
// whole picked point was copied or just its coordinates.
GeometryObjectPoint At(float x, float y, float z, int type = 0)
{
    GeometryObjectPoint p(x, y, z);
    p.objectType = type;
    return p;
}

// Front-back points on the y axis: the plane through them and z is x = 0, its normal along -x or +x.
BracketSettings WithFrontBack()
{
    // Slots 2 and 3 hold the front-back pair. Slots 0 and 1, the width points, are left for the
    // test to set.
    BracketSettings s;
    s.SetReferencePoint(At(0, -2, 0), 2);
    s.SetReferencePoint(At(0, 2, 0), 3);
    return s;
}

// Which way the normal points depends on how the plane orders its points. The tests multiply an x
// value by this number, so a positive product means above the plane whichever way it turns out.
float FrontBackNormalX()
{
    Zelk::Math::Plane plane;
    plane.SetByPoints(Point(0, -2, 0), Point(0, 2, 0), Point(0, 2, 1));
    return plane.normal.x;
}

// One row of the table. The function takes nothing and returns nothing; it reports through the
// test macros.
struct Case {
    const char* name;
    std::function<void()> check;
};

} // namespace

TEST(BracketSettingsTest, NewRecord)
{
    const BracketSettings s;
    EXPECT_EQ(s.library, -1);
    EXPECT_EQ(s.distanceToPrevious, -1.0f);
    EXPECT_TRUE(s.showXAxis && s.showYAxis && s.showZAxis && s.showRing);
    // The flags are joined with or, so a single one that starts true fails the check.
    EXPECT_FALSE(s.IsAccepted() || s.IsAfterPositioningMode() || s.IsShowCoronalRing() || s.IsShowAxialRing()
        || s.use || s.positioned || s.onWire || s.attention || s.IsToothMeasured());
    EXPECT_FALSE(s.HasAllReferencePoints());
    EXPECT_EQ(s.mesialDistalCenter, 0.0f);
    EXPECT_EQ(s.bracketOffset, 0.0f);
    // A reference point that was never set reads as the origin, so the position alone cannot tell
    // unset from set; the flags do that.
    EXPECT_EQ(s.GetReferencePoint(0), Point());
}

// The record's corrections and its out-of-range answers, one row each.
TEST(BracketSettingsTest, EdgeCases)
{
    // The first four rows show angles brought back by whole turns into -180 to 180 with both ends
    // allowed: 181 - 360 = -179, -190 + 360 = 170, 540 - 360 = 180, and -180 is left alone instead
    // of becoming 180.
    const Case cases[] = {
        { "angulation 181 wraps to -179", [] { BracketSettings s; s.SetAngulation(181); EXPECT_FLOAT_EQ(s.angulation, -179); } },
        { "angulation -190 wraps to 170", [] { BracketSettings s; s.SetAngulation(-190); EXPECT_FLOAT_EQ(s.angulation, 170); } },
        { "angulation 540 wraps to 180", [] { BracketSettings s; s.SetAngulation(540); EXPECT_FLOAT_EQ(s.angulation, 180); } },
        { "angulation -180 stays", [] { BracketSettings s; s.SetAngulation(-180); EXPECT_FLOAT_EQ(s.angulation, -180); } },
        { "after-positioning angulation goes to its own field",
            [] {
                BracketSettings s;
                // The mode decides which field the setter writes, so it has to be switched on
                // before the angle is given. The wrapping is the same for both fields.
                s.SetAfterPositioningMode(true);
                s.SetAngulation(181);
                EXPECT_FLOAT_EQ(s.angulationAfterPositioning, -179);
                EXPECT_FLOAT_EQ(s.angulation, 0);
            } },
        { "angulations of the mode and their total",
            [] {
                BracketSettings s;
                // In the mode the total is 170 + 20 = 190, which wraps to -170. Outside it the
                // total is the plain 170, although the 20 is still stored. The fields are written
                // directly so that the setter's choice of field plays no part.
                s.angulation = 170;
                s.angulationAfterPositioning = 20;
                s.SetAfterPositioningMode(true);
                EXPECT_FLOAT_EQ(s.GetAngulation(), 20);
                EXPECT_FLOAT_EQ(s.GetTotalAngulation(), -170);
                s.SetAfterPositioningMode(false);
                EXPECT_FLOAT_EQ(s.GetTotalAngulation(), 170);
            } },
        { "turns wrap and clamp",
            [] {
                BracketSettings s;
                s.SetAroundAxial(370);
                // -541 is more than one turn out of range: one turn gives -181, still too low, and
                // a second gives 179. A correction that added 360 just once would fail here.
                s.SetAroundSagittal(-541);
                EXPECT_FLOAT_EQ(s.aroundAxial, 10);
                EXPECT_FLOAT_EQ(s.aroundSagittal, 179);
            } },
        { "mesio-distal centre clamps to 0.01 and 0.99",
            [] {
                // The setter keeps the centre off both ends. A new record holds 0, which lies
                // outside this range, so the limits apply to values that go through the setter and
                // not to the starting value.
                BracketSettings s;
                s.SetMesialDistalCenter(0);
                EXPECT_FLOAT_EQ(s.mesialDistalCenter, 0.01f);
                s.SetMesialDistalCenter(1);
                EXPECT_FLOAT_EQ(s.mesialDistalCenter, 0.99f);
                s.SetMesialDistalCenter(0.4f);
                EXPECT_FLOAT_EQ(s.mesialDistalCenter, 0.4f);
            } },
        { "bracket offset at least 1",
            [] {
                // As with the centre, the lower limit belongs to the setter: a new record still
                // reads 0.
                BracketSettings s;
                s.SetBracketOffset(0.5f);
                EXPECT_FLOAT_EQ(s.bracketOffset, 1);
                s.SetBracketOffset(4.5f);
                EXPECT_FLOAT_EQ(s.bracketOffset, 4.5f);
            } },
        { "out-of-range reference indices",
            [] {
                BracketSettings s;
                // Written straight into the array, so the point has a value while its flag stays
                // off. If index 4 were pulled back to 3, this point would turn into (5, 5, 5) and
                // its flag would go on; index -1 pulled up to 0 would show in point 0 in the same
                // way.
                s.referencePoints[3].position = Point(1, 2, 3);
                EXPECT_EQ(s.GetReferencePoint(4), Point());
                EXPECT_EQ(s.GetReferenceObjectPoint(-1).objectType, 0);
                const BracketSettings before = s;
                s.SetReferencePoint(At(5, 5, 5, 9), 4);
                s.SetReferencePoint(At(5, 5, 5, 9), -1);
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(s.GetReferencePoint(i), before.GetReferencePoint(i));
                    EXPECT_FALSE(s.IsReferencePointSet(i));
                }
                EXPECT_FALSE(s.IsReferencePointSet(4));
            } },
        { "a long-axis index above 1 sets point 1",
            [] {
                // These setters do not refuse a high index as the reference points do: 7 and 9
                // both land in point 1. The getters differ from each other: a long-axis read at 2
                // gives the origin, while an axis read at 5 gives point 1.
                BracketSettings s;
                s.SetLongAxisPoint(7, Point(1, 2, 3));
                EXPECT_EQ(s.GetLongAxisPoint(1), Point(1, 2, 3));
                EXPECT_EQ(s.GetLongAxisPoint(0), Point());
                EXPECT_EQ(s.GetLongAxisPoint(2), Point());
                s.SetAxisPoint(9, Point(4, 5, 6));
                EXPECT_EQ(s.GetAxisPoint(1), Point(4, 5, 6));
                EXPECT_EQ(s.GetAxisPoint(5), Point(4, 5, 6));
            } },
        { "out-of-range triples and position points",
            [] {
                // Writes outside the arrays are dropped and reads outside give the origin. The
                // loop covers all four entries of both position arrays, so a write that slipped
                // into a neighbouring entry would show.
                BracketSettings s;
                s.SetPointTripleA(3, Point(1, 1, 1));
                s.SetPositionPointA(4, At(1, 1, 1));
                s.SetPositionPointB(-1, At(1, 1, 1));
                EXPECT_EQ(s.GetPointTripleA(3), Point());
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(s.GetPositionPointA(i).position, Point());
                    EXPECT_EQ(s.GetPositionPointB(i).position, Point());
                }
                s.SetMeasurementPoint(At(1, 1, 1), 4);
                EXPECT_FALSE(s.HasAllMeasurementPoints(true));
                EXPECT_EQ(s.GetMeasurementPoint(4), Point());
            } },
        { "three measurement points suffice for three but not four",
            [] {
                BracketSettings s;
                for (int i = 0; i < 3; ++i)
                    s.SetMeasurementPoint(At(float(i), 1, 1), i);
                // True asks about the first three points, false about all four; the three-point
                // and four-point long axes need different numbers of picks.
                EXPECT_TRUE(s.HasAllMeasurementPoints(true));
                EXPECT_FALSE(s.HasAllMeasurementPoints(false));
            } },
        { "measured only with both long-axis points off the origin",
            [] {
                BracketSettings s;
                // The flag by itself is not enough: a long-axis point at the origin counts as
                // missing. With one point set the answer is still no, and it turns to yes when the
                // second leaves the origin.
                s.toothMeasured = 1;
                s.longAxisPoints[0] = Point(1, 0, 0);
                EXPECT_FALSE(s.IsToothMeasured());
                s.longAxisPoints[1] = Point(0, 0, 1);
                EXPECT_TRUE(s.IsToothMeasured());
            } },
        { "long axis fifteen millimetres from three points",
            [] {
                BracketSettings s;
                // The two outer points have their middle at (0, 5, 0), the start of the axis. It
                // runs towards the point between them, at (0, 5, 20), but stops after 15, so the
                // end is (0, 5, 15), 5 short of the picked point.
                s.SetMeasurementPoint(At(-3, 5, 0, 7), 0);
                s.SetMeasurementPoint(At(0, 5, 20), 1);
                s.SetMeasurementPoint(At(3, 5, 0, 8), 2);
                s.ComputeLongAxisFromThreePoints();
                EXPECT_TRUE(s.IsToothMeasured());
                ExpectNear(s.GetLongAxisPoint(0), Point(0, 5, 0));
                ExpectNear(s.GetLongAxisPoint(1), Point(0, 5, 15));
                EXPECT_NEAR(s.GetLongAxisPoint(1).Distance(s.GetMeasurementPoint(1)), 5.0f, 1e-4f);
                ExpectNear(s.GetAxisPoint(1), Point(0, 5, 15));
                EXPECT_TRUE(s.longAxisPointSet[0] && s.longAxisPointSet[1]);
                // The outer picks also serve as the front-back reference points: measurement 0
                // becomes reference 2 and measurement 2 becomes reference 3.
                EXPECT_TRUE(s.IsReferencePointSet(2) && s.IsReferencePointSet(3));
                EXPECT_EQ(s.GetReferencePoint(3), Point(3, 5, 0));
                // Whole copies: the object each point was picked on comes along.
                EXPECT_EQ(s.GetReferenceObjectPoint(2).objectType, 7);
                EXPECT_EQ(s.GetReferenceObjectPoint(3).objectType, 8);
            } },
        { "three points missing one: flags cleared, points kept",
            [] {
                BracketSettings s;
                // The flags are switched on beforehand to show that a failed computation clears
                // them. An earlier axis point survives, so callers have to go by the flags and not
                // by whether a point holds a value.
                s.toothMeasured = 1;
                s.longAxisPointSet[0] = s.longAxisPointSet[1] = 1;
                s.longAxisPoints[1] = Point(1, 2, 3);
                s.SetMeasurementPoint(At(-3, 0, 0), 0);
                s.SetMeasurementPoint(At(0, 0, 20), 1);
                s.ComputeLongAxisFromThreePoints();
                EXPECT_FALSE(s.toothMeasured || s.longAxisPointSet[0] || s.longAxisPointSet[1]);
                EXPECT_EQ(s.GetLongAxisPoint(1), Point(1, 2, 3));
                EXPECT_FALSE(s.IsReferencePointSet(2));
            } },
        { "four points missing one keep the anterior flags",
            [] {
                BracketSettings s;
                // Unlike the three-point form, a failed four-point computation clears just the
                // measured flag and leaves the long-axis flag on. Someone merging the two would
                // have to keep this difference.
                s.toothMeasured = 1;
                s.longAxisPointSet[0] = 1;
                for (int i = 0; i < 3; ++i)
                    s.SetMeasurementPoint(At(float(i), 1, 1), i);
                s.ComputeLongAxisFromFourPoints();
                EXPECT_FALSE(s.toothMeasured);
                EXPECT_TRUE(s.longAxisPointSet[0]);
            } },
        { "long axis from four points",
            [] {
                BracketSettings s;
                // Picked on a lower jaw (0x10000), on faces 40 and 41.
                GeometryObjectPoint buccal = At(-3, 0, 0, 0x10000), lingual = At(3, 0, 0, 0x10000);
                buccal.elementIndex = 40;
                lingual.elementIndex = 41;
                // Points 0 and 3 are the outer pair, with their middle at (0, 0, 0); points 1 and
                // 2 have theirs at (0, 0, 4). The axis goes from the first middle through the
                // second and is made 15 long, so it ends at (0, 0, 15).
                s.SetMeasurementPoint(buccal, 0);
                s.SetMeasurementPoint(At(-1, 0, 4, 0x10000), 1);
                s.SetMeasurementPoint(At(1, 0, 4, 0x10000), 2);
                s.SetMeasurementPoint(lingual, 3);
                s.ComputeLongAxisFromFourPoints();
                ExpectNear(s.GetLongAxisPoint(1), Point(0, 0, 15));
                EXPECT_EQ(s.GetReferencePoint(2), Point(-3, 0, 0));
                EXPECT_EQ(s.GetReferencePoint(3), Point(3, 0, 0));
                // The outer picks become references 2 and 3 with object type and face index
                // intact. Copying coordinates alone would lose which face of which jaw was picked.
                for (const auto& [reference, face] : { std::pair { 2, 40 }, std::pair { 3, 41 } }) {
                    EXPECT_EQ(s.GetReferenceObjectPoint(reference).objectType, 0x10000) << reference;
                    EXPECT_EQ(s.GetReferenceObjectPoint(reference).elementIndex, face) << reference;
                }
            } },
        { "long axis from the axis guide points needs the reference points",
            [] {
                BracketSettings s;
                // On at the start, so the first call, made without reference points, is seen to
                // clear it.
                s.toothMeasured = 1;
                // The axis joins the middle of guides 0 and 1, (1, 0, 0), to the middle of guides
                // 2 and 3, (1, 0, 4). It keeps that length of 4 and is not stretched to 15 as in
                // the measured forms.
                s.axisGuidePoints[0].position = Point(0, 0, 0);
                s.axisGuidePoints[1].position = Point(2, 0, 0);
                s.axisGuidePoints[2].position = Point(0, 0, 4);
                s.axisGuidePoints[3].position = Point(2, 0, 4);
                s.ComputeLongAxisFromPositionPoints();
                EXPECT_FALSE(s.toothMeasured);
                for (int i = 0; i < 4; ++i)
                    s.SetReferencePoint(At(1, 1, 1), i);
                s.ComputeLongAxisFromPositionPoints();
                EXPECT_TRUE(s.toothMeasured);
                EXPECT_EQ(s.GetLongAxisPoint(0), Point(1, 0, 0));
                EXPECT_EQ(s.GetAxisPoint(1), Point(1, 0, 4));
            } },
        { "extend axis to 22 millimetres",
            [] {
                BracketSettings s;
                s.SetAxisPoint(0, Point(1, 1, 1));
                s.SetAxisPoint(1, Point(1, 1, 0));
                s.ExtendAxis();
                // The two ends do not move equally: point 0 goes up 12, from 1 to 13, and point 1
                // goes down 9, from 0 to -9. With the one unit between them that makes 12 + 1 + 9
                // = 22.
                ExpectNear(s.GetAxisPoint(0), Point(1, 1, 13));
                ExpectNear(s.GetAxisPoint(1), Point(1, 1, -9));
                EXPECT_NEAR(s.GetAxisPoint(0).Distance(s.GetAxisPoint(1)), 22.0f, 1e-4f);
            } },
        { "extend axis with coincident points changes nothing",
            [] {
                BracketSettings s;
                // Two equal points give no direction to extend along, and scaling a vector of
                // length zero would mean dividing by zero, so both points have to stay as they
                // are.
                s.SetAxisPoint(0, Point(1, 1, 1));
                s.SetAxisPoint(1, Point(1, 1, 1));
                s.ExtendAxis();
                EXPECT_EQ(s.GetAxisPoint(0), Point(1, 1, 1));
                EXPECT_EQ(s.GetAxisPoint(1), Point(1, 1, 1));
            } },
        { "axis vector follows the order flag",
            [] {
                BracketSettings s;
                // Point 0 is left at the origin, so the vector from point 0 to point 1 is (0, 0,
                // 2). The order flag reverses it without touching the stored points.
                s.SetAxisPoint(1, Point(0, 0, 2));
                EXPECT_FLOAT_EQ(s.GetAxisVector().z, 2);
                s.axisOrder = true;
                EXPECT_FLOAT_EQ(s.GetAxisVector().z, -2);
            } },
        { "ordered width points on either side of the plane: the second is above exactly when asked",
            [] {
                BracketSettings s = WithFrontBack();
                s.SetReferencePoint(At(3, 0, 0), 0);
                s.SetReferencePoint(At(-3, 0, 0), 1);
                const float n = FrontBackNormalX();
                // The width points sit at x = 3 and x = -3, one on either side of the plane x = 0.
                // The flag says whether the one on the normal's side comes second, so changing it
                // swaps the pair.
                EXPECT_GT(n * s.GetOrderedReferencePoint(1, true).x, 0.0f);
                EXPECT_LT(n * s.GetOrderedReferencePoint(1, false).x, 0.0f);
                EXPECT_EQ(s.GetReferencePoint(0), Point(3, 0, 0)); // the record stays
                // Only the width points take part in the ordering: the front-back point 2 comes
                // back as stored, and index 4 gives the origin.
                EXPECT_EQ(s.GetOrderedReferencePoint(2, true), Point(0, -2, 0));
                EXPECT_EQ(s.GetOrderedReferencePoint(4, true), Point());
            } },
        { "ordered width points on one side: the smaller signed distance first, whatever is asked",
            [] {
                const float n = FrontBackNormalX();
                // With both points on one side the flag cannot be met, so the signed distance
                // decides. For a normal along +x, x = 5 and 2 come back as 2, 5, and x = -5 and -2
                // as -5, -2. Both sides and both flag values are tried.
                for (const float side : { 1.0f, -1.0f }) {
                    for (const bool secondAbove : { true, false }) {
                        BracketSettings s = WithFrontBack();
                        s.SetReferencePoint(At(5 * side, 0, 0), 0);
                        s.SetReferencePoint(At(2 * side, 0, 0), 1);
                        const Point first = s.GetOrderedReferencePoint(0, secondAbove);
                        const Point second = s.GetOrderedReferencePoint(1, secondAbove);
                        EXPECT_LT(n * first.x, n * second.x);
                    }
                }
            } },
        { "swap first reference points with their flags",
            [] {
                BracketSettings s;
                // Just one of the two is set, so a swap that moved the points but forgot the flags
                // would be noticed.
                s.SetReferencePoint(At(1, 0, 0), 0);
                s.SwapFirstReferencePoints();
                EXPECT_FALSE(s.IsReferencePointSet(0));
                EXPECT_TRUE(s.IsReferencePointSet(1));
                EXPECT_EQ(s.GetReferencePoint(1), Point(1, 0, 0));
            } },
        { "drop incomplete reference points",
            [] {
                BracketSettings s;
                for (int i = 0; i < 3; ++i)
                    s.SetReferencePoint(At(1, float(i), 1, 5), i);
                // This point is set, yet it lies at the origin and so counts as missing. That is
                // enough to drop all four: positions and flags are cleared, while the object type
                // of each stays at 5.
                s.SetReferencePoint(At(0, 0, 0, 5), 3);
                s.DropIncompleteReferencePoints();
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(s.GetReferencePoint(i), Point());
                    EXPECT_FALSE(s.IsReferencePointSet(i));
                    EXPECT_EQ(s.GetReferenceObjectPoint(i).objectType, 5);
                }
            } },
        { "complete reference points are not dropped",
            [] {
                BracketSettings s;
                // Point 0 is (1, 0, 1): a single zero coordinate does not make a point count as
                // missing.
                for (int i = 0; i < 4; ++i)
                    s.SetReferencePoint(At(1, float(i), 1), i);
                s.DropIncompleteReferencePoints();
                EXPECT_TRUE(s.HasAllReferencePoints());
                EXPECT_EQ(s.GetReferencePoint(3), Point(1, 3, 1));
            } },
        { "a bracket library becomes the last used one, an appliance's does not",
            [] {
                // The last used library belongs to the class and not to one record, so an earlier
                // test may have changed it. Starting from 103 makes the change to 108 visible.
                BracketSettings::SetLastUsedLibrary(103);
                BracketSettings bracket;
                bracket.SetLibraryNr(108);
                EXPECT_EQ(BracketSettings::GetLastUsedLibrary(), 108);
                BracketSettings carrier;
                // The appliance setter fills the same library field but leaves the shared value
                // alone, so a number such as 1004 does not become the last used bracket library.
                carrier.SetApplianceLibraryNr(1004);
                EXPECT_EQ(carrier.library, 1004);
                EXPECT_EQ(BracketSettings::GetLastUsedLibrary(), 108);
            } },
    };
    for (const Case& c : cases) {
        // The trace lasts for one turn of the loop, so a failure inside a row's function is
        // reported with that row's name.
        SCOPED_TRACE(c.name);
        c.check();
    }
}
