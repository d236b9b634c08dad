/*
 * Tests the search for the best placement of one jaw against the other, on two generated wavy
 * sheets. The fixture shifts the lower sheet by a known amount, so the search must find the
 * opposite move, apply it to the jaw and record it as one undo step. Two small tests check how
 * trial positions are laid out and how a trial's matrix is built. The last two compare
 * SearchField, vertex by vertex, with the pairwise contact functions on the same geometry. The
 * undo history is shared between tests, so the fixture empties it before and after.
 */
#include "WavyJawFixtures.h"

#include "zelk/geometry/BestOcclusionSearch.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Zelk::Geometry::BestOcclusionParameters;
using Zelk::Geometry::BestOcclusionSearch;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// The lower jaw 0.5 mm beside its place in x, with a gap of 0.5 mm to the upper one.
class BestOcclusionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        upper = WavyJawFixtures::AddJaw(scene, 0);
        lower = WavyJawFixtures::AddJaw(scene, 0x10000);
        WavyJawFixtures::FillWavySheet(*upper, 40, 5.0f, 0.5f, false);
        WavyJawFixtures::FillWavySheet(*lower, 40, 5.0f, 0.0f, true);
        Matrix offset;
        // Shift and gap are both 0.5, so the right move is (-0.5, 0, 0.5). The grids used below,
        // five steps of 0.25 and three steps of 0.5, both contain exactly that position.
        offset.Translate(0.5f, 0.0f, 0.0f);
        lower->SetMatrix(offset);
    }
    // Runs before the members are destroyed, so undo steps about the scene are dropped while it
    // still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    static BestOcclusionParameters Translations(int steps, float step)
    {
        BestOcclusionParameters p;
        p.useTranslation = p.translateX = p.translateY = p.translateZ = true;
        p.translationSteps = steps;
        p.translationStep = step;
        // The target is the jaw that moves, here the lower one by the id given in SetUp.
        p.targetId = 0x10000;
        return p;
    }

    // The owner comes first because members are initialised in declaration order and the reference
    // below is taken from it.
    Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;
};

} // namespace

TEST(BestOcclusionSearchAxes, PositionsAreCentredOnZero)
{
    using V = std::vector<float>;
    // Position i of n lies at (i - (n - 1) / 2) * step: three steps of 0.5 give -0.5, 0 and 0.5,
    // while an even count such as two gives -0.25 and 0.25 and leaves out zero itself.
    EXPECT_EQ(BestOcclusionSearch::GetAxisPositions(true, 3, 0.5f), (V { -0.5f, 0.0f, 0.5f }));
    EXPECT_EQ(BestOcclusionSearch::GetAxisPositions(true, 2, 0.5f), (V { -0.25f, 0.25f }));
    // An axis that is off still gives the single position 0, while zero steps on an axis that is
    // on give an empty list.
    EXPECT_EQ(BestOcclusionSearch::GetAxisPositions(false, 3, 0.5f), (V { 0.0f }));
    EXPECT_TRUE(BestOcclusionSearch::GetAxisPositions(true, 0, 0.5f).empty());
}

TEST(BestOcclusionSearchAxes, TrialTurnsAboutThePivotThenMoves)
{
    // Seen from the pivot (1, 0, 0) the point (2, 0, 0) is (1, 0, 0). The quarter turn about z
    // makes it (0, 1, 0), adding the pivot back gives (1, 1, 0), and the move lifts it to (1, 1,
    // 2).
    const Matrix m = BestOcclusionSearch::GetTrialTransform(Point(1, 0, 0), Point(0, 0, 2), 0, 0, 90);
    const Point p = Point(2, 0, 0) * m;
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
    EXPECT_NEAR(p.z, 2.0f, 1e-5f);
}

TEST_F(BestOcclusionTest, RecoversAKnownOffsetInAFiveByFiveByFiveGrid)
{
    BestOcclusionSearch search(scene, Translations(5, 0.25f));
    ASSERT_TRUE(search.Run());
    EXPECT_EQ(search.GetTrialCount(), 126); // the identity, then the grid
    const Matrix& best = search.GetBestMatrix();
    // The best matrix is the move on top of the jaw's own placement, not the final placement: -0.5
    // here and the 0.5 from SetUp add up to the 0 checked on the jaw below.
    EXPECT_NEAR(best.m[12], -0.5f, 1e-5f);
    EXPECT_NEAR(best.m[13], 0.0f, 1e-5f);
    EXPECT_NEAR(best.m[14], 0.5f, 1e-5f);
    // The lower jaw is back under the upper one and closed onto it.
    const Matrix& placed = lower->GetMoveableParameters().transformation;
    EXPECT_NEAR(placed.m[12], 0.0f, 1e-5f);
    EXPECT_NEAR(placed.m[14], 0.5f, 1e-5f);
    EXPECT_LT(search.GetBestScore(), 1.0f);
    EXPECT_TRUE(ParametersOf(scene).GetParameters().occlusionShown);

    // One undo step puts the jaw back.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(lower->GetMoveableParameters().transformation.m[12], 0.5f, 1e-6f);
    EXPECT_FALSE(ParametersOf(scene).GetParameters().occlusionShown);
}

TEST_F(BestOcclusionTest, OneWorkerFindsWhatManyFind)
{
    BestOcclusionSearch one(scene, Translations(3, 0.5f));
    ASSERT_TRUE(one.Run(1));
    const float single = one.GetBestScore();
    // The first run has moved the jaw. Without this undo the second search would start from the
    // solved place and would not find the shift of -0.5 in x.
    HistoryManager::Instance().Undo();
    BestOcclusionSearch many(scene, Translations(3, 0.5f));
    ASSERT_TRUE(many.Run(4));
    // The scores are compared exactly: the number of workers may change who runs a trial, but not
    // the result.
    EXPECT_EQ(many.GetBestScore(), single);
    EXPECT_NEAR(many.GetBestMatrix().m[12], -0.5f, 1e-5f);
}

TEST_F(BestOcclusionTest, WithoutAxesOnlyTheIdentityRunsAndIsRecorded)
{
    BestOcclusionParameters p = Translations(5, 0.25f);
    // This one switch overrides the flags for x, y and z, which stay true.
    p.useTranslation = false;
    BestOcclusionSearch search(scene, p);
    ASSERT_TRUE(search.Run());
    EXPECT_EQ(search.GetTrialCount(), 1);
    EXPECT_EQ(search.GetBestMatrix(), Matrix());
    EXPECT_NEAR(lower->GetMoveableParameters().transformation.m[12], 0.5f, 1e-6f);
    // The run counts as a success and leaves an undo step even though the jaw stays where it was.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(BestOcclusionTest, AMissingTargetChangesNothing)
{
    BestOcclusionParameters p = Translations(3, 0.5f);
    // SetUp adds jaws under 0 and 0x10000 only. With no object to move, Run returns false and
    // leaves neither a move nor an undo step.
    p.targetId = 0x10100;
    BestOcclusionSearch search(scene, p);
    EXPECT_FALSE(search.Run());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_NEAR(lower->GetMoveableParameters().transformation.m[12], 0.5f, 1e-6f);
}

TEST_F(BestOcclusionTest, TheSceneJobMovesTheJawAndShowsTheOcclusion)
{
    // The static call does the whole job from scene and parameters, with no search object or Run
    // call on the caller's side.
    BestOcclusionSearch::FindBestOcclusion(scene, Translations(5, 0.25f));
    EXPECT_NEAR(lower->GetMoveableParameters().transformation.m[12], 0.0f, 1e-5f);
    EXPECT_EQ(ParametersOf(scene).GetParameters().occlusionDisplayKind, 1);
}

namespace {

// The score's reading of a value: every value below -0.1 counts alike.
bool SameForTheScore(float a, float b)
{
    // So -0.3 and -0.7 match, but -0.05 and -0.06 do not: outside the deep range the values must
    // be exactly equal.
    return (a < -0.1f && b < -0.1f) || a == b;
}

} // namespace

TEST(BestOcclusionSearchField, GivesTheMovingSideTheValuesOfThePairwiseSearch)
{
    using Zelk::Geometry::ContactSide;
    using Zelk::Geometry::ContactVertex;
    namespace ContactTests = Zelk::Geometry::ContactTests;
    struct Case {
        const char* name;
        float z;   // the moving sheet's height under the fixed one
        float dx;  // and its shift
        float tilt;
        bool movingIsUpper;
    };
    const Case cases[] = {
        { "a gap all over", 0.5f, 0.0f, 0.0f, false },
        { "shifted into each other", 0.2f, 0.6f, 0.0f, false },
        { "tilted through each other", 0.0f, 0.3f, 0.25f, false },
        { "the upper one moving", 0.4f, -0.4f, 0.1f, true },
        { "out of reach", 5.0f, 0.0f, 0.0f, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        GeometryObject* fixed = WavyJawFixtures::AddJaw(scene, c.movingIsUpper ? 0x10000 : 0);
        GeometryObject* moving = WavyJawFixtures::AddJaw(scene, c.movingIsUpper ? 0 : 0x10000);
        // In every case the upper sheet gets the height c.z and the lower one gets 0 and the flag
        // true, so swapping which jaw moves does not change how the two are arranged.
        WavyJawFixtures::FillWavySheet(*fixed, 50, 5.0f, c.movingIsUpper ? 0.0f : c.z, c.movingIsUpper);
        WavyJawFixtures::FillWavySheet(*moving, 45, 5.0f, c.movingIsUpper ? c.z : 0.0f, !c.movingIsUpper);
        Matrix place;
        place.Translate(c.dx, 0.0f, 0.0f);
        place.RotateY(c.tilt);
        std::vector<ContactVertex> fixedList, pairwiseList, fieldList;
        ContactSide fixedSide, pairwiseSide, fieldSide;
        ContactTests::PrepareSide(fixedSide, fixedList, *fixed, Matrix(), 10.0f);
        // The moving jaw is prepared twice from the same mesh and matrix, because each method
        // writes into its own list: pairwiseList holds the reference, fieldList the values under
        // test.
        ContactTests::PrepareSide(pairwiseSide, pairwiseList, *moving, place, 10.0f);
        ContactTests::PrepareSide(fieldSide, fieldList, *moving, place, 10.0f);
        // Upper first, as the search pairs them.
        if (c.movingIsUpper)
            ContactTests::AccumulateSearchContactsFirst(pairwiseSide, fixedSide);
        else
            ContactTests::AccumulateSearchContactsSecond(fixedSide, pairwiseSide);
        ContactTests::SearchField field;
        // Build takes the fixed side, then UpdateMoving fills in the values of the moving side.
        // Only the moving side is compared.
        field.Build(fixedSide);
        field.UpdateMoving(fieldSide);
        int touched = 0;
        for (std::size_t i = 0; i < fieldList.size(); ++i) {
            // ASSERT stops the test at the first mismatch instead of printing a message for each
            // wrong vertex.
            ASSERT_TRUE(SameForTheScore(fieldList[i].value, pairwiseList[i].value))
                << "vertex " << i << ": " << fieldList[i].value << " against " << pairwiseList[i].value;
            // A value still at 10, the number passed to PrepareSide, counts as a vertex that no
            // pair reached.
            touched += pairwiseList[i].value < 10.0f ? 1 : 0;
        }
        // Without this check a case in which no vertex meets a partner would pass by comparing
        // untouched values. The row at height 5 is exempt because it is meant to be out of reach.
        if (c.z < 5.0f) {
            EXPECT_GT(touched, 0) << "the case reaches no pair";
        }
    }
}

// A moving jaw wider than the fixed one, turned about the vertical and moved both ways: pairs
// across the cells' borders along every axis and vertices beyond the fixed jaw's grid.
TEST(BestOcclusionSearchField, GivesTheValuesOfThePairwiseSearchBeyondTheFixedJaw)
{
    using Zelk::Geometry::ContactSide;
    using Zelk::Geometry::ContactVertex;
    namespace ContactTests = Zelk::Geometry::ContactTests;
    for (float turn : { 0.0f, 30.0f, 90.0f }) {
        SCOPED_TRACE(turn);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        GeometryObject* fixed = WavyJawFixtures::AddJaw(scene, 0);
        GeometryObject* moving = WavyJawFixtures::AddJaw(scene, 0x10000);
        WavyJawFixtures::FillWavySheet(*fixed, 50, 5.0f, 0.3f, false);
        WavyJawFixtures::FillWavySheet(*moving, 70, 8.0f, 0.0f, true);
        Matrix place;
        place.Translate(0.45f, -0.3f, 0.0f);
        place.RotateZ(turn);
        std::vector<ContactVertex> fixedList, pairwiseList, fieldList;
        ContactSide fixedSide, pairwiseSide, fieldSide;
        ContactTests::PrepareSide(fixedSide, fixedList, *fixed, Matrix(), 10.0f);
        ContactTests::PrepareSide(pairwiseSide, pairwiseList, *moving, place, 10.0f);
        ContactTests::PrepareSide(fieldSide, fieldList, *moving, place, 10.0f);
        ContactTests::AccumulateSearchContactsSecond(fixedSide, pairwiseSide);
        ContactTests::SearchField field;
        field.Build(fixedSide);
        field.UpdateMoving(fieldSide);
        int touched = 0, beyond = 0;
        for (std::size_t i = 0; i < fieldList.size(); ++i) {
            ASSERT_TRUE(SameForTheScore(fieldList[i].value, pairwiseList[i].value))
                << "vertex " << i << ": " << fieldList[i].value << " against " << pairwiseList[i].value;
            touched += pairwiseList[i].value < 10.0f ? 1 : 0;
            // The conditional applies to the whole || expression, so a vertex beyond the limit in
            // both x and y is counted once.
            beyond += std::abs(fieldList[i].world.x) > 5.0f || std::abs(fieldList[i].world.y) > 5.0f ? 1 : 0;
        }
        // Both counts keep the comparison meaningful: many vertices must have met a partner, and
        // many must lie outside the fixed sheet's extent of 5.
        EXPECT_GT(touched, 1000);
        EXPECT_GT(beyond, 1000);
    }
}
