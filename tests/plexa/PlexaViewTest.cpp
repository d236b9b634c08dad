/*
 * Checks the state a view starts in, how a window size and a grid become viewport sizes, and what
 * a reset puts back. The tests share no state and need no window: they build a view on the stack
 * and read its viewports directly. The reset test lays out first, because a size must have been
 * set before the reset can be shown to leave it alone.
 */
#include "programs/plexa/PlexaView.h"

#include <gtest/gtest.h>

using namespace Plexa;

TEST(PlexaViewTest, ANewViewShowsTheFrontViewOfBothJaws)
{
    CMyView view;
    ASSERT_EQ(view.count, 1);
    const CMyViewport& viewport = view.GetCurrent();
    EXPECT_EQ(viewport.GetMode(), 0);
    EXPECT_EQ(viewport.scale, CMyVector(1, 1, 1));
    EXPECT_EQ(viewport.angles, CMyVector(-90, 0, -90));
    EXPECT_EQ(viewport.translation, CMyVector(0, 0, 0));
    EXPECT_TRUE(viewport.showUpperJaw && viewport.showLowerJaw && viewport.afterSetup);
    EXPECT_EQ(viewport.redrawCount, 1);
    EXPECT_EQ(viewport.aspect, 1.0f);
}

// The borders can be read off the rows: 4 pixels of width and 3 of height, so 404x303 gives
// 400x300. With two columns on 100 pixels the first gets 50 - 4 = 46 and the last gets the
// remaining 50.
TEST(PlexaViewTest, LayoutLeavesTheBordersAndGivesTheLastCellTheRest)
{
    const struct {
        unsigned columns, rows, width, height;
        int index, expectedWidth, expectedHeight;
    } rows[] = {
        { 1, 1, 1024, 768, 0, 1020, 765 },
        { 1, 1, 404, 303, 0, 400, 300 },
        { 2, 1, 100, 50, 0, 46, 47 },
        { 2, 1, 100, 50, 1, 50, 47 },
        // Smaller than its borders: one pixel, not a wrapped size.
        { 1, 1, 2, 1, 0, 1, 1 },
        { 1, 1, 0, 0, 0, 1, 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.columns << "x" << row.rows << " on " << row.width << "x" << row.height);
        CMyView view;
        view.SetLayout(row.columns, row.rows);
        view.LayoutViewports(row.width, row.height);
        const CMyViewport& viewport = view.viewports[row.index];
        EXPECT_EQ(viewport.width, row.expectedWidth);
        EXPECT_EQ(viewport.height, row.expectedHeight);
        EXPECT_EQ(viewport.originX, 0);
        EXPECT_FLOAT_EQ(viewport.aspect, float(row.expectedWidth) / float(row.expectedHeight));
    }
}

TEST(PlexaViewTest, ResetRestoresTheCameraButKeepsTheSize)
{
    CMyView view;
    view.LayoutViewports(404, 303);
    // Held by reference across the reset, so the checks below also require the viewport to be
    // reset in place.
    CMyViewport& viewport = view.GetCurrent();
    viewport.scale = CMyVector(4, 4, 4);
    viewport.translation = CMyVector(3, 0, 0);
    viewport.showLowerJaw = 0;
    viewport.rotationMatrix.RotateX(30);
    view.ResetAll();
    EXPECT_EQ(viewport.scale, CMyVector(1, 1, 1));
    EXPECT_EQ(viewport.translation, CMyVector(0, 0, 0));
    EXPECT_EQ(viewport.showLowerJaw, 1);
    EXPECT_EQ(viewport.rotationMatrix, CMyMatrix());
    EXPECT_EQ(viewport.width, 400);
    EXPECT_EQ(viewport.height, 300);
    EXPECT_FLOAT_EQ(viewport.aspect, 400.0f / 300.0f);

    CMyBoundBox box;
    box.min = CMyPoint(1, 2, 3);
    box.max = CMyPoint(4, 5, 6);
    const CMyBoundBox copy = box;
    EXPECT_EQ(copy.min, box.min);
    EXPECT_EQ(copy.max, box.max);
}
