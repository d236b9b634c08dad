/*
 * Exercises the state that a layout shares among its views, using a four-view layout: what is
 * shown, which view is active, jaw visibility, stereo and screenshots. The tests change it through
 * the layout's setters and slots, then read it back from the view state or from queries that take
 * a view. Undoable changes go to the one HistoryManager of the process, so the tests count its
 * steps and call Undo and Redo to see state come back. That history is emptied around each test,
 * which makes the counts start at zero.
 */
#include "zelk/components/BaseViewWidget.h"
#include "zelk/components/FourViewWidget.h"
#include "zelk/components/GLWidget.h"
#include "zelk/components/OneViewWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/opengl/Extensions.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

using Zelk::Components::BaseViewWidget;
using Zelk::Components::GLWidget;
using Zelk::History::HistoryManager;

namespace {

class BaseViewWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // The views have to exist before a test indexes GetViews().
        m_layout.EnsureViews();
    }
    // Members are destroyed after TearDown, so the history is emptied while the layout its steps
    // belong to is still alive.
    void TearDown() override { HistoryManager::Instance().Clear(); }
    Zelk::Components::FourViewWidget m_layout { nullptr };
};

} // namespace

TEST_F(BaseViewWidgetTest, FixedLayoutsShowObjectsWithoutVolumeOrPlanes)
{
    const BaseViewWidget::ViewState& state = m_layout.GetViewState();
    EXPECT_FALSE(state.showVolume);
    EXPECT_FALSE(state.showPlanes);
    EXPECT_TRUE(state.show3DObjects);
    EXPECT_TRUE(state.perspective);
    EXPECT_FALSE(state.stereo);
}

TEST_F(BaseViewWidgetTest, ShowSettersRecordOneStepOnlyWhenTheValueChanges)
{
    QSignalSpy updates(&m_layout, &BaseViewWidget::UpdateComponentsSignal);
    // Both calls repeat the current value, objects on and outline off, so neither a step nor an
    // update signal may follow.
    m_layout.SetShow3DObjects(true);
    m_layout.SetShowOutline(false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(updates.count(), 0);

    m_layout.SetShowOutline(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    m_layout.SetShow3DObjects(false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    EXPECT_FALSE(m_layout.AreObjectsShownIn(nullptr));
    // Only the latest step is taken back: the objects return, while the outline from the step
    // before stays on.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(m_layout.AreObjectsShownIn(nullptr));
    EXPECT_TRUE(m_layout.IsOutlineShownIn(nullptr));
}

TEST_F(BaseViewWidgetTest, SceneSwitchHidesVolumeAndObjectsWhateverTheirFlags)
{
    m_layout.SetShowVolume(true);
    m_layout.SetSceneEnabled(false);
    // The switch leaves the flag itself alone; the query combines the two, so the flag is true and
    // the answer false.
    EXPECT_TRUE(m_layout.GetViewState().showVolume);
    EXPECT_FALSE(m_layout.IsVolumeShownIn(nullptr));
    EXPECT_FALSE(m_layout.AreObjectsShownIn(nullptr));
}

// A click into another view makes it active in one undo step; undo gives the previous one back.
TEST_F(BaseViewWidgetTest, FocusIntoAnotherViewIsOneUndoStep)
{
    GLWidget* first = m_layout.GetViews()[0];
    GLWidget* second = m_layout.GetViews()[1];
    ASSERT_EQ(m_layout.GetViewState().activeGLWidget, first);
    QSignalSpy updates(&m_layout, &BaseViewWidget::UpdateComponentsSignal);
    // This view is active already, so the focus must not leave an empty undo step.
    m_layout.FocusInGLWidgetSlot(first);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    m_layout.FocusInGLWidgetSlot(second);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(m_layout.GetViewState().activeGLWidget, second);
    // Counted after the focus change, so that any further signal comes from the undo.
    const int before = updates.count();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_layout.GetViewState().activeGLWidget, first);
    EXPECT_GT(updates.count(), before);
}

TEST_F(BaseViewWidgetTest, FirstShowResetsTheViewsOutsideTheHistory)
{
    m_layout.OnShow();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    m_layout.OnShow();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(BaseViewWidgetTest, QueriesAboutTheActiveViewWithAndWithoutOne)
{
    Zelk::Components::OneViewWidget other(nullptr);
    other.EnsureViews();
    GLWidget* foreign = other.GetViews().front();
    m_layout.SetActiveGLWidget(foreign);
    // View 0 hides both jaws, but the active view belongs to another layout. The queries then
    // answer "shown" and don't fall back to view 0; once view 0 is active, its hidden upper jaw is
    // reported.
    m_layout.GetViews()[0]->SetJawsVisibilityNoHistory(false, false);
    EXPECT_TRUE(m_layout.IsMaxillaShown());
    EXPECT_TRUE(m_layout.IsMandibleShown());
    EXPECT_TRUE(m_layout.IsGridShown());
    m_layout.SetActiveGLWidget(nullptr);
    EXPECT_EQ(m_layout.GetViewMouseMode(), 0);
    EXPECT_EQ(m_layout.GetObjectMouseMode(), 0);
    m_layout.SetActiveGLWidget(m_layout.GetViews()[0]);
    EXPECT_FALSE(m_layout.IsMaxillaShown());
    EXPECT_EQ(m_layout.GetViewMouseMode(), 1);
}

TEST_F(BaseViewWidgetTest, ViewsAreNumberedInTheLayoutsOrderAndOthersIgnored)
{
    m_layout.SetJawsVisibilityOfView(false, true, 2, nullptr);
    EXPECT_FALSE(m_layout.GetViews()[2]->GetCameraState().upperJawShown);
    EXPECT_TRUE(m_layout.GetViews()[1]->GetCameraState().upperJawShown);
    // With four views numbered from 0, both 4 and -1 are out of range. They add no step, so the
    // count stays at the one from view 2.
    m_layout.SetJawsVisibilityOfView(false, true, 4, nullptr);
    m_layout.SetJawsVisibilityOfView(false, true, -1, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// Undo of a stereo change that keeps a study puts the plain colours back when stereo goes off.
TEST_F(BaseViewWidgetTest, StereoUndoSwitchesTheAnaglyphColours)
{
    Zelk::OpenGL::Extensions* gl = Zelk::OpenGL::Extensions::GetInstance();
    auto* set = new Zelk::History::HistorySet;
    m_layout.SetStereo(nullptr, true, set);
    HistoryManager::Instance().AddHistorySet(set);
    // Set by hand to values other than 1, so that the undo's return to plain colours can be seen.
    // The multipliers belong to a shared instance and not to the layout.
    gl->SetColorMultipliers(1.0f, 0.5f, 0.5f);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(m_layout.GetViewState().stereo);
    EXPECT_EQ(gl->GetGreenMultiplier(), 1.0f);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(m_layout.GetViewState().stereo);
    // Redo brings the stereo flag back but leaves the multipliers at 1.
    EXPECT_EQ(gl->GetRedMultiplier(), 1.0f);
    EXPECT_EQ(gl->GetGreenMultiplier(), 1.0f);
    HistoryManager::Instance().Undo();
}

TEST_F(BaseViewWidgetTest, ScreenShotOfTheLayoutHasTheAskedSize)
{
    m_layout.resize(300, 200);
    m_layout.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_layout));
    // The caller owns the returned image. Twice the widget's size is asked for, so a plain grab of
    // the 300 by 200 window would fail the check.
    std::unique_ptr<QImage> image(m_layout.ScreenShot(600, 400));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(600, 400));
    EXPECT_EQ(m_layout.ScreenShot(0, 400), nullptr);
}
