// The grid tab over a study, offscreen: the user's axes, the show-grid rule and the plane switches.
#include "support/ActiveWindow.h"
#include "geometry/NullGeometryObserver.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabs/grid/GridTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/Grid.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::DoubleSpinBox;
using Zelk::Components::GridTabWidget;
using Zelk::History::HistoryManager;

namespace {

// Runs the grid tab on a fresh study and checks the traffic both ways: typed values must reach the
// grid's parameters, and parameters written directly must show in the boxes after another
// SetStudy, which serves as the refresh. The undo history is one shared instance, so the fixture
// clears it around each test, and tests compare its count with one taken at their start. The
// counter adds both kinds of notification together, so it tells whether something was announced,
// not what.
class GridChangeCounter : public SceneTest::NullGeometryObserver {
public:
    int changes = 0;
    void ComponentsChanged() override { ++changes; }
    void Repaint() override { ++changes; }
};

// Imitates a user's visit to a box: focus, select the old text so that typing replaces it, type,
// then commit with Return. The number is written with the default locale's decimal separator, so
// 12 becomes "12.00" or "12,00".
void TypeIntoGridBox(DoubleSpinBox* box, double value)
{
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &focus);
    box->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(box, QLocale().toString(value, 'f', 2));
    QTest::keyClick(box, Qt::Key_Return);
}

class GridTabWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        // The grid has to be shown before SetStudy, since the tab disables its boxes for a hidden
        // grid and typing would then have no effect.
        DisplayOf(Scene()).SetGridShown(true);
        m_tab = std::make_unique<GridTabWidget>(QStringLiteral("Grid"), nullptr, Qt::WindowFlags());
        m_tab->SetStudy(m_study.get());
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab));
    }
    void TearDown() override
    {
        // The tab holds a plain pointer to the study, so it is destroyed first.
        m_tab.reset();
        m_study.reset();
        HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry& Scene() const { return *m_study->GetCurrentGeometry(); }
    Zelk::Geometry::GridParameters& Grid() const { return RecordsOf(Scene()).GetGrid()->GetParameters(); }

    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<GridTabWidget> m_tab;
};

} // namespace

TEST_F(GridTabWidgetTest, TypedValuesLandInTheGridsOwnAxes)
{
    const int undo = HistoryManager::Instance().GetUndoCount();
    // Position boxes map as 0 to -x, 1 to z and 2 to -y, so 12 typed in box 2 is stored as y =
    // -12.
    TypeIntoGridBox(m_tab->GetPositionBox(2), 12.0);
    EXPECT_FLOAT_EQ(Grid().position.y, -12.0f);
    TypeIntoGridBox(m_tab->GetPositionBox(0), 4.0);
    EXPECT_FLOAT_EQ(Grid().position.x, -4.0f);
    TypeIntoGridBox(m_tab->GetPositionBox(1), 5.0);
    EXPECT_FLOAT_EQ(Grid().position.z, 5.0f);
    // Rotation has its own signs: box 1 is -z, while boxes 0 and 2 are x and y unchanged.
    TypeIntoGridBox(m_tab->GetRotationBox(1), 30.0);
    EXPECT_FLOAT_EQ(Grid().rotation.z, -30.0f);
    TypeIntoGridBox(m_tab->GetRotationBox(2), 20.0);
    EXPECT_FLOAT_EQ(Grid().rotation.y, 20.0f);
    EXPECT_FLOAT_EQ(Grid().position.y, -12.0f);
    // Each box's visit is its own undo step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 5);

    // The boxes show the grid back in the user's axes.
    Grid().position = Zelk::Math::Point(1, 2, 3);
    // Six different numbers make a swapped axis or a lost sign visible: position (1, 2, 3) reads
    // -1, 3, -2 and rotation (4, 5, 6) reads 4, -6, 5.
    Grid().rotation = Zelk::Math::Vector(4, 5, 6);
    m_tab->SetStudy(m_study.get());
    EXPECT_DOUBLE_EQ(m_tab->GetPositionBox(0)->value(), -1.0);
    EXPECT_DOUBLE_EQ(m_tab->GetPositionBox(1)->value(), 3.0);
    EXPECT_DOUBLE_EQ(m_tab->GetPositionBox(2)->value(), -2.0);
    EXPECT_DOUBLE_EQ(m_tab->GetRotationBox(0)->value(), 4.0);
    EXPECT_DOUBLE_EQ(m_tab->GetRotationBox(1)->value(), -6.0);
    EXPECT_DOUBLE_EQ(m_tab->GetRotationBox(2)->value(), 5.0);
}

TEST_F(GridTabWidgetTest, EveryControlIsOffWhileTheGridIsHidden)
{
    Grid().position = Zelk::Math::Point(7, 0, 0);
    m_tab->SetStudy(m_study.get());
    DisplayOf(Scene()).SetGridShown(false);
    // Changed while hidden, so a refresh that still read the grid would show -9 in place of the
    // earlier -7.
    Grid().position = Zelk::Math::Point(9, 0, 0);
    m_tab->SetStudy(m_study.get());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(m_tab->GetPlaneBox(i)->isEnabled());
        EXPECT_FALSE(m_tab->GetPositionBox(i)->isEnabled());
        EXPECT_FALSE(m_tab->GetRotationBox(i)->isEnabled());
    }
    // The boxes keep the values they had.
    EXPECT_DOUBLE_EQ(m_tab->GetPositionBox(0)->value(), -7.0);

    m_tab->SetStudy(nullptr);
    EXPECT_FALSE(m_tab->GetPositionBox(0)->isEnabled());

    // Once the grid is shown again, the same SetStudy call picks up the 9 stored meanwhile.
    DisplayOf(Scene()).SetGridShown(true);
    m_tab->SetStudy(m_study.get());
    EXPECT_TRUE(m_tab->GetPlaneBox(0)->isEnabled());
    EXPECT_DOUBLE_EQ(m_tab->GetPositionBox(0)->value(), -9.0);
}

TEST_F(GridTabWidgetTest, PlaneSwitchesRecordNothingAndNotifyOnlyAChange)
{
    GridChangeCounter counter;
    NotificationsOf(Scene()).AddObserver(&counter);
    const int undo = HistoryManager::Instance().GetUndoCount();
    QTest::mouseClick(m_tab->GetPlaneBox(1), Qt::LeftButton);
    EXPECT_TRUE(Grid().showYZ);
    EXPECT_GT(counter.changes, 0);

    // The same value again changes, records and notifies nothing.
    counter.changes = 0;
    // Set directly on the grid, then reloaded into the tab: neither the setter nor the check box
    // being refreshed may raise a notification.
    RecordsOf(Scene()).GetGrid()->SetShowYZ(true);
    m_tab->SetStudy(m_study.get());
    EXPECT_EQ(counter.changes, 0);
    EXPECT_TRUE(m_tab->GetPlaneBox(1)->isChecked());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    // The counter lives on the stack and the scene outlives it, so it has to be unregistered
    // before the test returns.
    NotificationsOf(Scene()).RemoveObserver(&counter);
}
