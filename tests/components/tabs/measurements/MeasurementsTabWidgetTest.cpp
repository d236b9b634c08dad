// The measurements tab over a study: the buttons' states from the scene, tools started and ended,
// sections as single undo steps, the three lists mirrored without writing back, renames, the
// measurement menu per kind, projection and the view onto a plane.
#include "components/tabs/measurements/MeasurementsTabFixture.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include "geometry/SceneFixtures.h"
#include "support/ListUserActions.h"

#include "support/SceneParameters.h"
#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/math/Matrix.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/SegmentAreaMeasurement.h"
#include "zelk/measurements/SegmentMeasurement.h"
#include "zelk/studies/StudyTabTools.h"

#include <QCoreApplication>
#include <QToolBox>

using namespace MeasurementsTabTest;
using Zelk::Geometry::PickTool;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::Geometry::SceneTool;
using Zelk::Math::Point;
using Zelk::Measurements::CustomPlane;
using Zelk::Measurements::Measurement;

namespace {

// The helpers put their objects straight into the scene's lists, past the tab's commands, so a
// test calls Refresh() or SetStudy() before it reads the tab. They return shared pointers to the
// very objects the scene holds, so a test can change or check them later.
class MeasurementsTabWidgetTest : public MeasurementsTabFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the jaw is added to the scene that it sets up.
        MeasurementsTabFixture::SetUp();
        m_jaw = SceneFixtures::AddObject(*Scene(), 0);
        SceneFixtures::FillCube(*m_jaw, 5.0f, Point(0, 0, 0));
    }
    // Keeps the corners in the order given. The view test depends on that order, because it
    // reckons the direction from the second corner to the first. The list and the caller share the
    // plane, so hiding it through the returned pointer hides the scene's own plane.
    std::shared_ptr<CustomPlane> AddPlane(const std::wstring& name, Point a, Point b, Point c)
    {
        auto plane = std::make_shared<CustomPlane>();
        plane->name = name;
        const Point corners[3] = { a, b, c };
        for (int k = 0; k < 3; ++k) {
            plane->points[k].point.position = corners[k];
            plane->points[k].point.objectType = 0;
            plane->points[k].defined = true;
        }
        MeasuringOf(*Scene()).GetCustomPlanes().push_back(plane);
        return plane;
    }
    // A horizontal plane at the height, made current.
    std::shared_ptr<CustomPlane> AddHorizontalPlane(const std::wstring& name, float height)
    {
        // The corners share one z, so the plane lies level: a height of 1 gives (-10, -10, 1),
        // (10, -10, 1) and (0, 10, 1).
        auto plane = AddPlane(name, Point(-10, -10, height), Point(10, -10, height), Point(0, 10, height));
        // The new plane was pushed last, so its index is the count less one: the second plane gets
        // 1. After several calls the last plane added is the current one.
        SceneTest::EditParameters(*Scene(), [&](auto& p) {
            p.selectedPlane = static_cast<int>(MeasuringOf(*Scene()).GetCustomPlanes().size()) - 1;
        });
        return plane;
    }
    template <typename Kind>
    std::shared_ptr<Kind> AddMeasurement(const std::wstring& name)
    {
        // The measurement gets a name but no points. The lists, menus and projection flags tested
        // here work without them.
        auto measurement = std::make_shared<Kind>();
        measurement->SetName(name);
        MeasuringOf(*Scene()).GetMeasurements().push_back(measurement);
        return measurement;
    }
    std::shared_ptr<Zelk::Measurements::GuideLine> AddGuide(const std::wstring& name)
    {
        auto line = std::make_shared<Zelk::Measurements::GuideLine>();
        line->name = name;
        MeasuringOf(*Scene()).GetGuideLines().push_back(line);
        return line;
    }

    // Set anew by each SetUp, which the table test runs several times within one test.
    Zelk::Geometry::GeometryObject* m_jaw = nullptr;
};

// Builds a fresh scene for each row of the table and then hands the study to the tab, so the
// buttons' states must come from what SetStudy() reads. A column holds the state expected of one
// button or of a pair that share their condition.
TEST_F(MeasurementsTabWidgetTest, ActionStatesFollowTheScene)
{
    struct Row {
        const char* name;
        int planes;
        bool cut;
        bool noStudy;
        bool pointToPlane, section, planeToPlane, inverse;
    };
    const Row rows[] = {
        { "no study", 0, false, true, false, false, false, false },
        { "no planes", 0, false, false, false, false, false, false },
        { "one plane", 1, false, false, true, true, false, false },
        { "two planes", 2, false, false, true, true, true, false },
        { "cut objects", 1, true, false, true, true, false, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A row must not see the planes and cuts of the row before. The first SetUp has already
        // run when the loop starts and a last TearDown follows the test, so the order here has to
        // be down, then up.
        TearDown();
        SetUp();
        // Two planes stand at the heights 1 and 2, and the last one is current.
        for (int i = 0; i < row.planes; ++i)
            AddHorizontalPlane(L"Plane", 1.0f + float(i));
        // The cut needs the current plane, so it follows the loop above. It is made on the scene
        // itself, before the tab is given the study.
        if (row.cut)
            MeasuringOf(*Scene()).SectionByActivePlane();
        m_tab->SetStudy(row.noStudy ? nullptr : m_study.get());
        EXPECT_EQ(Action(Command::PointToPlane)->isEnabled(), row.pointToPlane);
        EXPECT_EQ(Action(Command::SectionByPlane)->isEnabled(), row.section);
        EXPECT_EQ(Action(Command::PlaneToPlane)->isEnabled(), row.planeToPlane);
        // One column serves both buttons: inverting and resetting each need cut objects, and
        // planes alone do not enable them.
        EXPECT_EQ(Action(Command::InverseSection)->isEnabled(), row.inverse);
        EXPECT_EQ(Action(Command::ResetSection)->isEnabled(), row.inverse);
        // These need a study but no plane, so they are enabled in the "no planes" row too.
        for (Command command : { Command::HorizontalPlane, Command::PointToPoint, Command::Segment, Command::Angle,
                 Command::Overbite, Command::Overjet, Command::Occlusion, Command::ReferencePoint, Command::SegmentArea })
            EXPECT_EQ(Action(command)->isEnabled(), !row.noStudy);
        EXPECT_EQ(m_tab->GetPlanesList()->isEnabled(), !row.noStudy);
        EXPECT_EQ(m_tab->GetGuidesList()->isEnabled(), !row.noStudy);
        // These stay usable without a scene, and do nothing then.
        EXPECT_TRUE(Action(Command::AddGuide)->isEnabled());
        EXPECT_TRUE(Action(Command::AddGridPlanes)->isEnabled());
        if (row.noStudy) {
            // The tab was given null, but the fixture still owns the study. The scene can
            // therefore be asked whether the click started a tool or left an undo step.
            const int undo = UndoCount();
            Click(Command::AddGuide);
            EXPECT_EQ(UndoCount(), undo);
            EXPECT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::None);
        }
    }
}

// Clicks each button twice: the first click must set the matching pick tool on the scene in one
// undo step, the second must bring the tool back to None.
TEST_F(MeasurementsTabWidgetTest, EachToolIsCheckedWhileActiveAndASecondClickEndsIt)
{
    const struct {
        Command command;
        PickTool tool;
    } tools[] = {
        { Command::HorizontalPlane, PickTool::HorizontalPlane },
        { Command::SagittalPlane, PickTool::SagittalPlane },
        { Command::FrontalPlane, PickTool::FrontalPlane },
        { Command::PointToPoint, PickTool::PointToPointMeasurement },
        { Command::Segment, PickTool::SegmentMeasurement },
        { Command::PointToPlane, PickTool::PointToPlaneMeasurement },
        { Command::Angle, PickTool::AngleMeasurement },
        { Command::Overbite, PickTool::Overbite },
        { Command::Overjet, PickTool::Overjet },
        { Command::Occlusion, PickTool::OcclusionMeasurement },
        { Command::AddGuide, PickTool::GuideLine },
    };
    // Without a plane the point-to-plane button is disabled and its click would start nothing.
    AddHorizontalPlane(L"Plane", 1.0f);
    Refresh();
    for (const auto& entry : tools) {
        SCOPED_TRACE(Action(entry.command)->text().toStdString());
        const int undo = UndoCount();
        Click(entry.command);
        EXPECT_EQ(PickingOf(*Scene()).GetPickTool(), entry.tool);
        EXPECT_EQ(UndoCount(), undo + 1);
        // Compares every button in the table with the one clicked, so a button left checked by the
        // tool before is caught as well.
        for (const auto& other : tools)
            EXPECT_EQ(Action(other.command)->isChecked(), other.command == entry.command);
        Click(entry.command);
        EXPECT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::None);
        EXPECT_FALSE(Action(entry.command)->isChecked());
    }
    // The two tools no tool bar holds follow the scene as well.
    PickingOf(*Scene()).SetReferencePointMeasurementMode();
    // The mode was set on the scene directly and no Refresh() came between, so the check mark has
    // to follow the scene's own change.
    EXPECT_TRUE(Action(Command::ReferencePoint)->isChecked());
    EXPECT_EQ(m_tab->GetToolBarOf(Command::ReferencePoint), nullptr);
    EXPECT_EQ(m_tab->GetToolBarOf(Command::SegmentArea), nullptr);
    // Going from one tool straight to the other must clear the first mark as well as set the
    // second.
    PickingOf(*Scene()).SetSegmentAreaMeasurementMode();
    EXPECT_FALSE(Action(Command::ReferencePoint)->isChecked());
    EXPECT_TRUE(Action(Command::SegmentArea)->isChecked());
}

// Runs section, inverse and reset in a row and counts the undo steps from a common start: start +
// 1, + 2 and + 3. The last part undoes the reset alone.
TEST_F(MeasurementsTabWidgetTest, SectionInverseAndResetAreOneUndoStepEach)
{
    // The plane is made current by the helper, and the section is cut along the current plane.
    AddHorizontalPlane(L"Cut", 1.0f);
    Refresh();
    const int start = UndoCount();
    Click(Command::SectionByPlane);
    // An assertion that stops the test, because the inverse and reset below have nothing to work
    // on without a cut.
    ASSERT_TRUE(MeasuringOf(*Scene()).HasCutObjects());
    EXPECT_EQ(UndoCount(), start + 1);
    ASSERT_TRUE(Action(Command::InverseSection)->isEnabled());
    // Remembers which object stands first after the cut. Further down the pointer is only
    // compared, not followed, so it does not matter whether that object still exists after the
    // inversion.
    Zelk::Geometry::GeometryObject* half
        = dynamic_cast<Zelk::Geometry::GeometryObject*>(ItemsOf(*Scene()).GetObjects().front());
    Click(Command::InverseSection);
    EXPECT_EQ(UndoCount(), start + 2);
    EXPECT_NE(ItemsOf(*Scene()).GetObjects().front(), half) << "the other half took the place";
    // The inversion is recorded on the cutting plane as a flag, not just in the objects on show.
    EXPECT_TRUE(ParametersOf(*Scene()).GetParameters().cuttingPlanes.back()->keepOtherSide);
    Click(Command::ResetSection);
    EXPECT_EQ(UndoCount(), start + 3);
    EXPECT_FALSE(MeasuringOf(*Scene()).HasCutObjects());
    EXPECT_TRUE(ParametersOf(*Scene()).GetParameters().cuttingPlanes.empty());
    EXPECT_FALSE(Action(Command::ResetSection)->isEnabled());

    // Takes back the reset only. One cutting plane returns although two commands had worked on it,
    // since the inversion changed the plane that was there and added none.
    Zelk::History::HistoryManager::Instance().Undo();
    EXPECT_TRUE(MeasuringOf(*Scene()).HasCutObjects());
    EXPECT_EQ(ParametersOf(*Scene()).GetParameters().cuttingPlanes.size(), 1u);
}

// The second click must find the three planes present and add nothing; without that check the list
// would hold six rows. The comparison fixes the order of the names too.
TEST_F(MeasurementsTabWidgetTest, GridPlanesAreAddedOnce)
{
    Click(Command::AddGridPlanes);
    Click(Command::AddGridPlanes);
    EXPECT_EQ(ZelkTest::ListTexts(m_tab->GetPlanesList()), (QStringList { "XZ", "XY", "YZ" }));
}

// Changes the scene behind the tab's back twice, first with the counts unchanged and then with one
// row more in two lists. Both times the tab must catch up without an undo step or a changed
// selection in the scene.
TEST_F(MeasurementsTabWidgetTest, RefreshUpdatesInPlaceRebuildsOnACountChangeAndWritesNothingBack)
{
    AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"first");
    auto second = AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"second");
    AddGuide(L"g1");
    AddGuide(L"g2");
    AddGuide(L"g3");
    // Row 1 rather than 0, so that a list which merely starts on its first row fails the check.
    SceneTest::EditParameters(*Scene(), [&](auto& p) { p.selectedMeasurement = 1; });
    Refresh();
    QListWidget* measurements = m_tab->GetMeasurementsList();
    QListWidget* guides = m_tab->GetGuidesList();
    ASSERT_EQ(measurements->count(), 2);
    EXPECT_EQ(measurements->currentRow(), 1) << "the current row comes from the scene";
    // This row is set in the list itself, whereas the measurements' row comes from the scene. It
    // has to live through both refreshes below.
    guides->setCurrentRow(2);
    // The item's address tells an update in place from a rebuild: a list built again would hold
    // new items, even with the same texts.
    QListWidgetItem* kept = measurements->item(0);
    // Counted after the row was set, so that only the refreshes are measured.
    const int undo = UndoCount();

    // Same counts: rows stay, texts and boxes follow, the guides keep their row.
    second->SetName(L"renamed");
    // Hides the measurement in the scene; its row's box must then come out unchecked.
    second->SetVisible(false);
    Refresh();
    EXPECT_EQ(measurements->item(0), kept);
    // Looks for the name anywhere in the text, because a row may carry more than the name, such as
    // the mark of a projected measurement.
    EXPECT_NE(measurements->item(1)->text().indexOf("renamed"), -1);
    EXPECT_EQ(measurements->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(guides->currentRow(), 2);
    EXPECT_EQ(UndoCount(), undo) << "a refresh writes nothing back";
    EXPECT_TRUE(measurements->item(0)->flags() & Qt::ItemIsUserCheckable);

    // One more guide: the list is built again and keeps the row number.
    AddGuide(L"g4");
    // The measurements go from two to three while the guides go from three to four, so one refresh
    // has to rebuild both lists.
    AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"third");
    Refresh();
    EXPECT_EQ(guides->count(), 4);
    EXPECT_EQ(guides->currentRow(), 2);
    EXPECT_EQ(measurements->count(), 3);
    EXPECT_EQ(UndoCount(), undo);
    // Filling a QListWidget again moves its current row and sends signals. If these reached the
    // scene, the selection would no longer be 1.
    EXPECT_EQ(ParametersOf(*Scene()).GetParameters().selectedMeasurement, 1);
}

// The opposite direction to the refresh test: what the user does in the list must reach the scene,
// with one undo step for the row and one for the box.
TEST_F(MeasurementsTabWidgetTest, RowsAndBoxesGoToTheScene)
{
    AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"first");
    auto second = AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"second");
    Refresh();
    QListWidget* list = m_tab->GetMeasurementsList();
    const int undo = UndoCount();
    // A list takes its mouse events on the viewport, so the click goes there, to the middle of row
    // 1.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(ParametersOf(*Scene()).GetParameters().selectedMeasurement, 1);
    EXPECT_EQ(UndoCount(), undo + 1);
    // Row 1 is already current, so this click adds a single step for the visibility.
    ClickCheckBox(list, 1);
    EXPECT_FALSE(second->IsVisible());
    // The box must hide its own row's measurement and leave the other one shown.
    EXPECT_TRUE(MeasuringOf(*Scene()).GetMeasurements().front()->IsVisible());
    EXPECT_EQ(UndoCount(), undo + 2);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
}

// Renames a plane, a measurement and a guide. The dialog's answers are queued in advance and used
// up in that order.
TEST_F(MeasurementsTabWidgetTest, RenamingTakesTheTextAsEnteredAndCancelKeepsTheName)
{
    auto plane = AddHorizontalPlane(L"Old plane", 1.0f);
    auto measurement = AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"Old measurement");
    auto guide = AddGuide(L"Old guide");
    Refresh();
    m_tab->GetGuidesList()->setCurrentRow(0);

    m_dialogs.textAnswers = { { true, QString() }, { false, QStringLiteral("ignored") }, { true, "New guide" } };
    UseMenu(m_tab->GetPlanesList(), 0, "Change name");
    EXPECT_EQ(m_dialogs.shownTexts.value(0), QStringLiteral("Old plane"));
    EXPECT_EQ(m_dialogs.questions.value(0), QStringLiteral("Change name / New name:"));
    EXPECT_EQ(plane->name, L"") << "an empty text is a name too";
    QListWidget* measurements = m_tab->GetMeasurementsList();
    // A double click on the row opens the same question as the menu. It gets the second answer, a
    // cancel whose text "ignored" must not arrive anywhere.
    QTest::mouseDClick(measurements->viewport(), Qt::LeftButton, Qt::NoModifier,
        measurements->visualItemRect(measurements->item(0)).center());
    EXPECT_EQ(m_dialogs.shownTexts.value(1), QStringLiteral("Old measurement"));
    EXPECT_EQ(measurement->GetName(), L"Old measurement") << "cancel";
    UseMenu(m_tab->GetGuidesList(), 0, "Change guide name");
    EXPECT_EQ(guide->name, L"New guide");
}

// Holds one measurement of each kind tested and makes them current in turn. The whole menu is
// compared, so an entry too many fails as much as a missing one.
TEST_F(MeasurementsTabWidgetTest, TheMeasurementMenuOffersWhatTheKindTakes)
{
    auto segment = AddMeasurement<Zelk::Measurements::SegmentMeasurement>(L"segment");
    AddMeasurement<Zelk::Measurements::SegmentAreaMeasurement>(L"area");
    AddMeasurement<Zelk::Measurements::OverjetMeasurement>(L"overjet");
    AddMeasurement<Zelk::Measurements::OverbiteMeasurement>(L"overbite");
    AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"distance");
    // The entries shared by the kinds in the table, in menu order. What a kind adds comes after
    // the first two.
    const QStringList common = { "Change name", "Remove measurement", "Remove all visible measurements",
        "Change the projection of the selected measurement to a plane", "Project all measurements onto the plane",
        "Do not display any measurements on plane" };
    const struct {
        const char* name;
        int row;
        QStringList extra;
    } rows[] = {
        { "segment", 0, { "Disable adding new points" } },
        { "segment area", 1, {} },
        { "overjet", 2, { "Show section" } },
        { "overbite", 3, { "Show section" } },
        { "point to point", 4, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Makes the row's own measurement current before its menu is opened.
        SceneTest::EditParameters(*Scene(), [&](auto& p) { p.selectedMeasurement = row.row; });
        Refresh();
        QStringList expected = common;
        // Index 2 is the place after "Remove measurement". For the segment the menu becomes
        // "Change name", "Remove measurement", "Disable adding new points", and then the rest.
        for (int i = 0; i < row.extra.size(); ++i)
            expected.insert(2 + i, row.extra[i]);
        EXPECT_EQ(UseMenu(m_tab->GetMeasurementsList(), row.row), expected);
    }
    // The segment's entry switches its point input.
    SceneTest::EditParameters(*Scene(), [&](auto& p) { p.selectedMeasurement = 0; });
    Refresh();
    UseMenu(m_tab->GetMeasurementsList(), 0, "Disable adding new points");
    // The entry has finished the segment's input, and so its text turns to "Enable" at the same
    // index 2.
    EXPECT_TRUE(segment->IsAllFinished());
    EXPECT_EQ(UseMenu(m_tab->GetMeasurementsList(), 0).value(2), QStringLiteral("Enable adding new points"));

    // Without measurements there is no menu.
    MeasuringOf(*Scene()).GetMeasurements().clear();
    // The list is empty now, which is why the menu is asked for on row -1.
    Refresh();
    EXPECT_TRUE(UseMenu(m_tab->GetMeasurementsList(), -1).isEmpty());
}

// Goes from one projected measurement to both and then to none, and ends with a selection that
// points at nothing.
TEST_F(MeasurementsTabWidgetTest, ProjectionActionsWithAndWithoutACurrentMeasurement)
{
    auto first = AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"first");
    auto second = AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"second");
    SceneTest::EditParameters(*Scene(), [&](auto& p) { p.selectedMeasurement = 1; });
    Refresh();
    QListWidget* list = m_tab->GetMeasurementsList();
    UseMenu(list, 1, "Change the projection of the selected measurement to a plane");
    // The command for the selected measurement must leave the other one alone.
    EXPECT_FALSE(first->IsProjected());
    EXPECT_TRUE(second->IsProjected());
    // The row shows the projection as a prefix, which must go again when the projection is taken
    // off.
    EXPECT_TRUE(list->item(1)->text().startsWith("(PROJECTED) "));
    UseMenu(list, 1, "Project all measurements onto the plane");
    EXPECT_TRUE(first->IsProjected());
    EXPECT_TRUE(second->IsProjected());
    UseMenu(list, 1, "Do not display any measurements on plane");
    EXPECT_FALSE(first->IsProjected());
    EXPECT_FALSE(list->item(1)->text().startsWith("(PROJECTED) "));

    // No current measurement: nothing changes and nothing is told.
    SceneTest::EditParameters(*Scene(), [&](auto& p) { p.selectedMeasurement = 5; });
    // Index 5 lies past the two measurements, so the tab finds none to make current.
    Refresh();
    // Taken after the refresh above, so that the comparison covers the menu command alone.
    const int refreshes = m_window.refreshes;
    UseMenu(list, -1, "Change the projection of the selected measurement to a plane");
    EXPECT_FALSE(first->IsProjected());
    EXPECT_FALSE(second->IsProjected());
    EXPECT_EQ(m_window.refreshes, refreshes);
}

TEST_F(MeasurementsTabWidgetTest, TheViewTurnsOntoAPlaneAndNotOntoThreePointsOnALine)
{
    AddPlane(L"Flat", Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0));
    // All three corners lie on the x axis. They span no plane, so there is no normal to turn the
    // view to.
    AddPlane(L"Line", Point(0, 0, 0), Point(10, 0, 0), Point(20, 0, 0));
    SceneTest::EditParameters(*Scene(), [&](auto& p) { p.selectedPlane = 0; });
    Refresh();
    UseMenu(m_tab->GetPlanesList(), 0, "Set view on plane");
    ASSERT_EQ(m_window.cameras.size(), 1u);
    // By hand: the plane's unit normal and the direction from the second point to the first.
    Zelk::Math::Plane plane;
    // The corners lie in z = 0, so the normal runs along z.
    plane.SetByPoints(Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0));
    Zelk::Math::Matrix axes;
    // From the second point (10, 0, 0) to the first (0, 0, 0) the unit direction is (-1, 0, 0).
    axes.SetAxes(Zelk::Math::Vector(-1, 0, 0), plane.normal);
    Point angles;
    axes.GetEulerAngles(angles);
    const Camera& camera = m_window.cameras.front();
    EXPECT_FLOAT_EQ(camera.rotation.x, angles.x);
    EXPECT_FLOAT_EQ(camera.rotation.y, angles.y);
    // The camera's z angle carries a quarter turn on top of the matrix's own angle.
    EXPECT_FLOAT_EQ(camera.rotation.z, angles.z + 90.0f);
    // The middle of the corners is (0 + 10 + 0) / 3 in x and in y. The factor 0.33333 is part of
    // what is checked: it gives 3.3333, while an exact third lies about 3.3e-5 away, outside the
    // tolerance of 1e-5.
    EXPECT_NEAR(camera.translation.x, 10.0f * 0.33333f, 1e-5);
    EXPECT_NEAR(camera.translation.y, 10.0f * 0.33333f, 1e-5);
    EXPECT_FLOAT_EQ(camera.zoom, 1.0f);

    SceneTest::EditParameters(*Scene(), [&](auto& p) { p.selectedPlane = 1; });
    Refresh();
    UseMenu(m_tab->GetPlanesList(), 1, "Set view on plane");
    EXPECT_EQ(m_window.cameras.size(), 1u) << "the camera stays as it was";
}

// Page 0 turns measurement editing on and page 1 the macro points. Page 2 changes neither, so it
// is entered once from each of the others.
TEST_F(MeasurementsTabWidgetTest, ThePageShownDecidesWhichToolsTheSceneTakes)
{
    EXPECT_TRUE(DisplayOf(*Scene()).IsToolOn(SceneTool::MeasurementEditing));
    EXPECT_FALSE(DisplayOf(*Scene()).IsToolOn(SceneTool::MacroPoints));
    m_tab->GetToolBox()->setCurrentIndex(1);
    EXPECT_FALSE(DisplayOf(*Scene()).IsToolOn(SceneTool::MeasurementEditing));
    EXPECT_TRUE(DisplayOf(*Scene()).IsToolOn(SceneTool::MacroPoints));
    m_tab->GetToolBox()->setCurrentIndex(2);
    EXPECT_TRUE(DisplayOf(*Scene()).IsToolOn(SceneTool::MacroPoints))
        << "the guides page keeps the last measuring page";
    // Passing through page 0 makes it the last measuring page, so this time page 2 must keep
    // measurement editing.
    m_tab->GetToolBox()->setCurrentIndex(0);
    m_tab->GetToolBox()->setCurrentIndex(2);
    EXPECT_TRUE(DisplayOf(*Scene()).IsToolOn(SceneTool::MeasurementEditing));
    // A hidden tab turns both tools off, whichever page it is on.
    m_tab->visibilityChangedSlot(false);
    EXPECT_FALSE(DisplayOf(*Scene()).IsToolOn(SceneTool::MeasurementEditing));
    EXPECT_FALSE(DisplayOf(*Scene()).IsToolOn(SceneTool::MacroPoints));
}

TEST_F(MeasurementsTabWidgetTest, ShowBracketsKeepsItsOwnStateAndWritesTheScene)
{
    Click(Command::ShowBrackets);
    EXPECT_TRUE(Action(Command::ShowBrackets)->isChecked());
    EXPECT_TRUE(MeasuringOf(*Scene()).IsShowBracketsWhileMeasuring());
    // The button's mark belongs to the tab and not to the study, so it must outlast a spell
    // without one.
    m_tab->SetStudy(nullptr);
    m_tab->SetStudy(m_study.get());
    EXPECT_TRUE(Action(Command::ShowBrackets)->isChecked());
    Click(Command::ShowBrackets);
    EXPECT_FALSE(MeasuringOf(*Scene()).IsShowBracketsWhileMeasuring());
}

// One removal from each of the three lists, checked by what is left over.
TEST_F(MeasurementsTabWidgetTest, RemovalsFromTheMenus)
{
    AddHorizontalPlane(L"one", 1.0f);
    // Hidden, this plane must survive the removal of the visible ones.
    AddHorizontalPlane(L"two", 2.0f)->visible = false;
    AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"m");
    AddGuide(L"a");
    AddGuide(L"b");
    // Adding the second plane had made it current; the selection goes back to the plane whose menu
    // is used.
    SceneTest::EditParameters(*Scene(), [&](auto& p) { p.selectedPlane = 0; });
    Refresh();
    UseMenu(m_tab->GetPlanesList(), 0, "Remove all visible planes");
    EXPECT_EQ(ZelkTest::ListTexts(m_tab->GetPlanesList()), QStringList { "two" });
    UseMenu(m_tab->GetMeasurementsList(), 0, "Remove measurement");
    EXPECT_TRUE(MeasuringOf(*Scene()).GetMeasurements().empty());
    // Picks the second guide, so that a command which just removed the first would leave "b" and
    // fail.
    m_tab->GetGuidesList()->setCurrentRow(1);
    UseMenu(m_tab->GetGuidesList(), 1, "Remove guide");
    EXPECT_EQ(ZelkTest::ListTexts(m_tab->GetGuidesList()).size(), 1);
    EXPECT_EQ(MeasuringOf(*Scene()).GetGuideLines().front()->name, L"a");
}

// Draws the tab with a few entries for a person to look at. Only the saving is tested, not the
// picture itself.
TEST_F(MeasurementsTabWidgetTest, PictureOfTheTab)
{
    AddHorizontalPlane(L"Occlusal plane", 1.0f);
    AddMeasurement<Zelk::Measurements::PointToPointMeasurement>(L"Intermolar width");
    AddMeasurement<Zelk::Measurements::OverjetMeasurement>(L"Overjet");
    Refresh();
    // Lets the waiting layout and paint events run before the tab is grabbed.
    QCoreApplication::processEvents();
    // The name is fixed, so each run replaces the picture of the run before beside the test
    // program.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/measurements_tab.png");
    EXPECT_TRUE(m_tab->grab().save(path));
}

} // namespace
