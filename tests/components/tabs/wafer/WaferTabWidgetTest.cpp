// The wafer tab over a two-jaw scene: its controls by the scene's wafer, the wafer laid between the
// jaws, the heights as undo steps, and the wafer job with the reasons it is refused.
#include "zelk/components/tabs/wafer/WaferTabWidget.h"
#include "geometry/BracketFixtures.h"
#include "support/FakeUserDialogs.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using SceneFixtures::Point;
using Zelk::Components::WaferTabWidget;
using Zelk::History::HistoryManager;

namespace {

// The same two cubes as jaws, with facing sides at z = 0.5 and z = -0.5, so the plane midway
// between them is z = 0. Tests press the tab's buttons or step its height boxes and then read the
// wafer points and heights from the scene, the steps from the shared history and the refusals from
// m_dialogs. Click and StepUp end with Refresh, because the controls follow the scene through
// SetStudy; after an undo the test refreshes itself before it looks at a control.
class WaferTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        SceneFixtures::FillCube(*SceneFixtures::AddObject(Scene(), 0), 1.0f, Point(0, 0, 1.5f));
        SceneFixtures::FillCube(*SceneFixtures::AddObject(Scene(), 0x10000), 1.0f, Point(0, 0, -1.5f));
        Refresh();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    Zelk::Geometry::Geometry& Scene() { return *m_study.GetCurrentGeometry(); }
    // A reference to the scene's own list, which changes with the next action; a test that wants
    // to compare later must copy it.
    const std::vector<Point>& Wafer() { return ParametersOf(Scene()).GetParameters().planePoints; }
    // What the main window does when the study reports changed components.
    void Refresh() { m_tab.SetStudy(&m_study); }
    void Click(QPushButton* button)
    {
        // On failure this leaves the helper but not the test, and neither the click nor the
        // refresh takes place.
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        Refresh();
    }
    // show, heights, create, cancel
    std::vector<bool> Enabled() const
    {
        // The first height is the maxilla's, the second the mandible's.
        return { m_tab.GetShowButton()->isEnabled(), m_tab.GetMaxillaHeightBox()->isEnabled(),
            m_tab.GetMandibleHeightBox()->isEnabled(), m_tab.GetCreateButton()->isEnabled(),
            m_tab.GetCancelButton()->isEnabled() };
    }
    void StepUp(Zelk::Components::DoubleSpinBox* box)
    {
        // Moving the focus here also ends the visit of the other box, and with it that box's undo
        // step.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        Refresh();
    }
    void AddCarryingBracket(int index)
    {
        BracketFixtures::AddTooth(Scene(), index, -20.0f);
        // A reference, so the three fields below are set on the bracket in the scene and not on a
        // copy.
        auto& settings = BracketFixtures::AddBracket(Scene(), index)->GetSettings();
        settings.positioned = true;
        settings.accept = 1;
        settings.library = 109;
    }

    FakeUserDialogs m_dialogs;
    Zelk::Studies::Study m_study { true };
    WaferTabWidget m_tab { QStringLiteral("Wafer"), nullptr, Qt::WindowFlags() };
};

} // namespace

TEST_F(WaferTab, ShowLaysTheWaferBetweenTheJawsAndEnablesItsControls)
{
    EXPECT_EQ(m_tab.GetMaxillaHeightBox()->value(), 4.0);
    EXPECT_EQ(m_tab.GetMandibleHeightBox()->value(), 4.0);
    EXPECT_EQ(m_tab.GetMaxillaHeightBox()->minimum(), 1.0);
    EXPECT_EQ(m_tab.GetMaxillaHeightBox()->maximum(), 10.0);
    EXPECT_EQ(Enabled(), (std::vector<bool> { true, false, false, false, false }));

    // A polygon of the surgery tab in progress is dropped.
    Zelk::Geometry::StartCuttingPolygon(Scene());
    // Gives the polygon a point, so there is something to drop when the wafer is shown.
    DisplayOf(Scene()).AddViewPoint(Point(0.5f, -3, 10), Zelk::Math::Vector(0, 0, -1));
    Click(m_tab.GetShowButton());
    EXPECT_TRUE(ParametersOf(Scene()).GetParameters().cuttingPolygon.empty());
    EXPECT_FALSE(PickingOf(Scene()).IsCuttingPolygonTool());
    // Three points that lie on the plane, then the four corners of the outline; the loops below
    // check the two parts separately.
    ASSERT_EQ(Wafer().size(), 7u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(Wafer()[i].z, 0.0f, 1e-4f) << "midway between the jaws";
    // Both cubes lie within 4 of the plane: the outline is their 2 x 2 square, 1 wider on each side.
    std::vector<std::pair<float, float>> corners;
    for (std::size_t i = 3; i < 7; ++i) {
        EXPECT_NEAR(Wafer()[i].z, 0.0f, 1e-4f);
        // Rounded to thousandths so that exact comparison works: a corner at -1.9999 would
        // otherwise differ from -2 and could also upset the sorting.
        corners.emplace_back(std::round(Wafer()[i].x * 1000.0f) / 1000.0f, std::round(Wafer()[i].y * 1000.0f) / 1000.0f);
    }
    // Sorted by x, then y, so the test doesn't depend on which corner comes first or which way
    // round they run.
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (std::vector<std::pair<float, float>> { { -2, -2 }, { -2, 2 }, { 2, -2 }, { 2, 2 } }));
    EXPECT_EQ(Enabled(), (std::vector<bool> { false, true, true, true, true }));
    // Dropping the polygon and laying the wafer make one step together, not two.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3) << "the polygon's start and point, then the wafer";

    Click(m_tab.GetCancelButton());
    EXPECT_TRUE(Wafer().empty());
    EXPECT_EQ(Enabled(), (std::vector<bool> { true, false, false, false, false }));
    HistoryManager::Instance().Undo();
    Refresh();
    EXPECT_EQ(Wafer().size(), 7u) << "one undo brings the wafer back";
}

TEST_F(WaferTab, EachVisitOfAHeightBoxIsOneUndoStepWithItsOutline)
{
    Click(m_tab.GetShowButton());
    // A copy, since the outline is laid anew with the heights and is compared again at the end.
    const std::vector<Point> before = Wafer();
    const int steps = HistoryManager::Instance().GetUndoCount();
    // Down to 1 in one visit of the box: the lower cube's near face stays within reach, its far
    // face does not.
    for (int i = 0; i < 3; ++i) {
        // After the first round the box already has the focus, so this starts no new visit. The
        // three keys go 4, 3, 2, 1, and the refresh between them must not split them into several
        // steps.
        m_tab.GetMandibleHeightBox()->setFocus();
        QTest::keyClick(m_tab.GetMandibleHeightBox(), Qt::Key_Down);
        Refresh();
    }
    // The lower cube's faces are 0.5 and 2.5 away from the plane, so a height of 1 reaches the
    // first and not the second.
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().waferHeightB, 1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    // One step up from 4 gives 5, in a second visit and so a second undo step.
    StepUp(m_tab.GetMaxillaHeightBox());
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().waferHeightA, 5.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 2);
    // The latest visit goes first: the maxilla returns to 4 while the mandible stays at 1 until
    // the next undo.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().waferHeightB, 1.0f);
    HistoryManager::Instance().Undo();
    Refresh();
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().waferHeightA, 4.0f);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().waferHeightB, 4.0f);
    EXPECT_EQ(m_tab.GetMandibleHeightBox()->value(), 4.0) << "the boxes follow the scene";
    EXPECT_EQ(Wafer(), before);
    // The refresh has put 4 back into the boxes. Had that been taken for input, the count would be
    // above the starting one.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps) << "showing the boxes' values made no step";
}

TEST_F(WaferTab, CreateNeedsAnAcceptedBracketAndUsesTheWaferUp)
{
    Click(m_tab.GetShowButton());
    // Create is open as soon as there is a wafer, even without a bracket; the missing bracket is
    // reported after the click.
    Click(m_tab.GetCreateButton());
    EXPECT_EQ(m_dialogs.criticals, QStringList(QStringLiteral(
        "Creating wafer error / Error during wafer creation\nNo tooth but the third molars carries a placed and accepted bracket.")));
    EXPECT_EQ(Wafer().size(), 7u) << "a refused wafer stays";

    AddCarryingBracket(3);
    // Taken after the bracket was added, so the difference below belongs to Create alone.
    const int steps = HistoryManager::Instance().GetUndoCount();
    Click(m_tab.GetCreateButton());
    // Still the message of the first attempt; the second adds none.
    EXPECT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(Wafer().empty());
    // Making the wafer and removing its points from the scene form one step, so one undo restores
    // all seven points.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    EXPECT_EQ(Enabled(), (std::vector<bool> { true, false, false, false, false }));
    HistoryManager::Instance().Undo();
    Refresh();
    EXPECT_EQ(Wafer().size(), 7u);
    // With the wafer back, Show is closed again.
    EXPECT_FALSE(m_tab.GetShowButton()->isEnabled());
}

// Builds its own tab, because the fixture would already supply a study with both jaws.
TEST(WaferTabAlone, WithoutAStudyOrASecondJawThereIsNoWafer)
{
    FakeUserDialogs dialogs;
    WaferTabWidget tab(QStringLiteral("Wafer"), nullptr, Qt::WindowFlags());
    tab.SetStudy(nullptr);
    for (QWidget* control : std::initializer_list<QWidget*> { tab.GetShowButton(), tab.GetMaxillaHeightBox(),
             tab.GetMandibleHeightBox(), tab.GetCreateButton(), tab.GetCancelButton() })
        EXPECT_FALSE(control->isEnabled());

    Zelk::Studies::Study study(true);
    SceneFixtures::FillCube(*SceneFixtures::AddObject(*study.GetCurrentGeometry(), 0), 1.0f, Point(0, 0, 1.5f));
    tab.SetStudy(&study);
    // With just the upper jaw there is nothing to lay a wafer between: the click leaves the points
    // empty, so Show stays open and Create closed.
    QTest::mouseClick(tab.GetShowButton(), Qt::LeftButton);
    tab.SetStudy(&study);
    EXPECT_TRUE(ParametersOf(*study.GetCurrentGeometry()).GetParameters().planePoints.empty());
    EXPECT_TRUE(tab.GetShowButton()->isEnabled());
    EXPECT_FALSE(tab.GetCreateButton()->isEnabled());
    // There is no TearDown here, so the shared history is emptied by hand, while the local study
    // still exists.
    HistoryManager::Instance().Clear();
}
