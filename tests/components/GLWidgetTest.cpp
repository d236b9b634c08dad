/*
 * Checks the view's coordinate arithmetic and camera state, then how the progress dialog reacts to
 * the user. The view tests show no window: they size a widget in memory and call its conversions
 * directly. One of them goes through a layout, which creates its view on request and passes the
 * projection choice on to it. The dialog test does need a real window, because it sends a key
 * press and a close request.
 */
#include "zelk/components/GLWidget.h"
#include "zelk/components/OneViewWidget.h"
#include "zelk/components/ProgressDialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::GLWidget;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

// With a width of 101 the integer half is 50, so pixel 75 gives (75 - 50) / 50 = 0.5 and pixel 100
// gives exactly 1. A half of 50.5 would give about 0.98 there. The y axis is flipped: row 25 lies
// above the centre and gives +0.5.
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
        // 9 lies outside the range of -1 to 1, so an output that is never written fails the
        // comparison.
        float nx = 9.0f, ny = 9.0f;
        view.ToNormalized(row.x, row.y, nx, ny);
        EXPECT_FLOAT_EQ(nx, row.nx);
        EXPECT_FLOAT_EQ(ny, row.ny);
    }
}

TEST(GLWidgetTest, PickRayOfTheCentreUnderIdentity)
{
    Point nearPoint, farPoint;
    // The matrix is the identity, so x stays 0 and the depths are those the method picks itself.
    // The near point has the smaller z, so the ray runs towards larger z.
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
    // Creates the view without showing the layout. The size check after it must be fatal, because
    // front() on an empty vector is undefined.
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
    // Compared exactly, not within a tolerance: the zoom must be left alone, not computed again to
    // nearly the same value.
    EXPECT_EQ(view.GetCameraState().zoom, before);
}

TEST(ProgressDialogTest, UserCanNeitherCloseNorCancelIt)
{
    Zelk::Components::ProgressDialog dialog(nullptr, Qt::CustomizeWindowHint);
    dialog.setRange(0, 10);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // close() returns false when the widget refuses the close event, so the dialog has to be ended
    // through reset() instead.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.wasCanceled());
    // Its owner ends it; a second showing still has no cancel button.
    dialog.reset();
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());
}
