/*
 * Checks how the way of a tooth from its initial position to its final set-up is cut into steps,
 * given as a rising list from 0 to 1000 thousandths. The fixture builds a scene with one measured
 * tooth; a test then sets the final matrix and runs the job directly or through the launchers. The
 * job itself hands back a list, while the launcher writes it to the scene's parameters as one undo
 * step. All tests share the single HistoryManager instance, so it is cleared around each of them
 * and undo counts start from zero.
 */
#include "zelk/geometry/Geometry.h"
#include "support/Translations.h"

#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryJobCalculateSetupSteps.h"
#include "zelk/geometry/GeometryJobLaunchers.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::GeometryJobCalculateSetupSteps;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using ZelkTest::Translation;

namespace {

// A measured first premolar standing on the origin, its long axis along z; its final set-up is
// the given matrix, its initial position where it stands.
class SetupStepsTest : public ::testing::Test {
protected:
    // The first Clear drops what came before this test, the last one whatever building the scene
    // may have recorded. Without the last, the exact undo counts in the tests could be off.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        const int type = Zelk::Geometry::GetTypeOfToothIndex(3);
        tooth = AddObject(scene, type);
        FillCube(*tooth, 1.0f, Point(0, 0, -1));
        auto bracket = std::make_unique<ToothBracket>(&scene, 3, 3);
        // This reference points into the bracket, so the settings are filled in before the bracket
        // is moved into the scene.
        BracketSettings& s = bracket->GetSettings();
        s.toothMeasured = 1;
        s.longAxisPoints[0] = Point(0, 0, -10);
        s.longAxisPoints[1] = Point(0, 0, 1); // a point at the origin counts as not measured
        const Point points[4] = { Point(-2, 0, 0), Point(2, 0, 0), Point(0, 2, 0), Point(0, -2, 0) };
        for (int i = 0; i < 4; ++i) {
            s.measurementPoints[i] = points[i];
            s.measurementPointSet[i] = 1;
        }
        scene.SetToothBracket(3, std::move(bracket));
        // The named matrices are set while the tooth still stands at its start. SetFinal moves it
        // afterwards, and the way between the two is what the job divides.
        scene.InitializeNamedMatrices(nullptr);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    void SetFinal(const Matrix& m) { tooth->SetCurrentMatrix(m, nullptr); }

    Geometry scene;
    GeometryObject* tooth = nullptr;
};

} // namespace

TEST_F(SetupStepsTest, AStraightMoveIsCutIntoEqualSteps)
{
    SetFinal(Translation(10.0f, 0.0f, 0.0f));
    // A value that is neither end of the way, so the check at the end would notice a job that left
    // the scene at one of its own steps.
    scene.SetSetupTranslationStep(700);
    GeometryJobCalculateSetupSteps job(&scene);
    job.Run(nullptr, L"");
    ASSERT_TRUE(job.GetResult());
    const std::vector<int>& steps = job.GetSteps();
    // Both ends are in the list, so six entries are five moves of 200 thousandths, each 2 of the
    // 10 units.
    ASSERT_EQ(steps.size(), 6u);
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], static_cast<int>(i) * 200, 1) << i;
    EXPECT_EQ(steps.front(), 0);
    EXPECT_EQ(steps.back(), 1000);
    // The scene shows the step it showed before.
    EXPECT_EQ(scene.GetSetupStepState().translationStep, 700);
}

TEST_F(SetupStepsTest, ATurnIsLimitedByTheAngle)
{
    Matrix turn;
    // The turn is about z, the tooth's own long axis, so its points hardly travel and the distance
    // limit has little to say.
    turn.RotateZ(10.0f);
    SetFinal(turn);
    GeometryJobCalculateSetupSteps job(&scene);
    job.Run(nullptr, L"");
    ASSERT_TRUE(job.GetResult());
    // Nine entries are eight moves. The test sets a lower bound and leaves the exact number open.
    EXPECT_GE(job.GetSteps().size(), 9u);
    EXPECT_EQ(job.GetSteps().back(), 1000);
}

TEST_F(SetupStepsTest, LimitsOneThousandthExceedsFailAndTheLauncherChangesNothing)
{
    SetFinal(Translation(10.0f, 0.0f, 0.0f));
    GeometryJobCalculateSetupSteps job(&scene);
    // One thousandth of a 10 unit move is already 0.01, ten times this distance limit, so no list
    // of whole thousandths can keep to it and the job must fail.
    job.SetLimits(0.001f, 1.4f);
    job.Run(nullptr, L"");
    EXPECT_FALSE(job.GetResult());

    SceneTest::EditParameters(scene, [](auto& p) { p.requiredMaxDistance = 0.0f; });
    // Puts a known list in place without an undo step. The count of 0 below therefore covers these
    // preparations as well as the failed launch.
    SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetSetupSteps({ 0, 1000 }); });
    EXPECT_FALSE(Zelk::Geometry::GeometryJobLaunchers::CalculateRequiredSteps(scene));
    EXPECT_EQ(scene.GetParameters().setupSteps, (std::vector<int> { 0, 1000 }));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    SceneTest::EditParameters(scene, [](auto& p) { p.requiredMaxDistance = 5.0f; });
    EXPECT_TRUE(Zelk::Geometry::GeometryJobLaunchers::CalculateRequiredSteps(scene));
    // 10 units at no more than 5 a step need two moves, hence the one stop at 500.
    EXPECT_EQ(scene.GetParameters().setupSteps, (std::vector<int> { 0, 500, 1000 }));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().setupSteps, (std::vector<int> { 0, 1000 }));
}

TEST_F(SetupStepsTest, WithoutMeasuredTeethTheWayIsOneStep)
{
    // A null bracket takes the measured record away while the tooth object stays moved or unmoved
    // in the scene. With nothing to measure, the job still succeeds and returns just the two ends.
    scene.SetToothBracket(3, nullptr);
    GeometryJobCalculateSetupSteps job(&scene);
    job.Run(nullptr, L"");
    ASSERT_TRUE(job.GetResult());
    EXPECT_EQ(job.GetSteps(), (std::vector<int> { 0, 1000 }));
}

// Measuring the teeth distances again is one undo step that brings the old table back.
TEST_F(SetupStepsTest, TeethDistancesAreMeasuredAgainAsOneUndoStep)
{
    SceneTest::EditParameters(scene, [](auto& p) {
        // An invented entry whose distance of 0.5 serves as a marker: it must be gone after
        // measuring and back after the undo.
        p.toothDistances.distances.push_back({ Point(1, 2, 3), 0.5f });
    });
    Zelk::Geometry::GeometryJobLaunchers::CalculateTeethDistances(scene);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // This reference looks into the scene's parameters, so it is used before the undo; afterwards
    // the table is fetched from the scene again.
    const auto& after = scene.GetParameters().toothDistances.distances;
    EXPECT_TRUE(after.empty() || after.front().distance != 0.5f);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(scene.GetParameters().toothDistances.distances.size(), 1u);
    EXPECT_EQ(scene.GetParameters().toothDistances.distances.front().distance, 0.5f);
}
