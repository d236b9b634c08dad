/*
 * Runs a whole panoramic layout window on the phantom study and checks that its views, splitters
 * and scroll bars act together. The fixture shows the window, has its views made, hands over the
 * study and then empties the undo history. The tests change the volume's view state or call the
 * layout's slots, then read back the view state, the bars, the pictures and the undo count. The
 * history is a single shared instance, so a test whose own preparation may record steps clears it
 * again before it counts.
 */
#include "support/ActiveWindow.h"
#include "components/volume/PanoramicFixture.h"

#include "support/SceneParameters.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/components/volume/PanoramicSlicesWidget.h"
#include "zelk/components/volume/PanoramicViewWidget.h"
#include "zelk/components/volume/PanoramicWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantMeasures.h"

#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include <memory>

using Zelk::Components::BaseViewWidget;
using Zelk::Components::PanoramicViewWidget;
using Zelk::History::HistoryManager;

namespace {

// The layout is a member, so it exists before SetUp runs and is destroyed only after TearDown, but
// still before the phantom's own members.
class PanoramicLayout : public PanoramicPhantom {
protected:
    void SetUp() override
    {
        PanoramicPhantom::SetUp();
        // A fatal assertion inside the base SetUp merely returns from that function, so the
        // failure has to be asked for here before the study is used.
        if (HasFatalFailure())
            return;
        layout.resize(800, 600);
        layout.show();
        // If the window never appears, this assertion ends SetUp and the test body is skipped;
        // TearDown still runs, even though the study was not handed over.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&layout, ZelkTest::kEffectWaitMs));
        layout.EnsureViews();
        layout.SetStudy(&study);
        // Lets waiting resize and layout events arrive before the history is emptied. A resize can
        // record a step of its own, which would otherwise spoil the counts in the tests.
        QTest::qWait(20);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // The layout outlives this call, so it has to let go of the study before the base class
        // takes the phantom down.
        layout.SetStudy(nullptr);
        layout.SetPrintRender(Zelk::Components::PrintRender());
        PanoramicPhantom::TearDown();
    }

    PanoramicViewWidget layout { true, true };
};

// The largest difference over the three colour channels, with alpha left out: (10, 20, 30) against
// (12, 17, 30) gives 3.
int Difference(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

} // namespace

TEST_F(PanoramicLayout, PlacesTheFourViews)
{
    QSplitter* main = layout.GetMainSplitter();
    ASSERT_EQ(main->count(), 2);
    EXPECT_EQ(main->widget(0), layout.GetTopSplitter());
    EXPECT_EQ(main->widget(1), layout.GetBottomSplitter());
    EXPECT_EQ(layout.GetTopSplitter()->widget(0), layout.GetSliceView());
    // The slices view and the 3D view each sit inside a container that fills the splitter's second
    // place, so they are looked for below it; the other two views are direct children.
    EXPECT_TRUE(layout.GetTopSplitter()->widget(1)->isAncestorOf(layout.GetSlicesView()));
    EXPECT_EQ(layout.GetBottomSplitter()->widget(0), layout.GetPanoramicView());
    ASSERT_NE(layout.Get3DView(), nullptr);
    EXPECT_TRUE(layout.GetBottomSplitter()->widget(1)->isAncestorOf(layout.Get3DView()));
    EXPECT_EQ(layout.GetViewState().activeImageWidget, layout.GetPanoramicView());
    EXPECT_TRUE(layout.GetSlicesPositionBar()->isEnabled());
    layout.SetStudy(nullptr);
    EXPECT_FALSE(layout.GetSlicesPositionBar()->isEnabled());
    EXPECT_EQ(layout.GetPanoramicView()->GetStudy(), nullptr);
    EXPECT_EQ(layout.GetSliceView()->GetStudy(), nullptr);
}

TEST_F(PanoramicLayout, RotationBarHoldsAHalfTurnAndMergesItsSteps)
{
    Volume().viewState.slicesRotation = 185;
    layout.UpdateScrollbars();
    // The bar counts in steps of 5 degrees, so its end at 36 stands for 180. The 185 is pulled
    // back to that end in the view state too, and this correction records no undo step.
    EXPECT_EQ(layout.GetSlicesRotationBar()->value(), 36);
    EXPECT_EQ(Volume().viewState.slicesRotation, 180);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    Volume().viewState.slicesRotation = 0;
    layout.UpdateScrollbars();
    // Each setValue is a change of its own, as in a drag of the bar. All ten must merge, so that
    // one Undo leads from 50 degrees straight back to 0.
    for (int value = 1; value <= 10; ++value)
        layout.GetSlicesRotationBar()->setValue(value);
    EXPECT_EQ(Volume().viewState.slicesRotation, 50);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Volume().viewState.slicesRotation, 0);
}

TEST_F(PanoramicLayout, PositionBarFollowsTheGridMode)
{
    layout.UpdateScrollbars();
    std::vector<Zelk::Layers::SlicesPane> cuts;
    // The expected maximum comes from the cuts the volume itself returns for the present state, so
    // the test does not depend on the phantom's curve length.
    Volume().RenderPanoramicSlices(nullptr, 1.0f, Point(0, 0, 0), cuts, 0, true);
    EXPECT_EQ(layout.GetSlicesPositionBar()->maximum(), int(cuts.size()));

    // Implant positioning without a selected implant leaves the bar as it was.
    Volume().viewState.slicesGridMode = 1;
    SceneTest::ArrangeSelectedImplant(Scene(), 5);
    layout.UpdateScrollbars();
    EXPECT_EQ(layout.GetSlicesPositionBar()->maximum(), int(cuts.size()));

    // A body of 10 mm and an insert of 2 mm, inserts shown: -20 to 100 in tenths of a millimetre.
    Zelk::Implants::Implant* implant = AddImplant();
    Zelk::Implants::ImplantLayer* body = implant->GetDefinition()->GetLayer(0);
    body->SetHeightVector({ 10.0 });
    body->SetRadiusVector({ 2.0, 2.0 });
    Zelk::Implants::ImplantLayer* insert = implant->GetDefinition()->GetLayer(8);
    ASSERT_NE(insert, nullptr);
    insert->SetHeightVector({ 2.0 });
    insert->SetRadiusVector({ 1.0, 1.0 });
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.implantLayers[2] = true; });
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    layout.UpdateScrollbars();
    EXPECT_EQ(layout.GetSlicesPositionBar()->minimum(), -20);
    EXPECT_EQ(layout.GetSlicesPositionBar()->maximum(), 100);
    // In this grid mode the bar writes the implant offset, and the last value wins. The count runs
    // from SetUp on, so it also shows that adding the implant and changing the bar's range
    // recorded nothing.
    for (int value : { 10, 20, 30 })
        layout.GetSlicesPositionBar()->setValue(value);
    EXPECT_EQ(Volume().viewState.slicesImplantOffset, 30);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(PanoramicLayout, SplitterMovesMergeIntoOneStep)
{
    const float before = layout.GetPanoramicView()->GetViewState().scale;
    for (int y : { 250, 280, 320 }) {
        // QSplitter::setSizes does not emit splitterMoved, so the slot is called by hand after
        // each change, as a drag by the user would do.
        layout.GetMainSplitter()->setSizes({ y, 600 - y });
        layout.SplitterMovedSlot(y, 1);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // After an unrelated step the next resize is a step of its own.
    layout.GetPanoramicView()->SetViewTool(3);
    // The three steps are the merged splitter moves, the tool change and this resize. The tool
    // change in between keeps the resize from merging into the first step.
    layout.resize(900, 600);
    QTest::qWait(20);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(layout.GetPanoramicView()->GetViewState().scale, before);
}

TEST_F(PanoramicLayout, ViewPointsStayWithTheViewThatBeganThePolygon)
{
    // A second layout on the same study: both 3D views work on one scene and so on one cutting
    // polygon.
    PanoramicViewWidget other(true, true);
    other.resize(400, 300);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, ZelkTest::kEffectWaitMs));
    other.EnsureViews();
    other.SetStudy(&study);
    Zelk::Components::GLWidget* mine = layout.Get3DView();
    Zelk::Components::GLWidget* theirs = other.Get3DView();
    EXPECT_TRUE(layout.IsViewPointPickingAllowed(theirs));
    // The first point makes this layout's 3D view the polygon's owner (the scene has no object to
    // lay it on, so the corner is put in place by hand).
    layout.ViewPointPickedSlot(mine, Point(0, 0, 20), Vector(0, 0, -1));
    EXPECT_EQ(BaseViewWidget::ViewPointPickingView, mine);
    if (ParametersOf(Scene()).GetParameters().cuttingPolygon.empty())
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.cuttingPolygon = { Point(0, 0, 5) }; });
    // This is a copy, so the size compared below is the one from before the other layout's
    // attempt.
    const auto corners = ParametersOf(Scene()).GetParameters().cuttingPolygon;
    EXPECT_FALSE(layout.IsViewPointPickingAllowed(theirs));
    EXPECT_TRUE(layout.IsViewPointPickingAllowed(mine));
    // The slot has to turn the point down by itself; it is called here without asking
    // IsViewPointPickingAllowed first.
    other.ViewPointPickedSlot(theirs, Point(5, 5, 20), Vector(0, 0, -1));
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().cuttingPolygon.size(), corners.size());
    EXPECT_EQ(BaseViewWidget::ViewPointPickingView, mine);
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.cuttingPolygon = {}; });
    // The owner is a static pointer shared by all layouts. Left set, it would point to a destroyed
    // view once this test is over.
    BaseViewWidget::ViewPointPickingView = nullptr;
    // This layout is a local and dies before the fixture's TearDown, so it is detached from the
    // study here.
    other.SetStudy(nullptr);
}

TEST_F(PanoramicLayout, SelectingAToothShowsItsCrossSection)
{
    Volume().viewState.slicesDistance = 2.0f;
    const auto tooth = MiddleTooth();
    layout.ToothPositionSelectedSlot(tooth.toothNumber);
    // The position is the number of a cut: the tooth's distance along the curve divided by the 2
    // mm between cuts, rounded down. A tooth at 31 mm gives cut 15.
    EXPECT_EQ(Volume().viewState.slicesPosition, int(tooth.distance / 2.0f));
    EXPECT_EQ(Volume().viewState.slicesColumns, 1);
    EXPECT_EQ(Volume().viewState.slicesRows, 1);
    EXPECT_FLOAT_EQ(Volume().viewState.slicesPaneSize, 20.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    layout.GetSlicesView()->UpdateImage();
    const auto& panes = layout.GetSlicesView()->GetPanes();
    ASSERT_FALSE(panes.empty());
    // The first cross section is the cut through the tooth: its centre lies within one cut of it.
    const Point centre = panes.front().centre;
    // The scene's x is the volume's mirrored, hence the minus sign. Only x and y are compared, so
    // the height is left at 0.
    const Point at(-tooth.position.x, tooth.position.y, 0.0f);
    EXPECT_LT(std::hypot(centre.x - at.x, centre.y - at.y), 2.0f);
}

TEST_F(PanoramicLayout, SelectingAnImplantMovesTheSectionsToIt)
{
    Zelk::Implants::Implant* implant = AddImplant();
    Volume().viewState.slicesDistance = 2.0f;
    // The slice view shows the free section: the curve the study comes with is switched off.
    layout.GetSliceView()->ApplyPanoramicCurveChoice(0);
    // Drops whatever the curve choice recorded, so that the count below belongs to the implant's
    // selection alone.
    HistoryManager::Instance().Clear();
    layout.ImplantSelectedSlot(implant);
    EXPECT_FLOAT_EQ(Volume().viewState.slicesPaneSize, 45.0f);
    // The slice view is centred on the implant's body.
    const Zelk::Components::DICOMWidget* slice = layout.GetSliceView();
    // The scale is millimetres per pixel, and the view's height takes the body with 40 mm to
    // spare: a body length of 10 in a view 250 pixels high gives 50 / 250 = 0.2.
    EXPECT_FLOAT_EQ(slice->GetViewState().scale,
        float(Zelk::Implants::GetBodyLength(*implant, true) + 40.0) / float(slice->height()));
    const Point middle = slice->GetSectionMapping().ToPixel(Zelk::Layers::LayerContainer::SceneToVolume(MiddleTooth().position));
    EXPECT_NEAR(middle.x, float(slice->width() / 2), 0.01f);
    EXPECT_NEAR(middle.y, float(slice->height() / 2), 0.01f);
    EXPECT_EQ(Volume().viewState.slicesGridMode, 1);
    EXPECT_EQ(Volume().viewState.slicesPosition, int(MiddleTooth().distance / 2.0f));
    EXPECT_FALSE(layout.GetViewState().showVolume);
    // Pane size, grid mode, position and the hidden volume change in one step, so a single Undo
    // brings back both the grid mode and the volume.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Volume().viewState.slicesGridMode, 0);
    EXPECT_TRUE(layout.GetViewState().showVolume);
    // An implant of no scene is ignored.
    Zelk::Implants::Implant stranger(&Scene());
    layout.ImplantSelectedSlot(&stranger);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(PanoramicLayout, ScreenShotDrawsEveryViewAtTwiceItsSize)
{
    layout.OnViewsChanged();
    const int W = layout.GetWidth(), H = layout.GetHeight();
    ASSERT_GT(W, 0);
    layout.SetPrintRender(Zelk::Components::PrintRender { true, false });
    // The caller owns the returned image.
    std::unique_ptr<QImage> picture(layout.ScreenShot(2 * W, 2 * H));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(2 * W, 2 * H));
    // Each image view at twice its size where its own picture goes.
    const auto check = [&](QWidget* view, QPoint origin) {
        // The grab is doubled in size and compared at its middle: a view of 300 by 200 becomes 600
        // by 400, and its middle is (300, 200), the view's own width and height.
        const QImage own = view->grab().toImage().scaled(view->width() * 2, view->height() * 2);
        const QPoint middle(view->width(), view->height());
        EXPECT_LE(Difference(picture->pixel(origin + middle), own.pixel(middle)), 2);
    };
    check(layout.GetSliceView(), QPoint(0, 0));
    // The origins are built from the sizes of the views alone; the width of the splitter handles
    // does not enter the picture.
    check(layout.GetPanoramicView(), QPoint(0, 2 * layout.GetSliceView()->height()));
    check(layout.GetSlicesView(), QPoint(2 * layout.GetSliceView()->width(), 0));
    // The scroll bar's place is left out: the print background shows there.
    const int barX = 2 * (layout.GetSliceView()->width() + layout.GetSlicesView()->width()) + 2;
    ASSERT_LT(barX, picture->width());
    EXPECT_EQ(picture->pixel(barX, 10), qRgb(255, 255, 255));
    // The 3D view at twice its size, tile by tile, as its own tiled picture.
    Zelk::Components::GLWidget* view3D = layout.Get3DView();
    // Both 3D pictures must be made with the same print settings, or their backgrounds could
    // differ.
    view3D->SetPrintRender(layout.GetPrintRender());
    float scale = 0.0f;
    std::unique_ptr<QImage> own3D(view3D->ScreenShot(2 * view3D->width(), 2 * view3D->height(), scale));
    ASSERT_TRUE(own3D);
    const QPoint origin3D(2 * layout.GetPanoramicView()->width(), 2 * layout.GetSliceView()->height());
    int differing = 0;
    // Every seventh pixel in both directions is compared. For a picture of 700 by 490 that makes
    // 7000 samples, of which fewer than 140, one in fifty, may differ by more than 24.
    for (int y = 0; y < own3D->height(); y += 7)
        for (int x = 0; x < own3D->width(); x += 7)
            differing += Difference(picture->pixel(origin3D + QPoint(x, y)), own3D->pixel(x, y)) > 24 ? 1 : 0;
    EXPECT_LT(differing, own3D->width() * own3D->height() / 49 / 50);

    layout.SetPrintRender(Zelk::Components::PrintRender());
    view3D->SetPrintRender(Zelk::Components::PrintRender());
    picture.reset(layout.ScreenShot(2 * W, 2 * H));
    ASSERT_TRUE(picture);
    EXPECT_NE(picture->pixel(barX, 10), qRgb(255, 255, 255));
    EXPECT_EQ(layout.ScreenShot(0, 10), nullptr);
}

// The phantom's study comes with a curve: the layout's slice view shows it from the start. Switched
// off by the user it stays off while the layout keeps that study, and shows again for a study
// handed anew (as when the case is opened again).
TEST_F(PanoramicLayout, TheSliceViewShowsTheCurveTheStudyComesWith)
{
    Zelk::Components::DICOMWidget* slice = layout.GetSliceView();
    ASSERT_GE(Volume().viewState.panoramicCurves.GetCurrentCurve().controlPoints.size(), 2u);
    const QString shown = Volume().viewState.panoramicCurves.GetCurrentJaw() == 0
        ? QStringLiteral("Panoramic curve: Maxilla")
        : QStringLiteral("Panoramic curve: Mandible");
    EXPECT_EQ(slice->GetPanoramicCurveText(), shown);
    EXPECT_TRUE(Volume().viewState.panoramicCurves.enabled);
    slice->ApplyPanoramicCurveChoice(0);
    EXPECT_EQ(slice->GetPanoramicCurveText(), QStringLiteral("Panoramic curve: Off"));
    layout.SetStudy(&study);
    EXPECT_EQ(slice->GetPanoramicCurveText(), QStringLiteral("Panoramic curve: Off"));
    // Handing over the same study again counts as no change. Only with the study taken away in
    // between does the next SetStudy start afresh and drop the user's choice.
    layout.SetStudy(nullptr);
    layout.SetStudy(&study);
    EXPECT_EQ(slice->GetPanoramicCurveText(), shown);
}
