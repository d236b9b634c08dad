/*
 * Plays the articulator animation dialog frame by frame, with the tests calling the timer's slot
 * themselves, so no real time has to pass. Run sets the range 0 to 3 and the options, presses play
 * and reads the scene's value after each tick. The tests then check the sequence, the state of the
 * controls and the values left behind. Study and dialog belong to the fixture and are new for each
 * test, while the history is shared and therefore cleared around it.
 */
#include "zelk/components/tabs/articulator/ArticulatorAnimationWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

using Zelk::Components::ArticulatorAnimationWidget;

namespace {

class ArticulatorAnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zelk::History::HistoryManager::Instance().Clear();
        ASSERT_NE(study.GetCurrentGeometry(), nullptr);
    }
    void TearDown() override { Zelk::History::HistoryManager::Instance().Clear(); }
    Zelk::Geometry::Geometry& Scene() { return *study.GetCurrentGeometry(); }
    // Plays with the options and records the value the scene has after each of the ticks.
    std::vector<float> Run(int type, bool pingPong, bool loop, int ticks)
    {
        dialog.GetTypeCombo()->setCurrentIndex(type);
        dialog.GetMinimumSpin()->setValue(0);
        dialog.GetMaximumSpin()->setValue(3);
        dialog.GetPingPongBox()->setChecked(pingPong);
        dialog.GetLoopBox()->setChecked(loop);
        dialog.PlayButtonClicked();
        std::vector<float> values;
        // The loop also ends when the dialog stops by itself, so the length of the result tells at
        // which tick the run ended.
        for (int i = 0; i < ticks && dialog.IsRunning(); ++i) {
            dialog.TimerTimeoutSlot();
            values.push_back(ArticulatorAnimationWidget::ReadValue(Scene(), type));
        }
        return values;
    }

    // The dialog takes the study's address, so the study is declared first: it is built before the
    // dialog and destroyed after it.
    Zelk::Studies::Study study { true };
    ArticulatorAnimationWidget dialog { nullptr, &study };
};

} // namespace

TEST_F(ArticulatorAnimationTest, OneRunEndsWhereItBegan)
{
    ArticulatorOf(Scene()).SetBothCondylesProtrusion(5.0f);
    const int steps = Zelk::History::HistoryManager::Instance().GetUndoCount();
    // The third tick ends the run and puts the starting 5 back, so three values come out of the
    // ten ticks allowed.
    EXPECT_EQ(Run(ArticulatorAnimationWidget::Protrusion, false, false, 10), (std::vector<float> { 0, 1, 5 }));
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_TRUE(dialog.GetPlayButton()->isEnabled());
    EXPECT_TRUE(dialog.GetTypeCombo()->isEnabled());
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), steps) << "the frames record nothing";
    EXPECT_EQ(dialog.GetUnitLabel()->text(), QStringLiteral("mm"));
}

TEST_F(ArticulatorAnimationTest, PingPongAndLoopRunBackAndForth)
{
    // Each turning point is shown once: 3 is followed by 2, and 0 by 1.
    EXPECT_EQ(Run(ArticulatorAnimationWidget::RotationAroundCondyles, true, true, 8),
        (std::vector<float> { 0, 1, 2, 3, 2, 1, 0, 1 }));
    EXPECT_TRUE(dialog.IsRunning());
    EXPECT_FALSE(dialog.GetMinimumSpin()->isEnabled());
    dialog.StopButtonClicked();
    EXPECT_EQ(ArticulatorAnimationWidget::ReadValue(Scene(), ArticulatorAnimationWidget::RotationAroundCondyles), 0.0f);
}

TEST_F(ArticulatorAnimationTest, LoopWithoutPingPongNeverAppliesTheMaximum)
{
    // The range starts over at 0 where 3 would come, so 2 is the highest value seen.
    EXPECT_EQ(Run(ArticulatorAnimationWidget::Protrusion, false, true, 7), (std::vector<float> { 0, 1, 2, 0, 1, 2, 0 }));
    dialog.close();
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(ArticulatorOf(Scene()).GetArticulator().condylesProtrusion, 0.0f);
}

TEST_F(ArticulatorAnimationTest, CondyleRotationPutsTheCondyleBack)
{
    ArticulatorOf(Scene()).SetArticulatorRotateAround(1, nullptr);
    ArticulatorOf(Scene()).SetRightCondyleRotationAngle(-2.0f);
    const std::vector<float> values = Run(ArticulatorAnimationWidget::RightCondyle, true, true, 2);
    EXPECT_EQ(values, (std::vector<float> { 0, 1 }));
    // Playing the right condyle makes it the rotation centre for the run, changing 1 to 2.
    // Stopping has to restore both that choice and the angle of -2.
    EXPECT_EQ(ArticulatorOf(Scene()).GetArticulator().rotateAround, 2);
    dialog.StopButtonClicked();
    EXPECT_EQ(ArticulatorOf(Scene()).GetArticulator().rotateAround, 1);
    EXPECT_EQ(ArticulatorOf(Scene()).GetArticulator().rightCondyleRotationAngle, -2.0f);
}

TEST_F(ArticulatorAnimationTest, AnInvertedRangeStartsNothing)
{
    dialog.GetMinimumSpin()->setValue(4);
    dialog.GetMaximumSpin()->setValue(1);
    dialog.PlayButtonClicked();
    EXPECT_FALSE(dialog.IsRunning());
    // A refused start must leave the play button open, so the user can correct the range and press
    // it again.
    EXPECT_TRUE(dialog.GetPlayButton()->isEnabled());
}
