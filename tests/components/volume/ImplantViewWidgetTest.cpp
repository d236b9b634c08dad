/*
 * Puts an ImplantViewWidget over a small phantom study and checks what its along and across
 * sections, two scroll bars and splitters do to the study. The tests call the slots and bars
 * directly, then read the volume's view state, the scene's parameters and the undo count of the
 * one HistoryManager. Since that history is shared by the whole process, the fixture clears it
 * around each test, and a count in a test holds only for steps taken after the last Clear.
 */
#include "components/volume/PanoramicSlicesFixture.h"

#include "support/SceneParameters.h"
#include "zelk/components/volume/ImplantViewWidget.h"
#include "zelk/components/volume/PanoramicSlicesWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/math/Matrix.h"

#include <QLayout>
#include <QScrollBar>
#include <QSplitter>

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Components::ImplantViewWidget;
using Zelk::History::HistoryManager;
using Zelk::Layers::LayerContainer;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

class ImplantLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        PanoramicSlicesFixture::FillStudy(study);
        layout.resize(600, 400);
        layout.SetStudy(&study);
        // Attaching the study leaves an undo step of its own, so the history is cleared again
        // here; without it the counts in the tests would start at one.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        layout.SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    LayerContainer& Volume() { return study.GetLayerContainer(); }
    Zelk::Geometry::Geometry& Scene() { return *study.GetCurrentGeometry(); }
    // The default bodyBottom of 0 puts the body at local z 0 to 10, so its middle is 5 mm up the
    // axis from the implant's origin. The shared helper's own default, -5, would put the middle on
    // the origin.
    Zelk::Implants::Implant* Add(const Matrix& placement, double bodyBottom = 0.0)
    {
        return PanoramicSlicesFixture::AddImplant(Scene(), placement, bodyBottom);
    }

    Zelk::Studies::Study study { true };
    ImplantViewWidget layout { true };
};

} // namespace

TEST_F(ImplantLayout, StudyPutsTheVolumeIntoImplantSections)
{
    layout.SetStudy(nullptr);
    EXPECT_FALSE(layout.GetPositionBar()->isEnabled());
    EXPECT_FALSE(layout.GetRotationBar()->isEnabled());
    // SetUp has already switched the volume to implant sections. Mode 0 with four columns undoes
    // that, so the values read after SetStudy can come from that call alone.
    Volume().viewState.slicesGridMode = 0;
    Volume().viewState.slicesColumns = 4;
    HistoryManager::Instance().Clear();
    layout.SetStudy(&study);
    EXPECT_TRUE(layout.GetPositionBar()->isEnabled());
    EXPECT_EQ(Volume().viewState.slicesGridMode, 1);
    EXPECT_EQ(Volume().viewState.slicesColumns, 1);
    EXPECT_EQ(Volume().viewState.slicesRows, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(layout.GetAlongView()->GetDisplayMode(), 0);
    EXPECT_EQ(layout.GetAcrossView()->GetDisplayMode(), 1);
    EXPECT_FALSE(layout.IsViewPointPickingAllowed(nullptr));
    EXPECT_EQ(layout.ScreenShot(200, 100), nullptr);
}

TEST_F(ImplantLayout, SelectingAnImplantLaysTheFreeSectionThroughItsBody)
{
    Matrix placement;
    placement.Translate(10, 20, 30);
    Add(Matrix()); // selected now
    Zelk::Implants::Implant* picked = Add(placement);
    Volume().viewState.sections[2].center = Point(1, 2, 3);
    const auto before = Volume().viewState.sections[2];
    HistoryManager::Instance().Clear();
    layout.ImplantSelectedSlot(picked);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().selectedImplant, 1);
    const Point centre = Volume().viewState.sections[2].center;
    // The body's middle is local (0, 0, 5), in the scene (10, 20, 35); the volume has x and z
    // reversed, which gives (-10, 20, -35).
    EXPECT_NEAR(centre.x, -10.0f, 1e-4);
    EXPECT_NEAR(centre.y, 20.0f, 1e-4);
    EXPECT_NEAR(centre.z, -35.0f, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().selectedImplant, 0);
    EXPECT_TRUE(Volume().viewState.sections[2].center == before.center);

    // A turn about z alone leaves the section unturned.
    Matrix turned;
    turned.Translate(1, 2, 3);
    turned.RotateZ(35.0f);
    Zelk::Implants::Implant* spun = Add(turned);
    // A rotation left over in the section must be replaced, not kept: starting from zeros, the
    // checks below would pass even if the slot did nothing.
    Volume().viewState.sections[2].SetRotation(Zelk::Math::Vector(10, 20, 30));
    layout.ImplantSelectedSlot(spun);
    const Zelk::Math::Vector rotation = Volume().viewState.sections[2].rotation;
    EXPECT_NEAR(rotation.x, 0.0f, 1e-3);
    EXPECT_NEAR(rotation.y, 0.0f, 1e-3);
    EXPECT_NEAR(rotation.z, 0.0f, 1e-3);
}

TEST_F(ImplantLayout, SwappingTwiceRestoresThePanesWithoutUndoSteps)
{
    layout.GetAlongView()->SetViewTool(3);
    // The tool choice above leaves a step behind, so both numbers have something to hold on to.
    // The id is compared as well as the count, since a step put in place of the last one would
    // leave the count alone.
    const int steps = HistoryManager::Instance().GetUndoCount();
    const int lastId = HistoryManager::Instance().GetLastUndoID();
    EXPECT_EQ(layout.GetLeftView(), layout.GetAlongView());
    layout.SwapViews();
    EXPECT_EQ(layout.GetLeftView(), layout.GetAcrossView());
    EXPECT_EQ(layout.GetRightSplitter()->widget(0)->layout()->indexOf(layout.GetAlongView()), 0);
    EXPECT_EQ(layout.GetRightSplitter()->widget(0)->layout()->indexOf(layout.GetPositionBar()), 1);
    layout.SwapViews();
    EXPECT_EQ(layout.GetLeftView(), layout.GetAlongView());
    EXPECT_EQ(layout.GetRightSplitter()->widget(0)->layout()->indexOf(layout.GetAcrossView()), 0);
    EXPECT_EQ(layout.GetMainSplitter()->widget(0)->layout()->indexOf(layout.GetRotationBar()), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    EXPECT_EQ(HistoryManager::Instance().GetLastUndoID(), lastId);
}

TEST_F(ImplantLayout, BarsMergeTheirDragsAndFollowTheImplant)
{
    for (int value = 1; value <= 10; ++value)
        layout.GetRotationBar()->setValue(value);
    // One bar unit is 5 degrees, so value 10 is 50. The ten changes merge into one step, while the
    // position bar's run below opens a second.
    EXPECT_EQ(Volume().viewState.slicesRotation, 50);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    for (int value = 1; value <= 5; ++value)
        layout.GetPositionBar()->setValue(value);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    // Body 10 mm, insert 2 mm shown: -20 to 100 in tenths of a millimetre.
    Zelk::Implants::Implant* implant = Add(Matrix());
    Zelk::Implants::ImplantLayer* insert = implant->GetDefinition()->GetLayer(2); // the insert's template
    insert->SetHeightVector({ 2.0 });
    insert->SetRadiusVector({ 1.0, 1.0 });
    implant->Generate();
    // The insert counts towards the range because its layer is shown: its 2 mm lie before the
    // body's end (-20) and the body's 10 mm after it (100).
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.implantLayers[2] = true; });
    layout.UpdateScrollbars();
    EXPECT_EQ(layout.GetPositionBar()->minimum(), -20);
    EXPECT_EQ(layout.GetPositionBar()->maximum(), 100);
    // Without a selected implant the bar stays as it is.
    SceneTest::ArrangeSelectedImplant(Scene(), 3);
    // A range no implant here would give, so finding the 1 again shows that UpdateScrollbars left
    // the bar alone.
    layout.GetPositionBar()->setRange(-1, 1);
    layout.UpdateScrollbars();
    EXPECT_EQ(layout.GetPositionBar()->maximum(), 1);

    // A rotation beyond 180 shows the end of the bar and is clipped without an undo step.
    HistoryManager::Instance().Clear();
    // 185 / 5 would be 37, one past the bar's end at 36.
    Volume().viewState.slicesRotation = 185;
    layout.UpdateScrollbars();
    EXPECT_EQ(layout.GetRotationBar()->value(), 36);
    EXPECT_EQ(Volume().viewState.slicesRotation, 180);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(ImplantLayout, SplitterRunsFitTheSectionsInOneStep)
{
    layout.GetAlongView()->GetViewState().scale = 0.5f;
    layout.SplitterMovedSlot(100, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_FLOAT_EQ(layout.GetAlongView()->GetViewState().scale, layout.GetAlongView()->GetFitScale());
    layout.SplitterMovedSlot(120, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // After an unrelated edit the next fit is a step of its own.
    layout.GetAcrossView()->SetViewTool(3);
    layout.SplitterMovedSlot(130, 1);
    // One merged step for the first two moves, one for the tool and one for the last fit.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
}

// The across section lies at the bar's place along the axis, in tenths of a millimetre from the
// body's end; the along section contains the axis.
TEST_F(ImplantLayout, SectionsFollowTheSelectedImplantAndTheBar)
{
    Matrix placement;
    placement.Translate(1, 2, 3);
    Add(placement, -5.0); // body from z -5 to 5: its middle is the implant's origin
    layout.GetPositionBar()->setRange(-100, 100);
    layout.GetPositionBar()->setValue(30);
    layout.OnViewsChanged();
    ASSERT_EQ(layout.GetAlongView()->GetPanes().size(), 1u);
    ASSERT_EQ(layout.GetAcrossView()->GetPanes().size(), 1u);
    const Point middle = LayerContainer::SceneToVolume(Point(1, 2, 3));
    EXPECT_NEAR(layout.GetAlongView()->GetPaneMapping(0).GetSignedDistance(middle), 0.0f, 1e-4);
    // Local z of the body end plus 3 mm (and the 0.01 that keeps the cut off the end face).
    const Point cut = LayerContainer::SceneToVolume(Point(1, 2, 3 - 5 + 3.0f + 0.01f));
    const auto across = layout.GetAcrossView()->GetPaneMapping(0);
    EXPECT_NEAR(across.GetSignedDistance(cut), 0.0f, 1e-3);
    EXPECT_NEAR(std::fabs(across.GetNormal().z), 1.0f, 1e-4);
}
