/*
 * Checks how GLWidget maps pixels to normalised coordinates, pick rays and view matrices, and how
 * its camera changes and is undone. The mapping tests build a view directly or take the one a
 * OneViewWidget makes, while the camera tests share a fixture with one view and no study. Camera
 * setters record in the shared HistoryManager, or in a HistorySet handed to them, so tests that
 * count steps need an empty history at their start. One test covers ProgressDialog instead.
 */
#include "support/ActiveWindow.h"
#include "components/views/ViewFixtures.h"

#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/OneViewWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/studies/Study.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Components::GLWidget;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

// The rows fit nx = x / 50 - 1 and ny = 1 - y / 50, where 50 is 101 / 2 in integers. Pixel 75
// gives 1.5 - 1 = 0.5 and pixel 100 reaches exactly 1, while a half of 50.5 would leave the last
// pixel at about 0.98.
TEST(GLWidgetTest, PixelsToNormalisedCoordinatesUseIntegerHalves)
{
    GLWidget view(nullptr, nullptr, GLWidget::Front, 1.0f, 0);
    view.resize(101, 101);
    struct Row {
        int x, y;
        float nx, ny;
    };
    const Row rows[] = { { 0, 0, -1.0f, 1.0f }, { 100, 100, 1.0f, -1.0f }, { 50, 50, 0.0f, 0.0f },
        { 75, 25, 0.5f, 0.5f } };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        float nx = 9.0f, ny = 9.0f;
        view.ToNormalized(row.x, row.y, nx, ny);
        EXPECT_FLOAT_EQ(nx, row.nx);
        EXPECT_FLOAT_EQ(ny, row.ny);
    }
}

// Screen pixel to normalised coordinates and to the pick ray of an unturned camera at zoom 1, in
// both projections of a 101 x 101 view; the answers follow from the frustum, the z mirror, the
// shift by 10 and the base scale 0.05.
TEST(GLWidgetTest, PixelsMapToPickRaysInBothProjections)
{
    // Declared before the view that asks it, so that it is destroyed after it.
    Zelk::Components::OneViewWidget layout(nullptr);
    // A view of its own size, asking the layout about its projection.
    GLWidget ownView(nullptr, &layout, GLWidget::Front, 1.0f, 0);
    GLWidget* view = &ownView;
    view->resize(101, 101);
    view->SetCamera(Point(), Point(), 1.0f, nullptr);
    struct Row {
        const char* name;
        bool perspective;
        int x, y;
        Point nearPoint, farPoint;
    };
    // With the scale of 0.05 and the shift of 10, the orthographic edge is 1 / 0.05 = 20, and z =
    // -57.5 lies at 10 - 2.875 = 7.125 from the camera. In perspective the two ends lie at 1.1396
    // and 1.3245, and the sides grow by that same ratio: 7.0980 / 6.1071 = 1.162.
    const Row rows[] = {
        { "orthographic, top left", false, 0, 0, { -20, 20, -57.5f }, { -20, 20, 65 } },
        { "orthographic, centre", false, 50, 50, { 0, 0, -57.5f }, { 0, 0, 65 } },
        { "orthographic, bottom right", false, 100, 100, { 20, -20, -57.5f }, { 20, -20, 65 } },
        { "perspective, centre", true, 50, 50, { 0, 0, -177.208f }, { 0, 0, -173.510f } },
        { "perspective, top left", true, 0, 0, { -6.1071f, 6.1071f, -177.208f }, { -7.0980f, 7.0980f, -173.510f } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        layout.SetPerspective(row.perspective);
        float nx = 0, ny = 0;
        view->ToNormalized(row.x, row.y, nx, ny);
        Matrix m;
        view->GetViewMatrix(m, true, true, true);
        Point nearPoint, farPoint;
        ASSERT_TRUE(GLWidget::GetPickRay(nx, ny, m, nearPoint, farPoint));
        EXPECT_NEAR(nearPoint.x, row.nearPoint.x, 2e-3f);
        EXPECT_NEAR(nearPoint.y, row.nearPoint.y, 2e-3f);
        EXPECT_NEAR(nearPoint.z, row.nearPoint.z, 2e-2f);
        EXPECT_NEAR(farPoint.x, row.farPoint.x, 2e-3f);
        EXPECT_NEAR(farPoint.y, row.farPoint.y, 2e-3f);
        EXPECT_NEAR(farPoint.z, row.farPoint.z, 2e-2f);
    }
}

// The identity leaves the ray in normalised depth, which shows its ends: it runs from -0.75 to
// -0.5 and not over the whole range of -1 to 1.
TEST(GLWidgetTest, PickRayOfTheCentreUnderIdentity)
{
    Point nearPoint, farPoint;
    EXPECT_TRUE(GLWidget::GetPickRay(0.0f, 0.0f, Matrix(), nearPoint, farPoint));
    EXPECT_FLOAT_EQ(nearPoint.z, -0.75f);
    EXPECT_FLOAT_EQ(farPoint.z, -0.5f);
    EXPECT_FLOAT_EQ(nearPoint.x, 0.0f);
}

TEST(GLWidgetTest, ViewMatrixPutsTheOriginInFrontOfTheCamera)
{
    // Orthographic and perspective both map the scene origin to the view centre, inside the depth range.
    Zelk::Components::OneViewWidget layout(nullptr);
    layout.resize(200, 100);
    EXPECT_TRUE(layout.GetViews().empty()) << "views are made when the layout is first shown";
    layout.EnsureViews();
    ASSERT_EQ(layout.GetViews().size(), 1u);
    GLWidget* view = layout.GetViews().front();
    for (bool perspective : { false, true }) {
        SCOPED_TRACE(perspective);
        layout.SetPerspective(perspective);
        Matrix matrix;
        view->GetViewMatrix(matrix, true, true, true);
        Point origin;
        origin.Transform(matrix);
        EXPECT_NEAR(origin.x, 0.0f, 1e-6f);
        EXPECT_NEAR(origin.y, 0.0f, 1e-6f);
        EXPECT_GT(origin.z, -1.0f);
        EXPECT_LT(origin.z, 1.0f);
    }
}

TEST(GLWidgetTest, FitZoomWithoutAStudyKeepsTheCamera)
{
    GLWidget view(nullptr, nullptr, GLWidget::Front, 1.0f, 0);
    const float before = view.GetCameraState().zoom;
    view.FitZoom();
    EXPECT_EQ(view.GetCameraState().zoom, before);
}

TEST(ProgressDialogTest, UserCanNeitherCloseNorCancelIt)
{
    Zelk::Components::ProgressDialog dialog(nullptr, Qt::CustomizeWindowHint);
    dialog.setRange(0, 10);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.wasCanceled());
    // Its owner ends it; a second showing still has no cancel button.
    dialog.reset();
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());
}

namespace {

using Zelk::History::HistoryManager;

// A OneViewWidget without a study, not shown, with the history emptied before and after each test
// so that step counts start at 0 and no recorded step is left for later tests.
class GLWidgetCameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_layout.EnsureViews();
        m_view = m_layout.GetViews().front();
        m_view->resize(200, 200);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    Zelk::Components::OneViewWidget m_layout { nullptr };
    GLWidget* m_view = nullptr;
};

} // namespace

// Each setter called with a null set records its own step, so the first camera and the four edits
// make 5, and four undos lead back to the first camera, not to the default one.
TEST_F(GLWidgetCameraTest, CameraEditsAreOneUndoStepEachAndUndoRestoresTheWholeCamera)
{
    m_view->SetCamera(Point(1, 2, 3), Point(10, 0, 0), 1.5f, nullptr);
    // A copy, because the camera changes below; a reference would compare the state with itself.
    const GLWidget::CameraState before = m_view->GetCameraState();
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    m_view->SetCamera(Point(4, 5, 6), Point(0, 20, 30), 2.0f, nullptr);
    m_view->SetJawsVisibility(false, true, nullptr);
    m_view->SetVolumeSection(3, nullptr);
    m_view->SetShowGrid(true, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 5);
    EXPECT_FALSE(m_view->GetCameraState().upperJawShown);
    EXPECT_EQ(m_view->GetCameraState().volumeSection, 3);

    for (int i = 0; i < 4; ++i)
        HistoryManager::Instance().Undo();
    const GLWidget::CameraState& after = m_view->GetCameraState();
    EXPECT_EQ(after.zoom, before.zoom);
    EXPECT_EQ(after.rotation, before.rotation);
    EXPECT_EQ(after.translation.x, before.translation.x);
    EXPECT_EQ(after.upperJawShown, before.upperJawShown);
    EXPECT_EQ(after.volumeSection, before.volumeSection);
    EXPECT_EQ(after.gridShown, before.gridShown);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(m_view->GetCameraState().zoom, 2.0f);
}

// With a set, the three edits become three commands in it, and neither the undo count nor the
// layout's signal moves, since the set is not handed to the manager here. The same reset with a
// null set does both.
TEST_F(GLWidgetCameraTest, EditsWithASetGoIntoItAndNeitherStepNorNotify)
{
    QSignalSpy updates(&m_layout, &Zelk::Components::BaseViewWidget::UpdateComponentsSignal);
    Zelk::History::HistorySet set;
    m_view->SetCamera(Point(), Point(), 3.0f, &set);
    m_view->SetJawsVisibility(true, false, &set);
    m_view->ResetView(&set);
    EXPECT_EQ(set.GetCommandCount(), 3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(updates.count(), 0);
    m_view->ResetView(nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_GE(updates.count(), 1);
}

TEST_F(GLWidgetCameraTest, SettersThatChangeNothingRecordNothing)
{
    m_view->SetVolumeSection(0, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // A zoom of 0 is stored by SetCamera; SetCameraXYZ fits instead (no scene: the zoom stays).
    m_view->SetCamera(Point(), Point(), 0.0f, nullptr);
    EXPECT_EQ(m_view->GetCameraState().zoom, 0.0f);
    m_view->SetCamera(Point(), Point(), 0.7f, nullptr);
    m_view->SetCameraXYZ(Point(), Point(), 0.0f, nullptr);
    EXPECT_EQ(m_view->GetCameraState().zoom, 0.7f);
}

// The two setters take the same angles but turn in opposite orders: SetCamera about z, y, x and
// SetCameraXYZ about x, y, z. Such turns do not commute, so a caller cannot swap one setter for
// the other.
TEST_F(GLWidgetCameraTest, AnglesTurnInTheOrderEachSetterNames)
{
    const Point angles(30, 40, 50);
    m_view->SetCamera(Point(), angles, 1.0f, nullptr);
    Matrix zyx;
    zyx.RotateZ(50), zyx.RotateY(40), zyx.RotateX(30);
    EXPECT_EQ(m_view->GetCameraState().rotation, zyx);
    m_view->SetCameraXYZ(Point(), angles, 1.0f, nullptr);
    Matrix xyz;
    xyz.RotateX(30), xyz.RotateY(40), xyz.RotateZ(50);
    EXPECT_EQ(m_view->GetCameraState().rotation, xyz);
}

// Both amounts overshoot, so the zoom lands on the limits themselves, 0.1 and 5. SetCamera is not
// held to them: another test stores 0 through it.
TEST_F(GLWidgetCameraTest, ZoomStepsStayWithinTheirLimits)
{
    m_view->AddZoom(-10.0f);
    EXPECT_EQ(m_view->GetCameraState().zoom, 0.1f);
    m_view->AddZoom(10.0f);
    EXPECT_EQ(m_view->GetCameraState().zoom, 5.0f);
}

TEST_F(GLWidgetCameraTest, DirectionsSetTheJawsAndTheSagittalTurn)
{
    struct Row {
        int direction;
        bool upper, lower;
    };
    // Direction 4 hides the upper jaw, 5 the lower one, and the others show both. The rows run on
    // one view, so row 5 also proves that the upper jaw hidden by row 4 comes back.
    const Row rows[] = { { 0, true, true }, { 1, true, true }, { 2, true, true }, { 3, true, true },
        { 4, false, true }, { 5, true, false }, { 6, true, true } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direction);
        m_view->SetViewDirection(row.direction, false);
        EXPECT_EQ(m_view->GetCameraState().upperJawShown, row.upper);
        EXPECT_EQ(m_view->GetCameraState().lowerJawShown, row.lower);
    }
    // An unknown direction keeps the jaws and applies no rotation.
    m_view->SetViewDirection(7, false);
    EXPECT_TRUE(m_view->GetCameraState().upperJawShown);
    EXPECT_EQ(m_view->GetCameraState().rotation, Matrix());

    m_view->SetSagittalRotation(10.0f);
    m_view->SetViewDirection(GLWidget::Left, false);
    Matrix left;
    // The sagittal turn comes after the direction's own turns and with opposite signs: for 10
    // degrees, the z turns add up to -100 on the left and to 100 on the right.
    left.RotateX(-90), left.RotateZ(-90), left.RotateZ(-10);
    EXPECT_EQ(m_view->GetCameraState().rotation, left);
    m_view->SetViewDirection(GLWidget::Right, false);
    Matrix right;
    right.RotateX(-90), right.RotateZ(90), right.RotateZ(10);
    EXPECT_EQ(m_view->GetCameraState().rotation, right);
}

TEST_F(GLWidgetCameraTest, ViewDirectionStepIsUndoableAndIgnoredWithoutUndo)
{
    m_view->SetViewDirectionStep(GLWidget::Top);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_FALSE(m_view->GetCameraState().lowerJawShown);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(m_view->GetCameraState().lowerJawShown);
    // The undo above brought the count back to 0, so a step recorded by this call would show as 1.
    m_view->SetViewDirectionStepUnrecorded(GLWidget::Bottom);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// The zoom fit frames the scene's box, also for a model far from the origin: the box fills the view
// and is centred in it.
TEST(GLWidgetFitTest, FitZoomFramesTheBoundingBox)
{
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    ViewFixtures::AddBox(*scene, 0, Point(30, -10, 5), 8.0f, Zelk::Geometry::Color(1, 0, 0, 1));
    ViewFixtures::AddBox(*scene, 1, Point(50, 4, 9), 5.0f, Zelk::Geometry::Color(0, 0, 1, 1));
    for (int direction : { 0, 1, 5, 6 }) {
        SCOPED_TRACE(direction);
        // A fresh layout for each direction, so no camera carries over. The test makes no FitZoom
        // call itself: the framing comes with showing the study and setting the direction.
        ViewFixtures::ShownLayout shown(&study, 240, 160);
        shown.view->SetViewDirection(direction, false);
        int count = 0;
        const Zelk::Math::BoundingBox box
            = ItemsOf(*scene).GetVisibleBoundingBoxOfTypeRange(0, 0xFFFFFFFEu, count, Matrix());
        ASSERT_EQ(count, 2);
        Point corners[8];
        box.GetCorners(corners);
        Matrix m;
        shown.view->GetViewMatrix(m, true, true, true);
        // The eight corners are moved into the view and boxed again, because a turned box can have
        // its extremes at any corner. Reset starts from the first one, so nothing the new box held
        // counts.
        Zelk::Math::BoundingBox screen;
        for (int i = 0; i < 8; ++i) {
            Point p = corners[i];
            p.Transform(m);
            i == 0 ? screen.Reset(p) : screen.AddPoint(p);
        }
        EXPECT_LE(screen.max.x - screen.min.x, 2.0f);
        EXPECT_LE(screen.max.y - screen.min.y, 2.0f);
        // The view spans 2 units each way, so the larger side must fill over 60 percent of it; the
        // upper bounds alone would also pass for a tiny picture.
        EXPECT_GT(std::max(screen.max.x - screen.min.x, screen.max.y - screen.min.y), 1.2f);
        // Seen whole: the perspective keeps the centring approximate.
        EXPECT_GE(screen.min.x, -1.0f);
        EXPECT_LE(screen.max.x, 1.0f);
        EXPECT_GE(screen.min.y, -1.0f);
        EXPECT_LE(screen.max.y, 1.0f);
        EXPECT_NEAR(screen.GetCenter().x, 0.0f, 0.15f);
        EXPECT_NEAR(screen.GetCenter().y, 0.0f, 0.15f);
    }
}

namespace {

// Sends one wheel turn synchronously, so its effect can be checked on return. The delta goes in as
// the angle, where Qt counts 120 for a usual notch, and the pixel delta stays null.
void Wheel(GLWidget& view, int delta)
{
    QWheelEvent event(QPointF(10, 10), view.mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view, &event);
}

} // namespace

// Wheel steps zoom by e^0.05 each and fold into one undo step; a touchpad's small deltas add up to
// whole steps instead of being lost.
TEST_F(GLWidgetCameraTest, WheelStepsZoomAsOneUndoStepAndSmallDeltasAddUp)
{
    m_view->SetCamera(Point(), Point(), 1.0f, nullptr);
    HistoryManager::Instance().Clear();
    Wheel(*m_view, 120);
    Wheel(*m_view, 240);
    EXPECT_NEAR(m_view->GetCameraState().zoom, std::exp(0.15f), 1e-5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // 7 x 15 = 105 stays below the 120 of a step, so the zoom waits; the eighth delta completes
    // it, and the exponent goes from 0.15 to 0.2.
    for (int i = 0; i < 7; ++i)
        Wheel(*m_view, 15);
    EXPECT_NEAR(m_view->GetCameraState().zoom, std::exp(0.15f), 1e-5f) << "seven eighths of a step";
    Wheel(*m_view, 15);
    EXPECT_NEAR(m_view->GetCameraState().zoom, std::exp(0.2f), 1e-5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // One undo takes back all four steps at once, the one made of small deltas included.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(m_view->GetCameraState().zoom, 1.0f);
    // Another step between two wheel turns starts a new wheel step.
    Wheel(*m_view, 120);
    m_view->SetShowGrid(true, nullptr);
    Wheel(*m_view, 120);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
}
