#include "WedgeCrown.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <functional>
#include <set>
#include <vector>

using Zelk::Brackets::BracketCatalogue;
using Zelk::Brackets::BracketMesh;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::ToothBracket;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// Position is compared by its bytes, so a point that went through undo must come back with the
// same bits: 0.0 and -0.0 count as different, and a NaN equals an identical NaN. The two tags are
// compared as values, separately, so padding inside the object can't cause a false mismatch.
bool SamePoint(const GeometryObjectPoint& a, const GeometryObjectPoint& b)
{
    return std::memcmp(&a.position, &b.position, sizeof(Point)) == 0 && a.objectType == b.objectType
        && a.elementIndex == b.elementIndex;
}

// With this overload SameArray works for plain points and for geometry points alike; the element
// type selects the comparison.
bool SamePoint(const Point& a, const Point& b) { return std::memcmp(&a, &b, sizeof(Point)) == 0; }

// N is deduced from both arguments, so two arrays of different length don't compile rather than
// being compared in part.
template <typename T, std::size_t N> bool SameArray(const T (&a)[N], const T (&b)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (!SamePoint(a[i], b[i]))
            return false;
    return true;
}

// Uses the element's own ==, which suits the set/unset flags it is called with. Float arrays would
// lose the bitwise strictness used elsewhere in the record comparison.
template <typename T, std::size_t N> bool SameValues(const T (&a)[N], const T (&b)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

// Every field, bit for bit where it is a number.
bool SameRecord(const BracketSettings& a, const BracketSettings& b)
{
    // With == a NaN would differ from itself and -0.0 would pass for 0.0; comparing the bytes
    // avoids both, so "restored" means exactly the old value.
    const auto same = [](float x, float y) { return std::memcmp(&x, &y, sizeof(float)) == 0; };
    // The list is kept by hand. A field added to BracketSettings has to be added here too, or an
    // undo step that loses it still passes.
    return a.library == b.library && a.type == b.type && a.tork == b.tork && a.accept == b.accept
        && a.afterPositioningMode == b.afterPositioningMode && same(a.aroundSagittal, b.aroundSagittal)
        && same(a.aroundAxial, b.aroundAxial) && same(a.offsetAfterPositioning, b.offsetAfterPositioning)
        && SameArray(a.afterPositioningPoints, b.afterPositioningPoints) && SameArray(a.referencePoints, b.referencePoints)
        && SameValues(a.referencePointSet, b.referencePointSet) && same(a.mesialDistalCenter, b.mesialDistalCenter)
        && same(a.frontBackCenter, b.frontBackCenter) && same(a.bracketOffset, b.bracketOffset)
        && same(a.angulation, b.angulation) && a.use == b.use && a.positioned == b.positioned && a.onWire == b.onWire
        && a.extraFlag == b.extraFlag && same(a.wireValue, b.wireValue) && SamePoint(a.wirePoint, b.wirePoint)
        && a.placementValue1 == b.placementValue1 && a.placementValue2 == b.placementValue2
        && SameArray(a.positionPoints, b.positionPoints) && SameArray(a.axisGuidePoints, b.axisGuidePoints)
        && SameArray(a.axisPoints, b.axisPoints) && a.axisOrder == b.axisOrder
        && same(a.placementValue3, b.placementValue3) && a.placementFlag == b.placementFlag
        && a.placementValue4 == b.placementValue4 && a.firstText == b.firstText && a.secondText == b.secondText
        && same(a.distanceToPrevious, b.distanceToPrevious)
        && same(a.angulationAfterPositioning, b.angulationAfterPositioning) && a.toothMeasured == b.toothMeasured
        && SameArray(a.longAxisPoints, b.longAxisPoints) && SameValues(a.longAxisPointSet, b.longAxisPointSet)
        && SameArray(a.measurementPoints, b.measurementPoints)
        && SameValues(a.measurementPointSet, b.measurementPointSet) && a.attention == b.attention
        && same(a.slotPlay, b.slotPlay) && same(a.offsetUpDownAfterPositioning, b.offsetUpDownAfterPositioning)
        && same(a.offsetLeftRightAfterPositioning, b.offsetLeftRightAfterPositioning) && a.showXAxis == b.showXAxis
        && a.showYAxis == b.showYAxis && a.showZAxis == b.showZAxis
        && a.showAfterPositioningAxis1 == b.showAfterPositioningAxis1
        && a.showAfterPositioningAxis2 == b.showAfterPositioningAxis2 && a.motionKind == b.motionKind
        && a.motionOption1 == b.motionOption1 && a.motionOption2 == b.motionOption2
        && same(a.motionValue1, b.motionValue1) && same(a.motionValue2, b.motionValue2)
        && a.toothIndex == b.toothIndex && a.showRing == b.showRing
        && same(a.bracketOffsetDistanceToEdge, b.bracketOffsetDistanceToEdge)
        && SameArray(a.pointTripleA, b.pointTripleA) && SameArray(a.pointTripleB, b.pointTripleB)
        && SameArray(a.pointTripleC, b.pointTripleC);
}

std::set<int> g_available;
// Looks at the middle argument only, so a number is on offer in whatever library, and for whatever
// third argument, it is asked for.
bool Available(int, int number, int) { return g_available.count(number) != 0; }

class ToothBracketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Steps left by an earlier test would otherwise be undone by this one or counted in its
        // GetUndoCount checks.
        HistoryManager::Instance().Clear();
        BracketCatalogue::Provider provider;
        provider.isBracketAvailable = &Available;
        BracketCatalogue::SetProvider(provider);
    }
    void TearDown() override
    {
        BracketCatalogue::SetProvider(BracketCatalogue::Provider());
        // Recorded steps point at the records of brackets that lived inside the test body and are
        // gone by now, so they are dropped before anything can undo them.
        HistoryManager::Instance().Clear();
        g_available.clear();
    }
};

} // namespace

// Every setter of the brackets tab is one step that gives the record back exactly, and redo
// brings the edit back.
TEST_F(ToothBracketTest, EverySetterIsOneStepThatRestoresTheRecord)
{
    // The edits below capture this crown by reference, so it has to be declared before the rows
    // and outlive them.
    const Zelk::Brackets::ToothSurface tooth = WedgeCrown::Crown();
    struct Row {
        const char* name;
        std::function<void(ToothBracket&)> edit;
    };
    // Every value has to differ from what the bracket starts with, or the row fails as having
    // changed nothing. The offset goes from 2.5 to 3.5, for example, and the mesio-distal centre
    // from 0.5 to 0.3.
    const Row rows[] = {
        { "SetUsed", [](ToothBracket& b) { b.SetUsed(false, nullptr, true); } },
        { "SetAccepted", [](ToothBracket& b) { b.SetAccepted(true); } },
        { "SetAfterPositioningMode", [&](ToothBracket& b) { b.SetAfterPositioningMode(true, &tooth); } },
        { "SetLibrary", [&](ToothBracket& b) { b.SetLibrary(108, &tooth, nullptr); } },
        { "SetBracketNr", [&](ToothBracket& b) { b.SetBracketNr(2, &tooth); } },
        { "SetTork", [&](ToothBracket& b) { b.SetTork(1, &tooth); } },
        { "SetMesialDistalCenter", [&](ToothBracket& b) { b.SetMesialDistalCenter(&tooth, 0.3f); } },
        { "SetBracketOffset", [&](ToothBracket& b) { b.SetBracketOffset(&tooth, 3.5f); } },
        { "SetAngulation", [&](ToothBracket& b) { b.SetAngulation(tooth, 12.0f); } },
        { "SetOffsetAfterPositioning", [&](ToothBracket& b) { b.SetOffsetAfterPositioning(tooth, 0.5f, true); } },
        { "SetDistanceToPrevious", [](ToothBracket& b) { b.SetDistanceToPrevious(0.7f, false); } },
        { "SetSlotPlay", [](ToothBracket& b) { b.SetSlotPlay(0.2f, false); } },
        { "SetXAxisShown", [](ToothBracket& b) { b.SetXAxisShown(false); } },
        { "SetYAxisShown", [](ToothBracket& b) { b.SetYAxisShown(false); } },
        { "SetZAxisShown", [](ToothBracket& b) { b.SetZAxisShown(false); } },
        { "SetAxialRingShown", [](ToothBracket& b) { b.SetAxialRingShown(true); } },
        { "SetCoronalRingShown", [](ToothBracket& b) { b.SetCoronalRingShown(true); } },
        { "ResetBracket", [&](ToothBracket& b) { b.ResetBracket(tooth, nullptr); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row's bracket was freed at the end of its pass, so its steps must go before
        // this row calls Undo. It also makes the row's own edit the oldest step.
        HistoryManager::Instance().Clear();
        // Kept on the heap: the steps point at its record.
        auto bracket = std::make_unique<ToothBracket>(WedgeCrown::MakeBracket(2.5f));
        // Written straight into the record, these are no undo steps, and they come before the copy
        // is taken. SetUsed(false) needs use to be true here to have something to change, and the
        // text shows that a string survives the round trip.
        bracket->GetSettings().use = true;
        bracket->GetSettings().mesialDistalCenter = 0.5f;
        bracket->GetSettings().firstText = L"kept";
        const BracketSettings before = bracket->GetSettings();
        row.edit(*bracket);
        const BracketSettings after = bracket->GetSettings();
        // Guards the checks after it: with an edit that did nothing, undo and redo would seem to
        // work without restoring anything.
        EXPECT_FALSE(SameRecord(before, after)) << "the edit changed nothing";
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(SameRecord(before, bracket->GetSettings()));
        HistoryManager::Instance().Redo();
        EXPECT_TRUE(SameRecord(after, bracket->GetSettings()));
        // After the redo, one undo must reach the old record again. The second finds the history
        // empty and must leave the record alone; had the setter recorded two steps, the first undo
        // would already have stopped halfway.
        HistoryManager::Instance().Undo();
        HistoryManager::Instance().Undo(); // nothing older: one step only
        EXPECT_TRUE(SameRecord(before, bracket->GetSettings()));
    }
}

TEST_F(ToothBracketTest, SetLibraryPicksTheBracketNumber)
{
    struct Row {
        std::set<int> available;
        int current;
        int expected;
    };
    // A number still on offer is kept. From 4 with 0, 1, 2 and 5 on offer the result is 2,
    // although 5 is closer; from 1 with only 3 and 4 there is nothing lower and 3 is taken. With
    // nothing on offer the number stays.
    const Row rows[] = {
        { { 0, 1, 2, 3, 4, 5, 6 }, 4, 4 },
        { { 0, 1, 2, 5 }, 4, 2 },
        { { 3, 4 }, 1, 3 },
        { {}, 4, 4 },
    };
    for (const Row& row : rows) {
        g_available = row.available;
        ToothBracket bracket(nullptr, row.current, 2);
        // Both start opposite to what is expected after the change of library, so the checks show
        // that SetLibrary withdraws the acceptance and shows the axis again.
        bracket.GetSettings().accept = 1;
        bracket.GetSettings().showXAxis = false;
        {
            // The scope ends with the inner block, so just the library change goes unrecorded. The
            // zero undo count after the loop depends on it.
            const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
            bracket.SetLibrary(108, nullptr, nullptr);
        }
        EXPECT_EQ(bracket.GetBracketNr(), row.expected) << "from " << row.current;
        EXPECT_EQ(bracket.GetLibraryNr(), 108);
        EXPECT_EQ(bracket.GetTorkIndex(), 0);
        EXPECT_FALSE(bracket.IsAccepted());
        EXPECT_TRUE(bracket.IsXAxisShown());
    }
    EXPECT_TRUE(HistoryManager::Instance().GetUndoCount() == 0);
}

TEST_F(ToothBracketTest, ThirdMolarsAreNeverOffered)
{
    // All 32 numbers are offered, so any gap in the result comes from the bracket's own filter: 7,
    // 15, 23 and 31 leave remainder 7 by 8 and drop out, which gives 28.
    for (int i = 0; i < 32; ++i)
        g_available.insert(i);
    ToothBracket bracket(nullptr, 0, 0);
    bracket.UpdateAvailableBrackets(108);
    EXPECT_EQ(bracket.GetAvailableBrackets().size(), 28u);
    for (int number : bracket.GetAvailableBrackets())
        EXPECT_NE(number % 8, 7);
}

TEST_F(ToothBracketTest, NewBracketTakesTheLastUsedLibrary)
{
    ToothBracket other(nullptr, 3, 0);
    // Setting the library through one bracket's settings is what makes it the last used one for
    // other brackets.
    other.GetSettings().SetLibraryNr(108);
    ToothBracket fresh(nullptr, 5, 1);
    EXPECT_EQ(fresh.GetLibraryNr(), -1);
    // The return value is the library held before the call, here -1 for none, not the one just
    // taken. Bracket number 5 survives although g_available is empty.
    EXPECT_EQ(fresh.EnsureLibrary(nullptr), -1);
    EXPECT_EQ(fresh.GetLibraryNr(), 108);
    EXPECT_EQ(fresh.GetTorkIndex(), 0);
    EXPECT_EQ(fresh.GetBracketNr(), 5);
    // A library already set wins over the last used one: 110 is returned and kept, not replaced by
    // 108.
    fresh.GetSettings().library = 110;
    EXPECT_EQ(fresh.EnsureLibrary(nullptr), 110);
    EXPECT_EQ(fresh.GetLibraryNr(), 110);
}

TEST_F(ToothBracketTest, MeasurementClicksFillThePointsInTheirOrder)
{
    struct Row {
        int bracket;
        std::vector<int> order;
    };
    // The order lists which point each click fills. Bracket 1 is done after three clicks; bracket
    // 13 needs four, and its second click goes to point 2, not point 1.
    const Row rows[] = { { 1, { 0, 1, 2 } }, { 13, { 0, 2, 1, 3 } } };
    for (const Row& row : rows) {
        ToothBracket bracket(nullptr, row.bracket, 0);
        const Point clicks[4] = { Point(-3, 5, 0), Point(-1, 5, 4), Point(1, 5, 4), Point(3, 5, 0) };
        for (std::size_t i = 0; i < row.order.size(); ++i) {
            EXPECT_FALSE(bracket.IsToothMeasured());
            EXPECT_EQ(bracket.GetNextMeasurementPoint(), row.order[i]);
            bracket.AddMeasurementPoint(GeometryObjectPoint(clicks[i].x, clicks[i].y, clicks[i].z), nullptr);
        }
        EXPECT_TRUE(bracket.IsToothMeasured()) << row.bracket;
        EXPECT_EQ(bracket.GetNextMeasurementPoint(), 0);
        EXPECT_EQ(bracket.GetMeasurementPoint(row.order[1]), clicks[1]);
        // The next click starts a new round at point 0.
        bracket.AddMeasurementPoint(GeometryObjectPoint(9, 9, 9), nullptr);
        EXPECT_EQ(bracket.GetMeasurementPoint(0), Point(9, 9, 9));
    }
}

TEST_F(ToothBracketTest, ReferencePointsAlternate)
{
    ToothBracket bracket(nullptr, 0, 0);
    bracket.AddReferencePoint(GeometryObjectPoint(1, 0, 0));
    bracket.AddReferencePoint(GeometryObjectPoint(2, 0, 0));
    // The third click wraps round to point 0 and overwrites it. Clicks fill only points 0 and 1
    // here; point 2 stays unset.
    bracket.AddReferencePoint(GeometryObjectPoint(3, 0, 0));
    EXPECT_EQ(bracket.GetReferencePoint(0), Point(3, 0, 0));
    EXPECT_EQ(bracket.GetReferencePoint(1), Point(2, 0, 0));
    EXPECT_FALSE(bracket.GetSettings().IsReferencePointSet(2));
}

TEST_F(ToothBracketTest, MeasurementPointUnderTheCursor)
{
    ToothBracket bracket(nullptr, 0, 0);
    auto& s = bracket.GetSettings();
    // Points 1 and 3 share the cursor's x and y and point 2 is 0.01 beside it, so depth has to
    // tell them apart: the expected point is the one with the largest z, 3 against 0 and -2.
    s.measurementPoints[1] = Point(0.5f, 0.5f, 3);
    s.measurementPoints[2] = Point(0.51f, 0.5f, -2);
    s.measurementPoints[3] = Point(0.5f, 0.5f, 0);
    const Matrix identity;
    EXPECT_EQ(bracket.PickMeasurementPoint(0.5f, 0.5f, identity, identity), 1);
    EXPECT_EQ(bracket.PickMeasurementPoint(0.9f, 0.9f, identity, identity), -1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "a pick records nothing";
}

TEST_F(ToothBracketTest, LingualComesFromTheFlagOrThePack)
{
    ToothBracket bracket(nullptr, 0, 0);
    bracket.GetSettings().library = 108;
    EXPECT_FALSE(bracket.IsLingual()); // no pack loaded here
    bracket.SetLingual(1);
    EXPECT_TRUE(bracket.IsLingual());
}

namespace {

// Reports success, yet its face names point 3 where only 0 to 2 exist, so the refusal has to come
// from the bracket checking the indices.
bool BrokenBody(int, int, int, BracketMesh& out)
{
    out.points = { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) };
    out.faces = { 0, 1, 3 };
    return true;
}

bool GoodBody(int, int, int, BracketMesh& out)
{
    out.points = { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) };
    out.faces = { 0, 1, 2 };
    return true;
}

} // namespace

TEST_F(ToothBracketTest, MeshWithAFaceBeyondThePointsIsRefused)
{
    ToothBracket bracket(nullptr, 0, 0);
    Matrix shift;
    shift.Translate(0, 0, 5);
    BracketMesh mesh;
    BracketMeshSource::SetBracketProvider(&BrokenBody);
    EXPECT_FALSE(bracket.CreateBracketMesh(shift, mesh));
    EXPECT_TRUE(mesh.points.empty());
    BracketMeshSource::SetBracketProvider(&GoodBody);
    ASSERT_TRUE(bracket.CreateBracketMesh(shift, mesh));
    EXPECT_EQ(mesh.points[1], Point(1, 0, 5));
    // The fixture puts back the catalogue provider but not this one, so the test resets it itself.
    BracketMeshSource::SetBracketProvider(nullptr);
    EXPECT_FALSE(bracket.CreateJigMesh(shift, mesh)); // no pack here
}

TEST_F(ToothBracketTest, ToothFrameOfAMeasuredTooth)
{
    ToothBracket unmeasured(nullptr, 0, 0);
    const Matrix identity = unmeasured.GetToothMatrix(true, 0, 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(identity.m[i], Matrix().m[i]);

    // An upper incisor standing on z with its width along x.
    ToothBracket bracket(nullptr, 1, 0);
    auto& s = bracket.GetSettings();
    s.SetReferencePoint(GeometryObjectPoint(-4, 10, 0), 0);
    s.SetReferencePoint(GeometryObjectPoint(4, 10, 0), 1);
    s.SetReferencePoint(GeometryObjectPoint(0, 8, 0), 2);
    s.SetReferencePoint(GeometryObjectPoint(0, 12, 0), 3);
    s.toothMeasured = 1;
    s.longAxisPoints[0] = Point(0, 10, -5);
    s.longAxisPoints[1] = Point(0, 10, 10);
    const Matrix m = bracket.GetToothMatrix(true, 1.0f, 1.0f);
    // The centre between the width points goes to the origin, the long axis to z.
    const Point centre = Point(0, 10, 0) * m;
    EXPECT_NEAR(centre.Distance(Point()), 0.0f, 1e-4f);
    const Point up = Point(0, 10, -1) * m;
    EXPECT_NEAR(std::abs(up.z), 1.0f, 1e-4f);
    // Pushing the width points apart by unequal shifts moves the centre along the width.
    const Point shifted = Point(0, 10, 0) * bracket.GetToothMatrix(true, 0.0f, 2.0f);
    EXPECT_NEAR(shifted.Distance(Point()), 1.0f, 1e-4f);
}

TEST_F(ToothBracketTest, CopyCutsAgainAssignmentKeepsTheCut)
{
    ToothBracket bracket = WedgeCrown::MakeBracket(2.5f);
    bracket.CalculateCrossSection(WedgeCrown::Crown(), true, false);
    ASSERT_TRUE(bracket.HasCrossSection());

    // Copy construction takes over the settings but not the cut, so the copy reports none and its
    // section points are empty.
    const ToothBracket copy(bracket);
    EXPECT_FALSE(copy.HasCrossSection());
    EXPECT_TRUE(copy.GetSectionPoints().empty());
    EXPECT_TRUE(SameRecord(copy.GetSettings(), bracket.GetSettings()));

    // Declared first and assigned afterwards on purpose: written as one initialising line, this
    // would call the copy constructor and lose the cut.
    ToothBracket assigned;
    assigned = bracket;
    EXPECT_TRUE(assigned.HasCrossSection());
    EXPECT_EQ(assigned.GetSectionPoints().size(), bracket.GetSectionPoints().size());
    // A copy made without force cuts again on its next placement rather than keeping nothing.
    ToothBracket again(bracket);
    again.CalculateCrossSection(WedgeCrown::Crown(), false, false);
    EXPECT_TRUE(again.HasCrossSection());
}

namespace {

bool ThreePointBody(int, int, int, BracketMesh& out)
{
    // At z 2, 5 and -3 the distances to the plane z = 0 are 2, 5 and 3, so the nearest is 2. The
    // negative height shows that the side of the plane doesn't count; a signed minimum would give
    // -3.
    out.points = { Point(0, 0, 2), Point(1, 0, 5), Point(0, 1, -3) };
    out.faces = { 0, 1, 2 };
    return true;
}

} // namespace

TEST_F(ToothBracketTest, MeasurementReferenceAndBaseFrames)
{
    ToothBracket unmeasured(nullptr, 1, 0);
    const Matrix identity = unmeasured.GetMeasurementMatrix();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(identity.m[i], Matrix().m[i]);

    // An upper incisor on z whose measurement points lean back, so the plane is neither across nor
    // along the long axis.
    ToothBracket bracket(nullptr, 1, 0);
    auto& s = bracket.GetSettings();
    s.toothMeasured = 1;
    s.longAxisPoints[0] = Point(0, 10, -5);
    s.longAxisPoints[1] = Point(0, 10, 10);
    s.measurementPoints[0] = Point(0, 10, 6);
    s.measurementPoints[1] = Point(-4, 12, 0);
    s.measurementPoints[2] = Point(4, 12, 0);
    const Matrix measured = bracket.GetMeasurementMatrix();
    const Point slot = bracket.GetSlotPoint() * measured;
    EXPECT_NEAR(slot.Distance(Point()), 0.0f, 1e-5f);
    const Point along = (bracket.GetSlotPoint() + Zelk::Math::Vector(0, 0, 1)) * measured;
    EXPECT_NEAR(along.z, 1.0f, 1e-5f) << "the long axis is the frame's z";

    // Reference points 0 and 1 across x: the mesio-distal direction runs from 0 to 1 on an upper tooth.
    s.SetReferencePoint(GeometryObjectPoint(-4, 10, 0), 0);
    s.SetReferencePoint(GeometryObjectPoint(4, 10, 0), 1);
    // Passed as a named variable because the checks after the call read it back.
    Zelk::Math::Vector up(0, 0.5f, 1);
    Matrix lift;
    lift.Translate(0, 0, 3);
    const Matrix reference = bracket.GetReferenceMatrix(up, lift);
    EXPECT_NEAR(up.Dot(Zelk::Math::Vector(1, 0, 0)), 0.0f, 1e-5f) << "up is made square to the direction";
    EXPECT_GT(up.z, 0.0f);
    const Point middle = Point(0, 10, 3) * reference;
    EXPECT_NEAR(middle.Distance(Point()), 0.0f, 1e-5f) << "the middle of the points, taken through m";
    ToothBracket lower(nullptr, 17, 0);
    lower.GetSettings().SetReferencePoint(GeometryObjectPoint(-4, 10, 0), 0);
    lower.GetSettings().SetReferencePoint(GeometryObjectPoint(4, 10, 0), 1);
    Zelk::Math::Vector lowerUp(0, 0, 1);
    // Both test points lie 1 beyond the middle in x; the upper one is also raised by 3 because its
    // reference points went through the lift. Only the direction across the tooth differs, so the
    // y values mirror each other.
    const Point lowerSide = Point(1, 10, 0) * lower.GetReferenceMatrix(lowerUp, Matrix());
    const Point upperSide = Point(1, 10, 3) * reference;
    EXPECT_NEAR(lowerSide.y, -upperSide.y, 1e-4f) << "a lower tooth runs the other way";

    // The base distance: the pack's points through m, nearest to the plane.
    Zelk::Math::Plane floor;
    floor.SetByPoints(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    BracketMeshSource::SetBracketProvider(&ThreePointBody);
    EXPECT_NEAR(bracket.GetBaseDistanceToPlane(Matrix(), floor), 2.0f, 1e-5f);
    EXPECT_NEAR(bracket.GetBaseDistanceToPlane(lift, floor), 0.0f, 1e-5f) << "the point at -3 lifted by 3";
    BracketMeshSource::SetBracketProvider(nullptr);
    // With no mesh to measure, the result is this fixed large number, compared exactly because it
    // isn't computed.
    EXPECT_EQ(bracket.GetBaseDistanceToPlane(Matrix(), floor), 100000.0f) << "no pack here";
}
