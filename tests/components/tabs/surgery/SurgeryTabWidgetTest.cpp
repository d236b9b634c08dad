// The surgery tab over a two-jaw scene: its buttons by the picking state, the placement report,
// the reasons a cut is refused, and a cut that splits a jaw.
#include "zelk/components/tabs/surgery/SurgeryTabWidget.h"
#include "geometry/SceneFixtures.h"
#include "support/FakeUserDialogs.h"
#include "zelk/components/controls/TextEdit.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"
#include "zelk/studies/Study.h"
#include "support/SceneParameters.h"

#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using SceneFixtures::GeometryObject;
using SceneFixtures::Point;
using Zelk::Components::SurgeryTabWidget;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Vector;

namespace {

// The scene has two cubes on the z axis, with half edges of 1: the upper one fills z from 0.5 to
// 2.5, the lower one from -2.5 to -0.5. Tests press the tab's buttons, add polygon points to the
// scene through Pick, and compare the enabled states, the report, the recorded error messages and
// the object count. Whatever changes the scene behind the tab's back must be followed by SetStudy,
// or the buttons and the report stay as they were.
class SurgeryTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_upper = SceneFixtures::AddObject(Scene(), 0);
        SceneFixtures::FillCube(*m_upper, 1.0f, Point(0, 0, 1.5f));
        // The report heads its entries with these names, so the expected text in the report test
        // depends on them.
        m_upper->SetNameValue(L"Upper jaw");
        m_lower = SceneFixtures::AddObject(Scene(), 0x10000);
        SceneFixtures::FillCube(*m_lower, 1.0f, Point(0, 0, -1.5f));
        m_lower->SetNameValue(L"Lower jaw");
        // Last, so that the tab reads a scene with both jaws in it.
        m_tab.SetStudy(&m_study);
    }
    // Runs before the members are destroyed, so the history is emptied while the study and its
    // scene still exist.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Dereferences without a check, so it relies on m_study being built with true, which gives it
    // a scene.
    Zelk::Geometry::Geometry& Scene() { return *m_study.GetCurrentGeometry(); }
    // A right click in a view that looks down the z axis, then the main window's refresh.
    void Pick(float x, float y)
    {
        // The ray starts at z = 10, above the upper cube's top at 2.5, and runs straight down, so
        // x and y alone decide where the point lies in the polygon.
        DisplayOf(Scene()).AddViewPoint(Point(x, y, 10), Vector(0, 0, -1));
        m_tab.SetStudy(&m_study);
    }
    std::vector<bool> Enabled() const
    {
        // The order here is the order of the expected lists: start, inside, outside, upper, lower,
        // cancel.
        std::vector<bool> states;
        for (QPushButton* b : { m_tab.GetStartButton(), m_tab.GetInsideButton(), m_tab.GetOutsideButton(),
                 m_tab.GetUpperButton(), m_tab.GetLowerButton(), m_tab.GetCancelButton() })
            states.push_back(b->isEnabled());
        return states;
    }
    std::size_t ObjectCount() { return ItemsOf(Scene()).GetObjects().size(); }

    FakeUserDialogs m_dialogs;
    Zelk::Studies::Study m_study { true };
    SurgeryTabWidget m_tab { QStringLiteral("Surgery"), nullptr, Qt::WindowFlags() };
    // Plain pointers to the objects AddObject put into the scene; the fixture doesn't delete them.
    GeometryObject* m_upper = nullptr;
    GeometryObject* m_lower = nullptr;
};

} // namespace

// Start is open when no polygon is being picked and Cancel while one is. One or two points open
// the upper and lower cuts; the third point closes those and opens inside and outside.
TEST_F(SurgeryTab, ButtonsFollowThePickingStateOfTheScene)
{
    // start, inside, outside, upper, lower, cancel
    EXPECT_EQ(Enabled(), (std::vector<bool> { true, false, false, false, false, false })) << "idle";
    QTest::mouseClick(m_tab.GetStartButton(), Qt::LeftButton);
    EXPECT_EQ(Enabled(), (std::vector<bool> { false, false, false, false, false, true })) << "picking, no point";
    Pick(0.5f, -3);
    EXPECT_EQ(Enabled(), (std::vector<bool> { false, false, false, true, true, true })) << "one point";
    Pick(3, 0);
    EXPECT_EQ(Enabled(), (std::vector<bool> { false, false, false, true, true, true })) << "two points";
    Pick(0.5f, 3);
    EXPECT_EQ(Enabled(), (std::vector<bool> { false, true, true, false, false, true })) << "three points";
    QTest::mouseClick(m_tab.GetCancelButton(), Qt::LeftButton);
    EXPECT_EQ(Enabled(), (std::vector<bool> { true, false, false, false, false, false })) << "cancelled";
    // Cancelling ends the picking and also discards the three points.
    EXPECT_TRUE(ParametersOf(Scene()).GetParameters().cuttingPolygon.empty());

    // A study without a scene closes start and cancel and leaves the cut buttons as they were.
    QTest::mouseClick(m_tab.GetStartButton(), Qt::LeftButton);
    Pick(0.5f, -3);
    Pick(3, 0);
    Pick(0.5f, 3);
    m_tab.SetStudy(nullptr);
    EXPECT_EQ(Enabled(), (std::vector<bool> { false, true, true, false, false, false }));
    EXPECT_TRUE(m_tab.GetReport()->toPlainText().isEmpty());
    const std::size_t objects = ObjectCount();
    // The button is still enabled, so the click does reach the tab, which must then neither cut
    // nor report an error. ObjectCount reads the fixture's own study and so still works.
    QTest::mouseClick(m_tab.GetInsideButton(), Qt::LeftButton);
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

TEST_F(SurgeryTab, ReportListsMovedGroupsAndObjectsThatStandTogether)
{
    Matrix moved;
    // The translation comes before the turn, and the report must still show it as (1, 2, 3),
    // unaffected by the 30 degrees.
    moved.Translate(1.0f, 2.0f, 3.0f);
    moved.RotateZ(30.0f);
    m_upper->SetMatrix(moved);
    Matrix nudged;
    nudged.Translate(0.005f, 0.005f, 0.0f); // a length of 0.007: not listed
    m_lower->SetMatrix(nudged);
    // Two teeth grouped and moved alike are listed as their group; two that stand apart not at all.
    const auto group = [this](int id, const wchar_t* name, const Matrix& a, const Matrix& b) {
        // The group gets its id, name and teeth first; the pointer is handed to the scene by
        // AdoptGroup at the end and isn't deleted here.
        auto* g = new Zelk::Geometry::GeometryGroup(&Scene());
        g->SetId(id);
        g->SetName(name);
        // Pointers spare a copy of the matrices. Passing the same matrix twice makes two teeth
        // that stand together.
        for (const Matrix* m : { &a, &b }) {
            GeometryObject* tooth = SceneFixtures::AddObject(
                Scene(), Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(id)));
            SceneFixtures::FillCube(*tooth, 0.5f, Point());
            tooth->SetNameValue(L"Grouped tooth");
            // The id ties a tooth to its group; the group object itself isn't told of its teeth
            // here.
            tooth->GetParameters().groupId = id;
            tooth->SetMatrix(*m);
        }
        ItemsOf(Scene()).AdoptGroup(g);
    };
    Matrix lifted;
    lifted.Translate(0.0f, 0.0f, -2.0f);
    // Same translation as the other tooth, turned by just 0.01 about x: that is already enough for
    // the pair to count as apart.
    Matrix turned = lifted;
    turned.RotateX(0.01f);
    group(3, L"Together", lifted, lifted);
    group(5, L"Apart", lifted, turned);
    m_tab.SetStudy(&m_study);
    // The whole text is compared, so what is missing counts too: no lower jaw, no group "Apart"
    // and no "Grouped tooth", since grouped teeth get no entries of their own. A group is written
    // with Rot and Trans, an object with Rotation and Panning.
    EXPECT_EQ(m_tab.GetReport()->toPlainText().toStdString(),
        "Together:\n  Rot (0.00,0.00,0.00)\n  Trans (0.00,0.00,-2.00)\n"
        "Upper jaw:\n  Rotation (0.00,0.00,30.00)\n  Panning (1.00,2.00,3.00)\n");
}

TEST_F(SurgeryTab, ARefusedCutNamesItsReasonAndKeepsThePolygon)
{
    struct Case {
        const char* name;
        std::vector<Point> polygon;
        const char* text;
    };
    // Seen from above; the jaws are 2 units wide around the z axis.
    const Case cases[] = {
        { "closing edge crosses an edge", { Point(-2, 0, 10), Point(0.5f, 3, 10), Point(0.5f, -3, 10), Point(2, 0, 10) },
            "crosses another edge" },
        { "meets no object", { Point(30, 30, 10), Point(35, 30, 10), Point(35, 35, 10) }, "outside object structure" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(m_tab.GetStartButton(), Qt::LeftButton);
        // As a study file or an undo brings it back, past the pick tool's own checks.
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.cuttingPolygon = c.polygon; });
        // From the polygon's height of 10 this reaches down to z = -10, past both jaws, so the
        // depth isn't what makes the cut fail.
        SceneTest::EditParameters(Scene(), [](auto& p) { p.polygonDepthVector = Vector(0, 0, -20); });
        // The points were written straight into the scene; without this refresh the cut buttons
        // would still be closed.
        m_tab.SetStudy(&m_study);
        m_dialogs.criticals.clear();
        const std::size_t objects = ObjectCount();
        // Both cuts run on the same polygon, which works because the first refusal leaves it in
        // place. Each adds one message.
        for (QPushButton* cut : { m_tab.GetInsideButton(), m_tab.GetOutsideButton() }) {
            ASSERT_TRUE(cut->isEnabled());
            QTest::mouseClick(cut, Qt::LeftButton);
        }
        // Fatal, because the lines below index into the list.
        ASSERT_EQ(m_dialogs.criticals.size(), 2);
        EXPECT_TRUE(m_dialogs.criticals[0].startsWith(QStringLiteral("Cutting 3D object error / ")));
        EXPECT_TRUE(m_dialogs.criticals[0].contains(QString::fromLatin1(c.text))) << m_dialogs.criticals[0].toStdString();
        EXPECT_EQ(ParametersOf(Scene()).GetParameters().cuttingPolygon.size(), c.polygon.size());
        EXPECT_TRUE(PickingOf(Scene()).IsCuttingPolygonTool());
        EXPECT_EQ(ObjectCount(), objects);
        // Takes the scene back to idle, so that Start is enabled for the next case.
        QTest::mouseClick(m_tab.GetCancelButton(), Qt::LeftButton);
    }
}

TEST_F(SurgeryTab, ACutThroughAJawSplitsItInOneUndoStep)
{
    QTest::mouseClick(m_tab.GetStartButton(), Qt::LeftButton);
    // The corners go round a rectangle from x = 0.2 to 5 and y = -5 to 5. Its side at x = 0.2
    // passes through both cubes, which span -1 to 1, so each jaw has a part on either side of it.
    for (const auto& [x, y] : std::vector<std::pair<float, float>> { { 0.2f, -5 }, { 5, -5 }, { 5, 5 }, { 0.2f, 5 } })
        Pick(x, y);
    ASSERT_EQ(ParametersOf(Scene()).GetParameters().cuttingPolygon.size(), 4u);
    // Counted after the picking, so the steps of the polygon itself stay out of the comparison.
    const int steps = HistoryManager::Instance().GetUndoCount();
    const std::size_t objects = ObjectCount();
    QTest::mouseClick(m_tab.GetInsideButton(), Qt::LeftButton);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    // Each jaw is replaced by its part inside the outline and its part outside, so 2 objects
    // become 4.
    EXPECT_EQ(ObjectCount(), objects + 2) << "both jaws cut in two";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(SurgeryTab, ALanguageChangeSetsTheButtonTextsAgain)
{
    // Blanked first, so the text found afterwards can only have been set in answer to the event.
    m_tab.GetStartButton()->setText(QString());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&m_tab, &change);
    EXPECT_EQ(m_tab.GetStartButton()->text(), QStringLiteral(" Cut 3D object by planes "));
    EXPECT_EQ(m_tab.GetLowerButton()->text(), QStringLiteral(" Cut (lower part) "));
}
