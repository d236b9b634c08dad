/*
 * Switches the study's tabs on and off and checks what that does to each model and how many change
 * reports come out. The tests share a fixture of two models around a null entry, with an observer
 * attached that counts the reports. A table drives the plain on/off switches through the study and
 * reads the result back from the models, while separate tests take the switches with rules of
 * their own. The fixture is built anew for each case, so flags and counts don't carry over. The
 * application settings are the exception: they outlive a test, so the one that changes them puts
 * the old value back.
 */
#include "support/NullStudyObserver.h"
#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/Vector.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/studies/StudyTabTools.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Zelk::Geometry::Geometry;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::Geometry::SceneTool;
using Zelk::Studies::Study;

namespace {

// Counts the scene-change reports that reach the main window.
class ChangeCounter : public NullStudyObserver {
public:
    int geometryChanged = 0;

    void GeometryChanged() override { ++geometryChanged; }
};

// Two models with an empty entry between them, which every switch passes over.
struct ThreeEntries {
    Study study { true };
    ChangeCounter counter;

    ThreeEntries()
    {
        // The study already holds a model as entry 0, so this null becomes entry 1 and the next
        // model entry 2. First and Last depend on that order.
        study.AddGeometry(nullptr);
        study.AddGeometry(std::make_shared<Geometry>(&study));
        // Attached after the entries are in, so reports caused by adding them are not counted.
        study.AddObserver(&counter);
    }
    Geometry& First() { return *study.GetGeometry(0); }
    Geometry& Last() { return *study.GetGeometry(2); }
};

} // namespace

TEST(StudyTabSwitchesTest, EachSwitchReachesEveryModel)
{
    struct Row {
        const char* name;
        std::function<void(Study&, bool)> change;
        std::function<bool(Geometry&)> shown;
    };
    const Row rows[] = {
        { "analysis", [](Study& s, bool on) { s.SetAnalysisTabActive(on); },
            [](Geometry& m) { return m.IsToolOn(SceneTool::AnalysisPicking); } },
        { "notes", [](Study& s, bool on) { s.SetNotesTabActive(on); },
            [](Geometry& m) { return m.IsToolOn(SceneTool::NoteRegions); } },
        { "measurements page", [](Study& s, bool on) { s.SetMeasurementsTabActive(on, false); },
            [](Geometry& m) {
                // Both page flags go through one call, so the other tool must be off as well;
                // swapped arguments would fail here and in the next row.
                return m.IsToolOn(SceneTool::MeasurementEditing) && !m.IsToolOn(SceneTool::MacroPoints);
            } },
        { "macro page", [](Study& s, bool on) { s.SetMeasurementsTabActive(false, on); },
            [](Geometry& m) {
                return m.IsToolOn(SceneTool::MacroPoints) && !m.IsToolOn(SceneTool::MeasurementEditing);
            } },
        { "articulator", [](Study& s, bool on) { s.SetArticulatorTabActive(on); },
            [](Geometry& m) { return m.IsToolOn(SceneTool::ArticulatorControls); } },
        { "cephalometry", [](Study& s, bool on) { s.SetCephalometryTabActive(on); },
            [](Geometry& m) { return m.IsCephalometryMode(); } },
        // A model's picking tab with the tooth-measurement tool depends on the brackets tab.
        { "brackets", [](Study& s, bool on) { s.SetBracketsTabActive(on); },
            [](Geometry& m) { return m.IsPickingToolOn(); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ThreeEntries entries;
        for (Geometry* model : { &entries.First(), &entries.Last() }) {
            // Needed by the brackets row, whose picking tool depends on this mode; the other rows
            // just run with it set.
            model->SetToothMeasurementMode(1);
            // Checked before the switch is used, so that a true afterwards can only come from the
            // switch.
            ASSERT_FALSE(row.shown(*model));
        }
        row.change(entries.study, true);
        EXPECT_TRUE(row.shown(entries.First()));
        EXPECT_TRUE(row.shown(entries.Last()));
        // Turned off on the same models that were just turned on, so the row covers the way back
        // as well as the starting state.
        row.change(entries.study, false);
        EXPECT_FALSE(row.shown(entries.First()));
        EXPECT_FALSE(row.shown(entries.Last()));
    }
}

TEST(StudyTabSwitchesTest, BracketsAndMotionTabsReportOneChangeForAllModels)
{
    const std::function<void(Study&)> switches[] = {
        [](Study& s) { s.SetBracketsTabActive(true); },
        [](Study& s) { s.SetMotionTabActive(true); },
    };
    for (const auto& change : switches) {
        // A new fixture for each switch starts the count at zero again.
        ThreeEntries entries;
        change(entries.study);
        // One report although two models are switched, unlike the articulator tab below, where
        // each changed model adds its own.
        EXPECT_EQ(entries.counter.geometryChanged, 1);
    }
}

TEST(StudyTabSwitchesTest, ArticulatorAndImplantsFlags)
{
    ThreeEntries entries;
    entries.study.SetArticulatorTabActive(true);
    EXPECT_TRUE(entries.First().IsRefreshPending());
    // One relayed change per model whose flag changed; none when nothing changes.
    EXPECT_EQ(entries.counter.geometryChanged, 2);
    // Repeats the value already set, so neither model changes and the count stays at 2.
    entries.study.SetArticulatorTabActive(true);
    EXPECT_EQ(entries.counter.geometryChanged, 2);

    // Leaving the implants tab keeps the flag on.
    entries.study.SetImplantsTabActive(false);
    // Nothing earlier in this test touches the implants tab, so the flag is on after a lone call
    // with false.
    EXPECT_TRUE(entries.First().IsToolOn(SceneTool::ImplantSections));
    EXPECT_TRUE(entries.Last().IsToolOn(SceneTool::ImplantSections));
}

TEST(StudyTabSwitchesTest, ArchesTabShowsBracketsOnlyWithTheOption)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The settings object is shared by the whole process, so the value found is kept and restored
    // at the end.
    const bool kept = settings.GetShowBracketsInArchTab();
    struct Row {
        bool option, on, brackets;
    };
    // Brackets show only when option and tab are both on. The last row has the option on and the
    // tab off, so the option alone is not enough.
    const Row rows[] = { { false, true, false }, { true, true, true }, { true, false, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.option) + std::to_string(row.on));
        // Set before the tab call, whose outcome depends on it.
        settings.SetShowBracketsInArchTab(row.option);
        ThreeEntries entries;
        entries.study.SetArchesTabActive(row.on);
        EXPECT_EQ(entries.First().IsShowBracketsInArches(), row.brackets);
        EXPECT_EQ(entries.Last().IsShowBracketsInArches(), row.brackets);
    }
    // The loop checks with EXPECT, which carries on after a failure, so this line is reached even
    // when a row fails.
    settings.SetShowBracketsInArchTab(kept);
}

TEST(StudyTabSwitchesTest, CephalometryTabHidesTheJawsOfAModelWithATracing)
{
    ThreeEntries entries;
    auto* picture = new Zelk::Images::InternalImage();
    auto tracing = std::make_unique<Zelk::Cephalometry::Cephalometry>();
    auto& points = tracing->GetPoints();
    // Point 0 is placed and point 1 is computed, while 2 and 3 keep their defaults. With the
    // current index starting at 3, opening the tab has to go back to 2, the first point that is
    // neither placed nor computed.
    points.resize(4);
    points[0].placed = true;
    points[1].function = 2; // computed from others
    tracing->SetCurrentPointIndex(3);
    // Ownership moves to the picture and leaves tracing null, so the check below reads the index
    // through the picture.
    picture->SetCephalometry(std::move(tracing));
    entries.Last().InsertInternalImage(picture, -1);
    // Index 0 is the picture just inserted, the only one this model was given.
    SceneTest::EditParameters(entries.Last(), [&](auto& p) { p.xrayIndex = 0; });

    entries.study.SetCephalometryTabActive(true);
    EXPECT_FALSE(entries.Last().IsUpperJawShown());
    EXPECT_FALSE(entries.Last().IsLowerJawShown());
    EXPECT_EQ(picture->GetCephalometry()->GetCurrentPointIndex(), 2);
    // Without a tracing the jaws stay in view and the mode still goes on.
    EXPECT_TRUE(entries.First().IsUpperJawShown());
    EXPECT_TRUE(entries.First().IsLowerJawShown());
    EXPECT_TRUE(entries.First().IsCephalometryMode());

    entries.study.SetCephalometryTabActive(false);
    EXPECT_TRUE(entries.Last().IsUpperJawShown());
    EXPECT_FALSE(entries.Last().IsCephalometryMode());
}
