/*
 * Sends synthetic mouse and key events to a shown GLWidget and checks what they do to its camera,
 * the selected box, the painted faces, the emitted signals and the undo history. The fixture gives
 * each test its own study and view and empties the shared history once they are built, so undo
 * counts can be compared with plain numbers. Where the state between press and release matters,
 * the events are sent one by one; otherwise a drag is sent whole. The rendering switch and the
 * held Alt key live in singletons, so the tests that change them put them back.
 */
#include "support/ExpectNear.h"

#include "components/views/ViewFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/RegionNoteBrush.h"
#include "zelk/geometry/Selection.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/StudyTabTools.h"
#include "zelk/utils/KeyboardState.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Geometry::PickTool;

using Zelk::Components::GLWidget;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using ZelkTest::ExpectNear;

namespace {

// A white box of edge 10 at the origin, seen from the front in a 201 x 201 view.
class GLWidgetInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 5 is half the edge, so the faces lie at -5 and +5 on each axis.
        ViewFixtures::AddBox(*m_study.GetGeometry(0), 0, Point(), 5.0f, Zelk::Geometry::Color(1, 1, 1, 1));
        m_shown = std::make_unique<ViewFixtures::ShownLayout>(&m_study, 201, 201);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with view
        // still null.
        ASSERT_TRUE(m_shown->exposed);
        view = m_shown->view;
        view->SetViewDirection(GLWidget::Front, false);
        // Cleared last, so that nothing recorded during the set-up counts in the tests.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // The view goes while the study it shows is still alive; the view pointer must not be used
        // after this.
        m_shown.reset();
        HistoryManager::Instance().Clear();
    }

    // Sends one press, one move and one release, so the whole distance reaches the view as a
    // single step. As in real Qt events, the move names no button of its own but lists the held
    // one, and the release no longer lists it. sendEvent delivers at once, so the result can be
    // read when this returns.
    void Drag(Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent press(QEvent::MouseButtonPress, from, button, button, modifiers);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, button, modifiers);
        QMouseEvent release(QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
        QApplication::sendEvent(view, &press);
        QApplication::sendEvent(view, &move);
        QApplication::sendEvent(view, &release);
    }

    // Declared before m_shown and therefore destroyed after it, since the layout holds a pointer
    // to it.
    Zelk::Studies::Study m_study { true };
    std::unique_ptr<ViewFixtures::ShownLayout> m_shown;
    GLWidget* view = nullptr;
};

} // namespace

TEST_F(GLWidgetInputTest, SameToolTwiceTurnsObjectToolsAndThePickToolOff)
{
    view->SetObjectMouseModeUnrecorded(2);
    view->SetObjectMouseModeUnrecorded(2);
    EXPECT_EQ(view->GetCameraState().objectMouseMode, 0);
    // Unlike the object mode above, view mode 3 stays on when it is set again; only mode 6 below
    // falls back to 0.
    view->SetViewMouseModeUnrecorded(3);
    view->SetViewMouseModeUnrecorded(3);
    EXPECT_EQ(view->GetCameraState().viewMouseMode, 3);
    view->SetViewMouseMode(6);
    // A count of exactly 1 also shows that the four unrecorded calls above left no undo step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    view->SetViewMouseMode(6);
    EXPECT_EQ(view->GetCameraState().viewMouseMode, 0);
}

TEST_F(GLWidgetInputTest, CentralDragTurnsOneDegreePerPixelAsOneUndoStep)
{
    const Matrix before = view->GetCameraState().rotation;
    Drag(Qt::LeftButton, QPoint(100, 100), QPoint(100, 110));
    Matrix expected;
    // The drag goes 10 pixels down and none across, which gives -10 degrees about x, combined with
    // the rotation the view started from.
    expected.RotateX(-10.0f);
    expected.Multiply(before);
    ExpectNear(view->GetCameraState().rotation, expected, 1e-5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    ExpectNear(view->GetCameraState().rotation, before, 1e-6);
}

TEST_F(GLWidgetInputTest, OuterRingTurnsAboutTheViewAxis)
{
    const Matrix before = view->GetCameraState().rotation;
    // Far right, moving down: b = dy, and a = -dx = 0 in the upper half.
    Drag(Qt::LeftButton, QPoint(195, 20), QPoint(195, 26));
    Matrix expected;
    // Six pixels down give 3 degrees here, half the rate of a drag through the centre.
    expected.RotateZ(-3.0f);
    expected.Multiply(before);
    ExpectNear(view->GetCameraState().rotation, expected, 1e-5);
}

TEST_F(GLWidgetInputTest, LeftDragByTheViewMouseMode)
{
    // Names the one part of the camera a mode may change; the other parts must stay exactly equal.
    struct Row {
        int mode;
        bool turns, pans, zooms;
    };
    const Row rows[] = { { 2, false, true, false }, { 3, false, false, true }, { 4, false, false, false },
        { 5, false, false, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        view->SetViewMouseModeUnrecorded(row.mode);
        // Must be a copy, as the drag changes the state. The camera is not reset between rows, so
        // each row is measured against its own start.
        const GLWidget::CameraState before = view->GetCameraState();
        // Moves 20 pixels right and 10 up, so a mode that follows either direction has something
        // to react to.
        Drag(Qt::LeftButton, QPoint(100, 100), QPoint(120, 90));
        const GLWidget::CameraState& after = view->GetCameraState();
        EXPECT_EQ(after.rotation != before.rotation, row.turns);
        EXPECT_EQ(!(after.translation == before.translation), row.pans);
        EXPECT_EQ(after.zoom != before.zoom, row.zooms);
        if (row.zooms) {
            EXPECT_GE(after.zoom, 0.1f);
            EXPECT_LE(after.zoom, 5.0f);
        }
    }
}

TEST_F(GLWidgetInputTest, MiddleDragPansSoThePointUnderTheCursorFollows)
{
    view->SetViewMouseModeUnrecorded(0);
    Matrix m;
    view->GetViewMatrix(m, false, true, true);
    Point origin(0, 0, 0);
    // After this, origin.z is the depth the view gives the scene's origin, and both cursor
    // positions are taken at that depth.
    origin.Transform(m);
    // The scene point under the press, at the depth of the origin.
    Matrix inverse = m;
    ASSERT_TRUE(inverse.Invert());
    Point grabbed = view->ToNormalizedPoint(100, 100, origin.z);
    grabbed.Transform(inverse);
    Drag(Qt::MiddleButton, QPoint(100, 100), QPoint(130, 90));
    // The pan has changed the matrix, so it is fetched again. The scene point that lay under (100,
    // 100) must now land under (130, 90).
    view->GetViewMatrix(m, false, true, true);
    grabbed.Transform(m);
    const Point released = view->ToNormalizedPoint(130, 90, origin.z);
    EXPECT_NEAR(grabbed.x, released.x, 1e-4f);
    EXPECT_NEAR(grabbed.y, released.y, 1e-4f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(GLWidgetInputTest, InputIsIgnoredWhileRenderingIsOff)
{
    const Matrix before = view->GetCameraState().rotation;
    Zelk::OpenGL::Extensions::GetInstance()->SetRenderingEnabled(false);
    Drag(Qt::LeftButton, QPoint(100, 100), QPoint(120, 100));
    // Switched back on before the checks, because the flag is shared with whatever draws next. A
    // left drag from this same start point turns the view in the central-drag test, so an
    // unchanged rotation here comes from the switch.
    Zelk::OpenGL::Extensions::GetInstance()->SetRenderingEnabled(true);
    EXPECT_EQ(view->GetCameraState().rotation, before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(GLWidgetInputTest, AltPressSetsThePivotOnTheSurface)
{
    // No key event is sent, so the held Alt is given both to the keyboard state and in the
    // modifiers of the press.
    Zelk::Utils::KeyboardState::Instance().SetPressed(Qt::Key_Alt, true);
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
    QApplication::sendEvent(view, &press);
    Zelk::Utils::KeyboardState::Instance().SetPressed(Qt::Key_Alt, false);
    // Alt is already up again here: the marker lasts until the button is released, not the key.
    EXPECT_TRUE(view->IsPivotMarkerShown());
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(100, 100), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    EXPECT_FALSE(view->IsPivotMarkerShown()) << "the release clears the marker";
}

TEST_F(GLWidgetInputTest, ContextMenuOpensOnlyWhereTheViewAllowsIt)
{
    // Without a pick tool the right click is free to ask for the menu.
    SceneTest::ArrangePickTool(*m_study.GetGeometry(0), PickTool::None);
    QStringList shown;
    // Has to be called before the click. A menu run from within the click holds the caller in its
    // own event loop; the timer fires inside that loop, notes the entries and closes the menu, so
    // that the click can return.
    const auto watchMenu = [&shown] {
        QTimer::singleShot(0, [&shown] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    shown << action->text();
                menu->close();
            }
        });
    };
    // A right click beside the box.
    watchMenu();
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // With no menu there was no inner loop, so the timer is still pending; it is run here rather
    // than left over for the second click.
    QApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty()) << "the one-view layout's views have no menu";

    view->SetContextMenuEnabled(true);
    watchMenu();
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // No events are processed first: the list is already filled when the click returns. The order
    // of the entries counts too.
    EXPECT_EQ(shown, (QStringList { "Set model", "Set picture", "Set note" }));
}

TEST_F(GLWidgetInputTest, ControlAltArrowsMoveTheSelectionAsOneUndoStep)
{
    Zelk::Geometry::Geometry* scene = m_study.GetGeometry(0);
    ItemsOf(*scene).SelectGeometryItemById(0);
    auto* box = ItemsOf(*scene).GetGeometryObjectOfType(0);
    ASSERT_NE(box, nullptr);
    const Zelk::Math::Matrix start = box->GetMatrix();
    // Read after the selection, so a step that selecting might record is not charged to the arrow
    // keys.
    const int steps = HistoryManager::Instance().GetUndoCount();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view, Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(box->GetMatrix() == start) << "the selection moved";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    // One undo must go back over all three presses, to the matrix from before the first.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(box->GetMatrix() == start);
}

TEST_F(GLWidgetInputTest, DoubleClickIsReported)
{
    QSignalSpy doubles(view, &GLWidget::DoubleClick);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(doubles.count(), 1);
}

// A right drag over the model with a brush paints where it goes, as one undo step, and never turns
// the view; with a tool that takes single points the drag after the pick turns the view.
TEST_F(GLWidgetInputTest, BrushStrokesPaintAlongTheDragAndPointToolsTurnTheViewAfterThePick)
{
    using Zelk::Geometry::RenderableFace;
    enum Start { FaceBrush, RegionBrush, HiddenRegion, CoordinatePoints };
    struct Row {
        const char* name;
        Start start;
        unsigned flag; // what a painted face carries
        bool paints;
        bool turns;
    };
    const Row rows[] = {
        { "face-selection brush", FaceBrush, RenderableFace::Selected, true, false },
        { "region-note brush", RegionBrush, RenderableFace::InRegion, true, false },
        { "a hidden region note refuses the press and holds the drag", HiddenRegion, RenderableFace::InRegion,
            false, false },
        { "coordinate-system points", CoordinatePoints, RenderableFace::Selected, false, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own study and view, so paint, tools and camera from one row cannot
        // reach the next.
        Zelk::Studies::Study study { true };
        Zelk::Geometry::Geometry& scene = *study.GetGeometry(0);
        auto* box = ViewFixtures::AddBox(scene, 0, Point(), 5.0f, Zelk::Geometry::Color(1, 1, 1, 1));
        ViewFixtures::ShownLayout shown(&study, 201, 201);
        ASSERT_TRUE(shown.exposed);
        GLWidget* brushView = shown.view;
        brushView->SetViewDirection(GLWidget::Front, false);
        switch (row.start) {
        case FaceBrush:
            ItemsOf(scene).GetFaceSelection()->Start();
            break;
        case RegionBrush:
        case HiddenRegion:
            // Both region rows start the same tool on note 4; the hidden one first adds that note
            // with its region switched off, then falls through to the shared steps.
            if (row.start == HiddenRegion)
                RecordsOf(scene).AddRegionNote(4)->region = false;
            DisplayOf(scene).StartTools(Zelk::Studies::TabTools::kNotes);
            Zelk::Geometry::SetCurrentRegionNote(scene, 4);
            break;
        case CoordinatePoints:
            PickingOf(scene).StartCoordinateSystemPoints();
            break;
        }
        // Cleared after the tool is started, so that only the stroke can add steps.
        HistoryManager::Instance().Clear();
        // Counts afresh on every call the faces that carry the row's flag, so it can be compared
        // at press, move, release and undo.
        const auto painted = [&] {
            int count = 0;
            for (unsigned f = 0; f < box->GetFaceCount(); ++f)
                count += (box->GetFaces()[f].flags & row.flag) ? 1 : 0;
            return count;
        };
        Matrix m;
        brushView->GetViewMatrix(m, true, true, true);
        // Near two opposite corners of the face seen from the front: the brush (1.5 wide) reaches
        // only the faces there.
        const QPoint from = ZelkTest::NearestPixel(*brushView, Point(-4.8f, -5.0f, 4.8f) * m);
        // The front view looks along +y with +x to the left and +z up, so the stroke runs over the
        // near face y = -5 from its upper right to its lower left corner.
        const QPoint to = ZelkTest::NearestPixel(*brushView, Point(4.8f, -5.0f, -4.8f) * m);
        const Matrix before = brushView->GetCameraState().rotation;
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(brushView, &press);
        // Read between the events, which is why the stroke is not sent through Drag.
        const int atPress = painted();
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(brushView, &move);
        const int afterMove = painted();
        if (!row.turns) {
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "a stroke ends with its release";
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(brushView, &release);
        EXPECT_EQ(brushView->GetCameraState().rotation != before, row.turns);
        if (!row.paints) {
            EXPECT_EQ(afterMove, 0);
            // The turning row is left out, as its drag changes the camera and may record that.
            if (!row.turns) {
                EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
            }
            continue;
        }
        EXPECT_GT(atPress, 0);
        EXPECT_GT(afterMove, atPress) << "the move painted on";
        // The release closes the stroke without painting any further.
        EXPECT_EQ(painted(), afterMove);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        // The single undo removes what the press painted as well as what the move added.
        EXPECT_EQ(painted(), 0);
        // A second release ends nothing more.
        QApplication::sendEvent(brushView, &release);
        // The count was back at 0 after the undo, so a stroke still open at the second release
        // would show up as a new step.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}
