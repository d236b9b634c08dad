/*
 * Checks a four-view layout, three slice views and a 3D view, by calling its slots or emitting its
 * views' signals, then reading back splitter order, view state and undo counts. The fixture binds
 * one small sampled volume to a shown 800 by 600 window and empties the undo history, so the
 * counts in its tests start at zero. That history is a single object shared by the whole process,
 * hence the clearing before and after tests. Tests that bring a study of their own bind it to a
 * layout and must unbind it before it goes out of scope. The last test builds its layouts without
 * the fixture, because it varies a constructor argument.
 */
#include "support/SampledVolume.h"
#include "support/ActiveWindow.h"
#include "support/SceneParameters.h"
#include "components/volume/PanoramicSlicesFixture.h"

#include "zelk/components/implantlibrary/ImplantInserter.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/volume/DICOMViewWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QLayout>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zelk::Components::DICOMViewWidget;
using Zelk::History::HistoryManager;

namespace {

// A small volume whose samples grow along every axis, so each section shows a gradient.
void FillVolume(Zelk::Studies::Study& study)
{
    // The largest sample is 0x8000 + 40 * 31 + 60 * 23 + 100 * 15 = 0x8000 + 4120, which still
    // fits 16 bits and lies a little above the upper end of the image range set below.
    constexpr unsigned kW = 32, kH = 24, kD = 16;
    Zelk::Layers::LayerContainer& volume = study.GetLayerContainer();
    // A failed ASSERT leaves only this helper. When SetUp called it, gtest then skips the test
    // body; a plain TEST calling it runs on.
    ASSERT_TRUE(ZelkTest::AddSampledLayers(volume, kW, kH, kD, [](unsigned c, unsigned r, unsigned l) { return 0x8000 + 40 * c + 60 * r + 100 * l; }));
    volume.SetVoxelSize(0.5f, 0.5f, 0.5f);
    volume.RecalculateMinMax();
    // Set after the recalculation, so these two values stand whatever that call does to the range.
    volume.viewState.imageRange[0] = 0x8000;
    volume.viewState.imageRange[1] = 0x8000 + 4000;
}

// Widgets come in splitter order, left to right or top to bottom, so comparing with a list checks
// both membership and place. A nested splitter is listed as one widget, which is how the tests see
// one splitter inside another.
std::vector<QWidget*> Children(const QSplitter* splitter)
{
    std::vector<QWidget*> out;
    for (int i = 0; i < splitter->count(); ++i)
        out.push_back(splitter->widget(i));
    return out;
}

class DICOMLayout : public ::testing::Test {
protected:
    // The window's inserters for the views' "Add implant", before the fixture's views are made.
    static void SetUpTestSuite() { Zelk::Implants::ImplantInserter::RegisterForViews(); }
    // The order matters: the volume is filled before the study is bound, and the window is exposed
    // and the views made before the study reaches them, so the layout works with real sizes.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        FillVolume(study);
        layout.resize(800, 600);
        layout.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&layout, ZelkTest::kEffectWaitMs));
        layout.EnsureViews();
        layout.SetStudy(&study);
        QTest::qWait(20);
        // Drops whatever showing the window and binding the study recorded; the tests compare
        // absolute undo counts.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // Unbinding comes first, so the layout no longer holds the study when the history and then
        // the members go.
        layout.SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    Zelk::Studies::Study study { false };
    // The third argument switches implant focus, off here. Declared after the study, the layout is
    // also destroyed before it.
    DICOMViewWidget layout { false, true, false };
};

} // namespace

TEST_F(DICOMLayout, ArrangementsPlaceTheFourViews)
{
    QWidget* coronal = layout.GetCoronalView();
    QWidget* axial = layout.GetAxialView();
    QWidget* sagittal = layout.GetSagittalView();
    ASSERT_NE(layout.Get3DView(), nullptr);
    // The 3D view is placed through its pane.
    QWidget* view3D = layout.Get3DPane();
    EXPECT_EQ(layout.Get3DView()->parentWidget(), view3D);
    QSplitter* top = layout.GetTopSplitter();
    QSplitter* left = layout.GetLeftSplitter();
    QSplitter* right = layout.GetRightSplitter();

    // After construction: coronal over axial on the left, sagittal over the 3D view on the right.
    EXPECT_EQ(layout.GetArrangement(), DICOMViewWidget::TwoByTwo);
    EXPECT_EQ(Children(top), (std::vector<QWidget*> { left, right }));
    EXPECT_EQ(Children(left), (std::vector<QWidget*> { coronal, axial }));
    EXPECT_EQ(Children(right), (std::vector<QWidget*> { sagittal, view3D }));
    // Half of 800 by 600; the 4 pixels of slack leave room for the splitter handles.
    EXPECT_NEAR(coronal->width(), 400, 4);
    EXPECT_NEAR(coronal->height(), 300, 4);

    // 1x3 from the axial view: it takes three quarters; the right column stacks the other three.
    layout.Set1x3ViewSlot(axial);
    QTest::qWait(10);
    EXPECT_EQ(layout.GetArrangement(), DICOMViewWidget::OneByThree);
    EXPECT_EQ(layout.GetMainView(), axial);
    EXPECT_EQ(Children(top), (std::vector<QWidget*> { axial, right }));
    // The left splitter is reused: it moves into the right one as its second child and holds the
    // lower two views. Its height is shared so that each stacked view gets 600 / 3 = 200 pixels,
    // while the main view gets 800 * 3 / 4 = 600 in width.
    EXPECT_EQ(Children(right), (std::vector<QWidget*> { coronal, left }));
    EXPECT_EQ(Children(left), (std::vector<QWidget*> { sagittal, view3D }));
    EXPECT_NEAR(axial->width(), 600, 4);
    EXPECT_NEAR(coronal->height(), 200, 4);
    EXPECT_NEAR(sagittal->height(), 200, 4);
    EXPECT_EQ(layout.GetViewState().activeImageWidget, layout.GetAxialView());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // Undo brings 2x2 back in one step.
    HistoryManager::Instance().Undo();
    QTest::qWait(10);
    EXPECT_EQ(layout.GetArrangement(), DICOMViewWidget::TwoByTwo);
    EXPECT_EQ(Children(left), (std::vector<QWidget*> { coronal, axial }));
    EXPECT_EQ(Children(right), (std::vector<QWidget*> { sagittal, view3D }));
    // The 3D view is active again, so the change of active view belongs to the same step as the
    // arrangement.
    EXPECT_EQ(layout.GetViewState().activeGLWidget, layout.Get3DView());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(layout.GetArrangement(), DICOMViewWidget::OneByThree);
    EXPECT_EQ(Children(top), (std::vector<QWidget*> { axial, right }));

    // Full screen from the 3D view: nothing else is in the layout.
    layout.SetFullScreenViewSlot(layout.Get3DView());
    QTest::qWait(10);
    // The main view is reported as the 3D view itself, though the widget placed in the layout is
    // its pane.
    EXPECT_EQ(layout.GetMainView(), layout.Get3DView());
    EXPECT_EQ(layout.GetArrangement(), DICOMViewWidget::FullScreen);
    ASSERT_EQ(layout.layout()->count(), 1);
    EXPECT_EQ(layout.layout()->itemAt(0)->widget(), view3D);
    // isVisible is also false under a hidden parent; the window itself is shown, so the result
    // speaks for the splitter and the views.
    EXPECT_FALSE(top->isVisible());
    for (QWidget* view : { coronal, axial, sagittal })
        EXPECT_FALSE(view->isVisible());
    EXPECT_NEAR(view3D->width(), 800, 4);
}

TEST_F(DICOMLayout, ScreenShotComposesTheSlicesInEveryArrangement)
{
    layout.SetFullScreenViewSlot(layout.Get3DView());
    // The caller owns the returned image, hence the unique_ptr.
    std::unique_ptr<QImage> picture(layout.ScreenShot(400, 300));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(400, 300));
    // The coronal quarter holds the slice view's own picture, not the background.
    const QImage coronal = layout.GetCoronalView()->grab().toImage().scaled(200, 150);
    // The coronal view takes the upper left 200 by 150 of the 400 by 300 picture, so the quarter's
    // middle has the same coordinates in both images. The view is hidden at this point, as the 3D
    // view fills the window, yet its slice must still appear.
    const QPoint middle(100, 75);
    EXPECT_EQ(picture->pixel(middle), coronal.pixel(middle));

    layout.SetArrangementUnrecorded(DICOMViewWidget::OneByThree, layout.GetSagittalView(), nullptr);
    picture.reset(layout.ScreenShot(400, 300));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(400, 300));
    // A zero width gives null instead of an empty image, so there is nothing to free.
    EXPECT_EQ(layout.ScreenShot(0, 300), nullptr);
}

TEST_F(DICOMLayout, SplitterDragsAreOneUndoStep)
{
    QSplitter* top = layout.GetTopSplitter();
    const float before = layout.GetCoronalView()->GetViewState().scale;
    for (int x : { 300, 320, 350 }) {
        top->setSizes({ x, 800 - x });
        // setSizes does not emit splitterMoved, so the slot is called by hand, once per position
        // as during a mouse drag. Handle 1 is the one between the two columns.
        layout.SplitterMovedSlot(x, 1);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    // Undo must reach the scale from before the first position, not that of 300 or 320.
    EXPECT_FLOAT_EQ(layout.GetCoronalView()->GetViewState().scale, before);
}

TEST_F(DICOMLayout, FocusOnASliceViewMakesItActive)
{
    // Emitting the signal directly keeps the test independent of whether the window system gives
    // the window focus.
    emit layout.GetSagittalView()->FocusIn(layout.GetSagittalView());
    EXPECT_EQ(layout.GetViewState().activeImageWidget, layout.GetSagittalView());
    EXPECT_EQ(layout.GetViewState().activeGLWidget, nullptr);
    EXPECT_FALSE(layout.IsRotateViewAvailable());
    EXPECT_TRUE(layout.IsScaleViewAvailable());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(layout.GetViewState().activeGLWidget, layout.Get3DView());
}

// An implant chosen in any view turns the free section to it and centres it, selected, in one undo
// step that undo takes back whole.
TEST_F(DICOMLayout, ImplantFocusCentresTheSectionOnTheImplant)
{
    Zelk::Studies::Study withScene(true);
    FillVolume(withScene);
    layout.SetStudy(&withScene);
    // Hides the fixture's member of the same name, so the lines below work on the study that has a
    // scene.
    Zelk::Studies::Study& study = withScene;
    Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
    Zelk::Math::Matrix placement;
    // Three different non-zero shifts, so that a swapped axis or a wrong sign shows in the
    // section's centre.
    placement.Translate(2.0f, 3.0f, 1.0f);
    Zelk::Implants::Implant* implant = PanoramicSlicesFixture::AddImplant(scene, placement);
    implant->GetImplantParameters().jaw = 1;
    SceneTest::ArrangeSelectedImplant(scene, -1);
    HistoryManager::Instance().Clear();
    // A copy, not a reference: the selection below changes this section in place.
    const Zelk::Layers::LayerSection before = study.GetLayerContainer().viewState.sections[2];

    emit layout.GetCoronalView()->ImplantSelected(implant);
    EXPECT_EQ(ParametersOf(scene).GetParameters().selectedImplant, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    Zelk::Math::Point low, high;
    ASSERT_TRUE(Zelk::Implants::GetLayersBox(*implant, low, high));
    Zelk::Math::Point centre = (low + high) * 0.5f;
    centre.Transform(ItemsOf(scene).GetMoveableWorldMatrix(implant));
    const Zelk::Math::Point& section = study.GetLayerContainer().viewState.sections[2].center;
    // The section's centre has x and z negated against the scene: an implant centred at (2, 3, 1)
    // in the world puts it at (-2, 3, -1).
    EXPECT_NEAR(section.x, -centre.x, 1e-3);
    EXPECT_NEAR(section.y, centre.y, 1e-3);
    EXPECT_NEAR(section.z, -centre.z, 1e-3);

    HistoryManager::Instance().Undo();
    const Zelk::Layers::LayerSection& after = study.GetLayerContainer().viewState.sections[2];
    EXPECT_FLOAT_EQ(after.center.x, before.center.x);
    EXPECT_FLOAT_EQ(after.rotation.z, before.rotation.z);

    // By index: an index outside the implants does nothing.
    layout.SelectImplant(3);
    // The undo above took the only step back, so the count stays 0 if index 3, with a single
    // implant in the scene, records nothing.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    layout.SelectImplant(0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // An implant the inserter placed on a tooth position is focused too.
    SceneTest::ArrangeSelectedImplant(scene, -1);
    emit layout.GetAxialView()->GetImplantInserter()->ImplantSelected(implant);
    EXPECT_EQ(ParametersOf(scene).GetParameters().selectedImplant, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    // The local study dies at the end of this body, before TearDown runs, so the layout must let
    // go of it here.
    layout.SetStudy(nullptr);
}

TEST_F(DICOMLayout, ToothFocusAndPanoramicSwitches)
{
    Zelk::Layers::LayerContainer& volume = study.GetLayerContainer();
    auto& curves = volume.viewState.panoramicCurves;
    curves.SetCurrentJaw(0);
    for (const Zelk::Math::Point& p : { Zelk::Math::Point(-5, 2, 0), Zelk::Math::Point(0, -3, 0), Zelk::Math::Point(5, 2, 0) })
        curves.AddPoint(p);
    // Adding points is what fills the tooth positions; the check guards front() against an empty
    // container.
    ASSERT_FALSE(curves.GetCurrentCurve().toothPositions.empty());
    const int tooth = curves.GetCurrentCurve().toothPositions.front().toothNumber;
    HistoryManager::Instance().Clear();

    emit layout.GetAxialView()->ToothPositionSelected(tooth);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Focusing a tooth brings the cross point to the middle of both upright sections, so its
    // offset is close to zero.
    for (Zelk::Components::DICOMWidget* view : { layout.GetCoronalView(), layout.GetSagittalView() }) {
        const Zelk::Math::Point offset = view->GetCrossPointOffset();
        EXPECT_NEAR(offset.x, 0.0f, 0.5f);
        EXPECT_NEAR(offset.y, 0.0f, 0.5f);
    }

    // The lower jaw has no curve: the free section is its section, shown by the axial view.
    layout.SelectPanoramicJaw(1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    EXPECT_TRUE(layout.GetAxialView()->GetViewState().usePanoramicSection);
    EXPECT_FALSE(layout.GetAxialView()->GetViewState().showCrossLines);
    EXPECT_FLOAT_EQ(volume.viewState.sections[1].center.x, volume.viewState.sections[2].center.x);
    layout.ShowAxialSection();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    EXPECT_FALSE(layout.GetAxialView()->GetViewState().usePanoramicSection);
    EXPECT_TRUE(layout.GetAxialView()->GetViewState().showCrossLines);
}

// With implant focus and no selected implant, a study whose only curve is the lower one shows the
// 3D view from below, the volume hidden and outlines shown; nothing of it is undoable.
TEST(DICOMLayoutImplantFocus, FirstPictureFacesTheJawWithACurve)
{
    HistoryManager::Instance().Clear();
    Zelk::Studies::Study study(true);
    FillVolume(study);
    auto& curves = study.GetLayerContainer().viewState.panoramicCurves;
    // Jaw 1 is the lower one. The curve must be there before SetStudy, which picks the viewing
    // side while binding.
    curves.SetCurrentJaw(1);
    for (const Zelk::Math::Point& p : { Zelk::Math::Point(-5, 2, 0), Zelk::Math::Point(0, -3, 0), Zelk::Math::Point(5, 2, 0) })
        curves.AddPoint(p);
    DICOMViewWidget layout(false, true, true);
    layout.resize(400, 300);
    layout.SetStudy(&study);
    // The window is not shown in this test, so the chosen direction is read as still pending; -1
    // further down means that none was chosen.
    EXPECT_EQ(layout.GetPendingViewDirection(), int(Zelk::Components::GLWidget::Bottom));
    EXPECT_TRUE(layout.GetAxialView()->GetViewState().usePanoramicSection);
    EXPECT_FALSE(layout.GetViewState().showVolume);
    EXPECT_TRUE(layout.GetViewState().showOutline);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Releases the study before a second layout binds the same one.
    layout.SetStudy(nullptr);

    // Without implant focus the axial view keeps its cross lines and the free section.
    DICOMViewWidget plain(false, true, false);
    plain.resize(400, 300);
    plain.SetStudy(&study);
    EXPECT_EQ(plain.GetPendingViewDirection(), -1);
    EXPECT_FALSE(plain.GetAxialView()->GetViewState().usePanoramicSection);
    EXPECT_TRUE(plain.GetAxialView()->GetViewState().showCrossLines);
    plain.SetStudy(nullptr);
    HistoryManager::Instance().Clear();
}
