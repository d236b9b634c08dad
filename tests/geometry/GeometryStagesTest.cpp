#include "support/SceneParameters.h"
#include "support/Translations.h"

#include "SceneFixtures.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ToothStageRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/namedmatrices/NamedMatrices.h"

#include <gtest/gtest.h>

#include <map>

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
        HistoryManager::Instance().Clear();
        scene.InitializeNamedMatrices(nullptr);
        jaw = SceneFixtures::AddObject(scene, 0);
        tooth = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(1));
        attachment = SceneFixtures::AddObject(scene, -(10 * tooth->GetType() + 1));
        attachment->GetObjectParameters().isAttachment = true;
        scene.InitializeNamedMatrices(nullptr);
        moved = scene.AddNamedMatrix(L"moved", nullptr);
        scene.SetOwnerMatrix(jaw, moved, Translation(1, 0.0f, 0.0f), nullptr);
        scene.SetOwnerMatrix(tooth, moved, Translation(2, 0.0f, 0.0f), nullptr);
        scene.SetOwnerMatrix(attachment, moved, Translation(3, 0.0f, 0.0f), nullptr);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    static float X(const GeometryObject* object)
    {
        return object->GetObjectParameters().transformation.m[12];
    }

    Geometry scene;
    GeometryObject* jaw = nullptr;
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = nullptr;
    std::uint32_t moved = 0;
};

} // namespace

TEST_F(StagesTest, CurrentAndAppliedStagesMoveEveryObjectInOneUndoStep)
{
    const struct {
        const char* name;
        void (Geometry::*change)(int, Zelk::History::HistorySet*);
    } rows[] = {
        { "current stage", &Geometry::SetCurrentStage },
        { "applied stage", &Geometry::ApplyStage },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        scene.SetAlignerIndexPairs({ { 1, 2 } });
        (scene.*row.change)(static_cast<int>(moved), nullptr);
        EXPECT_EQ(X(jaw), 1.0f);
        EXPECT_EQ(X(tooth), 2.0f);
        EXPECT_EQ(X(attachment), 3.0f);
        EXPECT_TRUE(scene.GetParameters().alignerIndexPairs.empty());
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(X(jaw), 0.0f);
        EXPECT_EQ(X(tooth), 0.0f);
        EXPECT_EQ(scene.GetParameters().alignerIndexPairs.size(), 1u);
        HistoryManager::Instance().Clear();
    }
}

TEST_F(StagesTest, StageToTeethLeavesJawsAndAttachments)
{
    scene.ApplyStageToTeeth(static_cast<int>(moved));
    EXPECT_EQ(X(tooth), 2.0f);
    EXPECT_EQ(X(jaw), 0.0f);
    EXPECT_EQ(X(attachment), 0.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(StagesTest, StoringKeepsTheLiveMatricesUnderTheCurrentStage)
{
    tooth->SetTransformation(Translation(9, 0.0f, 0.0f));
    scene.StoreCurrentStage();
    EXPECT_EQ(tooth->GetNamedMatrices().GetMatrix(scene.GetFinalMatrixID()), Translation(9, 0.0f, 0.0f));
}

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
        far.Translate(50.0f, 0.0f, 0.0f);
        tooth->GetNamedMatrices().SetMatrix(500, far, nullptr);
        tooth->GetNamedMatrices().SetMatrix(1000, Matrix(), nullptr);
        SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetSetupSteps({ 0, 500, 1000 }); });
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
    Zelk::Geometry::UpdateToothStages(scene, nullptr);
}
