// Teeth between their initial position and the set-up, named aligner stages and phantoms.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/namedmatrices/NamedMatrices.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace SceneFixtures;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::SetSetupFinalPositionFromCurrentPosition;
using Zelk::Geometry::SetSetupStep;
using Zelk::Geometry::SetToothSetupStep;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;

namespace {

// Tests compare the count with zero alone, so a step may notify more than once without failing
// them.
class CountingObserver : public SceneTest::NullGeometryObserver {
public:
    void GeometryChanged() override { ++changes; }
    int changes = 0;
};

// A measured tooth whose long axis runs along z through the origin.
GeometryObject* AddMeasuredTooth(Geometry& scene, int index)
{
    GeometryObject* tooth
        = AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index)));
    FillCube(*tooth, 1.0f, Point(0, 0, -1));
    auto bracket = std::make_unique<ToothBracket>(&scene, index, 0);
    // Both axis points have x and y 0, so a turn about z leaves them in place and just a
    // translation can move them.
    bracket->GetSettings().longAxisPoints[0] = Point(0, 0, -10);
    bracket->GetSettings().longAxisPoints[1] = Point(0, 0, 1); // a point at the origin counts as not measured
    bracket->GetSettings().toothMeasured = 1;
    // The settings are filled in first because the move leaves the local pointer empty.
    scene.SetToothBracket(index, std::move(bracket));
    return tooth;
}

// Signed turn about z in degrees of a matrix's rotation part.
double TurnAboutZ(const Matrix& m) { return std::atan2(m.m[1], m.m[0]) * 180.0 / M_PI; }

class SetupStepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_scene.AddObserver(&m_observer);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    Geometry m_scene;
    CountingObserver m_observer;
};

} // namespace

// Step 0 is the initial position and step 1000 the set-up. Between them the turn takes the shorter
// way: a stored 270 degrees equals -90, so its half is -45 and not 135.
TEST_F(SetupStepsTest, MiddleStepShowsHalfTheTurnAndHalfTheMoveTheShortWay)
{
    struct Case {
        float storedTurn;
        double halfTurn;
    };
    for (const Case& c : { Case { 90.0f, 45.0 }, Case { 270.0f, -45.0 }, Case { -120.0f, -60.0 } }) {
        SCOPED_TRACE(c.storedTurn);
        Geometry scene;
        GeometryObject* tooth = AddMeasuredTooth(scene, 0);
        // Has to come before SetMatrix. Taken afterwards, the initial position would equal the
        // set-up and there would be nothing left to halve.
        scene.InitializeNamedMatrices(nullptr); // the initial position: where the tooth stands now
        Matrix setup;
        setup.Translate(2.0f, 0.0f, 0.0f);
        setup.RotateZ(c.storedTurn);
        tooth->SetMatrix(setup);

        SetSetupStepUnrecorded(scene, 1000);
        // The remainder brings the stored turn into the range atan2 returns: 270 becomes -90,
        // while 90 and -120 stay as they are.
        EXPECT_NEAR(TurnAboutZ(tooth->GetModelMatrix()), std::remainder(c.storedTurn, 360.0), 1e-3);
        SetSetupStepUnrecorded(scene, 500);
        const Matrix half = tooth->GetModelMatrix();
        EXPECT_NEAR(TurnAboutZ(half), c.halfTurn, 1e-3);
        // The long axis point on the axis moves half its way.
        const Point root = Point(0, 0, -10) * half;
        EXPECT_NEAR(root.x, 1.0f, 1e-4f);
        EXPECT_NEAR(root.y, 0.0f, 1e-4f);
        SetSetupStepUnrecorded(scene, 0);
        EXPECT_NEAR(TurnAboutZ(tooth->GetModelMatrix()), 0.0, 1e-4);
    }
}

TEST_F(SetupStepsTest, TheSameStepChangesNothingAndAChangeIsOneUndoStep)
{
    AddMeasuredTooth(m_scene, 0);
    // Gives the scene a measured distance, so that it shows whether a step change discards the
    // distances or a repeated step keeps them.
    SceneTest::EditParameters(m_scene, [](auto& p) {
        p.toothDistances.distances.push_back({ Point(), 1.0f });
        p.toothDistances.pairIndex[{ 1, 2 }] = 0;
    });
    SetSetupStep(m_scene, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(m_observer.changes, 0);
    EXPECT_FALSE(m_scene.GetParameters().toothDistances.IsEmpty());

    SceneTest::Quietly(ParametersOf(m_scene), [&](auto& s) { s.SetOcclusionShown(true); });
    SceneTest::Quietly(ParametersOf(m_scene), [&](auto& s) { s.SetOcclusionDisplayKind(1); });
    SetSetupStep(m_scene, 400);
    // Everything the change touches, the step and the hidden occlusion included, must fit in this
    // one undo step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(m_scene.GetSetupStep(), 400);
    EXPECT_EQ(m_scene.GetSelectedToothStep(), 400);
    EXPECT_FALSE(m_scene.GetParameters().occlusionShown);
    EXPECT_TRUE(m_scene.GetParameters().toothDistances.IsEmpty());
    EXPECT_GT(m_observer.changes, 0);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.GetSetupStep(), 0);
    EXPECT_TRUE(m_scene.GetParameters().occlusionShown);

    // Without undo the colouring stays as it is.
    SetSetupStepUnrecorded(m_scene, 700);
    EXPECT_TRUE(m_scene.GetParameters().occlusionShown);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Moves the selected tooth's step alone, while the scene stays at 700. The undo then returns
    // the tooth to 700, which shows that the unrecorded change had carried it along.
    SetToothSetupStep(m_scene, 300);
    EXPECT_EQ(m_scene.GetSetupStep(), 700);
    EXPECT_EQ(m_scene.GetSelectedToothStep(), 300);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.GetSelectedToothStep(), 700);
}

// The phantom is shown at its initial position at steps 0 and 500 alike, yet the matrix it was
// given must be kept, because it comes back once the contour tools are started.
TEST_F(SetupStepsTest, PhantomsStandAtTheInitialPositionWhileTheSegmentationTabIsHidden)
{
    GeometryObject* phantom = AddObject(m_scene, Zelk::Geometry::GetTypeOfToothIndex(29));
    FillCube(*phantom, 1.0f, Point());
    phantom->SetPhantom(true);
    m_scene.InitializeNamedMatrices(nullptr);
    Matrix placed;
    placed.Translate(0.0f, 5.0f, 0.0f);
    phantom->SetMatrix(placed);
    // A new scene stands at step 0, so it is moved away first to make the following return to 0 a
    // change of step.
    SetSetupStepUnrecorded(m_scene, 500);

    SetSetupStepUnrecorded(m_scene, 0);
    EXPECT_EQ(phantom->GetMatrix(), phantom->GetInitialMatrix());
    SetSetupStepUnrecorded(m_scene, 500);
    EXPECT_EQ(phantom->GetMatrix(), phantom->GetInitialMatrix());
    // The matrix changes with the next step, so a step different from the current 500 follows.
    m_scene.StartTools(Zelk::Studies::TabTools::kContour);
    SetSetupStepUnrecorded(m_scene, 600);
    EXPECT_EQ(phantom->GetMatrix(), placed);
}

TEST_F(SetupStepsTest, AlignerStageHoldsEveryObjectUnderItsName)
{
    GeometryObject* tooth = AddMeasuredTooth(m_scene, 3);
    GeometryObject* jaw = AddObject(m_scene, 0);
    FillCube(*jaw, 1.0f, Point());
    m_scene.InitializeNamedMatrices(nullptr);
    Matrix moved;
    moved.Translate(0.0f, 0.0f, 3.0f);
    jaw->SetMatrix(moved);
    const std::uint32_t current = m_scene.GetFinalMatrixID();
    // The jaw argument is 1 for upper and 2 for lower. The stage number goes into the name unless
    // the final flag is set, so the later call with 9 yields a name without a number.
    const std::uint32_t id = SetSetupFinalPositionFromCurrentPosition(m_scene, 3, nullptr, false, 1);
    EXPECT_EQ(m_scene.GetNamedMatricesTable().names.at(id), L"Upper Aligner position - 3");
    EXPECT_EQ(jaw->GetNamedMatrices().GetMatrix(id), moved);
    // The tooth was never moved but still gets an entry: a stage holds the matrix of both objects,
    // not just of the one that changed.
    EXPECT_EQ(tooth->GetNamedMatrices().GetMatrix(id), tooth->GetModelMatrix());
    // Saving a stage must not make it the scene's current final position.
    EXPECT_EQ(m_scene.GetFinalMatrixID(), current);
    const std::uint32_t last = SetSetupFinalPositionFromCurrentPosition(m_scene, 9, nullptr, true, 2);
    EXPECT_EQ(m_scene.GetNamedMatricesTable().names.at(last), L"Lower Aligner final position");
}
