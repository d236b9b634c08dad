// The brackets tab's two floating windows: the steps the position window sends, the measurement
// the other one has the scene highlight, and the hover rule both share.
#include "support/ActiveWindow.h"
#include "zelk/components/tabs/brackets/BracketMesurementsFloatingWindow.h"
#include "zelk/components/tabs/brackets/BracketPositionHelper.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::BracketMesurementsFloatingWindow;
using Zelk::Components::BracketPositionHelper;
using Zelk::History::HistoryManager;

// The signs fixed here are that Up, Left and clockwise send the step as it stands, while Down,
// Right and counter-clockwise send it negated. The window itself knows nothing of jaws or crowns
// and only emits numbers.
TEST(BracketPositionHelperTest, EachButtonSendsItsStepWithItsSign)
{
    BracketPositionHelper helper(nullptr);
    EXPECT_TRUE(helper.isWindow());
    EXPECT_TRUE(helper.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(helper.windowTitle(), QStringLiteral("Bracket position"));
    QSignalSpy rotate(&helper, &BracketPositionHelper::Rotate);
    QSignalSpy upDown(&helper, &BracketPositionHelper::MoveUpDown);
    QSignalSpy leftRight(&helper, &BracketPositionHelper::MoveLeftRight);
    // Each row sets the move step, clicks one button and names the signal that must carry the
    // result. The row with step 0.0 checks that a zero step is still sent. The rotate rows expect
    // 5 because this test has not touched the rotate step yet, so they rest on its initial value.
    const struct {
        const char* button;
        double moveStep;
        QSignalSpy* spy;
        float expected;
    } rows[] = {
        { "Up", 0.2, &upDown, 0.2f },
        { "Down", 0.2, &upDown, -0.2f },
        { "Left", 0.2, &leftRight, 0.2f },
        { "Right", 0.2, &leftRight, -0.2f },
        { "Right", 0.0, &leftRight, 0.0f },
        { "Rotate CW", 0.2, &rotate, 5.0f },
        { "Rotate CCW", 0.2, &rotate, -5.0f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        helper.GetMoveStepEdit()->setValue(row.moveStep);
        QPushButton* button = helper.GetButton(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr);
        // Several rows share one spy, so the count is compared with the one before the click, and
        // only the newest emission is read.
        const int before = row.spy->count();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(row.spy->count(), before + 1);
        EXPECT_FLOAT_EQ(row.spy->last().at(0).toFloat(), row.expected);
    }
    // The steps keep to their ranges.
    helper.GetMoveStepEdit()->setValue(5.0);
    EXPECT_DOUBLE_EQ(helper.GetMoveStepEdit()->value(), 2.0);
    helper.GetRotateStepEdit()->setValue(0.0);
    // A zero rotation is raised to 1, while the move step above accepts 0.0.
    EXPECT_DOUBLE_EQ(helper.GetRotateStepEdit()->value(), 1.0);
}

TEST(BracketMeasurementWindowTest, CheckedMeasurementIsHighlightedWithoutUndo)
{
    HistoryManager::Instance().Clear();
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetCurrentGeometry();
    ASSERT_NE(scene, nullptr);
    BracketMesurementsFloatingWindow window(scene, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    // Read after the window is built and shown, so that the comparisons below cover the clicks
    // alone.
    const int undo = HistoryManager::Instance().GetUndoCount();

    QTest::mouseClick(window.GetCheckBox(4), Qt::LeftButton); // D1
    // The display mode is the row plus one: row 4 gives 5, row 2 gives 3 and row 6 gives 7.
    EXPECT_EQ(DisplayOf(*scene).GetBracketDisplayMode(), 5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);

    QTest::mouseClick(window.GetCheckBox(2), Qt::LeftButton); // B
    EXPECT_EQ(DisplayOf(*scene).GetBracketDisplayMode(), 3);
    QTest::mouseClick(window.GetCheckBox(6), Qt::LeftButton); // E
    EXPECT_EQ(DisplayOf(*scene).GetBracketDisplayMode(), 7);
    // The boxes exclude each other: checking row 6 has cleared row 2.
    EXPECT_FALSE(window.GetCheckBox(2)->isChecked());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);

    window.SetMeasurements(scene, 1.5f, 2.0f, 0.1234567f, 1e-7f, 12345678.0f, -3.25f, 0.0f);
    // Values are shown with six significant digits and without trailing zeros, and very small or
    // large ones switch to an exponent: 0.1234567 becomes 0.123457 and 12345678 becomes
    // 1.23457e+07.
    const char* const texts[] = { "1.5", "2", "0.123457", "1e-07", "1.23457e+07", "-3.25", "0" };
    for (int row = 0; row < BracketMesurementsFloatingWindow::kMeasurementCount; ++row)
        EXPECT_EQ(window.GetValueEdit(row)->text(), QString::fromLatin1(texts[row])) << row;
}

// Both windows go through the same steps as plain widgets: half transparent once shown, 0.9 after
// an enter event and back to 0.5 after a leave event.
TEST(FloatingWindowHoverTest, OpaqueOnlyWhileThePointerIsInside)
{
    BracketPositionHelper helper(nullptr);
    BracketMesurementsFloatingWindow measurements(nullptr, nullptr);
    for (QWidget* window : { static_cast<QWidget*>(&helper), static_cast<QWidget*>(&measurements) }) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        ASSERT_TRUE(ZelkTest::ShowActive(window));
        // The tolerance is needed because Qt keeps the opacity in 256 steps, so 0.5 does not come
        // back exactly.
        EXPECT_NEAR(window->windowOpacity(), 0.5, 0.01);
        // The events are sent by hand, so the result does not wait for a real pointer to cross the
        // window.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(window, &enter);
        EXPECT_NEAR(window->windowOpacity(), 0.9, 0.01);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window, &leave);
        EXPECT_NEAR(window->windowOpacity(), 0.5, 0.01);
        // A checkbox without a scene writes nowhere.
        window->hide();
    }
    // This window was built with a null scene, so the click must neither crash nor stop the box
    // from being checked.
    QTest::mouseClick(measurements.GetCheckBox(0), Qt::LeftButton);
    EXPECT_TRUE(measurements.GetCheckBox(0)->isChecked());
}
