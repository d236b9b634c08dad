/*
 * Seats brackets on a wedge-shaped crown, whose outer face is a known plane, so that every
 * expected contact can be checked as a signed distance to that plane. The base points and the
 * torque reach the code under test through plain function pointers, which read file-level
 * variables that a test fills before it seats a bracket. The usual path is to make a bracket,
 * compute its cross-section, then calculate its position and compare the transformed base points
 * with the plane; PlaceOnTooth stands in for the two calculations in the later tests. The refine
 * tests go on from a seated bracket into the after-positioning mode, where a pose that enters or
 * touches the tooth is refused unless forced. Undo steps land in one shared history, so tests that
 * count or undo steps clear it first.
 */
#include "WedgeCrown.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketGizmo.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Zelk::Brackets::BracketCatalogue;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::ToothBracket;
using Zelk::Brackets::ToothSurface;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

using WedgeCrown::Crown;

// Signed distance from the plane of the outer face, positive outside the crown.
float OutsideOuterFace(const Point& p)
{
    // In the y-z plane the face runs from the edge at (10.2, 0) to (12, 5), a direction of (1.8,
    // 5). The normal (5, -1.8) is square to it, since 1.8 * 5 - 5 * 1.8 = 0, and it points towards
    // larger y, which is the outer side.
    Vector n(0.0f, 5.0f, -1.8f);
    n.Normalize();
    // Because n has unit length the result is a true distance: (0, 13, 5) gives 5 / 5.31, about
    // 0.94 outside, and the edge point (0, 10.2, 0) gives 0. The plane has no borders, so the
    // value says nothing about points past the ends of the face.
    return n.Dot(Vector(p - Point(0, 12, 5)));
}

// Used, its slot 2.5 off the crown, on the outer or the inner face.
ToothBracket MakeBracket(bool lingual)
{
    // The cross-section is not computed yet, so the caller must run it, or PlaceOnTooth, before
    // reading a pose.
    ToothBracket bracket = WedgeCrown::MakeBracket(2.5f);
    bracket.GetSettings().use = true;
    bracket.SetLingual(lingual ? 1 : 0);
    return bracket;
}

// The base points in the bracket's own frame, handed to the code under test by Critical and used
// again by CriticalOnTooth. Both must see the same list, so it may not change between seating a
// bracket and checking it.
std::vector<Point> g_critical;

// Answers the same points whatever bracket is asked for. It reports success for an empty list too,
// which is how the row without critical points reaches the seating code.
bool Critical(int, int, int, std::vector<Point>& out)
{
    out = g_critical;
    return true;
}

// Torque in degrees, returned for whatever bracket is asked for. SetUp puts it back to 0, so a
// test that needs torque sets its own value before seating.
float g_torque = 0.0f;
float Torque(int, int, int) { return g_torque; }

// Moves the base points into the crown's space with the bracket's current pose, so it has to be
// called again after each change of pose. The order of g_critical is kept, and the seating test
// relies on that to find its deep point at the end.
std::vector<Point> CriticalOnTooth(const ToothBracket& bracket)
{
    std::vector<Point> points;
    const auto m = bracket.GetPositionMatrix();
    for (const Point& c : g_critical)
        points.push_back(c * m);
    return points;
}

// A base curved in both directions: a middle point and four corners 0.4 behind it, given for
// either sense of the frame's X axis.
std::vector<Point> CurvedBase(float towardsTooth)
{
    // The sign makes the corners lie away from the tooth in either frame: with towardsTooth 1 they
    // are at x -0.4, with -1 at x 0.4, so the middle point leads in both cases.
    const float c = -0.4f * towardsTooth;
    return { Point(0, 0, 0), Point(c, 1, 1), Point(c, -1, 1), Point(c, 1, -1), Point(c, -1, -1) };
}

// Installs the two providers around each test. They are process-wide, so TearDown must take them
// out again, or later tests would read this file's points and torque.
class ToothBracketSeatingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BracketMeshSource::SetCriticalPointProvider(&Critical);
        BracketCatalogue::Provider provider;
        provider.torqueValue = &Torque;
        BracketCatalogue::SetProvider(provider);
        g_torque = 0.0f;
    }
    void TearDown() override
    {
        BracketMeshSource::SetCriticalPointProvider(nullptr);
        BracketCatalogue::SetProvider(BracketCatalogue::Provider());
        g_critical.clear();
    }
    // +1 when the frame's X axis points into the tooth.
    static float FrameTowardsTooth()
    {
        // The sense is measured instead of assumed: the bracket gets a cross-section pose, and the
        // point one unit along its X axis is compared with its origin. The one with the smaller
        // signed distance lies nearer to or deeper in the tooth. Only the cross-section is needed,
        // so tests may call this before they fill g_critical.
        ToothBracket bracket = MakeBracket(false);
        bracket.CalculateCrossSection(Crown(), true, false);
        const Point origin = Point() * bracket.GetPositionMatrix();
        const Point x = Point(1, 0, 0) * bracket.GetPositionMatrix();
        return OutsideOuterFace(x) < OutsideOuterFace(origin) ? 1.0f : -1.0f;
    }
};

} // namespace

TEST_F(ToothBracketSeatingTest, SeatingEndsOnTheOuterSurfaceWithoutEnteringIt)
{
    // The base shapes depend on this sign; with the wrong one a curved base would meet the tooth
    // with its corners first.
    const float towards = FrameTowardsTooth();
    // What seating should report for a base: positioned says that a seat was found, onWire that
    // the fixed points were taken from it as well, and touches that the bracket moved to the
    // surface at all. A drop alone gives a position without onWire, and a blocked rocking still
    // leaves the dropped pose.
    struct Row {
        const char* name;
        std::vector<Point> critical;
        bool dropOnly;
        bool positioned;
        bool onWire;
        bool touches;
    };
    std::vector<Point> deep = CurvedBase(towards);
    // Starts 6 into the tooth: it never counts for the drop and every rocking angle keeps it inside.
    deep.push_back(Point(9.0f * towards, 0, 0));
    const Row rows[] = {
        { "curved base", CurvedBase(towards), false, true, true, true },
        { "tilted flat base", { Point(0, 0, 0), Point(0.3f * towards, 1, 1), Point(0, -1, 1), Point(0, 1, -1),
                                  Point(-0.2f * towards, -1, -1) },
            false, true, true, true },
        { "drop only", CurvedBase(towards), true, true, false, true },
        { "a point inside the tooth from the start", deep, false, false, false, true },
        { "no critical points", {}, false, false, false, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_critical = row.critical;
        ToothBracket bracket = MakeBracket(false);
        bracket.CalculateCrossSection(Crown(), true, false);
        const auto& s = bracket.GetSettings();
        // A copy of the cross-section's pose, needed because s is a reference and shows the new
        // points once CalculatePosition has run.
        Point before[4];
        for (int i = 0; i < 4; ++i)
            before[i] = s.positionPoints[i].position;
        bracket.CalculatePosition(Crown(), row.dropOnly);
        EXPECT_EQ(s.positioned, row.positioned);
        EXPECT_EQ(s.onWire, row.onWire);
        if (!row.touches) {
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(s.positionPoints[i].position, before[i]) << "the cross-section's pose stays";
            continue;
        }
        const std::vector<Point> placed = CriticalOnTooth(bracket);
        std::vector<float> outside;
        // The deep row is recognised by its size: it has six points where the other rows have five
        // or none. Its last point is checked on its own and kept out of the minimum, which would
        // otherwise be far below 0 and hide whether the rest of the base touches.
        for (std::size_t i = 0; i < placed.size(); ++i)
            if (row.critical.size() == deep.size() && i + 1 == placed.size())
                EXPECT_LT(OutsideOuterFace(placed[i]), 0.0f) << "the deep point stays inside";
            else
                outside.push_back(OutsideOuterFace(placed[i]));
        // The smallest distance is the contact: near 0 means that the foremost point reached the
        // face and did not stop short of it.
        EXPECT_NEAR(*std::min_element(outside.begin(), outside.end()), 0.0f, 1e-3) << "a point touches";
        if (row.positioned && !row.dropOnly) {
            EXPECT_GE(*std::min_element(outside.begin(), outside.end()), -1e-3f) << "none enters the tooth";
        }
        // Point 3 is left out because torque turns it against the seated one; the lingual torque
        // test covers it. Without onWire all four points still hold the default value of a new
        // bracket.
        if (row.onWire)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(s.afterPositioningPoints[i].position, s.positionPoints[i].position);
        else
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(s.afterPositioningPoints[i].position, Point()) << "the fixed points keep their values";
    }
}

TEST_F(ToothBracketSeatingTest, RockingLaysATiltedBaseOntoAFlatFace)
{
    // A flat four-point base tilted by 11 degrees about the frame's Y axis: the drop touches one
    // edge, the rocking turns the other edge down to the face in whole steps without entering it.
    const float towards = FrameTowardsTooth();
    // Over a half-height of 1 the tilt gives tan 11 degrees, about 0.194. One edge therefore lies
    // about 0.39 ahead of the other, which explains the limit of 0.3 for the dropped base further
    // down.
    const float t = std::tan(11.0f * 3.1415f / 180.0f) * towards;
    g_critical = { Point(t, 1, 1), Point(t, -1, 1), Point(-t, 1, -1), Point(-t, -1, -1) };
    float spread[2] = { 0.0f, 0.0f };
    for (int dropOnly = 0; dropOnly < 2; ++dropOnly) {
        SCOPED_TRACE(dropOnly ? "drop only" : "seated");
        ToothBracket bracket = MakeBracket(false);
        bracket.CalculateCrossSection(Crown(), true, false);
        bracket.CalculatePosition(Crown(), dropOnly == 1);
        ASSERT_TRUE(bracket.GetSettings().positioned);
        std::vector<float> outside;
        for (const Point& p : CriticalOnTooth(bracket))
            outside.push_back(OutsideOuterFace(p));
        const auto range = std::minmax_element(outside.begin(), outside.end());
        EXPECT_NEAR(*range.first, 0.0f, 1e-3);
        // Index 0 holds the seated spread and index 1 the dropped one, following the loop
        // variable. A spread below 0.1 over the base height of 2 leaves less than 3 degrees of
        // tilt, which allows for rocking that stops at a whole step before contact.
        spread[dropOnly] = *range.second - *range.first;
    }
    EXPECT_GT(spread[1], 0.3f) << "dropped only, the far edge stands off";
    EXPECT_LT(spread[0], 0.1f) << "seated, the whole base lies on the face";
}

TEST_F(ToothBracketSeatingTest, LingualTorqueTurnsTheFixedVerticalTheOtherWay)
{
    // The sign comes from the outer face only, yet the same base is used for the lingual pass.
    g_critical = CurvedBase(FrameTowardsTooth());
    g_torque = 10.0f;
    Vector turn[2];
    for (int lingual = 0; lingual < 2; ++lingual) {
        ToothBracket bracket = MakeBracket(lingual == 1);
        bracket.CalculateCrossSection(Crown(), true, false);
        bracket.CalculatePosition(Crown(), false);
        const auto& s = bracket.GetSettings();
        ASSERT_TRUE(s.onWire);
        const Vector fixed(s.afterPositioningPoints[3].position - s.afterPositioningPoints[1].position);
        const Vector seated(s.positionPoints[3].position - s.positionPoints[1].position);
        // Rounding can push the cosine of two unit directions slightly past 1, where acos gives no
        // number, so it is clamped first. The angle has no sign, so this line proves the 10
        // degrees but not the direction of the turn.
        EXPECT_NEAR(std::acos(std::clamp(fixed.Dot(seated) / float(fixed.Length() * seated.Length()), -1.0f, 1.0f)),
            10.0f * 3.1415f / 180.0f, 1e-3);
        // The change of the vertical keeps the direction that the angle loses; a negative dot
        // product of the two changes shows that they point to opposite sides.
        turn[lingual] = fixed - seated;
    }
    EXPECT_LT(turn[0].Dot(turn[1]), 0.0f);
}

TEST_F(ToothBracketSeatingTest, RefinedPoseKeepsClearOfTheTooth)
{
    g_critical = CurvedBase(FrameTowardsTooth());
    ToothBracket bracket = MakeBracket(false);
    bracket.CalculateCrossSection(Crown(), true, false);
    bracket.CalculatePosition(Crown(), false);
    const auto& s = bracket.GetSettings();
    ASSERT_TRUE(s.onWire);
    EXPECT_FALSE(bracket.TryAfterPositioningPose(Crown())) << "outside the mode";
    const ToothSurface tooth = Crown();
    bracket.SetAfterPositioningMode(true, &tooth);
    ASSERT_TRUE(bracket.IsAfterPositioningMode());

    // Seated, the base touches: turning it is refused and the value stays.
    EXPECT_FALSE(bracket.SetAngulation(Crown(), 5.0f));
    EXPECT_FLOAT_EQ(bracket.GetAngulation(), 0.0f);

    // One sense of the offset lifts the bracket off the tooth, the other pushes it in.
    HistoryManager& history = HistoryManager::Instance();
    history.Clear();
    // The sign that leads outwards is not assumed: +1 is tried first, and if it is refused, -1 has
    // to be accepted. The refused try must leave no undo step, so the count is 1 on either path.
    const bool outwards = bracket.SetOffsetAfterPositioning(Crown(), 1.0f, false);
    if (!outwards) {
        EXPECT_TRUE(bracket.SetOffsetAfterPositioning(Crown(), -1.0f, false));
    }
    EXPECT_EQ(history.GetUndoCount(), 1) << "only the accepted value is a step";
    const float lifted = s.offsetAfterPositioning;
    EXPECT_FLOAT_EQ(std::abs(lifted), 1.0f);
    // Going from lifted to -lifted crosses the seat and ends one unit inside the tooth. The
    // refusal has to restore the lifted value, not 0, since the checks below measure the bracket
    // from there.
    EXPECT_FALSE(bracket.SetOffsetAfterPositioning(Crown(), -lifted, false)) << "into the tooth";
    EXPECT_FLOAT_EQ(s.offsetAfterPositioning, lifted);
    for (const Point& p : CriticalOnTooth(bracket))
        EXPECT_GT(OutsideOuterFace(p), 0.5f);

    // Lifted, the same turn is accepted; a forced offset into the tooth is kept.
    {
        // Keeps the edits in this block out of the history, so that the accepted offset remains
        // the newest step and the Undo after the block acts on it.
        const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
        EXPECT_TRUE(bracket.SetAngulation(Crown(), 5.0f));
        EXPECT_FLOAT_EQ(bracket.GetAngulation(), 5.0f);
        EXPECT_FALSE(bracket.SetAroundAxial(190.0f, Crown(), false)) << "turned over into the tooth";
        EXPECT_FLOAT_EQ(s.aroundAxial, 0.0f);
        // 370 degrees is stored as 370 - 360 = 10. The angle then goes back to 0, so that the
        // forced offset is made without this turn.
        EXPECT_TRUE(bracket.SetAroundAxial(370.0f, Crown(), false));
        EXPECT_FLOAT_EQ(s.aroundAxial, 10.0f) << "wrapped";
        EXPECT_TRUE(bracket.SetAroundAxial(0.0f, Crown(), false));
        bracket.SetOffsetAfterPositioning(Crown(), -lifted, true);
        EXPECT_FLOAT_EQ(s.offsetAfterPositioning, -lifted);
    }

    // The offset is at -lifted by now, but the step restores the value recorded before the first
    // accepted change, which is 0 and not the lifted value.
    history.Undo();
    EXPECT_FLOAT_EQ(s.offsetAfterPositioning, 0.0f) << "the step holds the value before the accepted change";
    history.Clear();
}

TEST_F(ToothBracketSeatingTest, OffsetsOutsideTheRefineModeNeedForce)
{
    const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded); // the edits here are no undo steps
    g_critical = CurvedBase(FrameTowardsTooth());
    ToothBracket bracket = MakeBracket(false);
    bracket.CalculateCrossSection(Crown(), true, false);
    bracket.CalculatePosition(Crown(), false);
    // A copy of the seated centre, compared exactly below: a refused offset has to seat the
    // bracket in the very same place, not merely close to it.
    const Point seated = bracket.GetSettings().positionPoints[1].position;
    EXPECT_FALSE(bracket.SetOffsetLeftRightAfterPositioning(Crown(), 2.0f, false));
    EXPECT_FLOAT_EQ(bracket.GetSettings().offsetLeftRightAfterPositioning, 0.0f);
    EXPECT_TRUE(bracket.GetSettings().positioned) << "placed again";
    EXPECT_EQ(bracket.GetSettings().positionPoints[1].position, seated);
    // Force stores the value although the refine mode is off, where the same kind of call without
    // force was refused and left 0.
    EXPECT_TRUE(bracket.SetOffsetUpDownAfterPositioning(Crown(), 2.0f, true));
    EXPECT_FLOAT_EQ(bracket.GetSettings().offsetUpDownAfterPositioning, 2.0f);
}

TEST_F(ToothBracketSeatingTest, RefineDragIsTakenBackWhileTheBracketTouches)
{
    const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded); // the edits here are no undo steps
    g_critical = CurvedBase(FrameTowardsTooth());
    const ToothSurface tooth = Crown();
    ToothBracket bracket = MakeBracket(false);
    bracket.CalculateCrossSection(tooth, true, false);
    bracket.CalculatePosition(tooth, false);
    bracket.SetAfterPositioningMode(true, &tooth);
    const auto& s = bracket.GetSettings();
    bracket.SetActiveHandle(Zelk::Brackets::BracketGizmo::kMoveMesialDistal);
    // The drag returns true even though its move is taken back, so the result does not tell
    // whether the bracket moved; the offset has to be read for that.
    EXPECT_TRUE(bracket.DragHandle(tooth, Zelk::Math::Matrix(), Point(0.1f, 0, 0), Point(0.3f, 0, 0), true, false));
    EXPECT_FLOAT_EQ(s.offsetLeftRightAfterPositioning, 0.0f) << "sliding on the surface touches it";
    // Lifts the bracket by one unit in whichever sense leads away from the tooth. After that, the
    // same drag has room to slide without contact.
    if (!bracket.SetOffsetAfterPositioning(tooth, 1.0f, false))
        bracket.SetOffsetAfterPositioning(tooth, -1.0f, false);
    EXPECT_TRUE(bracket.DragHandle(tooth, Zelk::Math::Matrix(), Point(0.1f, 0, 0), Point(0.3f, 0, 0), false, false));
    EXPECT_NE(s.offsetLeftRightAfterPositioning, 0.0f) << "lifted off, the bracket slides";
    EXPECT_TRUE(s.positioned);
    HistoryManager::Instance().Clear();
}

TEST_F(ToothBracketSeatingTest, MeasuresFromTheCrownsEdge)
{
    g_critical = CurvedBase(FrameTowardsTooth());
    struct Row {
        const char* name;
        Point axis0, axis1;
        bool crosses;
    };
    // The first axis spans z -5 to 10 and so passes the bracket's height. The second ends at z -1,
    // under the edge, and never reaches it.
    const Row rows[] = {
        { "vertical long axis through the crown", Point(0, 10, -5), Point(0, 10, 10), true },
        { "long axis ending below the bracket", Point(0, 10, -5), Point(0, 10, -1), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ToothBracket bracket = MakeBracket(false);
        auto& s = bracket.GetSettings();
        // The axis has to be set before placing, because the measures read below belong to that
        // placement.
        s.longAxisPoints[0] = row.axis0;
        s.longAxisPoints[1] = row.axis1;
        ASSERT_TRUE(bracket.PlaceOnTooth(Crown(), 0.0f));
        ASSERT_TRUE(s.onWire);
        const ToothBracket::Measures& m = bracket.GetMeasures();
        // The edge is the wedge's tip at z 0 and the long axis is vertical: the edge plane is z = 0.
        const Point edge(0, 10.2f, 0);
        // With the edge plane at z = 0 a height above the edge is simply the z coordinate, while
        // slotToEdge is the straight distance in space and so also counts the slope of the face.
        EXPECT_NEAR(m.slotHeight, bracket.GetSlotPoint().z, 1e-3);
        EXPECT_NEAR(m.slotToEdge, bracket.GetSlotPoint().Distance(edge), 1e-3);
        EXPECT_NEAR(m.fixedCentreHeight, s.afterPositioningPoints[1].position.z, 1e-3);
        EXPECT_NEAR(m.edgeHeightZ, s.positionPoints[1].position.z, 1e-3);
        if (!row.crosses) {
            // An axis that does not cross reports exactly 0, so a reader of this measure must take
            // 0 as no crossing.
            EXPECT_EQ(m.axisCrossingHeight, 0.0f);
            continue;
        }
        // The crossing lies on the plane through position points 0 and 1 that holds the normal.
        const Point p0 = s.positionPoints[0].position, p1 = s.positionPoints[1].position;
        // n is square to the two frame directions from point 1 to points 2 and 3. Crossing it with
        // the direction from point 1 to point 0 gives the normal of the plane that holds both. The
        // axis has x 0 and y 10 throughout, so the crossing is (0, 10, height), and its dot
        // product with the unit normal is its distance from that plane.
        const Vector n = Vector(p1 - s.positionPoints[2].position).Cross(Vector(p1 - s.positionPoints[3].position));
        const Vector across = Vector(p0 - p1).Cross(n);
        EXPECT_GT(m.axisCrossingHeight, 0.0f);
        EXPECT_NEAR(Vector(Point(0, 10, m.axisCrossingHeight) - p1).Dot(across) / float(across.Length()), 0.0f, 1e-3);
    }
}

TEST_F(ToothBracketSeatingTest, ResetIsOneStepBackToThePlacement)
{
    g_critical = CurvedBase(FrameTowardsTooth());
    const ToothSurface tooth = Crown();
    HistoryManager& history = HistoryManager::Instance();
    for (int afterMode = 0; afterMode < 2; ++afterMode) {
        SCOPED_TRACE(afterMode ? "after positioning" : "placed");
        history.Clear();
        ToothBracket bracket = MakeBracket(false);
        auto& s = bracket.GetSettings();
        bracket.PlaceOnTooth(tooth, 0.0f);
        if (afterMode) {
            {
                // Entering the mode is kept out of the history, so that the count of 1 after the
                // reset belongs to the reset alone.
                const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
                bracket.SetAfterPositioningMode(true, &tooth);
            }
            // These values are written straight into the settings and so make no undo step of
            // their own. The pose is not recalculated here either; the reset has to do that.
            s.offsetLeftRightAfterPositioning = 0.5f;
            s.aroundAxial = 4.0f;
        } else {
            s.mesialDistalCenter = 0.3f;
            s.angulation = 6.0f;
        }
        s.accept = 1;
        bracket.ResetBracket(tooth, nullptr);
        EXPECT_EQ(history.GetUndoCount(), 1);
        EXPECT_EQ(s.accept, 0);
        EXPECT_TRUE(s.positioned);
        EXPECT_EQ(bracket.IsAfterPositioningMode(), afterMode == 1) << "reset keeps the mode";
        if (afterMode) {
            EXPECT_EQ(s.offsetLeftRightAfterPositioning, 0.0f);
            EXPECT_EQ(s.aroundAxial, 0.0f);
        } else {
            // The centre goes back to 0.5, its neutral value, not to 0 like the angles and
            // offsets.
            EXPECT_EQ(s.mesialDistalCenter, 0.5f);
            EXPECT_EQ(s.angulation, 0.0f);
        }
        // The single step has to bring back the acceptance and the edited values together: accept
        // 1 with aroundAxial 4 in the refine mode, or with angulation 6 outside it.
        history.Undo();
        EXPECT_EQ(s.accept, 1);
        EXPECT_EQ(afterMode ? s.aroundAxial : s.angulation, afterMode ? 4.0f : 6.0f);
    }
    history.Clear();
}

// A crown whose cut from the edge is shorter than the distance asked leaves the bracket unseated,
// also when the scene seats it again later, instead of sitting on the edge (a new bracket) or at an
// offset an earlier cut gave; a crown tall enough, or a lower distance, seats it as before.
TEST_F(ToothBracketSeatingTest, ADistanceFartherThanTheCutRunsIsNotSeated)
{
    g_critical = CurvedBase(FrameTowardsTooth());
    struct Row {
        const char* name;
        float height; // the outer face runs sqrt(1.8^2 + height^2) from the edge
        float distance;
        float offsetBefore;
        bool seated;
    };
    // At height 5 the face is sqrt(3.24 + 25), about 5.31 long, so 2.5 fits. At height 1 it is
    // sqrt(3.24 + 1), about 2.06, so 2.5 is too far but 1.5 still fits. The third row starts with
    // an offset of 3 to show that an old value does not make the short crown acceptable.
    const Row rows[] = {
        { "tall crown, 2.5 mm", 5.0f, 2.5f, 0.0f, true },
        { "short crown, new bracket", 1.0f, 2.5f, 0.0f, false },
        { "short crown, seated at 3 mm on an earlier cut", 1.0f, 2.5f, 3.0f, false },
        { "short crown, distance lowered to 1.5 mm", 1.0f, 1.5f, 0.0f, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ToothSurface tooth = Crown(5.0f, row.height);
        ToothBracket bracket = MakeBracket(false);
        auto& s = bracket.GetSettings();
        s.bracketOffset = row.offsetBefore;
        // Placing returns true for the short crown too, so the result alone does not mean that the
        // bracket is seated; positioned and IsOffsetBeyondCut tell the cases apart.
        ASSERT_TRUE(bracket.PlaceOnTooth(tooth, row.distance));
        EXPECT_EQ(s.positioned, row.seated);
        EXPECT_EQ(bracket.IsOffsetBeyondCut(), !row.seated);
        if (row.seated) {
            EXPECT_TRUE(s.onWire);
            EXPECT_NEAR(bracket.GetDistanceToEdge(), row.distance, 1e-3);
            EXPECT_GE(bracket.GetReachFromEdge(), row.distance);
            continue;
        }
        EXPECT_LT(bracket.GetMaxBracketOffset(), row.distance) << "the cut is the short one";
        EXPECT_LT(bracket.GetReachFromEdge(), row.distance);
        EXPECT_GT(bracket.GetReachFromEdge(), 0.0f);
        // The offset stays beyond the cut's maximum instead of being cut down to it. A value
        // reduced to fit would let the next CalculatePosition seat the bracket at a distance
        // nobody asked for.
        EXPECT_GT(s.bracketOffset, bracket.GetMaxBracketOffset());
        // No slot: its distance to the edge reads the one asked, not an earlier slot's.
        EXPECT_EQ(bracket.GetDistanceToEdge(), row.distance);
        // The brackets list and a selected tooth seat it again: still refused.
        bracket.CalculatePosition(tooth);
        EXPECT_FALSE(s.positioned);
        EXPECT_TRUE(bracket.IsOffsetBeyondCut());
        EXPECT_EQ(bracket.GetDistanceToEdge(), row.distance);
        // Its points taken again on a tall crown seat it at the distance asked.
        ASSERT_TRUE(bracket.PlaceOnTooth(Crown(), row.distance));
        EXPECT_TRUE(s.positioned);
        EXPECT_FALSE(bracket.IsOffsetBeyondCut());
        EXPECT_NEAR(bracket.GetDistanceToEdge(), row.distance, 1e-3);
    }
}
