/*
 * Drives view layouts that have no study and checks their view state, the undo steps they record
 * and the view numbers they accept. The fixture's tests share one four-view layout, while the last
 * two tests build the fixed layouts themselves. The undo history is a single object shared by the
 * whole process, so each test starts from an emptied one and can count steps from zero. Changes go
 * in through the layout or one of its views, and are read back from the view state, the camera
 * state or the layout's queries, often again after an undo.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/DoubleViewWidget.h"
#include "zelk/components/views/FourViewWidget.h"
#include "zelk/components/views/OcclusionViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/OneViewWidget.h"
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

// The layout is a plain member, so it is built before SetUp and destroyed after TearDown. Steps
// recorded on it are therefore dropped from the history while the layout still exists.
class BaseViewWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // The tests index GetViews() directly, so the views must exist before a test body runs.
        m_layout.EnsureViews();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    Zelk::Components::FourViewWidget m_layout { nullptr };
};

} // namespace

// Reads the state before any setter has run. The next test builds on these defaults: asking for
// shown objects is no change there.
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
    // Both calls ask for the value already held, objects on and outline off, so neither a step nor
    // a signal may follow.
    m_layout.SetShow3DObjects(true);
    m_layout.SetShowOutline(false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(updates.count(), 0);

    m_layout.SetShowOutline(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    m_layout.SetShow3DObjects(false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    EXPECT_FALSE(m_layout.AreObjectsShownIn(nullptr));
    // Takes back only the latest step: the objects return, while the outline switched on one step
    // earlier stays on.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(m_layout.AreObjectsShownIn(nullptr));
    EXPECT_TRUE(m_layout.IsOutlineShownIn(nullptr));
}

TEST_F(BaseViewWidgetTest, SceneSwitchHidesVolumeAndObjectsWhateverTheirFlags)
{
    m_layout.SetShowVolume(true);
    // The switch leaves the flags alone: showVolume stays true while the query answers false. The
    // objects were on by default, so their false answer comes from the switch too.
    m_layout.SetSceneEnabled(false);
    EXPECT_TRUE(m_layout.GetViewState().showVolume);
    EXPECT_FALSE(m_layout.IsVolumeShownIn(nullptr));
    EXPECT_FALSE(m_layout.AreObjectsShownIn(nullptr));
}

// A click into another view makes it active in one undo step; undo gives the previous one back.
TEST_F(BaseViewWidgetTest, FocusIntoAnotherViewIsOneUndoStep)
{
    // The four-view layout starts on its oblique view, the last one.
    GLWidget* first = m_layout.GetViews()[3];
    GLWidget* second = m_layout.GetViews()[1];
    ASSERT_EQ(m_layout.GetViewState().activeGLWidget, first);
    QSignalSpy updates(&m_layout, &BaseViewWidget::UpdateComponentsSignal);
    // Focus into the view that is already active must record nothing.
    m_layout.FocusInGLWidgetSlot(first);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    m_layout.FocusInGLWidgetSlot(second);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(m_layout.GetViewState().activeGLWidget, second);
    // Counted after the focus change, so only signals sent by the undo can raise the number.
    const int before = updates.count();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_layout.GetViewState().activeGLWidget, first);
    EXPECT_GT(updates.count(), before);
}

TEST_F(BaseViewWidgetTest, FirstShowResetsTheViewsOutsideTheHistory)
{
    // Neither the first call nor a repeated one may leave a step, or merely showing a layout would
    // give the user something to undo.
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
    // The active view now belongs to another layout, while this layout's view 0 has both jaws
    // hidden. The true answers below therefore cannot come from view 0.
    m_layout.SetActiveGLWidget(foreign);
    m_layout.GetViews()[0]->SetJawsVisibilityNoHistory(false, false);
    EXPECT_TRUE(m_layout.IsMaxillaShown());
    EXPECT_TRUE(m_layout.IsMandibleShown());
    EXPECT_TRUE(m_layout.IsGridShown());
    m_layout.SetActiveGLWidget(nullptr);
    EXPECT_EQ(m_layout.GetViewMouseMode(), 0);
    EXPECT_EQ(m_layout.GetObjectMouseMode(), 0);
    // With an own view active its state counts: the maxilla hidden above is now reported, and the
    // view mouse mode is 1 instead of the 0 given without a view.
    m_layout.SetActiveGLWidget(m_layout.GetViews()[0]);
    EXPECT_FALSE(m_layout.IsMaxillaShown());
    EXPECT_EQ(m_layout.GetViewMouseMode(), 1);
}

TEST_F(BaseViewWidgetTest, ViewsAreNumberedInTheLayoutsOrderAndOthersIgnored)
{
    m_layout.SetJawsVisibilityOfView(false, true, 2, nullptr);
    EXPECT_FALSE(m_layout.GetViews()[2]->GetCameraState().upperJawShown);
    EXPECT_TRUE(m_layout.GetViews()[1]->GetCameraState().upperJawShown);
    // Numbers start at 0, so with four views 4 is one past the last and -1 is before the first.
    // Both are ignored, which leaves the single step made for view 2.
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
    // The history takes over the filled set, and the test does not delete it. Whatever was
    // gathered in the set is undone and redone as one step.
    HistoryManager::Instance().AddHistorySet(set);
    // Moves green away from 1, so that the 1.0 read after the undo proves the multipliers were
    // written again.
    gl->SetColorMultipliers(1.0f, 0.5f, 0.5f);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(m_layout.GetViewState().stereo);
    EXPECT_EQ(gl->GetGreenMultiplier(), 1.0f);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(m_layout.GetViewState().stereo);
    EXPECT_EQ(gl->GetRedMultiplier(), 1.0f);
    EXPECT_EQ(gl->GetGreenMultiplier(), 1.0f);
    HistoryManager::Instance().Undo();
}

TEST_F(BaseViewWidgetTest, ScreenShotOfTheLayoutHasTheAskedSize)
{
    m_layout.resize(300, 200);
    m_layout.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_layout, ZelkTest::kEffectWaitMs));
    // Twice the widget's own 300 by 200, so the size must come from the arguments. The caller owns
    // the returned image; a zero width gives null instead.
    std::unique_ptr<QImage> image(m_layout.ScreenShot(600, 400));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(600, 400));
    EXPECT_EQ(m_layout.ScreenShot(0, 400), nullptr);
}

// The fixed layouts split their width and height as their tables say, and take view numbers
// only within their own views.
TEST(FixedLayoutsTest, SplittersShareTheSpaceAndViewNumbersStayInside)
{
    HistoryManager::Instance().Clear();
    Zelk::Components::FourViewWidget four(nullptr);
    Zelk::Components::OcclusionViewWidget occlusion(nullptr);
    Zelk::Components::OneViewWidget one(nullptr);
    Zelk::Components::DoubleViewWidget twin(nullptr);
    struct Row {
        BaseViewWidget* layout;
        std::size_t views;
        int firstWidth;
    };
    // Widths are for a layout 1000 pixels wide: half for two columns, 600 for the occlusion
    // layout's first view, the full width for a single view.
    const Row rows[] = { { &four, 4, 500 }, { &occlusion, 3, 600 }, { &one, 1, 1000 }, { &twin, 2, 500 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layout->objectName().toStdString());
        row.layout->resize(1000, 600);
        row.layout->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(row.layout, ZelkTest::kEffectWaitMs));
        row.layout->EnsureViews();
        row.layout->SetStudy(nullptr);
        // Lets pending layout events run before the widths are measured.
        QTest::qWait(20);
        ASSERT_EQ(row.layout->GetViews().size(), row.views);
        EXPECT_NEAR(row.layout->GetViews().front()->width(), row.firstWidth, 3);
        EXPECT_TRUE(row.layout->IsOwnView(row.layout->GetViewState().activeGLWidget));
        // The view count is the first number outside the layout, 4 for views 0 to 3, so no step
        // may appear.
        row.layout->SetCameraOfView(Zelk::Math::Point(), Zelk::Math::Point(), 2.0f, static_cast<int>(row.views), nullptr);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        row.layout->hide();
    }
    // The active views: oblique in the four-view layout, front in the occlusion layout.
    EXPECT_EQ(four.GetViewState().activeGLWidget->GetInitialViewDirection(), GLWidget::Oblique);
    EXPECT_EQ(occlusion.GetViewState().activeGLWidget->GetInitialViewDirection(), GLWidget::Front);
    EXPECT_FALSE(occlusion.CanShowVolume());
    EXPECT_FALSE(occlusion.IsVolumeShownIn(nullptr));
}

// A double-clicked view's camera goes to the one-view layout in one undo step.
TEST(FixedLayoutsTest, OneViewTakesAnotherViewsCameraInOneUndoStep)
{
    HistoryManager::Instance().Clear();
    Zelk::Components::FourViewWidget four(nullptr);
    Zelk::Components::OneViewWidget one(nullptr);
    four.EnsureViews();
    one.EnsureViews();
    GLWidget* oblique = four.GetViews()[3];
    oblique->SetCamera(Zelk::Math::Point(1, 2, 3), Zelk::Math::Point(10, 20, 30), 1.7f, nullptr);
    oblique->SetJawsVisibilityNoHistory(false, true);
    HistoryManager::Instance().Clear();
    // Kept as a copy, because the view's camera changes before these values are compared after the
    // undo.
    const GLWidget::CameraState before = one.GetView()->GetCameraState();

    auto* set = new Zelk::History::HistorySet;
    // Zoom, rotation and jaw visibility are gathered in one set, so a single undo brings them back
    // together.
    one.CopyCameraFrom(oblique, set);
    HistoryManager::Instance().AddHistorySet(set);
    const GLWidget::CameraState& copied = one.GetView()->GetCameraState();
    EXPECT_EQ(copied.zoom, 1.7f);
    EXPECT_EQ(copied.rotation, oblique->GetCameraState().rotation);
    EXPECT_FALSE(copied.upperJawShown);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(one.GetView()->GetCameraState().zoom, before.zoom);
    EXPECT_EQ(one.GetView()->GetCameraState().rotation, before.rotation);
    EXPECT_TRUE(one.GetView()->GetCameraState().upperJawShown);
}
