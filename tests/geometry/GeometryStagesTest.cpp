/*
 * Checks how a named stage moves the objects of a scene and how a tooth's travel from one stage to
 * the next is measured. The fixture builds a small scene with one extra stage, and its tests
 * switch, apply or store stages and then read the live x of each object. The later tests fill a
 * tooth's aligner matrices and compare the distances (alignerValuesA) and turns (alignerValuesB)
 * worked out from them, then measure single moves on a dense point cloud. The undo history is one
 * shared instance, so the fixture empties it around each of its tests.
 */
#include "support/SceneParameters.h"
#include "support/Translations.h"

#include "SceneFixtures.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ToothMove.h"
#include "zelk/geometry/ToothStageRecords.h"
#include "zelk/math/MathConstants.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/namedmatrices/NamedMatrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using ZelkTest::Translation;

namespace {

// A jaw, a tooth and its attachment; stage "moved" puts each at its own x.
class StagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history outlives a single test, so steps left by an earlier one would upset the undo
        // counts checked below.
        HistoryManager::Instance().Clear();
        scene.InitializeNamedMatrices(nullptr);
        jaw = SceneFixtures::AddObject(scene, 0);
        tooth = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(1));
        // An attachment's type is negative and derived from its tooth's type t as -(10 t + 1); t =
        // 3072, for example, gives -30721. The tooth must therefore exist first.
        attachment = SceneFixtures::AddObject(scene, -(10 * tooth->GetType() + 1));
        attachment->GetObjectParameters().isAttachment = true;
        scene.InitializeNamedMatrices(nullptr);
        moved = scene.AddNamedMatrix(L"moved", nullptr);
        // The three x values differ so that an object given another one's matrix fails the
        // comparison, and none is 0, the x of an object that has not moved.
        scene.SetOwnerMatrix(jaw, moved, Translation(1, 0.0f, 0.0f), nullptr);
        scene.SetOwnerMatrix(tooth, moved, Translation(2, 0.0f, 0.0f), nullptr);
        scene.SetOwnerMatrix(attachment, moved, Translation(3, 0.0f, 0.0f), nullptr);
        // Drops whatever the set-up may have recorded, so that GetUndoCount counts just the steps
        // of the test body.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Reads the x shift of the live transformation. Points are row vectors here (point * matrix),
    // so the translation sits in elements 12 to 14.
    static float X(const GeometryObject* object)
    {
        return object->GetObjectParameters().transformation.m[12];
    }

    Geometry scene;
    GeometryObject* jaw = nullptr;
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = nullptr;
    // Id of the "moved" stage, valid once SetUp has run; the stage methods take it as an int,
    // hence the casts.
    std::uint32_t moved = 0;
};

} // namespace

// Both methods are called with a null history set and are still expected to leave one undo step of
// their own, which covers the matrices of the objects and the aligner index pairs together.
TEST_F(StagesTest, CurrentAndAppliedStagesMoveEveryObjectInOneUndoStep)
{
    const struct {
        const char* name;
        // The two methods share a signature, so one pointer to member lets the same checks run on
        // both.
        void (Geometry::*change)(int, Zelk::History::HistorySet*);
    } rows[] = {
        { "current stage", &Geometry::SetCurrentStage },
        { "applied stage", &Geometry::ApplyStage },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Seeds one pair so that the clearing done by a stage change can be seen. It is set again
        // for each row, and the count of exactly 1 below also shows that this call adds no undo
        // step.
        scene.SetAlignerIndexPairs({ { 1, 2 } });
        (scene.*row.change)(static_cast<int>(moved), nullptr);
        EXPECT_EQ(X(jaw), 1.0f);
        EXPECT_EQ(X(tooth), 2.0f);
        EXPECT_EQ(X(attachment), 3.0f);
        EXPECT_TRUE(scene.GetParameters().alignerIndexPairs.empty());
        // Stops the test here on a wrong count, since the Undo that follows relies on there being
        // one step to take back.
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(X(jaw), 0.0f);
        EXPECT_EQ(X(tooth), 0.0f);
        EXPECT_EQ(scene.GetParameters().alignerIndexPairs.size(), 1u);
        // Leaves no entry of this row behind, so the next row counts from zero again.
        HistoryManager::Instance().Clear();
    }
}

// This variant takes no history set and records nothing. The tooth goes from x 0 to 2, while the
// jaw and the attachment stay at 0 although the stage holds matrices for them too.
TEST_F(StagesTest, StageToTeethLeavesJawsAndAttachments)
{
    scene.ApplyStageToTeeth(static_cast<int>(moved));
    EXPECT_EQ(X(tooth), 2.0f);
    EXPECT_EQ(X(jaw), 0.0f);
    EXPECT_EQ(X(attachment), 0.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// The tooth is moved directly, without touching a stage, and storing must copy that live matrix
// into the stage. No other stage is selected first, so the result is looked up under the final
// matrix's id.
TEST_F(StagesTest, StoringKeepsTheLiveMatricesUnderTheCurrentStage)
{
    tooth->SetTransformation(Translation(9, 0.0f, 0.0f));
    scene.StoreCurrentStage();
    EXPECT_EQ(tooth->GetNamedMatrices().GetMatrix(scene.GetFinalMatrixID()), Translation(9, 0.0f, 0.0f));
}

// The distance is how far the farthest-moving vertex travels, not the shift of the centre: a
// quarter turn leaves the centre in place and still gives 10. A pure shift moves each vertex
// alike, so (3, 4, 0) gives 5.
TEST(ToothStepMovementsTest, DistanceAndTurnBetweenConsecutiveSteps)
{
    Matrix turn;
    turn.RotateZ(90.0f);
    Matrix shift;
    shift.Translate(3.0f, 4.0f, 0.0f);
    const struct {
        const char* name;
        Matrix second;
        float distance;
        float angle;
    } rows[] = {
        { "shift by (3, 4, 0)", shift, 5.0f, 0.0f },
        // The cube's corner (5, 5, 5) goes to (-5, 5, 5).
        { "quarter turn about z", turn, 10.0f, 90.0f },
        { "no movement", Matrix(), 0.0f, 0.0f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        GeometryObject* tooth = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(4));
        SceneFixtures::FillCube(*tooth, 5.0f, Zelk::Math::Point(0, 0, 0));
        // The required steps are ways along the set-up (0 to 1000), not the tooth's positions: two
        // of them name named stages of the tooth, which must not count.
        Matrix far;
        // Were the stage named 500 taken for a position, a travel of 50 would turn up in the
        // results.
        far.Translate(50.0f, 0.0f, 0.0f);
        tooth->GetNamedMatrices().SetMatrix(500, far, nullptr);
        tooth->GetNamedMatrices().SetMatrix(1000, Matrix(), nullptr);
        SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetSetupSteps({ 0, 500, 1000 }); });
        // The keys 0 and 1 are step numbers, and the results come back under the same keys. Step 0
        // has nothing before it, so its distance and turn are 0; step 1 is measured against step
        // 0.
        tooth->GetMoveableParameters().alignerMatrices = { { 0, Matrix() }, { 1, row.second } };
        scene.CalculateToothStepMovements(tooth);
        const auto& p = tooth->GetObjectParameters();
        ASSERT_EQ(p.alignerValuesA.size(), 2u);
        EXPECT_EQ(p.alignerValuesA.at(0), 0.0f);
        EXPECT_EQ(p.alignerValuesB.at(0), 0.0f);
        EXPECT_FLOAT_EQ(p.alignerValuesA.at(1), row.distance);
        EXPECT_FLOAT_EQ(p.alignerValuesB.at(1), row.angle);
    }
}

// With a single position there is no move to measure. The old record under key 3 is planted to
// show that the maps are emptied, not merely left unfilled.
TEST(ToothStepMovementsTest, OneStepLeavesBothMapsEmpty)
{
    Geometry scene;
    GeometryObject* tooth = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(4));
    tooth->GetObjectParameters().alignerValuesA[3] = 1.0f;
    SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetSetupSteps({ 0, 1000 }); });
    tooth->GetMoveableParameters().alignerMatrices = { { 0, Matrix() } };
    scene.CalculateToothStepMovements(tooth);
    EXPECT_TRUE(tooth->GetObjectParameters().alignerValuesA.empty());
    EXPECT_TRUE(tooth->GetObjectParameters().alignerValuesB.empty());
}

// A file keeps a tooth's stage positions (its aligner matrices) but not its per-step movement
// records: a loaded tooth whose records do not cover its positions gets them rebuilt from them.
TEST(ToothStepMovementsTest, RecordsOutOfStepWithThePositionsAreRebuiltOthersKept)
{
    // The turn acts about the tooth's own centre before the shift. The corner (1, 1, 1) stands at
    // (3, 1, 1) in step 1 and at (1, 1, 1) in step 2, which gives the distance 2 and the turn 90
    // expected below.
    Matrix turned = Translation(2, 0.0f, 0.0f);
    turned.RotateZ(90.0f);
    const std::map<int, Matrix> twoPositions { { 0, Matrix() }, { 1, Translation(2, 0.0f, 0.0f) } };
    const std::map<int, Matrix> threePositions { { 0, Matrix() }, { 1, Translation(2, 0.0f, 0.0f) }, { 2, turned } };
    struct Row {
        const char* name;
        std::map<int, Matrix> positions;
        std::map<int, float> a, b;
        bool attachment;
        std::map<int, float> expectedA, expectedB;
    };
    // What decides is whether the records have the same steps as the positions, not whether their
    // values are right: the kept row holds 9 and 4 where measuring would give 2 and 0.
    const Row rows[] = {
        { "as loaded: positions, no records", threePositions, {}, {}, false, { { 0, 0.0f }, { 1, 2.0f }, { 2, 2.0f } },
            { { 0, 0.0f }, { 1, 0.0f }, { 2, 90.0f } } },
        { "records of both kinds agree but miss a position", threePositions, { { 0, 0.0f }, { 1, 9.0f } },
            { { 0, 0.0f }, { 1, 4.0f } }, false, { { 0, 0.0f }, { 1, 2.0f }, { 2, 2.0f } },
            { { 0, 0.0f }, { 1, 0.0f }, { 2, 90.0f } } },
        { "a record beyond the positions", twoPositions, { { 0, 0.0f }, { 1, 9.0f }, { 2, 1.0f } }, {}, false,
            { { 0, 0.0f }, { 1, 2.0f } }, { { 0, 0.0f }, { 1, 0.0f } } },
        { "records cover the positions: kept as they are", twoPositions, { { 0, 0.0f }, { 1, 9.0f } },
            { { 0, 0.0f }, { 1, 4.0f } }, false, { { 0, 0.0f }, { 1, 9.0f } }, { { 0, 0.0f }, { 1, 4.0f } } },
        { "one position gives no records", { { 0, Matrix() } }, { { 0, 5.0f }, { 1, 3.0f } }, {}, false, {}, {} },
        { "an attachment is left alone", threePositions, {}, {}, true, {}, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        GeometryObject* tooth = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(4));
        SceneFixtures::FillCube(*tooth, 1.0f, Zelk::Math::Point());
        // A reference into the tooth, so the checks after the call see what the update wrote.
        auto& p = tooth->GetObjectParameters();
        p.isAttachment = row.attachment;
        p.alignerMatrices = row.positions;
        p.alignerValuesA = row.a;
        p.alignerValuesB = row.b;
        Zelk::Geometry::UpdateToothStages(scene, tooth);
        EXPECT_EQ(p.alignerValuesA, row.expectedA);
        EXPECT_EQ(p.alignerValuesB, row.expectedB);
        EXPECT_EQ(p.alignerMatrices, row.positions) << "the positions are only read";
    }
    Geometry scene;
    // A null tooth must simply be ignored; the test passes if the call returns.
    Zelk::Geometry::UpdateToothStages(scene, nullptr);
}

namespace {

// A round crown of radius r about the origin, as many vertices as a scanned crown has: rings from
// pole to pole, the equator among them, no faces.
void FillRoundCrown(GeometryObject& tooth, float r)
{
    // Gives 49 x 96 = 4704 vertices. Each pole ring is 96 points in one place, and ring 24 is the
    // equator, whose first point is (r, 0, 0).
    constexpr int kRings = 48, kAround = 96;
    tooth.CreateVertices((kRings + 1) * kAround);
    unsigned v = 0;
    for (int ring = 0; ring <= kRings; ++ring)
        for (int k = 0; k < kAround; ++k) {
            const double polar = Zelk::Math::kPi * ring / kRings, around = 2.0 * Zelk::Math::kPi * k / kAround;
            tooth.GetVertices()[v++].position = Zelk::Math::Point(float(r * std::sin(polar) * std::cos(around)),
                float(r * std::sin(polar) * std::sin(around)), float(r * std::cos(polar)));
        }
    // The positions were written straight into the vertex array, so the box limits have to be
    // worked out afterwards.
    tooth.CalculateBoundBoxLimits();
}

} // namespace

// A tooth without bracket points travels as its surface does: turned about its centre its farthest
// point goes 2 r sin(turn / 2), not as far as the corners of its box; the points the staging runs
// on give the same within a fraction of a percent, and far fewer of them.
TEST(ToothMoveTest, ACrownWithoutBracketPointsTravelsAsItsSurface)
{
    // With r = 4 the 20 degree turn moves an equator point 8 sin 10 = 1.39 and the 15 degree tilt
    // 8 sin 7.5 = 1.04. A box corner, 5.66 from the axis, would go 1.96 in the first case, far
    // outside the tolerance used below.
    const float r = 4.0f;
    Matrix turn;
    turn.RotateZ(20.0f);
    Matrix tilt;
    tilt.RotateX(15.0f);
    Matrix shift;
    shift.Translate(3.0f, 4.0f, 0.0f);
    const struct {
        const char* name;
        Matrix to;
        float travel;
    } rows[] = {
        { "turned 20 degrees about its long axis", turn, 2.0f * r * std::sin(10.0f * float(Zelk::Math::kPi) / 180.0f) },
        { "tipped 15 degrees", tilt, 2.0f * r * std::sin(7.5f * float(Zelk::Math::kPi) / 180.0f) },
        { "shifted by (3, 4, 0)", shift, 5.0f },
        { "left in place", Matrix(), 0.0f },
    };
    Geometry scene;
    GeometryObject* tooth = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(2));
    FillRoundCrown(*tooth, r);
    const std::vector<Zelk::Math::Point> points = Zelk::Geometry::GetToothMovementPoints(scene, *tooth);
    // Without bracket points each vertex is a movement point.
    ASSERT_EQ(points.size(), tooth->GetVertexCount());
    const std::vector<Zelk::Math::Point> outermost = Zelk::Geometry::GetOutermostPoints(points);
    EXPECT_LE(outermost.size(), 1000u);
    // A quarter of 4704 is 1176, so for this crown the limit of 1000 above is the tighter one.
    EXPECT_LT(outermost.size(), points.size() / 4);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::ToothMove move = Zelk::Geometry::MeasureToothMove(scene, *tooth, Matrix(), row.to);
        EXPECT_NEAR(move.largestDisplacement, row.travel, 1e-3f);
        const float staged = Zelk::Geometry::MeasureToothMove(scene, *tooth, outermost, Matrix(), row.to).largestDisplacement;
        // The outermost points are a subset, so they cannot travel farther than the whole set
        // except by rounding. They may fall short by half a percent: for the 20 degree turn 1.382
        // is enough against 1.389. In the unmoved row both sides are 0.
        EXPECT_LE(staged, move.largestDisplacement + 1e-5f);
        EXPECT_GE(staged, move.largestDisplacement * 0.995f);
    }
    // A few points are kept whole.
    const std::vector<Zelk::Math::Point> three(points.begin(), points.begin() + 3);
    // These three all lie on the pole at (0, 0, 4), so points in the same place are not merged
    // either.
    EXPECT_EQ(Zelk::Geometry::GetOutermostPoints(three).size(), 3u);
}
