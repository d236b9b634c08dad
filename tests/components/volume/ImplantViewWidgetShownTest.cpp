#include "support/ActiveWindow.h"
#include "components/volume/PanoramicSlicesFixture.h"

#include "zelk/components/views/GLWidget.h"
#include "zelk/components/volume/ImplantViewWidget.h"
#include "zelk/components/volume/PanoramicSlicesWidget.h"
#include "zelk/history/HistoryManager.h"

#include <QImage>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::ImplantViewWidget;
using Zelk::History::HistoryManager;

// Shown at its size: two thirds for the section along the implant, the right third shared by the
// section across it and the 3D view from the top.
TEST(ImplantLayoutShown, PlacesTheThreeViewsAndMakesNoPicture)
{
    HistoryManager::Instance().Clear();
    Zelk::Studies::Study study { true };
    PanoramicSlicesFixture::FillStudy(study);
    ImplantViewWidget layout { false };
    layout.resize(900, 600);
    layout.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&layout, ZelkTest::kEffectWaitMs));
    layout.SetStudy(&study);
    layout.OnShow();
    QTest::qWait(20);
    Zelk::Components::GLWidget* view3D = layout.Get3DView();
    ASSERT_NE(view3D, nullptr);
    EXPECT_TRUE(view3D->isVisible());
    EXPECT_EQ(layout.GetViewState().activeGLWidget, view3D);
    EXPECT_FALSE(layout.GetViewState().showVolume);
    EXPECT_TRUE(layout.GetViewState().showOutline);
    EXPECT_TRUE(layout.GetRightSplitter()->widget(1)->isAncestorOf(view3D));
    EXPECT_NEAR(layout.GetMainSplitter()->sizes()[0], 600, 4);
    EXPECT_NEAR(layout.GetRightSplitter()->sizes()[0], 300, 4);
    EXPECT_EQ(layout.ScreenShot(300, 200), nullptr);
    EXPECT_FALSE(layout.SaveScreenShot(300, 200, 90, QStringLiteral("/nonexistent/never.png")));
    // Both sections have their picture; the across view draws its swap box.
    EXPECT_NE(layout.GetAlongView()->GetImage(), nullptr);
    EXPECT_TRUE(layout.GetAcrossView()->GetSwapBoxRect().isValid());
    layout.SetStudy(nullptr);
    HistoryManager::Instance().Clear();
}
