/*
 * Drives the main window's layout, hiding, tool and print commands on an empty study, then checks
 * the model state and the undo history they leave. The fixture opens the window and fills the arch
 * that the side commands depend on; the tests trigger actions or call window methods and read the
 * outcome through Model() and History(). Since the history gathers steps from whatever ran before,
 * it is cleared wherever an exact count matters after earlier commands. Window methods that take a
 * HistorySet leave it to the caller to add the set to the history, after which one Undo takes back
 * the whole call.
 */
#include "MainWindowFixture.h"

#include "zelk/arches/GavartArch.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include "geometry/SceneFixtures.h"
#include "support/TempDir.h"

#include <QAction>

#include <gtest/gtest.h>

#include <functional>

using Zelk::Geometry::PickTool;

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;

namespace {

// A window with an empty study as its current case and an empty undo history.
class MainWindowVisibilityCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenWindowWithEmptyStudy();
        // The side switches are offered once the model's Gavart arch is complete.
        for (auto& list : Model().GetGavartArch().pointLists)
            list.assign(2, Zelk::Math::Point());
        // Has to follow the loop: the window learns of the filled arch here, and Press fails on
        // HideLeft and HideRight while they are disabled.
        m_window->ComponentsChanged();
    }
};

// Presses a command the way a user does: only when the window offers it.
void Press(MainWindow& window, MainWindow::Action id)
{
    QAction* action = window.GetAction(id);
    // A fatal assertion returns from this helper only. A disabled action is reported and not
    // triggered, but the calling test goes on to its next check.
    ASSERT_TRUE(action && action->isEnabled());
    action->trigger();
}

} // namespace

TEST_F(MainWindowVisibilityCommandsTest, EachCommandIsOneUndoStepThatUndoRestores)
{
    // Each state function reduces the window or the model to an int, so that layouts, hidden sides
    // and tools fit one table. A stepsAdded of 0 marks a command that changes nothing.
    struct Row {
        const char* name;
        std::function<void(MainWindow&)> command;
        std::function<int(MainWindow&, Zelk::Geometry::Geometry&)> state;
        int stepsAdded;
        int before;
        int after;
    };
    // Finds the index of the layout on show by comparing pointers, so that it can be checked
    // against constants such as MainWindow::FourView; -1 means that no indexed layout is the
    // current one.
    auto layout = [](MainWindow& w, Zelk::Geometry::Geometry&) {
        for (int i = 0; i < MainWindow::LayoutCount; ++i)
            if (w.GetLayout(i) == w.GetCurrentLayout())
                return i;
        return -1;
    };
    // The rows expect 0 for nothing hidden, 1 for the left side and 2 for the right.
    auto side = [](MainWindow&, Zelk::Geometry::Geometry& m) { return m.GetHiddenSide(); };
    auto tool = [](MainWindow&, Zelk::Geometry::Geometry& m) { return static_cast<int>(m.GetPickTool()); };
    const Row rows[] = {
        { "four views", [](MainWindow& w) { w.GetAction(MainWindow::Action::FourView)->trigger(); }, layout,
            1, MainWindow::OneView, MainWindow::FourView },
        { "two views", [](MainWindow& w) { Press(w, MainWindow::Action::DoubleView); }, layout, 1, MainWindow::OneView,
            MainWindow::DoubleView },
        { "the layout already shown", [](MainWindow& w) { Press(w, MainWindow::Action::OneView); }, layout, 0,
            MainWindow::OneView, MainWindow::OneView },
        { "hide left", [](MainWindow& w) { Press(w, MainWindow::Action::HideLeft); }, side, 1, 0, 1 },
        { "hide right", [](MainWindow& w) { Press(w, MainWindow::Action::HideRight); }, side, 1, 0, 2 },
        { "angle tool", [](MainWindow& w) { Press(w, MainWindow::Action::AngleMeasurement); }, tool, 1,
            static_cast<int>(PickTool::None), static_cast<int>(PickTool::AngleMeasurement) },
        { "frontal plane", [](MainWindow& w) { Press(w, MainWindow::Action::FrontalPlane); }, tool, 1,
            static_cast<int>(PickTool::None), static_cast<int>(PickTool::FrontalPlane) },
        { "horizontal plane", [](MainWindow& w) { Press(w, MainWindow::Action::HorizontalPlane); }, tool, 1,
            static_cast<int>(PickTool::None), static_cast<int>(PickTool::HorizontalPlane) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Comes before the clear, so that a step recorded by going back to one view is not counted
        // as the row's own.
        Trigger(MainWindow::Action::OneView);
        History().Clear();
        ASSERT_EQ(row.state(*m_window, Model()), row.before);
        row.command(*m_window);
        EXPECT_EQ(row.state(*m_window, Model()), row.after);
        ASSERT_EQ(History().GetUndoCount(), row.stepsAdded);
        // The layout already shown records no step, so there is nothing of this row's to undo.
        if (row.stepsAdded == 0)
            continue;
        History().Undo();
        EXPECT_EQ(row.state(*m_window, Model()), row.before);
        History().Redo();
        EXPECT_EQ(row.state(*m_window, Model()), row.after);
        // Puts the start value back for the next row. If "hide left" kept its 1, "hide right"
        // would fail its check for 0.
        History().Undo();
    }
}

TEST_F(MainWindowVisibilityCommandsTest, RepeatedTogglesAndTheirUndo)
{
    Trigger(MainWindow::Action::HideLeft);
    Trigger(MainWindow::Action::HideLeft);
    EXPECT_EQ(Model().GetHiddenSide(), 0) << "hiding the left side twice shows it again";
    EXPECT_EQ(History().GetUndoCount(), 2);
    History().Undo();
    EXPECT_EQ(Model().GetHiddenSide(), 1);

    // The undo left the left side hidden (1), so this trigger shows it again (0) and HideRight
    // then gives 2.
    Trigger(MainWindow::Action::HideLeft);
    Trigger(MainWindow::Action::HideRight);
    EXPECT_EQ(Model().GetHiddenSide(), 2) << "then hiding the right side leaves only the right hidden";

    History().Clear();
    m_window->AngleMeasurementButtonButtonClickedSlot();
    m_window->AngleMeasurementButtonButtonClickedSlot();
    EXPECT_EQ(Model().GetPickTool(), PickTool::None) << "the same button twice switches its tool off again";
    EXPECT_EQ(History().GetUndoCount(), 2);
    History().Undo();
    EXPECT_EQ(Model().GetPickTool(), PickTool::AngleMeasurement);

    QAction* hideBases = m_window->GetAction(MainWindow::Action::HideBases);
    ASSERT_NE(hideBases, nullptr);
    // Two tool steps less one undo leave one step in the history; without the clear the count
    // below would include it.
    History().Clear();
    // In Qt, setChecked emits toggled but not triggered, so a handler connected to triggered does
    // not run here.
    hideBases->setChecked(true);
    Trigger(MainWindow::Action::HideBases);
    Trigger(MainWindow::Action::HideBases);
    EXPECT_TRUE(Model().GetHideBases());
    EXPECT_EQ(History().GetUndoCount(), 1) << "an unchanged flag records nothing";
    History().Undo();
    EXPECT_FALSE(Model().GetHideBases());
}

TEST_F(MainWindowVisibilityCommandsTest, HideNotOriginalTogglesTheSwitchAndTheModelsScanColours)
{
    Settings& settings = Settings::Instance();
    // The settings are one shared instance, so both flags get a known start instead of what ran
    // earlier. The checks below read the switch from the settings but the colours from the model.
    settings.SetHideNotOriginal(false);
    settings.SetShowScanColors(false);
    Trigger(MainWindow::Action::HideNotOrginal);
    EXPECT_TRUE(settings.GetHideNotOriginal());
    EXPECT_TRUE(Model().AreScanColorsShown());
    Trigger(MainWindow::Action::HideNotOrginal);
    EXPECT_FALSE(settings.GetHideNotOriginal());
    EXPECT_FALSE(Model().AreScanColorsShown());
    EXPECT_EQ(History().GetUndoCount(), 0);
}

TEST_F(MainWindowVisibilityCommandsTest, CommandsWithoutAStudyDoNothing)
{
    m_window->SetCurrentStudy(nullptr, 0);
    for (const MainWindow::Action id : { MainWindow::Action::HideLeft, MainWindow::Action::AngleMeasurement })
        EXPECT_FALSE(m_window->GetAction(id)->isEnabled());
    // Called directly instead of through actions, so a disabled action does not stand in the way:
    // the methods themselves meet the null study.
    m_window->BooleanActionTriggered();
    m_window->CutToothWithAttachmentsActionTriggered();
    m_window->ClearAligners();
    EXPECT_EQ(History().GetUndoCount(), 0);
}

namespace {

// Puts the tooth number above the low eight bits of the object type, with 256 added first from
// tooth 30 up. Tooth 11 gives 0x0B00; tooth 36 gives (256 + 36) * 256 = 0x12400.
int ToothType(int tooth) { return (tooth >= 30 ? 256 + tooth : tooth) * 256; }

} // namespace

TEST_F(MainWindowVisibilityCommandsTest, PrintedGuideVisibilityByJawAndSideIsUndone)
{
    using Zelk::Geometry::GeometryObject;
    GeometryObject* maxilla = SceneFixtures::AddObject(Model(), 0);
    // In two-digit tooth numbering the first digit is the quadrant: 11 upper right, 21 upper left,
    // 36 lower left, 46 lower right. The flags passed below keep the upper left, so only 21 stays.
    const struct {
        int tooth;
        bool shown;
    } rows[] = { { 11, false }, { 21, true }, { 36, false }, { 46, false } };
    // Filled in the order of rows, so teeth[i] belongs to rows[i]; further down teeth[2] is 36 and
    // teeth[3] is 46.
    std::vector<GeometryObject*> teeth;
    for (const auto& row : rows)
        teeth.push_back(SceneFixtures::AddObject(Model(), ToothType(row.tooth)));

    auto* set = new Zelk::History::HistorySet();
    m_window->SetObjectsVisibilityByJawAndSide(set, true, false, true, false);
    History().AddHistorySet(set);
    EXPECT_TRUE(maxilla->IsVisible());
    for (std::size_t i = 0; i < teeth.size(); ++i)
        EXPECT_EQ(teeth[i]->IsVisible(), rows[i].shown) << rows[i].tooth;

    History().Undo();
    EXPECT_TRUE(maxilla->IsVisible());
    for (GeometryObject* tooth : teeth)
        EXPECT_TRUE(tooth->IsVisible());

    // Per jaw: the lower right only.
    set = new Zelk::History::HistorySet();
    // Starts with everything visible again after the undo, so whatever is hidden below was hidden
    // by this call.
    m_window->SetObjectsVisibilityByJawSides(set, false, true, true, true, false, true);
    History().AddHistorySet(set);
    EXPECT_FALSE(maxilla->IsVisible());
    EXPECT_FALSE(teeth[2]->IsVisible());
    EXPECT_TRUE(teeth[3]->IsVisible());
}

TEST_F(MainWindowVisibilityCommandsTest, DrillGuidesStaySolidInPrintedGuides)
{
    using Zelk::Geometry::GeometryObject;
    GeometryObject* guide = SceneFixtures::AddObject(Model(), 0x1F500);
    GeometryObject* jaw = SceneFixtures::AddObject(Model(), 0);
    // Changed before the set exists, so 0.3 is the value that undo must return to. It also differs
    // from the 1.0 expected after the call, which a guide left untouched would not show.
    guide->ChangeTransparency(0.3f);
    auto* set = new Zelk::History::HistorySet();
    m_window->SetDrillGuidePrintTransparency(set);
    History().AddHistorySet(set);
    EXPECT_FLOAT_EQ(guide->GetObjectParameters().color.a, 1.0f);
    EXPECT_FLOAT_EQ(jaw->GetObjectParameters().color.a, 0.8f);
    History().Undo();
    // Each object gets its own former alpha back, not a common default: 0.3 for the guide and 1.0
    // for the jaw.
    EXPECT_FLOAT_EQ(guide->GetObjectParameters().color.a, 0.3f);
    EXPECT_FLOAT_EQ(jaw->GetObjectParameters().color.a, 1.0f);
}
