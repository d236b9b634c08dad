/*
 * Checks the panoramic view on its own: the strips it builds along the curve, the markers, the
 * cuts of implants and nerves, the mouse and wheel handling, the menus and the undo steps. The
 * fixture never shows the widget; it sends events straight to it and the tests call UpdateImage
 * whenever the volume was changed behind its back. Strips, marker positions, handles and nerve
 * circles are results of the last build, so a test has to rebuild before it reads them or aims a
 * press at them. The volume's view state and the undo history are shared with the view, and many
 * tests write the first directly, which records no step.
 */
#include "components/volume/PanoramicFixture.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/volume/PanoramicWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/StudyTabTools.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <set>

using Zelk::Components::PanoramicWidget;
using Zelk::History::HistoryManager;

namespace {

class PanoramicView : public PanoramicPhantom {
protected:
    void SetUp() override
    {
        PanoramicPhantom::SetUp();
        if (HasFatalFailure())
            return;
        // The expected numbers rest on this size: the picture's centre is (220, 100), and fitting
        // the curve divides its length by 440.
        view.resize(440, 200);
        view.SetStudy(&study);
        HistoryManager::Instance().Clear();
    }

    // sendEvent delivers the event before it returns, so the result can be checked on the next
    // line. The argument button is the one that caused the event, while buttons are those still
    // held: a move has no causing button, a release no held one.
    void Send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(&view, &event);
    }
    // One press, one move and one release. Tests that need several moves within a drag send the
    // events themselves.
    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    // Qt gives the wheel's angle in eighths of a degree, so 120 is one notch of a usual mouse
    // wheel and 60 half a notch.
    void Wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }
    // Scales are volume length per pixel, so a smaller scale means a larger picture. A curve of
    // 110 mm in 440 pixels gives 0.25.
    float FittedScale() { return Volume().GetPanoramicCurveLength() / float(view.width()); }
    // The marker and the free section's height in pixels, as the wheel keeps them.
    Point FixedPoint()
    {
        const auto& s = view.GetViewState();
        const float length = Volume().GetPanoramicCurveLength();
        // The marker's distance from the curve's middle, which lies at the view's centre when
        // there is no pan. Position 10 at 1 mm on a curve of 100 mm gives -40, and at a scale of
        // 0.25 that is 160 pixels left of the centre, at x = 60.
        const float p = float(Volume().viewState.slicesPosition) * Volume().viewState.slicesDistance - 0.5f * length;
        return Point(float(view.width() / 2) + s.pan.x + p / s.scale,
            float(view.height() / 2) + s.pan.y + Volume().GetSectionHeight(false) / s.scale, 0.0f);
    }
    std::vector<QString> MenuTexts(const QPoint& at)
    {
        // The menu belongs to the caller. A null menu gives an empty list, the same as a menu with
        // no actions, so a test that must tell them apart asks for the menu itself.
        std::unique_ptr<QMenu> menu(view.CreateContextMenu(at));
        std::vector<QString> out;
        if (menu)
            for (QAction* action : menu->actions())
                out.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
        return out;
    }

    // The view holds a pointer to the layout, so the layout has to be declared first: members are
    // built in this order and destroyed in reverse.
    Zelk::Components::BaseViewWidget layout;
    PanoramicWidget view { &layout, true };
};

} // namespace

TEST_F(PanoramicView, FirstBuildFitsTheCurveAndCentresTheSectionLine)
{
    Volume().viewState.sections[0].center = Point(0, 0, 3);
    // With no history set the reset fits and builds at once, so the scale can be read right away.
    // With a set it leaves the scale at -1, as ViewStateUndoAndTools shows.
    view.ResetView(nullptr);
    const float length = Volume().GetPanoramicCurveLength();
    ASSERT_GT(length, 30.0f);
    EXPECT_FLOAT_EQ(view.GetViewState().scale, length / 440.0f);
    // The pan cancels the section's height of 3, which puts the section line at the middle of the
    // picture, at y = 100.
    EXPECT_FLOAT_EQ(view.GetViewState().pan.y, -3.0f / view.GetViewState().scale);
    ASSERT_TRUE(view.IsSlicesMarkerVisible());
    EXPECT_NEAR(view.GetSectionMarkerY(), 100, 1);
    ASSERT_NE(view.GetImage(), nullptr);
    EXPECT_EQ(view.GetImage()->size(), QSize(440, 200));
    // The strips cover the curve's length across the picture, left to right without gaps.
    const auto& panes = view.GetPanes();
    ASSERT_GT(panes.size(), 30u);
    for (std::size_t i = 1; i < panes.size(); ++i)
        EXPECT_EQ(panes[i].x, panes[i - 1].x + panes[i - 1].width);
    // Strip edges are whole pixels, so the first and last may miss the picture's borders by a
    // pixel or two, while neighbours must meet exactly.
    EXPECT_NEAR(panes.front().x, 0, 1);
    EXPECT_NEAR(panes.back().x + panes.back().width, 440, 2);

    // Without a study: no picture, no strips, an unfitted scale.
    view.SetStudy(nullptr);
    EXPECT_EQ(view.GetImage(), nullptr);
    // The value -1 marks a scale not fitted yet.
    EXPECT_EQ(view.GetViewState().scale, -1.0f);
    EXPECT_EQ(view.GetViewState().viewTool, 0);
}

TEST_F(PanoramicView, FewerThanTwoPointsGiveABlackPictureAndRefitLater)
{
    // This is a reference into the volume's state, so shortening it changes the curve the view
    // draws; the saved list is a copy.
    auto& points = Volume().viewState.panoramicCurves.GetCurrentCurve().controlPoints;
    const auto saved = points;
    points.resize(1);
    view.ResetView(nullptr);
    EXPECT_TRUE(view.GetPanes().empty());
    EXPECT_FALSE(view.IsSlicesMarkerVisible());
    ASSERT_NE(view.GetImage(), nullptr);
    EXPECT_EQ(view.GetImage()->pixel(220, 100), qRgb(0, 0, 0));
    // One point gives no curve to fit, so the scale has to stay in the range that counts as
    // unfitted. That is why the plain UpdateImage below fits it, with no ResetView once the points
    // are back.
    EXPECT_LT(view.GetViewState().scale, 0.001f);
    points = saved;
    view.UpdateImage();
    EXPECT_FLOAT_EQ(view.GetViewState().scale, FittedScale());
}

// The pixel under a strip shows the volume point the strip's mapping gives.
TEST_F(PanoramicView, PixelsShowTheirVolumePoints)
{
    view.UpdateImage();
    const QImage* image = view.GetImage();
    ASSERT_NE(image, nullptr);
    int checked = 0;
    for (int x = 40; x < 400; x += 37)
        for (int y = 30; y < 170; y += 29) {
            const int pane = view.FindPane(x, y);
            ASSERT_GE(pane, 0);
            const Point p = view.GetPanePoint(pane, float(x), float(y));
            const Point voxel = Volume().VolumePointToVoxel(p);
            // Points outside the volume or next to its border are left out, since the formula
            // below holds only where there are voxels all around.
            if (voxel.x < 1 || voxel.y < 1 || voxel.z < 1 || voxel.x > kW - 2 || voxel.y > kH - 2 || voxel.z > kD - 2)
                continue;
            // The phantom's values rise evenly along each axis, and 0 to 3000 is shown as grey 0
            // to 255. Voxel (20, 30, 40) has 200 + 600 + 1200 = 2000 and so grey 170.
            const double value = 10.0 * voxel.x + 20.0 * voxel.y + 30.0 * voxel.z;
            EXPECT_NEAR(qRed(image->pixel(x, y)), value * 255.0 / 3000.0, 3.0) << x << "," << y;
            ++checked;
        }
    // The loops visit 10 by 5 points. This keeps the test from passing when nearly all of them
    // were skipped.
    EXPECT_GT(checked, 20);
}

TEST_F(PanoramicView, MarkersSitWhereTheirFormulasPutThem)
{
    view.UpdateImage();
    struct Case {
        int position;
        float distance;
        Point pan;
        Point section;
    };
    const Case cases[] = {
        { 0, 1.0f, Point(0, 0, 0), Point(0, 0, 0) },
        { 12, 1.0f, Point(7, -5, 0), Point(0, 0, 2) },
        { 9, 2.0f, Point(-13, 21, 0), Point(1, 1, -3.5f) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Volume().viewState.slicesPosition = c.position;
        Volume().viewState.slicesDistance = c.distance;
        Volume().viewState.sections[0].center = c.section;
        view.GetViewState().pan = c.pan;
        view.UpdateImage();
        const float scale = view.GetViewState().scale;
        const double length = Volume().GetPanoramicCurveLength();
        ASSERT_TRUE(view.IsSlicesMarkerVisible());
        // The results are cut to whole pixels and compared exactly, so the marker is worked out in
        // double and the section line in float; another precision could land one pixel off.
        EXPECT_EQ(view.GetSlicesMarkerX(),
            int(220.0 + double(c.pan.x) + (double(c.position) * double(c.distance) - 0.5 * length) / double(scale)));
        EXPECT_EQ(view.GetSectionMarkerY(), int(100.0f + c.pan.y + c.section.z / scale));
    }
}

TEST_F(PanoramicView, WheelZoomStaysWithinItsRangeAndKeepsTheMarkerPoint)
{
    Volume().viewState.slicesPosition = 10;
    Volume().viewState.sections[2].center = Point(0, 0, 2.5f);
    view.UpdateImage();
    const float fitted = FittedScale();
    Point before = FixedPoint();
    Wheel(120);
    // One notch multiplies the scale by exp(-0.1), about 0.905.
    EXPECT_NEAR(view.GetViewState().scale, fitted * std::exp(-0.1f), 1e-6f);
    Point after = FixedPoint();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    // Forty more notches would shrink the scale to about a sixtieth, so the limit of half the
    // fitted scale is surely reached.
    for (int i = 0; i < 40; ++i)
        Wheel(120);
    EXPECT_NEAR(view.GetViewState().scale, fitted * 0.5f, 1e-6f);
    before = FixedPoint();
    // From half the fitted scale sixty notches back would give some 200 times the fitted one, well
    // past the limit of 10. The marker point is allowed a wider error here, since rounding adds up
    // over the steps.
    for (int i = 0; i < 60; ++i)
        Wheel(-120);
    EXPECT_NEAR(view.GetViewState().scale, fitted * 10.0f, 1e-5f);
    after = FixedPoint();
    EXPECT_NEAR(after.x, before.x, 1e-2f);
    EXPECT_NEAR(after.y, before.y, 1e-2f);
    // A high-resolution step below one notch only clamps; no zoom records an undo step.
    const float kept = view.GetViewState().scale;
    Wheel(60);
    EXPECT_FLOAT_EQ(view.GetViewState().scale, kept);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(PanoramicView, CtrlWheelBurstOffsetsTheCurveAsOneUndoStep)
{
    view.UpdateImage();
    const auto original = Volume().viewState.panoramicCurves.GetCurrentCurve().controlPoints;
    // The burst mixes both directions and half a notch, and still has to end as a single undo
    // step.
    for (int delta : { 120, 120, 60, -120, 120 })
        Wheel(delta, Qt::ControlModifier);
    const auto& moved = Volume().viewState.panoramicCurves.GetCurrentCurve().controlPoints;
    EXPECT_NE(moved[2].y, original[2].y);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    const auto& restored = Volume().viewState.panoramicCurves.GetCurrentCurve().controlPoints;
    ASSERT_EQ(restored.size(), original.size());
    // The points must come back exactly. An undo that moved them back by the opposite offset could
    // leave rounding errors.
    for (std::size_t i = 0; i < original.size(); ++i) {
        EXPECT_EQ(restored[i].x, original[i].x);
        EXPECT_EQ(restored[i].y, original[i].y);
        EXPECT_EQ(restored[i].z, original[i].z);
    }
    // After an unrelated step the next burst is a step of its own.
    view.SetViewTool(3);
    // The Undo above left the count at 0, so the tool change and this burst make 2.
    Wheel(120, Qt::ControlModifier);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}

TEST_F(PanoramicView, DraggingTheMarkerSetsTheSlicesPositionClamped)
{
    view.UpdateImage();
    const int y = 20;
    const float scale = view.GetViewState().scale;
    const float length = Volume().GetPanoramicCurveLength();
    // A press beside the marker grabs it; the drag sets the cut under the cursor.
    const QPoint from(view.GetSlicesMarkerX() + 2, y);
    const int x = 300;
    Drag(from, QPoint(x, y));
    EXPECT_EQ(view.GetDragMode(), PanoramicWidget::DragSlicesMarker);
    // The marker's formula turned round, with 0.5 added to round to the nearest cut. At a scale of
    // 0.25 and a length of 100, x = 300 gives 80 * 0.25 + 50 + 0.5 = 70.5, so cut 70.
    EXPECT_EQ(Volume().viewState.slicesPosition, int(((float(x) - 220.0f) * scale + 0.5f * length + 0.5f) / 1.0f));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Far beyond the curve's end the volume clamps the position.
    view.UpdateImage();
    Drag(QPoint(view.GetSlicesMarkerX(), y), QPoint(5000, y));
    EXPECT_EQ(Volume().viewState.slicesPosition, int(length - 1.0f));
    // Not in an implant-positioning grid.
    Volume().viewState.slicesGridMode = 1;
    view.UpdateImage();
    Send(QEvent::MouseButtonPress, QPoint(view.GetSlicesMarkerX(), y), Qt::LeftButton, Qt::LeftButton);
    EXPECT_NE(view.GetDragMode(), PanoramicWidget::DragSlicesMarker);
}

TEST_F(PanoramicView, DraggingTheSectionLineMovesTheSectionAlongTheNormal)
{
    view.UpdateImage();
    const float scale = view.GetViewState().scale;
    const int y = view.GetSectionMarkerY();
    const float before = Volume().GetSectionHeight(true);
    Send(QEvent::MouseButtonPress, QPoint(60, y + 2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(view.GetDragMode(), PanoramicWidget::DragSectionLine);
    Send(QEvent::MouseMove, QPoint(60, y + 12), Qt::NoButton, Qt::LeftButton);
    // The second move adds to the first within one drag. The height follows the way from the press
    // at y + 2 to y + 32, which is 30 pixels, so the 2 pixels beside the line do not make it jump.
    Send(QEvent::MouseMove, QPoint(60, y + 32), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(60, y + 32), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(Volume().GetSectionHeight(true) - before, 30.0f * scale, 1e-4f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(PanoramicView, ShiftAndCtrlOverrideTheHitTests)
{
    view.UpdateImage();
    const QPoint onMarker(view.GetSlicesMarkerX(), 20);
    // Without a modifier this press would take the marker. Shift turns it into a drag with view
    // tool 2, Ctrl into one with tool 3.
    Send(QEvent::MouseButtonPress, onMarker, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(view.GetDragMode(), PanoramicWidget::DragViewTool);
    EXPECT_EQ(view.GetDragTool(), 2);
    Send(QEvent::MouseButtonRelease, onMarker, Qt::LeftButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, onMarker, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(view.GetDragTool(), 3);
    // A move far beyond the view drives the zoom to its end, where the scale is 1.0. The drag with
    // Shift before had no move and recorded nothing, so the count below is 1.
    Send(QEvent::MouseMove, onMarker + QPoint(1000, 1000), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(view.GetViewState().scale, 1.0f);
    Send(QEvent::MouseButtonRelease, onMarker, Qt::LeftButton, Qt::NoButton);
    // One view-state step for the zoom drag; undo restores the fitted scale.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(view.GetViewState().scale, FittedScale());
}

TEST_F(PanoramicView, ImplantCutsCarryHandlesAndDoubleClickSelects)
{
    // Without an implant mode nothing is drawn.
    Zelk::Implants::Implant* implant = AddImplant(0.0f, false);
    view.UpdateImage();
    EXPECT_TRUE(view.GetImplantHandles().empty());
    DisplayOf(Scene()).StartTools(Zelk::Studies::TabTools::kImplants);
    view.UpdateImage();
    const auto& handles = view.GetImplantHandles();
    // The implant is cut by several strips, and each cut carries a handle of its own; the set of
    // pane numbers shows that no strip has two.
    ASSERT_GE(handles.size(), 2u);
    std::set<int> panes;
    for (const Zelk::Components::ImplantHandle& h : handles) {
        EXPECT_EQ(h.implant, implant);
        panes.insert(h.pane);
        // The grip runs vertically, 15 pixels beyond the 10 mm body at each end.
        const float scale = view.GetViewState().scale;
        // At a scale of 0.25 the 10 mm body is 40 pixels long, and with 15 more at each end the
        // grip measures 70.
        EXPECT_NEAR(std::fabs(h.secondEnd.y - h.firstEnd.y), 10.0f / scale + 30.0f, 2.0f);
        EXPECT_NEAR(h.secondEnd.x, h.firstEnd.x, 0.5f);
    }
    EXPECT_EQ(panes.size(), handles.size());
    const Zelk::Components::ImplantHandle& first = handles.front();
    ASSERT_FALSE(first.outline.isEmpty());
    // The body is drawn in the implant's colour.
    const QPointF inside = first.outline.boundingRect().center();
    EXPECT_EQ(view.GetImage()->pixel(inside.toPoint()), qRgb(0, 255, 0));

    std::vector<Zelk::Implants::Implant*> selected;
    QObject::connect(&view, &PanoramicWidget::ImplantSelected, &view,
        [&selected](Zelk::Implants::Implant* chosen) { selected.push_back(chosen); });
    Send(QEvent::MouseButtonDblClick, inside.toPoint(), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front(), implant);
    // This corner lies outside the implant's outline, so the double click must send no signal.
    Send(QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(selected.size(), 1u);

    // A locked implant keeps its cut and loses its grips.
    implant->GetMoveableParameters().movementLocked = true;
    view.UpdateImage();
    EXPECT_TRUE(view.GetImplantHandles().empty());
    EXPECT_EQ(view.GetImage()->pixel(inside.toPoint()), qRgb(0, 255, 0));
}

TEST_F(PanoramicView, ImplantDraggedAcrossPanesAccumulatesTheDisplacement)
{
    // Raised off the section line, which a press would grab first.
    Zelk::Implants::Implant* implant = AddImplant(3.0f);
    view.UpdateImage();
    ASSERT_FALSE(view.GetImplantHandles().empty());
    // The grip drawn inside its own strip: the others fall outside theirs and are clipped away.
    QPoint grab(-1, -1);
    // A press takes the strip under the cursor, so the grip's midpoint has to lie in the strip the
    // handle belongs to. If no handle fits, grab stays at -1 and the assertion below stops the
    // test.
    for (const Zelk::Components::ImplantHandle& handle : view.GetImplantHandles()) {
        const Point mid = handle.GetMidpoint();
        if (view.FindPane(int(mid.x), int(mid.y)) == handle.pane)
            grab = QPoint(int(mid.x), int(mid.y));
    }
    ASSERT_GE(grab.x(), 0);
    const QPoint to = grab + QPoint(60, 10);
    const int startPane = view.FindPane(grab.x(), grab.y());
    // The displacement is summed column by column, and the last one counted is one short of the
    // cursor: 59 of 60 columns, with 10 * 59 / 60 = 9 pixels downwards in whole numbers.
    const int endPane = view.FindPane(to.x() - 1, grab.y() + 10 * 59 / 60);
    // A drag that stayed within one strip would not test the summing at all.
    ASSERT_NE(startPane, endPane);
    const Point start = view.GetPanePoint(startPane, float(grab.x()), float(grab.y()));
    const Point end = view.GetPanePoint(endPane, float(to.x() - 1), float(grab.y() + 10 * 59 / 60));
    Zelk::Math::Point t0, t1;
    implant->GetMatrix().GetTranslation(t0);

    Send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(view.GetDragMode(), PanoramicWidget::DragMoveImplant);
    Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    implant->GetMatrix().GetTranslation(t1);
    // Scene x and z are the volume's mirrored.
    EXPECT_NEAR(t1.x - t0.x, -(end.x - start.x), 1e-3f);
    EXPECT_NEAR(t1.y - t0.y, end.y - start.y, 1e-3f);
    EXPECT_NEAR(t1.z - t0.z, -(end.z - start.z), 1e-3f);
    // The path follows the curve: the end is not where a straight move in the first pane would be.
    const Point straight = view.GetPanePoint(startPane, float(to.x() - 1), float(grab.y() + 10 * 59 / 60));
    EXPECT_GT(straight.Distance(end), 0.05f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    implant->GetMatrix().GetTranslation(t1);
    EXPECT_FLOAT_EQ(t1.x, t0.x);
    EXPECT_FLOAT_EQ(t1.y, t0.y);
}

TEST_F(PanoramicView, NerveSectionsAndPointDiscs)
{
    Zelk::Geometry::GeometryObject* nerve = AddNerve();
    view.UpdateImage();
    const auto& circles = view.GetNerveCircles();
    ASSERT_FALSE(circles.empty());
    const float scale = view.GetViewState().scale;
    // A strip cuts the ball round a nerve point in a circle no larger than the ball itself. With a
    // radius of 0.75 mm and a scale of 0.25 that is at most 3 pixels.
    for (const auto& c : circles) {
        EXPECT_LE(c.radius, 0.75f / scale + 1e-3f);
        EXPECT_GE(c.index, 0);
        EXPECT_LT(c.index, 3);
    }
    // The canal's middle point sits on the curve: its disc has (nearly) the full radius, half the diameter.
    float largest = 0.0f;
    // One point may be cut by more than one strip, so the largest circle is taken, from the strip
    // that passes nearest to the point.
    for (const auto& c : circles)
        if (c.index == 1)
            largest = std::max(largest, c.radius);
    EXPECT_NEAR(largest, 0.75f / scale, 0.1f / scale);

    // A drag of a disc moves that point, one undo step.
    const auto circle = circles.front();
    const Point before = nerve->GetObjectParameters().nervePoints[std::size_t(circle.index)];
    const QPoint at(int(circle.centre.x), int(circle.centre.y));
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(view.GetDragMode(), PanoramicWidget::DragNervePoint);
    Send(QEvent::MouseMove, at + QPoint(0, 20), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at + QPoint(0, 20), Qt::LeftButton, Qt::NoButton);
    const Point after = nerve->GetObjectParameters().nervePoints[std::size_t(circle.index)];
    // Downwards on the screen is upwards in the volume's z, and the scene's z is mirrored, hence
    // the minus sign. The centre was cut to whole pixels for the press, which explains the
    // tolerance of 2 pixels.
    EXPECT_NEAR(after.z - before.z, -20.0f * scale, 2.0f * scale);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // The menu over a disc offers the point group; the nerve-end group follows.
    view.UpdateImage();
    const auto& again = view.GetNerveCircles();
    ASSERT_FALSE(again.empty());
    const auto texts = MenuTexts(QPoint(int(again.front().centre.x), int(again.front().centre.y)));
    const std::vector<QString> expected = { "Remove point", "-", "Add point before", "Add point after", "-",
        "Finish nerve points" };
    EXPECT_EQ(texts, expected);

    // A canal of no radius draws no discs.
    nerve->GetObjectParameters().nerveDiameter = 0.0f;
    view.UpdateImage();
    EXPECT_TRUE(view.GetNerveCircles().empty());
}

TEST_F(PanoramicView, ContextMenuGroups)
{
    view.UpdateImage();
    // Nothing applies: no menu, the press stays a plain press.
    EXPECT_TRUE(MenuTexts(QPoint(200, 100)).empty());
    DisplayOf(Scene()).StartTools(Zelk::Studies::TabTools::kImplants);
    EXPECT_EQ(MenuTexts(QPoint(200, 100)), (std::vector<QString> { "Add maxilla implant", "Add mandible implant" }));
    // With a tooth selected the two entries for the jaws give way to a single one.
    Volume().viewState.panoramicCurves.GetCurrentCurve().toothPositions[1].selected = true;
    EXPECT_EQ(MenuTexts(QPoint(200, 100)), (std::vector<QString> { "Add implant" }));
    // The implant actions are not offered by a view that may not add implants.
    PanoramicWidget plain(&layout, false);
    plain.resize(440, 200);
    plain.SetStudy(&study);
    std::unique_ptr<QMenu> none(plain.CreateContextMenu(QPoint(200, 100)));
    EXPECT_EQ(none, nullptr);
}

TEST_F(PanoramicView, ViewStateUndoAndTools)
{
    view.UpdateImage();
    struct Case {
        int start;
        int chosen;
        int expected;
    };
    // Choosing the tool that is already active switches it off, to 0; choosing another replaces
    // it. View tool and object tool follow the same rule.
    for (const Case& c : { Case { 2, 2, 0 }, Case { 2, 3, 3 }, Case { 0, 6, 6 } }) {
        view.GetViewState().viewTool = c.start;
        view.SetViewTool(c.chosen);
        EXPECT_EQ(view.GetViewTool(), c.expected);
        view.GetViewState().objectTool = c.start;
        view.SetObjectTool(c.chosen);
        EXPECT_EQ(view.GetObjectTool(), c.expected);
    }
    HistoryManager::Instance().Clear();
    QSignalSpy refreshes(&layout, &Zelk::Components::BaseViewWidget::UpdateComponentsSignal);
    const auto before = view.GetViewState();
    view.SetShowDensity(true);
    // Setting a value that already holds must record nothing, so these four calls make 2 steps.
    view.SetShowDensity(true);
    view.SetSharpenFactor(3);
    view.SetSharpenFactor(3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    // Forgets the signals sent by the setters, so that the count below is one refresh of the
    // layout for each Undo.
    refreshes.clear();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(view.GetViewState().showDensity, before.showDensity);
    EXPECT_EQ(view.GetViewState().sharpenFactor, before.sharpenFactor);
    EXPECT_EQ(view.GetViewState().scale, before.scale);
    EXPECT_EQ(refreshes.count(), 2);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(view.GetViewState().showDensity);

    // ResetView with a set records into it and unfits the scale; ResetZoom fits for the size.
    Zelk::History::HistorySet set;
    view.ResetView(&set);
    // The reset puts its command into the caller's set, and the caller decides what becomes of it.
    EXPECT_EQ(set.GetCommandCount(), 1);
    EXPECT_EQ(view.GetViewState().scale, -1.0f);
    view.ResetZoom(nullptr);
    EXPECT_FLOAT_EQ(view.GetViewState().scale, Volume().GetPanoramicViewScale(440, 200));
}

TEST_F(PanoramicView, TextsDensityAndReturn)
{
    view.SetShowDensity(true);
    // The widget is never shown, so it is painted here by force: the rectangles of the texts are
    // known only after a paint.
    view.grab();
    EXPECT_EQ(view.GetThicknessTextRect().left(), 10);
    EXPECT_EQ(view.GetThicknessTextRect().bottom(), 16);
    EXPECT_EQ(view.GetDistanceTextRect().bottom(), 32);
    // The text rows are 16 pixels apart, so the density stands in the fourth row, 4 * 16 = 64, and
    // the sharpening in the fifth, at 80.
    EXPECT_EQ(view.GetDensityTextRect().bottom(), 64);
    EXPECT_EQ(view.GetSharpenTextRect().bottom(), 80);
    // The read-out is the voxel under the cursor.
    const QPoint at(230, 110);
    Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    const Point voxel = Volume().VolumePointToVoxel(view.GetPanePoint(view.FindPane(at.x(), at.y()), 230, 110));
    // Stored samples lie 0x8000 above the value shown, so a sample of 0x8000 + 500 reads as 500.
    // The casts cut the voxel's coordinates down, 12.7 to 12, with no mixing of neighbours.
    EXPECT_EQ(view.GetDensityValue(), Sample(unsigned(voxel.x), unsigned(voxel.y), unsigned(voxel.z)) - 0x8000);
    // Return hides the texts and markers: the marker can no longer be grabbed.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&view, &key);
    EXPECT_FALSE(view.IsInfoShown());
    Send(QEvent::MouseButtonPress, QPoint(view.GetSlicesMarkerX(), 20), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(view.GetDragMode(), PanoramicWidget::DragViewTool);
}

TEST(PanoramicScale, StepsFollowTheScale)
{
    struct Case {
        float scale;
        int step;
        int minor;
    };
    // In every row the step divided by the scale comes to 40 to 50 pixels: 20 / 0.5 = 40, 50 / 1.0
    // = 50, 120 / 3.0 = 40. That keeps the marks readable at each zoom.
    for (const Case& c : { Case { 0.02f, 1, 1 }, Case { 0.05f, 2, 1 }, Case { 0.1f, 5, 1 }, Case { 0.2f, 10, 1 },
             Case { 0.5f, 20, 2 }, Case { 1.0f, 50, 5 }, Case { 2.0f, 100, 10 }, Case { 3.0f, 120, 1 } }) {
        SCOPED_TRACE(c.scale);
        int step = 0, minor = 0;
        const std::vector<int> ticks = PanoramicWidget::GetScaleTicks(400, c.scale, step, minor);
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(minor, c.minor);
        ASSERT_FALSE(ticks.empty());
        // The marks start 10 pixels from the left and end before the last 10 pixels on the right.
        // The width of 20 used below therefore leaves no room for any.
        EXPECT_EQ(ticks.front(), 10);
        EXPECT_LT(ticks.back(), 390);
    }
    int step = 0, minor = 0;
    EXPECT_TRUE(PanoramicWidget::GetScaleTicks(20, 0.5f, step, minor).empty());
    EXPECT_TRUE(PanoramicWidget::GetScaleTicks(400, 0.00001f, step, minor).empty());
    // NaN compares false with every number, so a plain test for a scale that is too small would
    // let it through; it has to give an empty list as well.
    EXPECT_TRUE(PanoramicWidget::GetScaleTicks(400, std::nanf(""), step, minor).empty());
}
