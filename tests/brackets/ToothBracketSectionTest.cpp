#include "WedgeCrown.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/history/Gesture.h"

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Brackets::ToothBracket;
using Zelk::Brackets::ToothSurface;
using Zelk::Math::Point;

using WedgeCrown::Crown;
using WedgeCrown::MakeBracket;

namespace {

// An incisor bracket whose tooth was measured: the long axis upright through the crown, M1 at the
// edge, the front-back points either side of it.
ToothBracket MeasuredIncisor(bool lingual)
{
    ToothBracket bracket(nullptr, 1, 0);
    auto& s = bracket.GetSettings();
    const Point r[4] = { Point(-4, 10, 6), Point(4, 10, 6), Point(0, 8, 5), Point(0, 12, 5) };
    for (int i = 0; i < 4; ++i) {
        s.referencePoints[i].position = r[i];
        s.referencePointSet[i] = true;
    }
    s.toothMeasured = 1;
    s.measurementPoints[0] = Point(0, 12, 4);
    s.measurementPoints[1] = Point(0, 10.2f, 0.1f); // at the edge
    s.measurementPoints[2] = Point(0, 8, 4);
    s.longAxisPoints[0] = Point(0, 10, 0);
    s.longAxisPoints[1] = Point(0, 10, 20);
    s.mesialDistalCenter = 0.5f;
    s.bracketOffset = 1.5f;
    bracket.SetLingual(lingual ? 1 : 0);
    return bracket;
}

} // namespace

TEST(ToothBracketSection, CutRunsOverTheCrownAndTheSlotLiesAtTheOffsetFromTheEdge)
{
    ToothBracket bracket = MakeBracket(1.5f);
    bracket.CalculateCrossSection(Crown(), true, false);
    ASSERT_TRUE(bracket.HasCrossSection());
    EXPECT_EQ(bracket.GetSectionPoints().size(), 5u) << "shared edges give one point each";
    EXPECT_EQ(bracket.GetSection().size(), 4u);
    EXPECT_NEAR(bracket.GetCrossSectionLength(), std::hypot(1.8f, 5.0f) + std::hypot(2.2f, 5.0f), 1e-4);
    // From the edge at the wedge's tip 1.5 up the outer face, which is the longer way out.
    const float face = std::hypot(1.8f, 5.0f);
    const Point slot = bracket.GetSlotPoint();
    EXPECT_NEAR(slot.x, 0.0f, 1e-4);
    EXPECT_NEAR(slot.y, 10.2f + 1.5f * 1.8f / face, 1e-4);
    EXPECT_NEAR(slot.z, 1.5f * 5.0f / face, 1e-4);
    EXPECT_NEAR(bracket.GetMaxBracketOffset(), face, 1e-4) << "the rest of the cut beyond the edge";
    // The seat: T0 at the slot, the frame's centre 3 off the outer face.
    EXPECT_EQ(bracket.GetSurfacePoints()[0], slot);
    const Point centre = bracket.GetSettings().positionPoints[1].position;
    EXPECT_NEAR(centre.Distance(slot), 3.0f, 1e-4);
    const Point d = centre - slot;
    EXPECT_NEAR(d.y * 1.8f + d.z * 5.0f, 0.0f, 1e-3);
}

TEST(ToothBracketSection, OffsetPastTheCutKeepsTheSlot)
{
    ToothBracket bracket = MakeBracket(1.5f);
    bracket.CalculateCrossSection(Crown(), true, false);
    const Point slot = bracket.GetSlotPoint();
    const float longest = bracket.GetMaxBracketOffset();
    bracket.GetSettings().bracketOffset = 25.0f;
    bracket.CalculateCrossSection(Crown(), true, false);
    EXPECT_EQ(bracket.GetSlotPoint(), slot);
    EXPECT_FLOAT_EQ(bracket.GetMaxBracketOffset(), longest);
}

TEST(ToothBracketSection, KeptWithoutForceAndClearedWithoutReferencePoints)
{
    ToothBracket bracket = MakeBracket(1.5f);
    bracket.CalculateCrossSection(Crown(), true, false);
    const Point slot = bracket.GetSlotPoint();
    bracket.CalculateCrossSection(Crown(3.0f), false, false);
    EXPECT_EQ(bracket.GetSlotPoint(), slot) << "a valid cut is kept";
    bracket.CalculateCrossSection(Crown(3.0f), true, false);
    EXPECT_NEAR(bracket.GetSlotPoint().z, slot.z - 2.0f, 1e-4);
    // Faces farther from the reference points than 2.5 times their spread take no part.
    bracket.CalculateCrossSection(Crown(-5.0f), true, false);
    EXPECT_FALSE(bracket.HasCrossSection());

    bracket.GetSettings().referencePointSet[2] = false;
    bracket.CalculateCrossSection(Crown(), true, false);
    EXPECT_FALSE(bracket.HasCrossSection());
    EXPECT_TRUE(bracket.GetSectionPoints().empty());
}

TEST(ToothBracketSection, DistanceToEdgeBecomesTheOffset)
{
    struct Row {
        const char* name;
        float distance;
        float expected;
    };
    const Row rows[] = {
        { "inside the cut", 2.5f, 2.5f },
        { "short distance stops at 1", 0.5f, 1.0f },
        { "past the cut changes nothing", 30.0f, 1.5f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ToothBracket bracket = MakeBracket(1.5f);
        bracket.CalculateCrossSection(Crown(), true, false);
        bracket.SetOffsetFromDistanceToEdge(row.distance);
        EXPECT_NEAR(bracket.GetSettings().bracketOffset, row.expected, 1e-4);
    }
}

TEST(ToothBracketSection, PlacingOnTheToothSeatsTheHandles)
{
    ToothBracket bracket = MakeBracket(3.0f);
    bracket.GetSettings().use = true;
    bracket.GetSettings().positioned = true;
    ASSERT_TRUE(bracket.PlaceOnTooth(Crown(), 2.0f));
    EXPECT_TRUE(bracket.HasCrossSection());
    EXPECT_NEAR(bracket.GetSettings().bracketOffset, 2.0f, 1e-4);
    EXPECT_FALSE(bracket.GetSettings().positioned) << "no critical points to seat on";
    EXPECT_TRUE(bracket.GetSettings().showXAxis && bracket.GetSettings().showYAxis);
}

TEST(ToothBracketSection, MeasuredToothWalksTowardsTheBracketsSide)
{
    struct Row {
        const char* name;
        bool lingual;
        float faceDy; // the face walked from the edge: y change per 5 up
    };
    const Row rows[] = { { "labial up the outer face", false, 1.8f }, { "lingual up the inner face", true, -2.2f } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ToothBracket bracket = MeasuredIncisor(row.lingual);
        auto& s = bracket.GetSettings();
        bracket.CalculateCrossSectionWithAxis(Crown(), true);
        ASSERT_TRUE(bracket.HasCrossSection());
        const float face = std::hypot(row.faceDy, 5.0f);
        const Point slot = bracket.GetSlotPoint();
        EXPECT_NEAR(slot.x, 0.0f, 1e-4);
        EXPECT_NEAR(slot.y, 10.2f + 1.5f * row.faceDy / face, 1e-4);
        EXPECT_NEAR(slot.z, 1.5f * 5.0f / face, 1e-4);
        EXPECT_NEAR(bracket.GetDistanceToEdge(), 1.5f, 1e-4);
        EXPECT_EQ(s.axisPoints[1].position, Point(0, 10, 20)) << "the long axis is the axis";
        EXPECT_NEAR(s.positionPoints[1].position.Distance(slot), 30.0f, 1e-3);

        bracket.SetOffsetFromDistanceToEdgeWithAxis(2.5f);
        EXPECT_NEAR(s.bracketOffset, 2.5f, 1e-4);
    }
}

// A coarse scan's crown side in tall faces, some reaching past the front-back points toward the
// gum: the cut runs up the outer face to the front-back points' level, through the faces that
// reach past it, and the reach from the edge is the whole face's up to there, not what ends below
// the first tall face.
TEST(ToothBracketSection, ATallFaceReachingPastTheFrontBackPointsCarriesTheCutUpToThem)
{
    // The wedge's outer face runs on up to z 7, past the front-back points at z 5, in one face per
    // corner or with a row at z 3 under tall faces; the inner face as before.
    const auto crown = [](bool row) {
        ToothSurface tooth = Crown();
        const auto outer = [](float z) { return 10.2f + 1.8f * z / 5.0f; };
        tooth.vertices[0] = Point(-4, outer(7.0f), 7.0f);
        tooth.vertices[1] = Point(4, outer(7.0f), 7.0f);
        if (!row)
            return tooth;
        tooth.vertices.push_back(Point(-4, outer(3.0f), 3.0f));
        tooth.vertices.push_back(Point(4, outer(3.0f), 3.0f));
        tooth.faces = { 0, 1, 7, 0, 7, 6, 6, 7, 3, 6, 3, 2, 2, 3, 5, 2, 5, 4 };
        return tooth;
    };
    const float face = std::hypot(1.8f, 5.0f);
    for (const bool row : { false, true }) {
        SCOPED_TRACE(row ? "a row at z 3 under tall faces" : "one face per corner");
        ToothBracket bracket = MakeBracket(4.5f);
        bracket.CalculateCrossSection(crown(row), true, false);
        ASSERT_TRUE(bracket.HasCrossSection());
        EXPECT_NEAR(bracket.GetMaxBracketOffset(), face, 1e-3);
        EXPECT_NEAR(bracket.GetSlotPoint().z, 4.5f * 5.0f / face, 1e-3);

        ToothBracket measured = MeasuredIncisor(false);
        measured.CalculateCrossSectionWithAxis(crown(row), true);
        ASSERT_TRUE(measured.HasCrossSection());
        ASSERT_TRUE(measured.SetOffsetFromDistanceToEdgeWithAxis(4.5f));
        EXPECT_NEAR(measured.GetReachFromEdge(), Point(0, 12, 5).Distance(Point(0, 10.2f, 0)), 1e-3);
        EXPECT_NEAR(measured.GetDistanceToEdge(), 4.5f, 1e-3);
    }
}

// A reopened bracket: the study file keeps its settings but for the measured conversion's arc
// beside the offset, and the cut redone from them gives that arc back where the cut reached the
// offset; the slot and the distance to the edge are those it was seated with (a refused seat has
// no slot).
TEST(ToothBracketSection, ACutRedoneAfterReadingGivesBackTheConversionsArc)
{
    struct Row {
        const char* name;
        bool measured;
        bool lingual;
        float distance;
        float arc; // before the save and after the reopening
    };
    const Row rows[] = {
        { "measured, labial", true, false, 2.5f, 2.5f },
        { "measured, lingual", true, true, 3.0f, 3.0f },
        { "measured, refused past the cut", true, false, 30.0f, 0.0f },
        { "not measured: no arc kept", false, false, 2.5f, 0.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ToothBracket placed = row.measured ? MeasuredIncisor(row.lingual) : MakeBracket(1.5f);
        ASSERT_TRUE(placed.PlaceOnTooth(Crown(), row.distance));
        ASSERT_NEAR(placed.GetSettings().GetBracketOffsetDistanceToEdge(), row.arc, 1e-4);

        ToothBracket reopened(nullptr, placed.GetSettings().GetToothIndex(), 0);
        reopened.GetSettings() = placed.GetSettings();
        reopened.GetSettings().SetBracketOffsetDistanceToEdge(0.0f); // as the file reads it back
        reopened.SetLingual(row.lingual ? 1 : 0);
        reopened.RestoreCut(Crown());
        EXPECT_FLOAT_EQ(reopened.GetSettings().GetBracketOffsetDistanceToEdge(), placed.GetSettings().GetBracketOffsetDistanceToEdge());
        if (!placed.IsOffsetBeyondCut()) {
            EXPECT_LT(reopened.GetSlotPoint().Distance(placed.GetSlotPoint()), 1e-5f);
        }
        EXPECT_FLOAT_EQ(reopened.GetDistanceToEdge(), placed.GetDistanceToEdge());
    }
}

TEST(ToothBracketSection, AfterPositioningRebuildsThePoseFromTheFixedPoints)
{
    struct Row {
        const char* name;
        float angulation, sagittal, axial, leftRight;
        Point p0, p1, p2, p3;
    };
    // Fixed points: centre at the origin, vertical +y, sides along x.
    const Row rows[] = {
        { "as fixed", 0, 0, 0, 0, Point(1, 0, 0), Point(0, 0, 0), Point(-1, 0, 0), Point(0, 1, 0) },
        { "angulation turns the frame in its plane", 90, 0, 0, 0, Point(0, 1, 0), Point(0, 0, 0), Point(0, -1, 0),
            Point(-1, 0, 0) },
        { "axial turn tips the vertical", 0, 0, 90, 0, Point(1, 0, 0), Point(0, 0, 0), Point(-1, 0, 0),
            Point(0, 0, -1) },
        { "sagittal turn tips the sides", 0, 90, 0, 0, Point(0, 0, 1), Point(0, 0, 0), Point(0, 0, -1),
            Point(0, 1, 0) },
        { "left-right offset", 0, 0, 0, 2, Point(-1, 0, 0), Point(-2, 0, 0), Point(-3, 0, 0), Point(-2, 1, 0) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ToothBracket bracket(nullptr, 3, 0);
        auto& s = bracket.GetSettings();
        const Point fixed[4] = { Point(1, 0, 0), Point(0, 0, 0), Point(-1, 0, 0), Point(0, 1, 0) };
        for (int i = 0; i < 4; ++i)
            s.afterPositioningPoints[i].position = fixed[i];
        s.afterPositioningMode = 1;
        s.angulationAfterPositioning = row.angulation;
        s.aroundSagittal = row.sagittal;
        s.aroundAxial = row.axial;
        s.offsetLeftRightAfterPositioning = row.leftRight;
        bracket.CalculatePosition(ToothSurface());
        EXPECT_TRUE(s.positioned);
        const Point expected[4] = { row.p0, row.p1, row.p2, row.p3 };
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(s.positionPoints[i].position.Distance(expected[i]), 0.0f, 1e-3);
        }
    }
}

TEST(ToothBracketSection, EnteringAfterPositioningFixesThePose)
{
    const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded); // the edits here are no undo steps
    ToothBracket bracket(nullptr, 3, 0);
    auto& s = bracket.GetSettings();
    const Point pose[4] = { Point(1, 0, 0), Point(0, 0, 0), Point(-1, 0, 0), Point(0, 1, 0) };
    for (int i = 0; i < 4; ++i)
        s.positionPoints[i].position = pose[i];
    bracket.SetAfterPositioningMode(true, nullptr);
    EXPECT_TRUE(bracket.IsAfterPositioningMode());
    EXPECT_TRUE(s.showAfterPositioningAxis1 && s.showAfterPositioningAxis2) << "the rings show";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.afterPositioningPoints[i].position, pose[i]) << "no catalogue torque";
    bracket.SetAfterPositioningMode(false, nullptr);
    EXPECT_FALSE(s.showAfterPositioningAxis1 || s.showAfterPositioningAxis2);
}
