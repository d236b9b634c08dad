// The analysis option window: its rows choose the bracket measurement the scene draws, one at a
// time, and show the values handed in.
#include "support/ActiveWindow.h"
#include "zelk/components/tabs/brackets/BracketMesurementsFloatingWindow.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// The analysis option window is the brackets tab's measurement window.
using AnalysisFloatingWindow = Zelk::Components::BracketMesurementsFloatingWindow;

namespace {

// Clicks the rows of the measurement window and checks the display mode that reaches the scene,
// then checks the texts and the opacity of the window itself. The enum values index both the check
// boxes and the value fields, and follow the order in which SetMeasurements takes its numbers. The
// mode written is the row's index plus one, so D1 (4) writes 5, and 0 means that no row has been
// chosen.
enum Row { A1, A2, B, C, D1, D2, E };

TEST(AnalysisFloatingWindowTest, CheckingARowWritesItsNumberAndTheGroupKeepsOne)
{
    Zelk::History::HistoryManager::Instance().Clear();
    // Declared before the window, so the scene is destroyed after the window that points to it.
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    AnalysisFloatingWindow window(&scene, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    EXPECT_EQ(DisplayOf(scene).GetBracketDisplayMode(), 0) << "untouched until a row is checked";
    QTest::mouseClick(window.GetCheckBox(D1), Qt::LeftButton);
    EXPECT_EQ(DisplayOf(scene).GetBracketDisplayMode(), 5);
    QTest::mouseClick(window.GetCheckBox(A2), Qt::LeftButton);
    EXPECT_FALSE(window.GetCheckBox(D1)->isChecked());
    EXPECT_EQ(DisplayOf(scene).GetBracketDisplayMode(), 2);
    // A click on the checked row keeps it.
    QTest::mouseClick(window.GetCheckBox(A2), Qt::LeftButton);
    EXPECT_TRUE(window.GetCheckBox(A2)->isChecked());
    EXPECT_EQ(DisplayOf(scene).GetBracketDisplayMode(), 2);
    // The history was cleared at the start, so even one recorded mode change would show up here.
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 0) << "no undo step";
}

TEST(AnalysisFloatingWindowTest, WithoutASceneOnlyTheWindowChanges)
{
    AnalysisFloatingWindow window(nullptr, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    QTest::mouseClick(window.GetCheckBox(E), Qt::LeftButton);
    EXPECT_TRUE(window.GetCheckBox(E)->isChecked());
    // Handing in a scene later makes the next change reach it.
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // The call carries the scene pointer along with the values; the zeros only fill the fields.
    window.SetMeasurements(&scene, 0, 0, 0, 0, 0, 0, 0);
    QTest::mouseClick(window.GetCheckBox(C), Qt::LeftButton);
    EXPECT_EQ(DisplayOf(scene).GetBracketDisplayMode(), 4);
}

TEST(AnalysisFloatingWindowTest, ValuesWithSixSignificantDigitsAndTheHoverOpacity)
{
    AnalysisFloatingWindow window(nullptr, nullptr);
    // No scene is needed for the values to be shown.
    window.SetMeasurements(nullptr, 0.5f, 1234567.0f, 2.25f, -3.0f, 0.0f, 1e-7f, 12.345678f);
    // Six digits with an exponent for very large or small values: 1234567 rounds to 1.23457e+06
    // and 12.345678 to 12.3457. The rounding also hides the float error in 1e-7.
    const char* expected[] = { "0.5", "1.23457e+06", "2.25", "-3", "0", "1e-07", "12.3457" };
    for (int row = A1; row <= E; ++row) {
        EXPECT_EQ(window.GetValueEdit(row)->text(), QString::fromLatin1(expected[row])) << row;
        EXPECT_TRUE(window.GetValueEdit(row)->isReadOnly());
    }
    // Qt keeps the opacity in steps of 1/255, so 0.5 does not read back exactly and needs the
    // tolerance.
    EXPECT_NEAR(window.windowOpacity(), 0.5, 0.01);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QEvent enter(QEvent::Enter);
    // The event is sent straight to the window and handled before the call returns, so the test
    // depends neither on the real pointer nor on the event loop.
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_NEAR(window.windowOpacity(), 0.9, 0.01);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window, &leave);
    EXPECT_NEAR(window.windowOpacity(), 0.5, 0.01);
}

} // namespace
