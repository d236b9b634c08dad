// The segmentation wizard's steps on the scene: teeth lists, walking the teeth, going back.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"
#include "support/SceneParameters.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zelk::Geometry::PickTool;
using Zelk::Geometry::WorkMode;

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
namespace Steps = Zelk::Geometry::GeometrySegmentationSteps;

namespace {

// The undo history is one process-wide instance, so steps left by another test would upset the
// undo counts checked here. TearDown runs while m_scene still exists, so the history is emptied
// before the scene it recorded is destroyed.
class SegmentationWizardSteps : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Stores an unfinished contour under the tooth index, replacing one already there. The map and
    // the caller share the returned contour, so a test can go on changing it after it was added,
    // as the creation test does with its fourth point.
    std::shared_ptr<Zelk::Contours::ToothContour> AddContour(int tooth, int points)
    {
        auto contour = std::make_shared<Zelk::Contours::ToothContour>(&m_scene);
        contour->SetToothName(static_cast<unsigned>(tooth));
        for (int i = 0; i < points; ++i)
            contour->GetPoints().push_back(GeometryObjectPoint(float(i), 0, 0));
        m_scene.GetToothContourMap()[tooth] = contour;
        return contour;
    }

    Geometry m_scene;
};

// The list depends on the model state, the step and the contours present, and its order runs along
// the arch: upper indices fall from 7 to 0, then rise from 8 to 15.
TEST_F(SegmentationWizardSteps, TeethListFollowsStateAndStep)
{
    AddContour(0, 4);  // 11
    AddContour(7, 5);  // 18
    AddContour(9, 3);  // 22: too few to count as picked
    AddContour(8, 4);  // 21
    AddContour(16, 1); // 31
    AddContour(30, 4); // 47

    struct Case {
        int state;
        int step;
        std::vector<unsigned> expected;
    };
    // In state 2 a contour needs four points to be listed, so teeth 9 (three points) and 16 (one
    // point) drop out. In states 3 and 4 having a contour is enough. Steps 3 and 5 list the upper
    // jaw, 4 and 6 the lower, and state 4 at step 0 lists both.
    const Case cases[] = {
        { 2, 3, { 7, 0, 8 } },
        { 2, 4, { 30 } },
        { 3, 5, { 7, 0, 8, 9 } },
        { 3, 6, { 16, 30 } },
        { 4, 0, { 7, 0, 8, 9, 16, 30 } },
        { 5, 3, {} },
    };
    for (const Case& c : cases) {
        m_scene.SetModelState(c.state, nullptr);
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.contourStep = c.step; });
        EXPECT_EQ(Steps::PrepareSegmentationTeethList(m_scene), c.expected) << c.state << " " << c.step;
        // The call also stores its result in the scene as the walk order, and an empty result has
        // to replace the previous list too.
        EXPECT_EQ(m_scene.GetSegmentationWalkOrder(), c.expected);
    }
    // Steps 1 and 2 take every tooth of their jaw, contour or not, in arch order.
    m_scene.SetModelState(0, nullptr);
    SceneTest::EditParameters(m_scene, [](auto& p) { p.contourStep = 1; });
    const std::vector<unsigned> upper = Steps::PrepareSegmentationTeethList(m_scene);
    ASSERT_EQ(upper.size(), 16u);
    EXPECT_EQ(upper.front(), 7u);
    EXPECT_EQ(upper[7], 0u);
    EXPECT_EQ(upper[8], 8u);
    EXPECT_EQ(upper.back(), 15u);
}

// Teeth 0 and 7 have four points, so the list is { 7, 0 } and the walk goes 7, 0, 7.
TEST_F(SegmentationWizardSteps, NextToothStartsPickingAndWrapsAround)
{
    AddObject(m_scene, 0);
    AddContour(0, 4);
    AddContour(7, 4);
    m_scene.SetWorkMode(WorkMode::Segmentation);
    m_scene.SetModelState(2, nullptr);
    SceneTest::EditParameters(m_scene, [](auto& p) { p.contourStep = 3; });

    Steps::SelectNextTooth(m_scene); // not started yet: the first of the list
    EXPECT_EQ(m_scene.GetParameters().currentContourTooth, 7);
    EXPECT_EQ(m_scene.GetParameters().contourTooth, 7);
    EXPECT_EQ(m_scene.GetPickTool(), PickTool::ToothContour);
    // Tooth 7 belongs to the upper jaw, so starting to pick on it hides the lower one.
    EXPECT_TRUE(m_scene.IsUpperJawShown());
    EXPECT_FALSE(m_scene.IsLowerJawShown());
    Steps::SelectNextTooth(m_scene);
    EXPECT_EQ(m_scene.GetParameters().currentContourTooth, 0);
    Steps::SelectNextTooth(m_scene); // the last one: back to the first
    EXPECT_EQ(m_scene.GetParameters().currentContourTooth, 7);
    // Three calls, three undo steps: the scene's preparation must add none to the count.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);

    // With the model clipped only the current contour tooth moves on.
    m_scene.SetModelState(3, nullptr);
    Steps::SelectNextTooth(m_scene);
    EXPECT_EQ(m_scene.GetParameters().currentContourTooth, 0);
}

// A refusal still returns true; the reason comes back through check. Each expected value differs
// from the one check held before the call, so a call that left it unwritten would fail.
TEST_F(SegmentationWizardSteps, CreatingAContourNeedsFourOpenPoints)
{
    AddObject(m_scene, 0);
    Steps::ToothContourCheck check = Steps::ToothContourCheck::Started;
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.currentContourTooth = 3; });
    EXPECT_TRUE(Steps::CreateToothContour(m_scene, &check));
    EXPECT_EQ(check, Steps::ToothContourCheck::NoContour);

    auto contour = AddContour(3, 3);
    EXPECT_TRUE(Steps::CreateToothContour(m_scene, &check));
    EXPECT_EQ(check, Steps::ToothContourCheck::TooFewPoints);
    // The fourth point meets the minimum, which leaves the finished flag as the reason for the
    // next refusal.
    contour->GetPoints().push_back(GeometryObjectPoint(5, 5, 0));
    contour->SetFinished(true);
    EXPECT_TRUE(Steps::CreateToothContour(m_scene, &check));
    EXPECT_EQ(check, Steps::ToothContourCheck::AlreadyCreated);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0); // no job ran
}

TEST_F(SegmentationWizardSteps, OnlyContoursShownAndBack)
{
    GeometryObject* jaw = AddObject(m_scene, 0);
    GeometryObject* hidden = AddObject(m_scene, 0x10000);
    // Hidden before the mode is switched on, so leaving the mode must bring back earlier
    // visibility and not simply show everything.
    hidden->GetObjectParameters().visible = false;

    Steps::ShowOnlyToothContours(m_scene, true);
    EXPECT_FALSE(jaw->GetVisibleFlag());
    EXPECT_FALSE(hidden->GetVisibleFlag());
    Steps::ShowOnlyToothContours(m_scene, false);
    EXPECT_TRUE(jaw->GetVisibleFlag());
    EXPECT_FALSE(hidden->GetVisibleFlag());
    // Undoes just the switching off, so the scene is back to showing contours alone and the jaw is
    // hidden again.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(jaw->GetVisibleFlag());
}

// The reset swaps the clipped pieces for the retained jaw, empties the contour map and takes the
// state from 5 to 2 and the step from 7 to 0.
TEST_F(SegmentationWizardSteps, ResetBringsBackTheJawsAndDropsTheContours)
{
    GeometryObject* jaw = AddObject(m_scene, 0);
    FillCube(*jaw, 1.0f, Point());
    m_scene.RetainCurrentObjects();
    // Clipping put a tooth and a gingiva in the jaw's place.
    m_scene.RemoveItem(jaw);
    // Drops the test's own reference; a true result would mean it was the last one. The jaw
    // pointer compared after the reset stays valid through the reference the retained list holds.
    if (jaw->Release())
        FAIL() << "the retained list keeps the jaw";
    AddObject(m_scene, 0x700);
    AddObject(m_scene, Zelk::Geometry::GetTypeOfToothIndex(0));
    AddContour(0, 4);
    SceneTest::EditParameters(m_scene, [](auto& p) { p.contourStep = 7; });
    m_scene.SetModelState(5, nullptr);

    Steps::ResetSegmentation(m_scene, nullptr);
    ASSERT_EQ(m_scene.GetObjects().size(), 1u);
    EXPECT_EQ(m_scene.GetObjects().front(), jaw);
    EXPECT_TRUE(m_scene.GetToothContourMap().empty());
    EXPECT_EQ(m_scene.GetModelState(), 2);
    EXPECT_EQ(m_scene.GetContourStep(), 0);

    // A single undo brings back both objects, the contour and the step, so the reset has to record
    // all of these together.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.GetObjects().size(), 2u);
    EXPECT_EQ(m_scene.GetToothContourMap().size(), 1u);
    EXPECT_EQ(m_scene.GetContourStep(), 7);
}

// With no retained jaws there is nothing to put in the objects' place. Removing them anyway would
// leave an empty scene, so the reset drops the contours alone.
TEST_F(SegmentationWizardSteps, ResetWithoutKeptJawsKeepsTheObjects)
{
    AddObject(m_scene, 0);
    AddContour(2, 4);
    Steps::ResetSegmentation(m_scene, nullptr);
    EXPECT_EQ(m_scene.GetObjects().size(), 1u);
    EXPECT_TRUE(m_scene.GetToothContourMap().empty());
}

TEST_F(SegmentationWizardSteps, AcceptedContoursComeBackAsCopies)
{
    AddObject(m_scene, 0);
    AddContour(1, 5);
    AddContour(2, 6);
    Steps::AcceptToothContours(m_scene, nullptr);
    // The working map now differs from the accepted one both ways: tooth 1 is missing and tooth 3
    // is extra. Restoring must replace the whole map, not merge into it, to end with teeth 1 and
    // 2.
    m_scene.GetToothContourMap().erase(1);
    AddContour(3, 4);

    Zelk::History::HistorySet set;
    Steps::RestoreAcceptedContours(m_scene, set);
    const auto& contours = m_scene.GetToothContourMap();
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_EQ(contours.at(1)->GetPoints().size(), 5u);
    EXPECT_EQ(contours.at(2)->GetPoints().size(), 6u);
    // Compares the pointers, not the contents: if both maps shared a contour, editing the restored
    // one would change the accepted one as well.
    EXPECT_NE(contours.at(1), m_scene.GetToothContourMap(Geometry::FirstSavedToothContours).at(1));
}

// The search looks strictly below the current step, so 5 leads to 2 and not to itself, and 6 leads
// to 5 though 6 is not a required step. With none below, as from 2 or 1, it ends at 0.
TEST_F(SegmentationWizardSteps, PreviousRequiredStepIsTheLastOneBelow)
{
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetSetupSteps({ 2, 5, 9 }); });
    SceneTest::Quietly(ParametersOf(m_scene), [&](auto& s) { s.SetOcclusionShown(true); });
    struct Case {
        int from;
        int expected;
    };
    for (const Case& c : { Case { 9, 5 }, Case { 6, 5 }, Case { 5, 2 }, Case { 2, 0 }, Case { 1, 0 } }) {
        m_scene.SetSetupTranslationStep(c.from);
        Steps::GoToPreviousRequiredStep(m_scene);
        EXPECT_EQ(m_scene.GetSetupStepState().translationStep, c.expected) << c.from;
        EXPECT_FALSE(m_scene.GetParameters().occlusionShown);
    }
}

TEST_F(SegmentationWizardSteps, JawMeshJoinsTheJawsObjects)
{
    GeometryObject* a = AddObject(m_scene, 0);
    FillCube(*a, 1.0f, Point());
    GeometryObject* b = AddObject(m_scene, 1);
    FillSquare(*b, 1.0f, 0, 0, 3);
    GeometryObject* lower = AddObject(m_scene, 0x10000);
    FillCube(*lower, 1.0f, Point(0, 0, -5));

    std::vector<Zelk::Geometry::WorkingFace> faces;
    std::vector<Zelk::Geometry::WorkingVertexD> vertices;
    // Jaw 1 is the upper one: the cube's 12 faces and 8 vertices plus the square's 2 and 4 give 14
    // and 12.
    Steps::CollectJawMesh(m_scene, 1, faces, vertices);
    ASSERT_EQ(faces.size(), 14u);
    ASSERT_EQ(vertices.size(), 12u);
    // Face 12 is the square's first. Its index 0 is shifted by the cube's 8 vertices; unshifted,
    // it would point into the cube.
    EXPECT_EQ(faces[12].face.indices[0], 8u);
    EXPECT_DOUBLE_EQ(vertices[8].vertex.position.z, 3.0);
    // The same vectors are passed again and must be refilled, not appended to: 12 faces, not 26.
    // The lower cube's centre at z -5 less 1 gives -6.
    Steps::CollectJawMesh(m_scene, 0, faces, vertices);
    EXPECT_EQ(faces.size(), 12u);
    EXPECT_DOUBLE_EQ(vertices[0].vertex.position.z, -6.0);
}

} // namespace
