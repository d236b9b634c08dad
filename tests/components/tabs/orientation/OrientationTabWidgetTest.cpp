// The orientation tab used as a user does, offscreen: the method chosen, picking started, four
// points picked on a model in the view, Done or Cancel, with the test refreshing the tab as the
// window does after each change.
#include "support/ActiveWindow.h"
#include "geometry/SceneFixtures.h"

#include "zelk/components/tabs/orientation/OrientationTabWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Zelk::Components::OrientationTabWidget;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;

class OrientationTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        SceneFixtures::FillCube(*SceneFixtures::AddObject(*Scene(), 0), 20.0f, Point(0, 0, 0));
        m_tab = std::make_unique<OrientationTabWidget>(QStringLiteral("Orientation"), nullptr, Qt::WindowFlags());
        m_tab->resize(320, 700);
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab));
        m_tab->UpdateComponents(m_study.get());
    }
    void TearDown() override
    {
        m_tab.reset();
        m_study.reset();
        HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry* Scene() const { return m_study->GetCurrentGeometry(); }
    void Click(QPushButton* button)
    {
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        m_tab->UpdateComponents(m_study.get());
    }
    // A pick on the model in a view while the tab's tool runs.
    void PickOnModel(const Point& at)
    {
        Zelk::Math::GeometryObjectPoint point(at.x, at.y, at.z);
        point.objectType = 0;
        Zelk::Geometry::GeometryMeasurements::AddMeasurementPoint(*Scene(), point);
        m_tab->UpdateComponents(m_study.get());
    }
    // Pick, Done, Cancel, then the three head buttons.
    std::vector<bool> Open() const
    {
        return { m_tab->GetPickButton()->isEnabled(), m_tab->GetDoneButton()->isEnabled(),
            m_tab->GetCancelButton()->isEnabled(), m_tab->GetFrontButton()->isEnabled(),
            m_tab->GetLeftButton()->isEnabled(), m_tab->GetRightButton()->isEnabled() };
    }
    void ChooseMethod(int index)
    {
        QComboBox* method = m_tab->GetMethodComboBox();
        method->setFocus();
        QTest::keyClick(method, index > method->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(method->currentIndex(), index);
    }
    int Undos() const { return HistoryManager::Instance().GetUndoCount(); }

    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<OrientationTabWidget> m_tab;
};

TEST_F(OrientationTabTest, ButtonsFollowThePickingState)
{
    OrientationTabWidget fresh(QStringLiteral("Orientation"), nullptr, Qt::WindowFlags());
    EXPECT_EQ(fresh.objectName(), QStringLiteral("Orientation"));
    EXPECT_EQ(fresh.GetTabType(), 8);
    EXPECT_EQ(fresh.GetPickButton()->text(), QStringLiteral(" Pick orientation points "));
    EXPECT_EQ(fresh.GetMethodComboBox()->itemText(1), QStringLiteral("Frankfort plane: Two Orbitale points"));
    const std::vector<bool> none(6, false);
    EXPECT_EQ(std::vector<bool>({ fresh.GetPickButton()->isEnabled(), fresh.GetDoneButton()->isEnabled(),
                  fresh.GetCancelButton()->isEnabled(), fresh.GetFrontButton()->isEnabled(),
                  fresh.GetLeftButton()->isEnabled(), fresh.GetRightButton()->isEnabled() }),
        none) << "closed until the first refresh";

    EXPECT_EQ(Open(), std::vector<bool>({ true, false, false, true, true, true })) << "idle";
    Click(m_tab->GetPickButton());
    EXPECT_EQ(Scene()->GetPickTool(), Zelk::Geometry::PickTool::CoordinateSystemPoints);
    EXPECT_EQ(Open(), std::vector<bool>({ false, false, true, true, true, true })) << "picking, no points";
    const Point picks[] = { Point(0, 0, 20), Point(10, 0, 20), Point(0, 10, 20), Point(3, 4, 20) };
    for (const Point& pick : picks)
        PickOnModel(pick);
    EXPECT_EQ(Open(), std::vector<bool>({ false, true, true, true, true, true })) << "four points";
    Click(m_tab->GetCancelButton());
    EXPECT_TRUE(Scene()->GetParameters().coordinateSystemPoints.empty());
    EXPECT_EQ(Open(), std::vector<bool>({ true, false, false, true, true, true })) << "cancelled";
    HistoryManager::Instance().Undo();
    m_tab->UpdateComponents(m_study.get());
    EXPECT_EQ(Scene()->GetParameters().coordinateSystemPoints.size(), 4u);
    EXPECT_TRUE(m_tab->GetDoneButton()->isEnabled());

    Zelk::Studies::Study empty(false);
    m_tab->UpdateComponents(&empty);
    EXPECT_EQ(Open(), none) << "a study without a model";
    m_tab->UpdateComponents(nullptr);
    EXPECT_EQ(Open(), none) << "no study";
}

// Done orients by the method on show at the click, however the method changed while picking: the
// global matrix becomes translation(foot of P3) x inverse of the rows (W x U, W, U), with U the
// normal of the plane through P0 P1 P2 and W that of the plane through the method's line and U.
// A plane through a, b, c has the normal (c - a) x (b - a): U = (0, 0, -1).
TEST_F(OrientationTabTest, DoneAppliesTheMethodOnShowInOneStep)
{
    const double a = 1.0 / std::sqrt(2.0);
    const struct {
        const char* name;
        int method;
        // Column-major elements 0, 1, 4, 5 (the turn about z) and 12, 13 (the origin).
        double m0, m1, m4, m5, x, y;
    } rows[] = {
        // The line P2 P1 runs along (1, -1, 0): W = (1, 1, 0) / sqrt 2, W x U = (-1, 1, 0) / sqrt 2,
        // the foot of P3 (4.5, 5.5).
        { "porion", 0, -a, a, a, a, 4.5, 5.5 },
        // The line P2 P0 is the y axis: W = (1, 0, 0), W x U = (0, 1, 0), the foot of P3 (0, 4).
        { "orbitale", 1, 0.0, 1.0, 1.0, 0.0, 0.0, 4.0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Scene()->SetGlobalMatrix(Zelk::Math::Matrix());
        HistoryManager::Instance().Clear();
        m_tab->UpdateComponents(m_study.get());
        // The other method is on show while picking, then the row's; the pictures follow, the points stay.
        ChooseMethod(1 - row.method);
        Click(m_tab->GetPickButton());
        for (const Point& pick : { Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0), Point(3, 4, 5) })
            PickOnModel(pick);
        ChooseMethod(row.method);
        EXPECT_EQ(m_tab->GetPicturesStack()->currentIndex(), row.method);
        ASSERT_EQ(Scene()->GetParameters().coordinateSystemPoints.size(), 4u);
        const int undos = Undos();
        Click(m_tab->GetDoneButton());
        EXPECT_EQ(Undos(), undos + 1);
        const Zelk::Math::Matrix& g = Scene()->GetParameters().globalMatrix;
        const double expected[16] = { row.m0, row.m1, 0, 0, row.m4, row.m5, 0, 0, 0, 0, -1, 0, row.x, row.y, 0, 1 };
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(g.m[i], expected[i], 1e-5) << "element " << i;
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Scene()->GetParameters().globalMatrix, Zelk::Math::Matrix());
    }
}

TEST_F(OrientationTabTest, HeadButtonsSendTheirYawAndALanguageChangeKeepsTheMethod)
{
    QSignalSpy yaw(m_tab.get(), SIGNAL(SetNaturalHeadPositioningFromCurrentView(float)));
    for (QPushButton* button : { m_tab->GetFrontButton(), m_tab->GetLeftButton(), m_tab->GetRightButton() })
        Click(button);
    ASSERT_EQ(yaw.count(), 3);
    EXPECT_EQ(yaw.at(0).at(0).toFloat(), 0.0f);
    EXPECT_EQ(yaw.at(1).at(0).toFloat(), 90.0f);
    EXPECT_EQ(yaw.at(2).at(0).toFloat(), -90.0f);

    ChooseMethod(1);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(m_tab.get(), &change);
    EXPECT_EQ(m_tab->GetMethodComboBox()->currentIndex(), 1);
    EXPECT_EQ(m_tab->GetMethodComboBox()->count(), 2);
    EXPECT_EQ(m_tab->GetPicturesStack()->currentIndex(), 1);
}

} // namespace
