/*
 * Sends mouse, wheel and key events to a PanoramicSlicesWidget, or calls its actions, and checks
 * the panes, the image, the scene and the undo steps that follow. The phantom's samples are linear
 * in the voxel index, so an expected grey or density can be calculated from a pixel's place.
 * Panes, handles and nerve circles come from the last build of the image, which is why tests call
 * UpdateImage after changing the scene directly and before reading them. Positions read from a
 * pane are in volume coordinates and are mirrored before they are compared with scene objects.
 */
#include "zelk/measurements/MeasurementScene.h"
#include "support/Translations.h"

#include "components/volume/PanoramicSlicesFixture.h"

#include "support/SceneParameters.h"
#include "zelk/components/implantlibrary/ImplantInserter.h"
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/volume/PanoramicSlicesWidget.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometrySceneObjects.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/SlicesPane.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ValueForms.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/StudyTabTools.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

using Zelk::Geometry::PickTool;
namespace TabTools = Zelk::Studies::TabTools;

using Zelk::Components::ImplantHandle;
using Zelk::Components::PanoramicSlicesWidget;
using Zelk::History::HistoryManager;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::SlicesPane;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using ZelkTest::Translation;

namespace {

// Turns x and z round: (2, 1, -1) becomes (-2, 1, 1). Doing it twice gives the point back, so the
// tests use it in both directions, also for volume to scene.
Point Mirrored(Point p) { return LayerContainer::SceneToVolume(p); }

class CrossSections : public ::testing::Test {
protected:
    // The window's inserters for the views' "Add implant", before the fixture's views are made.
    static void SetUpTestSuite() { Zelk::Implants::ImplantInserter::RegisterForViews(); }
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        PanoramicSlicesFixture::FillStudy(study);
        view.resize(400, 300);
        view.SetStudy(&study);
        view.ResetView(nullptr);
        // SetStudy and ResetView belong to the setup, so whatever they put into the history must
        // not count in a test.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        view.SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    LayerContainer& Volume() { return study.GetLayerContainer(); }
    Zelk::Geometry::Geometry& Scene() { return *study.GetCurrentGeometry(); }
    void Mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // sendEvent runs the handlers before it returns, so a test can check the result on the
        // next line without an event loop.
        QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(&view, &event);
    }
    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        // A move has no button of its own, only the held ones; the release below no longer lists
        // the left button as held. The single move jumps straight to the end, so no test sees a
        // drag's intermediate positions.
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void Wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The turn goes in as angle delta, where 120 is one notch of a common wheel; the pixel
        // delta stays empty.
        QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }
    // Puts an unturned implant into the scene and turns on maxillary positioning.
    Zelk::Implants::Implant* Position(const Point& at)
    {
        Matrix placement;
        placement.Translate(at.x, at.y, at.z);
        // The helper's default body runs from local z -5 to 5, so the given point becomes the
        // middle of the body. The implant has to be in the scene before UpdateImage, since without
        // a selected one positioning renders no panes.
        Zelk::Implants::Implant* implant = PanoramicSlicesFixture::AddImplant(Scene(), placement);
        view.SetMaxillaImplantPositioning();
        view.UpdateImage();
        HistoryManager::Instance().Clear();
        return implant;
    }

    Zelk::Studies::Study study { true };
    Zelk::Components::BaseViewWidget layout;
    // Child of layout but a member itself: declared last, it is destroyed first and takes itself
    // off the parent, so layout does not delete it too.
    PanoramicSlicesWidget view { &layout, true };
};

} // namespace

TEST_F(CrossSections, GridActionsFitTheScaleAndUndoInOneStep)
{
    struct Row {
        const char* name;
        void (PanoramicSlicesWidget::*action)();
        int columns, rows;
        float scale;
    };
    // The expected scale is the larger of 20 mm / pane width and 20 mm / pane height in a 400 x
    // 300 view. For 2 x 1 the panes are 200 x 300, so the width decides with 20 / 200 = 0.1; for 4
    // x 3 they are 100 x 100, which gives 0.2 both ways.
    const Row rows[] = {
        { "1 x 1 fits the height", &PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered, 1, 1, 20.0f / 300.0f },
        { "2 x 1", &PanoramicSlicesWidget::Nuber2x1SlicesActionTriggered, 2, 1, 0.1f },
        { "4 x 3 fits both", &PanoramicSlicesWidget::Nuber4x3SlicesActionTriggered, 4, 3, 0.2f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        (view.*row.action)();
        EXPECT_EQ(Volume().viewState.slicesColumns, row.columns);
        EXPECT_EQ(Volume().viewState.slicesRows, row.rows);
        EXPECT_EQ(Volume().viewState.slicesGridMode, 0);
        EXPECT_NEAR(view.GetViewState().scale, row.scale, 1e-4);
    }
    const int steps = HistoryManager::Instance().GetUndoCount();
    view.Nuber3x2SlicesActionTriggered();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    EXPECT_EQ(Volume().viewState.slicesColumns, 3);
    HistoryManager::Instance().Undo();
    // The last row of the table was 4 x 3, so a single undo has to bring back columns, rows and
    // the fitted scale together.
    EXPECT_EQ(Volume().viewState.slicesColumns, 4);
    EXPECT_EQ(Volume().viewState.slicesRows, 3);
    EXPECT_NEAR(view.GetViewState().scale, 0.2f, 1e-6);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Volume().viewState.slicesColumns, 3);
    // 400 / 3 is cut to 133 pixels, so the width wins: 20 / 133 = 0.150 against 20 / 150 = 0.133.
    EXPECT_NEAR(view.GetViewState().scale, std::max(20.0f / 133.0f, 20.0f / 150.0f), 1e-4);
}

TEST_F(CrossSections, ToolsToggleAndEachChoiceIsOneStep)
{
    view.SetViewTool(3);
    EXPECT_EQ(view.GetViewTool(), 3);
    view.SetViewTool(3);
    EXPECT_EQ(view.GetViewTool(), 0);
    // Tool 2 is already on at this point, so choosing it switches it off; the undo below shows the
    // 2 again.
    view.SetObjectTool(2);
    EXPECT_EQ(view.GetObjectTool(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(view.GetObjectTool(), 2);
    // Without a study the next build fits the scale and no view tool is active.
    view.SetStudy(nullptr);
    EXPECT_EQ(view.GetViewTool(), 0);
    EXPECT_LT(view.GetViewState().scale, 0.0f);
    EXPECT_EQ(view.GetImage(), nullptr);
}

TEST_F(CrossSections, ScrollingMergesAndCtrlWheelScrollsOnlyInTheGrid)
{
    view.Nuber2x1SlicesActionTriggered();
    const int steps = HistoryManager::Instance().GetUndoCount();
    for (int i = 1; i <= 10; ++i)
        view.ScrollSlices(i);
    EXPECT_EQ(Volume().viewState.slicesPosition, 10);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    for (int i = 0; i < 10; ++i)
        Wheel(120, Qt::ControlModifier);
    // Ten notches of 120 bring position 10 back to 0, one section each, and join the step that
    // ScrollSlices opened. Undoing it also ends at 0, the position before the run.
    EXPECT_EQ(Volume().viewState.slicesPosition, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Volume().viewState.slicesPosition, 0);

    // The plain wheel zooms: one step of 120 is e^-0.1; never above 1 mm a pixel.
    view.GetViewState().scale = 0.2f;
    Wheel(120);
    EXPECT_NEAR(view.GetViewState().scale, 0.2f * std::exp(-0.1f), 1e-5);
    // Unlimited, forty notches back would take 0.181 to about 9.9, so the 1.0 can come only from
    // the cap.
    for (int i = 0; i < 40; ++i)
        Wheel(-120);
    EXPECT_FLOAT_EQ(view.GetViewState().scale, 1.0f);

    // In implant positioning Ctrl + wheel zooms.
    view.SetMaxillaImplantPositioning();
    const int position = Volume().viewState.slicesPosition;
    view.GetViewState().scale = 0.2f;
    Wheel(120, Qt::ControlModifier);
    EXPECT_EQ(Volume().viewState.slicesPosition, position);
    EXPECT_NEAR(view.GetViewState().scale, 0.2f * std::exp(-0.1f), 1e-5);
}

// Every pane is the oblique section of its cut of the curve; its pixels map back to the volume
// through the same plane mapping.
TEST_F(CrossSections, PanesAreTheSectionsAlongTheCurve)
{
    Volume().viewState.slicesPosition = 3;
    view.Nuber3x2SlicesActionTriggered();
    // A pan other than zero, so that a mapping that forgets it or applies it with the wrong sign
    // is found out.
    view.GetViewState().pan = Point(7, -5, 0);
    view.UpdateImage();
    std::vector<SlicesPane> all;
    // Called without an image, it gives the whole list of cuts, here nineteen, as the reference in
    // which the view's six panes are looked up.
    Volume().RenderPanoramicSlices(nullptr, 1.0f, Point(), all, 0, true);
    ASSERT_EQ(all.size(), 19u);
    const std::vector<SlicesPane>& panes = view.GetPanes();
    ASSERT_EQ(panes.size(), 6u);
    const QImage* image = view.GetImage();
    ASSERT_NE(image, nullptr);
    const float scale = view.GetViewState().scale;
    for (std::size_t k = 0; k < panes.size(); ++k) {
        SCOPED_TRACE(k);
        const SlicesPane& pane = panes[k];
        // The first pane shows the cut at slicesPosition, so pane k is cut 3 + k and the six panes
        // show 3 to 8. Pane 4 lies in column 1, row 1 and starts at (133, 150).
        EXPECT_TRUE(pane.centre == all[3 + k].centre);
        EXPECT_EQ(pane.x, int(k % 3) * 133);
        EXPECT_EQ(pane.y, int(k / 3) * 150);
        Zelk::Images::ImageBuffer one;
        ASSERT_TRUE(one.Resize(pane.width, pane.height, false));
        // The same cut rendered by itself with the view's scale and pan must match its part of the
        // composed image, to within one grey level.
        Volume().RenderPlaneImage(one, pane.centre, pane.axisU, pane.axisV, scale, view.GetViewState().pan, 0);
        for (int row = 0; row < pane.height; row += 7)
            for (int column = 0; column < pane.width; column += 5) {
                const QRgb pixel = image->pixel(pane.x + column, pane.y + row);
                ASSERT_NEAR(qRed(pixel), int(one.GetPixel(column, row)[2]), 1) << column << "," << row;
            }
        // Inside the volume the grey is the windowed sample under the mapped point.
        const int x = pane.x + pane.width / 2 + 11, y = pane.y + pane.height / 2 - 9;
        const Point voxel = Volume().VolumePointToVoxel(view.GetVolumePointAt(int(k), x, y));
        // The window from 0 to 4095 is spread over the greys 0 to 255: a sample of 1580 gives 1580
        // * 255 / 4095 = 98.4.
        const double grey = PanoramicSlicesFixture::Analytic(voxel.x, voxel.y, voxel.z) * 255.0 / 4095.0;
        EXPECT_NEAR(qRed(image->pixel(x, y)), grey, 1.5);
    }
}

TEST_F(CrossSections, PaintDrawsFramePaneLinesAndSectionNumbers)
{
    struct Row {
        const char* name;
        void (PanoramicSlicesWidget::*action)();
        std::vector<int> numbers;
    };
    // Numbers count from one, so pane k of a grid from position 2 shows 2 + k + 1. The first pane
    // gets none, which leaves 4 to 8 for 3 x 2.
    Volume().viewState.slicesPosition = 2;
    const Row rows[] = {
        { "one pane has no number", &PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered, {} },
        { "numbers row by row after the first", &PanoramicSlicesWidget::Nuber3x2SlicesActionTriggered, { 4, 5, 6, 7, 8 } },
        { "positioning draws none", &PanoramicSlicesWidget::SetMaxillaImplantPositioning, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        (view.*row.action)();
        view.UpdateImage();
        // The numbers are noted while painting, so the grab has to come before they are read.
        const QImage shot = view.grab().toImage();
        EXPECT_EQ(view.GetSectionNumbers(), row.numbers);
        const bool grid = Volume().viewState.slicesGridMode == 0;
        const int paneWidth = 400 / Volume().viewState.slicesColumns, paneHeight = 300 / Volume().viewState.slicesRows;
        // The first pane's yellow frame in grid mode only.
        EXPECT_EQ(shot.pixel(paneWidth / 2, 0) == qRgb(255, 255, 0), grid);
        EXPECT_EQ(shot.pixel(paneWidth - 1, paneHeight / 2) == qRgb(255, 255, 0), grid);
        // White lines between the panes.
        for (int k = 1; k < Volume().viewState.slicesColumns; ++k)
            EXPECT_EQ(shot.pixel(k * paneWidth, paneHeight / 2 + 20), qRgb(255, 255, 255));
    }
    // Return hides texts and rulers; their rectangles then do not act.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&view, &key);
    EXPECT_FALSE(view.IsInfoShown());
    view.Nuber2x1SlicesActionTriggered();
    view.grab();
    // Two panes would show one number if texts were on, so the empty list comes from the hidden
    // texts and not from the grid.
    EXPECT_TRUE(view.GetSectionNumbers().empty());
}

TEST_F(CrossSections, RulerStepsFollowTheScale)
{
    struct Row {
        float scale;
        int major, minor;
    };
    // The pairs do not simply grow with the scale: at 3.0 the minor step falls back to 1 while the
    // major one reaches 120.
    for (const Row& row : { Row { 0.02f, 1, 1 }, Row { 20.0f / 300.0f, 5, 1 }, Row { 0.2f, 10, 1 }, Row { 0.3f, 20, 2 },
             Row { 1.2f, 50, 5 }, Row { 2.0f, 100, 10 }, Row { 3.0f, 120, 1 } }) {
        // Both start at 0, which no row expects, so an output that is not written fails.
        int major = 0, minor = 0;
        Zelk::Components::SectionPainter::GetRulerSteps(row.scale, major, minor);
        EXPECT_EQ(major, row.major) << row.scale;
        EXPECT_EQ(minor, row.minor) << row.scale;
    }
}

TEST_F(CrossSections, PositioningSectionsCutThroughTheImplantBody)
{
    Position(Point(2, 1, -1));
    const std::vector<SlicesPane>& panes = view.GetPanes();
    ASSERT_EQ(panes.size(), 2u);
    const Point centre = Mirrored(Point(2, 1, -1)); // the body's middle, in the volume
    for (std::size_t k = 0; k < panes.size(); ++k) {
        const Zelk::Components::SectionMapping mapping = view.GetPaneMapping(int(k));
        EXPECT_NEAR(mapping.GetSignedDistance(centre), 0.0f, 1e-4);
        // The implant axis (local z) runs down the pane.
        EXPECT_NEAR(std::fabs(panes[k].axisV.z), 1.0f, 1e-5);
    }
    // The two sections stand at right angles and share the implant's axis, so their U axes are
    // perpendicular.
    EXPECT_NEAR(std::fabs(panes[0].axisU.Dot(panes[1].axisU)), 0.0f, 1e-5);
    // Both cuts carry a handle; the body's outline is drawn in the implant's colour.
    ASSERT_EQ(view.GetImplantHandles().size(), 2u);
    EXPECT_EQ(view.GetImplantHandles()[0].pane, 0);
    EXPECT_EQ(view.GetImplantHandles()[1].pane, 1);

    // Without a selected implant nothing is rendered and nothing can be hit.
    SceneTest::ArrangeSelectedImplant(Scene(), 5);
    view.UpdateImage();
    EXPECT_TRUE(view.GetPanes().empty());
    EXPECT_TRUE(view.GetImplantHandles().empty());
    // The image is still there but black: the old sections must not stay behind on it.
    EXPECT_EQ(qRed(view.GetImage()->pixel(200, 150)), 0);
}

TEST_F(CrossSections, HandleMovesAndTurnsTheImplant)
{
    Zelk::Implants::Implant* implant = Position(Point(1, 0, 0));
    ASSERT_FALSE(view.GetImplantHandles().empty());
    // Taken as a copy, for the drag and the next UpdateImage rebuild the view's list.
    const ImplantHandle handle = view.GetImplantHandles()[0];
    const Point mid = handle.GetMidpoint();
    const Vector along = Zelk::Math::Unit(Vector(handle.firstEnd - handle.secondEnd));
    // Perpendicular to the handle line in widget pixels; the presses below add multiples of it to
    // land at a known distance from the line.
    const Vector side(-along.y, along.x, 0.0f);
    const float scale = view.GetViewState().scale;
    const SlicesPane pane = view.GetPanes()[0];

    // Hovering shows what a press would do: size-all over the midpoint, a hand along the line.
    Mouse(QEvent::MouseMove, QPoint(int(std::lround(mid.x)), int(std::lround(mid.y))), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view.cursor().shape(), Qt::SizeAllCursor);
    const Point nearEnd = handle.firstEnd + Vector(handle.secondEnd - handle.firstEnd) * 0.1f;
    Mouse(QEvent::MouseMove, QPoint(int(std::lround(nearEnd.x)), int(std::lround(nearEnd.y))), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
    Mouse(QEvent::MouseMove, QPoint(20, 280), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);

    // A press 5 pixels from the midpoint moves; the drag of 10 pixels moves 10 * scale mm in the plane.
    const Point before = Translation(implant->GetMatrix());
    const QPoint press(int(std::lround(mid.x + side.x * 5.0f)), int(std::lround(mid.y + side.y * 5.0f)));
    // Rounding to whole pixels could shift the press, and with it the case that is tested, so its
    // distance is checked first.
    ASSERT_NEAR(std::hypot(float(press.x()) - mid.x, float(press.y()) - mid.y), 5.0f, 1e-3);
    Drag(press, press + QPoint(10, 0));
    // The mode stays readable after the release. In these tests 1 is a view drag, 2 moves the
    // implant, 3 turns it, 4 drags a nerve point and 5 a measurement point.
    EXPECT_EQ(view.GetDragMode(), 2);
    const Point moved = Translation(implant->GetMatrix());
    // The pane's U axis is a volume direction, so the way covered is mirrored into the scene. At
    // 0.1 mm a pixel, the 10 pixels would be 1 mm.
    const Vector expected = Vector(Mirrored(Point(pane.axisU * (10.0f * scale))));
    EXPECT_NEAR(moved.x - before.x, expected.x, 1e-3);
    EXPECT_NEAR(moved.y - before.y, expected.y, 1e-3);
    EXPECT_NEAR(moved.z - before.z, expected.z, 1e-3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Translation(implant->GetMatrix()) == before);

    // A press 3 pixels off the line turns the implant about the handle's centre.
    view.UpdateImage();
    const ImplantHandle turnHandle = view.GetImplantHandles()[0];
    const Point onLine = turnHandle.firstEnd + Vector(turnHandle.secondEnd - turnHandle.firstEnd) * 0.2f;
    const QPoint grab(int(std::lround(onLine.x + side.x * 3.0f)), int(std::lround(onLine.y + side.y * 3.0f)));
    const Matrix worldBefore = ItemsOf(Scene()).GetMoveableWorldMatrix(implant);
    // The handle's centre in the implant's own coordinates. Put through the matrix after the turn,
    // it must land on the same place, or the turn went about another point.
    const Point local = turnHandle.centre * Zelk::Math::Inverse(worldBefore);
    Drag(grab, grab + QPoint(25, 0));
    EXPECT_EQ(view.GetDragMode(), 3);
    const Matrix worldAfter = ItemsOf(Scene()).GetMoveableWorldMatrix(implant);
    EXPECT_FALSE(worldAfter == worldBefore);
    const Point kept = local * worldAfter;
    EXPECT_NEAR(kept.x, turnHandle.centre.x, 1e-3);
    EXPECT_NEAR(kept.y, turnHandle.centre.y, 1e-3);
    EXPECT_NEAR(kept.z, turnHandle.centre.z, 1e-3);

    // Four pixels off the line, beyond the midpoint's reach: an ordinary view drag.
    HistoryManager::Instance().Undo();
    view.UpdateImage();
    const ImplantHandle again = view.GetImplantHandles()[0];
    const Point onLine2 = again.firstEnd + Vector(again.secondEnd - again.firstEnd) * 0.2f;
    // One pixel more than the press that turned the implant, at the same fifth of the line, so the
    // two presses enclose the limit of the line's reach.
    Mouse(QEvent::MouseButtonPress, QPoint(int(std::lround(onLine2.x + side.x * 4.0f)), int(std::lround(onLine2.y + side.y * 4.0f))),
        Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(view.GetDragMode(), 1);
    Mouse(QEvent::MouseButtonRelease, QPoint(0, 0), Qt::LeftButton, Qt::NoButton);
}

TEST_F(CrossSections, ImplantPainterSkipsMissingLayersAndLockedHandles)
{
    Zelk::Implants::Implant* implant = Position(Point(0, 0, 0));
    // A definition without an abutment or sleeve type still shows its body.
    implant->GetDefinition()->layers.erase(1u);
    // With layers 1 and 3 gone, their flags are switched on below, so the painter is told to show
    // layers the definition does not have.
    implant->GetDefinition()->layers.erase(3u);
    SceneTest::EditParameters(Scene(), [&](auto& p) {
        p.implantLayers[1] = true;
        p.implantLayers[3] = true;
    });
    view.UpdateImage();
    EXPECT_EQ(view.GetImplantHandles().size(), 2u);
    // A locked implant keeps its cut but has no handle.
    implant->SetMovementLocked(true);
    view.UpdateImage();
    EXPECT_TRUE(view.GetImplantHandles().empty());
}

TEST_F(CrossSections, NerveDiscsShrinkWithDistanceAndNeedARadius)
{
    view.Nuber1x1SlicesActionTriggered();
    Zelk::Geometry::GeometryObject* nerve = Zelk::Geometry::AddNerve(Scene(), L"Canal");
    ASSERT_NE(nerve, nullptr);
    const SlicesPane pane = view.GetPanes()[0];
    const Point onPlane = Mirrored(pane.centre);
    const Vector normal = Zelk::Math::Unit(pane.axisU.Cross(pane.axisV));
    nerve->GetObjectParameters().nerveDiameter = 2.0f;
    // The points lie 0, 0.5 and 1.5 mm from the section. With a canal radius of 1 mm the discs get
    // radius 1 - distance, so 1 mm and 0.5 mm, and the third point is too far away to get one.
    nerve->GetNervePoints() = { onPlane, Mirrored(pane.centre + normal * 0.5f), Mirrored(pane.centre + normal * 1.5f) };
    view.UpdateImage();
    const auto& circles = view.GetNerveCircles();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].radius, 1.0f / view.GetViewState().scale, 1e-3);
    EXPECT_NEAR(circles[1].radius, 0.5f / view.GetViewState().scale, 1e-3);
    EXPECT_EQ(circles[1].index, 1);
    // The context menu over a disc offers the point entries and the end of the picking.
    std::unique_ptr<QMenu> menu(view.CreateContextMenu(QPoint(int(circles[0].centre.x), int(circles[0].centre.y))));
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(texts, QStringList({ "Remove point", "Add point before", "Add point after", "Finish nerve points" }));
    // A canal of radius 0 draws nothing.
    nerve->GetObjectParameters().nerveDiameter = 0.0f;
    view.UpdateImage();
    EXPECT_TRUE(view.GetNerveCircles().empty());
}

TEST_F(CrossSections, PanZoomDragsAreOneStepAndPanIsRefusedWhilePositioning)
{
    view.Nuber1x1SlicesActionTriggered();
    HistoryManager::Instance().Clear();
    view.SetViewTool(3); // zoom
    HistoryManager::Instance().Clear();
    const float scale = view.GetViewState().scale;
    // Shift pans whatever the tool.
    Drag(QPoint(100, 100), QPoint(110, 95), Qt::ShiftModifier);
    // Pan is kept in pixels: 110 - 100 and 95 - 100.
    EXPECT_TRUE(view.GetViewState().pan == Point(10, -5, 0));
    EXPECT_FLOAT_EQ(view.GetViewState().scale, scale);
    Drag(QPoint(100, 100), QPoint(150, 100));
    // Zooming adds 0.001 to the scale for each pixel to the right, so 50 pixels add 0.05.
    EXPECT_NEAR(view.GetViewState().scale, scale + 0.05f, 1e-5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    view.SetMaxillaImplantPositioning();
    const Point pan = view.GetViewState().pan;
    Drag(QPoint(100, 100), QPoint(140, 100), Qt::ShiftModifier);
    EXPECT_TRUE(view.GetViewState().pan == pan);
}

TEST_F(CrossSections, AddImplantHandsThePickedPointToTheInserter)
{
    view.Nuber2x1SlicesActionTriggered();
    view.UpdateImage();
    ASSERT_EQ(view.GetPanes().size(), 2u);
    struct Request {
        bool maxillary;
        Matrix placement;
    };
    std::vector<Request> requests;
    QObject::connect(view.GetImplantInserter(), &Zelk::Implants::ImplantInserter::LibraryRequested, &view,
        [&](bool maxillary, const Matrix& placement) {
            // The zero timer fires once control is back in an event loop, after this function has
            // returned; it then rejects the chooser so that the test does not wait for a user.
            requests.push_back({ maxillary, placement });
            // The library is refused, so nothing is placed.
            QTimer::singleShot(0, view.GetImplantInserter()->GetChooser(), &QDialog::reject);
        });
    // Where the last press was: in the second pane.
    Mouse(QEvent::MouseButtonPress, QPoint(300, 120), Qt::MiddleButton, Qt::MiddleButton);
    // Panes are 200 pixels wide here, so x = 300 lies in pane 1, the index used for the expected
    // point.
    Mouse(QEvent::MouseButtonRelease, QPoint(300, 120), Qt::MiddleButton, Qt::NoButton);
    view.AddImplantActionTriggered(true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].maxillary);
    const Point expected = Mirrored(view.GetVolumePointAt(1, 300, 120));
    // Elements 12 to 14 hold the matrix's translation.
    EXPECT_NEAR(float(requests[0].placement[12]), expected.x, 1e-4);
    EXPECT_NEAR(float(requests[0].placement[13]), expected.y, 1e-4);
    EXPECT_NEAR(float(requests[0].placement[14]), expected.z, 1e-4);
    // A pick outside every pane adds nothing.
    requests.clear();
    Mouse(QEvent::MouseButtonPress, QPoint(-5, 10), Qt::MiddleButton, Qt::MiddleButton);
    view.AddImplantActionTriggered(false);
    EXPECT_TRUE(requests.empty());
}

TEST_F(CrossSections, DensityReadOutIsTheSampleUnderTheCursor)
{
    view.Nuber1x1SlicesActionTriggered();
    view.UpdateImage();
    Mouse(QEvent::MouseMove, QPoint(210, 140), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view.GetDensityValue(), 0); // off: not tracked
    view.SetShowDensity(true);
    for (const QPoint& at : { QPoint(210, 140), QPoint(180, 170), QPoint(230, 120) }) {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        const Point voxel = Volume().VolumePointToVoxel(view.GetVolumePointAt(0, at.x(), at.y()));
        // The read-out takes the voxel that holds the point, without interpolation, hence the cut
        // to int: 33.7 counts as 33. A sample of 1580 reads 1580 - 32768 = -31188.
        const int expected
            = int(PanoramicSlicesFixture::Analytic(int(voxel.x), int(voxel.y), int(voxel.z))) - 32768;
        EXPECT_EQ(view.GetDensityValue(), expected) << at.x() << "," << at.y();
    }
}

TEST_F(CrossSections, ContextMenuOffersWhatApplies)
{
    // Marks disabled entries in the text, so one comparison covers order, wording and state.
    auto texts = [](QMenu* menu) {
        QStringList out;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                out << action->text() + (action->isEnabled() ? "" : " (disabled)");
        return out;
    };
    view.Nuber1x1SlicesActionTriggered();
    view.UpdateImage();
    // Nothing to offer: no menu at all.
    EXPECT_EQ(view.CreateContextMenu(QPoint(200, 150)), nullptr);
    // Implant tools switch the menu on; with no tooth position selected it leaves the choice of
    // jaw open by offering both.
    DisplayOf(Scene()).StartTools(TabTools::kImplants);
    std::unique_ptr<QMenu> menu(view.CreateContextMenu(QPoint(200, 150)));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(menu.get()), QStringList({ "Add maxilla implant", "Add mandible implant" }));
    // A selected tooth position of the curve: one entry; the implants lock disables it.
    auto& curve = Volume().viewState.panoramicCurves.GetCurrentCurve();
    curve.toothPositions.resize(1);
    curve.toothPositions[0].toothNumber = 11;
    curve.toothPositions[0].selected = true;
    const Zelk::Geometry::OwnedScene lockingOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& locking = *lockingOwner;
    LocksOf(locking).SetImplantsMovementLock("secret", "owner");
    // The lock is set on a second scene and only its stored digests are carried over, so the
    // tested scene is locked without having set the lock itself.
    LocksOf(Scene()).SetStoredLockDigests(LocksOf(locking).GetStoredLockDigests());
    menu.reset(view.CreateContextMenu(QPoint(200, 150)));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(menu.get()), QStringList({ "Add implant (disabled)" }));
    // Without the implant actions the planning entries never appear.
    PanoramicSlicesWidget plain(&layout, false);
    plain.resize(400, 300);
    plain.SetStudy(&study);
    EXPECT_EQ(plain.CreateContextMenu(QPoint(200, 150)), nullptr);
    // A second view on the same study, detached like the fixture's own view before it is
    // destroyed.
    plain.SetStudy(nullptr);
}

TEST_F(CrossSections, NervePointsArePickedAndDraggedInThePanes)
{
    view.Nuber1x1SlicesActionTriggered();
    view.UpdateImage();
    Zelk::Geometry::GeometryObject* nerve = Zelk::Geometry::AddNerve(Scene(), L"Canal");
    ASSERT_NE(nerve, nullptr);
    // A canal of radius 0 gets no disc, and the drag below needs one to take hold of.
    nerve->GetObjectParameters().nerveDiameter = 3.0f;
    view.SetViewTool(6); // pick point
    HistoryManager::Instance().Clear();
    Mouse(QEvent::MouseButtonPress, QPoint(190, 160), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(190, 160), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(nerve->GetNervePoints().size(), 1u);
    const Point picked = nerve->GetNervePoints()[0];
    const Point expected = Mirrored(view.GetVolumePointAt(0, 190, 160));
    EXPECT_NEAR(picked.x, expected.x, 1e-4);
    EXPECT_NEAR(picked.y, expected.y, 1e-4);
    EXPECT_NEAR(picked.z, expected.z, 1e-4);

    // The disc drawn for it is grabbed and dragged: the point follows, as one undo step.
    view.SetViewTool(2);
    // Rebuilds the circles, so that the point just picked has a disc for the drag to start on.
    view.UpdateImage();
    ASSERT_EQ(view.GetNerveCircles().size(), 1u);
    HistoryManager::Instance().Clear();
    Drag(QPoint(190, 160), QPoint(205, 150));
    EXPECT_EQ(view.GetDragMode(), 4);
    const Point moved = nerve->GetNervePoints()[0];
    const Point target = Mirrored(view.GetVolumePointAt(0, 205, 150));
    EXPECT_NEAR(moved.x, target.x, 1e-4);
    EXPECT_NEAR(moved.z, target.z, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // "Finish nerve points" ends the picking.
    view.FinishSetNerveObjectPointsActionTriggered();
    EXPECT_NE(PickingOf(Scene()).GetPickTool(), PickTool::NerveObjectPoints);
}

TEST_F(CrossSections, MeasurementPointsAreDrawnNearTheSectionAndDragged)
{
    view.Nuber1x1SlicesActionTriggered();
    view.UpdateImage();
    DisplayOf(Scene()).StartTools(TabTools::kMeasurementsPage);
    const SlicesPane pane = view.GetPanes()[0];
    const Vector normal = Zelk::Math::Unit(pane.axisU.Cross(pane.axisV));
    auto measurement = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    auto place = [&](int index, const Point& volumePoint) {
        Zelk::Measurements::MeasurementPoint& p = measurement->GetPoints()[std::size_t(index)];
        // Points are given in volume coordinates, where the pane lies, but a measurement keeps
        // them in the scene's.
        p.point.position = Mirrored(volumePoint);
        p.point.objectType = Zelk::Geometry::GeometryObjectTypes::GetNoneType();
        p.defined = true;
    };
    place(0, pane.centre + pane.axisU * 2.0f);
    place(1, pane.centre - pane.axisV * 3.0f);
    // The list shares the measurement with the test, so later calls of place change what the scene
    // draws.
    MeasuringOf(Scene()).GetMeasurements().push_back(measurement);
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectedMeasurement = 0; });
    view.UpdateImage();
    const auto mapping = view.GetPaneMapping(0);
    const Point a = mapping.ToPixel(pane.centre + pane.axisU * 2.0f);
    EXPECT_EQ(view.GetImage()->pixel(int(a.x), int(a.y)), qRgb(255, 0, 0));
    // 0.2 mm off the section: the point-to-point measurement is not drawn in this pane.
    place(1, pane.centre - pane.axisV * 3.0f + normal * 0.2f);
    view.UpdateImage();
    // Only the second point has left the section, yet the pixel of the first is checked: the
    // measurement goes as a whole.
    EXPECT_NE(view.GetImage()->pixel(int(a.x), int(a.y)), qRgb(255, 0, 0));

    // Grabbing a point within 4 pixels and dragging it puts it under the cursor, one undo step.
    place(1, pane.centre - pane.axisV * 3.0f);
    view.UpdateImage();
    HistoryManager::Instance().Clear();
    // An offset of (2, 1) is about 2.2 pixels, inside the reach of 4.
    const QPoint from(int(a.x) + 2, int(a.y) + 1);
    Drag(from, from + QPoint(12, 7));
    EXPECT_EQ(view.GetDragMode(), 5);
    Point moved;
    ASSERT_TRUE(MeasurementsOf(&Scene())->GetMeasurementPointPosition(*measurement, 0, moved));
    // Counted from the press, not from the old point: the point jumps under the cursor and the
    // offset of (2, 1) is not kept.
    const Point target = Mirrored(view.GetVolumePointAt(0, from.x() + 12, from.y() + 7));
    EXPECT_NEAR(moved.x, target.x, 1e-4);
    EXPECT_NEAR(moved.y, target.y, 1e-4);
    EXPECT_NEAR(moved.z, target.z, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}
