/*
 * Checks how changes to a scene's parameters are stored, recorded for undo and told to observers.
 * A test calls setters on a fresh scene, alone or inside a ParameterChange, then compares the
 * setter's result, the undo count of the shared HistoryManager and the exact sequence of events in
 * an EventLog. A ParameterChange gathers the setters called during its lifetime and records and
 * notifies when the outermost one closes, so the braces around it decide when results can be
 * checked. Further tests undo and redo the steps and compare both the restored values and the
 * events sent on the way.
 */
#include "SceneEventRecorder.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObserver.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/OverbiteMeasurement.h"

#include <gtest/gtest.h>

#include <QPointF>

#include <functional>
#include <string>
#include <vector>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::ArticulatorState;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryParameters;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;

namespace {

// Counts the broadcast events by name, the view requests and texts included.
class EventLog : public SceneTest::SceneEventRecorder {
public:
    // Arguments are dropped and the out-parameters stay as the caller set them; the name joins the
    // same list as the recorder's other events, so the order between the two kinds can be
    // compared.
    void GetCamera(Zelk::Math::Vector&, Zelk::Math::Vector&, float&) override { events.push_back("GetCamera"); }
    void DrawOverlay(const QPointF&, const QPointF&, const std::wstring&, int, int, int) override
    {
        events.push_back("DrawOverlay");
    }
    void DrawText(float, float, const std::wstring&, int, float) override { events.push_back("DrawText"); }
    void DrawTextAtPixel(int, int, const std::wstring&, int, float) override
    {
        events.push_back("DrawTextAtPixel");
    }
    void UpdateCephalometryHelp(bool) override { events.push_back("UpdateCephalometryHelp"); }
    void UpdateCephalometryLiveTable(bool) override { events.push_back("UpdateCephalometryLiveTable"); }
};

// Another command of the same step whose swap makes the scene report, as objects and pictures do
// while they restore their state.
class ReportingCommand : public Zelk::History::HistoryCommand {
public:
    ReportingCommand(Zelk::History::HistorySet* set, Geometry& scene)
        : HistoryCommand(set)
        , m_scene(scene)
    {
    }
    void Prepare() override { }
    // The order of the calls matters to the test that uses this command. The events of the last
    // four calls reach the observer during the swap, in this order, while those of the calls
    // before them are held back.
    void SwapState() override
    {
        m_scene.NotifyGeometryChanged();
        m_scene.NotifyComponentsChanged();
        m_scene.NotifyRepaint();
        m_scene.NotifyViewsChanged();
        m_scene.NotifyPicturesChanged();
        m_scene.SetCameraXYZ(Zelk::Math::Vector(), Zelk::Math::Vector(90, 180, 0), 0.6f, nullptr);
        m_scene.SetJawsVisibility(true, true, nullptr);
        m_scene.NotifyModified();
        m_scene.NotifyTabsChanged();
        m_scene.NotifyCephalometryHelp(false);
        m_scene.DrawText(0, 0, L"Front", 0, 10);
    }
    void Finish() override { }
    void Discard() override { }

private:
    // A reference, so the scene has to outlive any undo or redo of the step that holds this
    // command.
    Geometry& m_scene;
};

// The history is one instance for the whole process, while the scenes are local to the tests.
// Clearing before a test gives it an undo count that starts at 0; clearing afterwards drops steps
// whose scene is already gone.
class GeometryParametersTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(GeometryParametersTest, UndoRestoresEveryFieldOfTheBlockAtOnce)
{
    Geometry scene;
    // A reference to the live block, not a copy: the checks after Undo and Redo read the restored
    // values through it.
    const GeometryParameters& p = scene.GetParameters();
    SceneTest::EditParameters(scene, [&](auto& p) { p.cuttingPolygon = { Point(1, 0, 0) }; });

    // Choosing a tool changes several fields under one copy.
    auto* set = new Zelk::History::HistorySet;
    // Records the block as it is now, with the one-point polygon and no tool. It has to come
    // before the edits below, which record nothing themselves; undo then brings back the block as
    // a whole, whichever fields were touched.
    scene.AddParametersToHistory(set);
    SceneTest::ArrangePickTool(scene, PickTool::DrillGuideRegionPoints);
    SceneTest::EditParameters(scene, [](GeometryParameters& live) {
        live.cuttingPolygon.clear();
        live.coordinateSystemPoints.emplace_back(1.0f, 2.0f, 3.0f);
        live.additionalPoints.points.push_back(Point(4, 5, 6));
    });
    // From here on the history has the set, which is why the test never deletes it.
    HistoryManager::Instance().AddHistorySet(set);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(p.pickTool, PickTool::None);
    ASSERT_EQ(p.cuttingPolygon.size(), 1u);
    EXPECT_TRUE(p.coordinateSystemPoints.empty());
    EXPECT_TRUE(p.additionalPoints.points.empty());
    EXPECT_EQ(p.currentArch, scene.GetLowerArch()) << "the restored block points at the same arch";

    HistoryManager::Instance().Redo();
    EXPECT_EQ(p.pickTool, PickTool::DrillGuideRegionPoints);
    EXPECT_TRUE(p.cuttingPolygon.empty());
    EXPECT_EQ(p.additionalPoints.points.size(), 1u);
}

TEST_F(GeometryParametersTest, UnchangedValuesMakeNoUndoStep)
{
    struct Row {
        const char* name;
        float from;
        float to;
        bool changes;
    };
    // The tolerance lies between the two middle rows: a step of 0.0009 counts as no change, one of
    // 0.002 does.
    const Row rows[] = {
        { "same", 10.0f, 10.0f, false },
        { "within tolerance", 10.0f, 10.0009f, false },
        { "beyond tolerance", 10.0f, 10.002f, true },
        { "down", 10.0f, 9.0f, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The step of the previous row was recorded against a scene that no longer exists, and it
        // would also be counted for this row.
        HistoryManager::Instance().Clear();
        Geometry scene;
        const float& x = scene.GetParameters().setupPictureRotation;
        // Puts the starting value in place without an undo step; the rows that expect a count of 0
        // depend on that.
        SceneTest::EditParameters(scene, [&](GeometryParameters& p) { p.setupPictureRotation = row.from; });
        EXPECT_EQ(scene.SetSetupPictureRotation(row.to), row.changes);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.changes ? 1 : 0);
        // A value within the tolerance is not stored either: after setting 10.0009 the field still
        // holds exactly 10.0, so small steps cannot creep in unrecorded.
        EXPECT_EQ(x, row.changes ? row.to : row.from);
    }

    HistoryManager::Instance().Clear();
    Geometry scene;
    // False means nothing changed, which shows that the switch already starts as true.
    EXPECT_FALSE(scene.SetToothPositionFrom(true)) << "a new scene seats the teeth by their contacts";
}

// Each setter applies the rule its field has in the table: an undoable field records its step and
// sends its notifications, an unchanged value does neither, a plain field only stores.
TEST_F(GeometryParametersTest, SettersApplyTheRuleOfTheirField)
{
    // One setter call and its full outcome: what the setter returns, how many steps the history
    // gains and which events go out, in order. An empty event list is a real expectation, namely
    // silence.
    struct Row {
        const char* name;
        std::function<bool(Geometry&)> set;
        bool changed;
        int undoSteps;
        std::vector<std::string> events;
    };
    // Each row runs on a new scene, so the "same" rows pass the field's starting value: 0 for the
    // step state, -1 for the picture index, an empty list for the points. The tolerance rows
    // likewise start from 0, so 0.0005 and -0.0008 both count as unchanged.
    const Row rows[] = {
        { "tooth position switch", [](Geometry& s) { return s.SetToothPositionFrom(false); }, true, 1,
            { "ComponentsChanged", "Repaint" } },
        { "same tooth position switch", [](Geometry& s) { return s.SetToothPositionFrom(true); }, false, 0,
            {} },
        { "picture tilt", [](Geometry& s) { return s.SetSetupPictureRotation(15.0f); }, true, 1,
            { "Modified", "ComponentsChanged", "Repaint" } },
        { "picture tilt within tolerance", [](Geometry& s) { return s.SetSetupPictureRotation(0.0005f); },
            false, 0, {} },
        { "side picture placement", [](Geometry& s) { return s.SetXRayPlacement(1, 2.0f); }, true, 1,
            { "Modified", "ComponentsChanged", "Repaint" } },
        { "front picture placement within tolerance",
            [](Geometry& s) { return s.SetFrontXRayPlacement(3, -0.0008f); }, false, 0, {} },
        { "pick tool switch", [](Geometry& s) { return s.SwitchPickTool(PickTool::SplitObject); }, true, 1,
            { "ComponentsChanged", "Repaint" } },
        { "switch to the current tool", [](Geometry& s) { return s.SwitchPickTool(PickTool::None); }, false, 0,
            {} },
        { "picture position", [](Geometry& s) { return s.SetSetupPicturePosition(1, 3.0f); }, true, 1,
            { "Modified", "ComponentsChanged", "Repaint" } },
        { "picture opacity, kept but no undo step", [](Geometry& s) { return s.SetSetupPictureOpacity(40); }, true,
            0, { "Modified", "Repaint" } },
        { "condyle point", [](Geometry& s) { return s.SetRightCondylePoint(Point(40.0f, 20.0f, 30.0f)); }, true,
            1, { "Modified", "ComponentsChanged", "Repaint" } },
        { "set-up step state", [](Geometry& s) { return s.SetSetupStepState({ 1000, 1000, 1000 }); }, true, 1,
            { "Modified", "GeometryChanged", "ComponentsChanged" } },
        { "same set-up step state", [](Geometry& s) { return s.SetSetupStepState({ 0, 0, 0 }); }, false, 0,
            {} },
        { "set-up steps, which no chunk keeps", [](Geometry& s) { return s.SetSetupSteps({ 0, 500, 1000 }); }, true,
            1, { "GeometryChanged", "ComponentsChanged" } },
        { "same set-up steps", [](Geometry& s) { return s.SetSetupSteps({}); }, false, 0, {} },
        { "aligner step layouts, the tab's own", [](Geometry& s) { return s.SetAlignerIndexPairs({ { 0, 0 } }); },
            true, 0, {} },
        { "same aligner step layouts", [](Geometry& s) { return s.SetAlignerIndexPairs({}); }, false, 0, {} },
        { "aligner stage names, kept", [](Geometry& s) { return s.SetAlignerMapA({ { 0, L"Start" } }); },
            true, 1, { "Modified", "ComponentsChanged", "Repaint" } },
        { "current region note, a selection", [](Geometry& s) { return s.SetCurrentRegionNote(3); }, true, 1,
            { "ComponentsChanged", "Repaint" } },
        { "same current consultation note",
            [](Geometry& s) { return s.SetCurrentConsultationNote(GeometryParameters::kNoNote); }, false, 0, {} },
        { "superimposition single mode, a picking state",
            [](Geometry& s) { return s.SetSuperimpositionSingleMode(true); }, true, 1,
            { "ComponentsChanged", "Repaint" } },
        { "same superimposition points", [](Geometry& s) { return s.SetSuperimpositionPoints({}); }, false, 0,
            {} },
        { "movement handle, drawn by the objects", [](Geometry& s) { return s.SetGizmoFlag(1, true); }, true,
            0, { "GeometryChanged" } },
        { "current measurement, a selection", [](Geometry& s) { return s.SetSelectedMeasurement(2); }, true, 1,
            { "ComponentsChanged", "Repaint" } },
        { "same current plane", [](Geometry& s) { return s.SetSelectedPlane(0); }, false, 0, {} },
        { "set-up picture chosen", [](Geometry& s) { return s.SetSetupPictureIndex(2); }, true, 1,
            { "Modified", "ComponentsChanged", "Repaint" } },
        { "set-up picture stored by a refresh, quietly",
            [](Geometry& s) {
                // The change stays open until the lambda returns, so the setter works inside it.
                // The result is formed before it closes: the setter still reports true although
                // kStoreOnly leaves neither step nor event.
                Zelk::Geometry::ParameterChange stored(s, nullptr, Zelk::Geometry::kStoreOnly);
                return s.SetSetupPictureIndex(2);
            },
            true, 0, {} },
        { "same set-up picture", [](Geometry& s) { return s.SetSetupPictureIndex(-1); }, false, 0, {} },
        { "brackets shown", [](Geometry& s) { return s.SetBracketsShown(true); }, true, 1,
            { "ComponentsChanged", "Repaint" } },
        { "brackets shown, no undo step of their own",
            [](Geometry& s) {
                // The step goes into this set, which is never handed to the history, so the undo
                // count stays 0 while the events still go out. The set is declared before the
                // change because locals are destroyed in reverse order, and the change must close
                // while its set still exists.
                Zelk::History::HistorySet notUndone;
                Zelk::Geometry::ParameterChange change(s, &notUndone);
                return s.SetBracketsShown(true);
            },
            true, 0, { "ComponentsChanged", "Repaint" } },
        { "scan colours, a view state", [](Geometry& s) { return s.SetScanColorsShown(true); }, true, 0,
            { "Repaint" } },
        { "same scan colours", [](Geometry& s) { return s.SetScanColorsShown(false); }, false, 0, {} },
        { "duzirurud, a view state", [](Geometry& s) { return s.SetDuzirurud(true); }, true, 0,
            { "Repaint" } },
        { "occlusion display shown, a view", [](Geometry& s) { return s.SetOcclusionShown(true); }, true, 1,
            { "GeometryChanged", "ComponentsChanged", "Repaint" } },
        { "measurement under construction, a tool's state",
            [](Geometry& s) {
                // Static, so that its address stays valid after the lambda returns, when the scene
                // and the recorded step may still refer to it.
                static Zelk::Measurements::OverbiteMeasurement building;
                return s.SetMeasurementUnderConstruction(&building);
            },
            true, 1, { "ComponentsChanged", "Repaint" } },
        { "superimposition points stored by an operation as an undo step of its own, quietly",
            [](Geometry& s) {
                // Differs from kStoreOnly in the undo step: with no set given, kCallerNotifies
                // still adds one to the history and merely keeps the events back.
                Zelk::Geometry::ParameterChange stored(s, nullptr, Zelk::Geometry::kCallerNotifies);
                return s.SetSuperimpositionPoints({ Zelk::Math::GeometryObjectPoint(1, 2, 3) });
            },
            true, 1, {} },
        { "occlusion display dropped inside an operation's own step",
            [](Geometry& s) {
                // Declared ahead of the change so that it outlives it. The set never reaches the
                // history and kStoreOnly silences the events, so the row sees just the new value.
                Zelk::History::HistorySet operation;
                Zelk::Geometry::ParameterChange stored(s, &operation, Zelk::Geometry::kStoreOnly);
                return s.SetOcclusionDisplayKind(2);
            },
            true, 0, {} },
        { "stored only: the block's record is thrown away, a step of its own beside it stays and reports",
            [](Geometry& s) {
                // kStoreOnly covers the parameter block, to which the picture index belongs. The
                // set-up step state is recorded apart from it, so of the two setters the second
                // alone yields the one step, and the events are those of its rule.
                Zelk::Geometry::ParameterChange stored(s, nullptr, Zelk::Geometry::kStoreOnly);
                Zelk::Geometry::SetupStepState state = s.GetSetupStepState();
                // Moves the state off its current value; an equal state would return false and
                // record nothing.
                state.translationStep += 1;
                return s.SetSetupPictureIndex(2) && s.SetSetupStepState(state);
            },
            true, 1, { "Modified", "GeometryChanged", "ComponentsChanged" } },
        { "stored only inside an edit joins the edit, which records and notifies",
            [](Geometry& s) {
                // The order of the two declarations is the point here. The storing change opens
                // inside an ordinary one and closes first, without discarding anything; the outer
                // one then closes with one step and the events of an edit, as if the inner one
                // were not there.
                Zelk::Geometry::ParameterChange change(s);
                Zelk::Geometry::ParameterChange stored(s, nullptr, Zelk::Geometry::kStoreOnly);
                return s.SetSetupPictureIndex(2);
            },
            true, 1, { "Modified", "ComponentsChanged", "Repaint" } },
        { "selected object, a selection", [](Geometry& s) { return s.SetSelectedObjectType(5); }, true, 1,
            { "ComponentsChanged", "Repaint" } },
        { "coordinate-system points, picked",
            [](Geometry& s) { return s.SetCoordinateSystemPoints({ Zelk::Math::GeometryObjectPoint(1, 2, 3) }); },
            true, 1, { "ComponentsChanged", "Repaint" } },
        { "motion tooth, a view state", [](Geometry& s) { return s.SetCurrentMotionTooth(3); }, true, 0,
            { "ComponentsChanged", "Repaint" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the step of the previous row, whose scene is gone, and lets the count below start
        // at 0.
        HistoryManager::Instance().Clear();
        Geometry scene;
        EventLog log;
        // Added after construction, so the log holds just what the row's setter causes.
        scene.AddObserver(&log);
        EXPECT_EQ(row.set(scene), row.changed);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.undoSteps);
        EXPECT_EQ(log.events, row.events);
        // The log is destroyed before the scene, being declared after it, so it is taken off the
        // observer list while both exist.
        scene.RemoveObserver(&log);
    }
}

// Undo and redo of a recorded block send what the rules of the fields they change name, as storing
// them did: the modified mark only where the study keeps what changed.
TEST_F(GeometryParametersTest, UndoAndRedoNotifyAsTheRulesOfTheChangedFieldsSay)
{
    using Events = std::vector<std::string>;
    // These two lists differ in the modified mark alone: a change the study keeps marks it, a
    // selection or a tool's state does not.
    const Events kEdit = { "Modified", "ComponentsChanged", "Repaint" };
    const Events kWorkingState = { "ComponentsChanged", "Repaint" };
    struct Row {
        const char* name;
        std::function<void(Geometry&)> store;
        Events events;
    };
    const Row rows[] = {
        { "kEdit: the set-up picture chosen", [](Geometry& s) { s.SetSetupPictureIndex(2); }, kEdit },
        { "kPlacement: the side picture placed", [](Geometry& s) { s.SetXRayPlacement(1, 2.0f); }, kEdit },
        { "kEdit: a condyle point", [](Geometry& s) { s.SetRightCondylePoint(Point(40.0f, 20.0f, 30.0f)); },
            kEdit },
        { "kEdit: the set-up picture moved", [](Geometry& s) { s.SetSetupPicturePosition(1, 3.0f); }, kEdit },
        { "kept: an attachment kind hidden", [](Geometry& s) { s.SetNegativeAttachmentsDisabled(true); }, kEdit },
        { "kWorkingState: brackets shown", [](Geometry& s) { s.SetBracketsShown(true); }, kWorkingState },
        { "kWorkingState: a tool switch", [](Geometry& s) { s.SwitchPickTool(PickTool::SplitObject); },
            kWorkingState },
        { "kWorkingState: a selection", [](Geometry& s) { s.SetSelectedMeasurement(2); }, kWorkingState },
        { "kWorkingState with the objects: the occlusion display", [](Geometry& s) { s.SetOcclusionShown(true); },
            { "GeometryChanged", "ComponentsChanged", "Repaint" } },
        { "not kept, with the objects: the set-up steps", [](Geometry& s) { s.SetSetupSteps({ 0, 500, 1000 }); },
            { "GeometryChanged", "ComponentsChanged" } },
        { "kView, in an operation's record: the arches shown",
            [](Geometry& s) {
                // With no set given, the record becomes a step of its own even before anything
                // changes. The arches are a view field whose setter would add no step, yet the
                // record holds the block from before the call, so undo takes the field back and
                // sends the events its rule names.
                s.AddParametersToHistory(nullptr);
                s.SetArchesShown(true);
            },
            kWorkingState },
        { "an edit and a selection in one record",
            [](Geometry& s) {
                // The change gathers both fields into one step. The plane is a selection and asks
                // for ComponentsChanged and Repaint; the picture's scale is an edit and adds
                // Modified. Undo sends the union, each event once.
                Zelk::Geometry::ParameterChange change(s);
                s.SetSelectedPlane(1);
                s.SetSetupPictureScale(2.0f);
            },
            { "Modified", "ComponentsChanged", "Repaint" } },
        { "a record that changes nothing", [](Geometry& s) { s.AddParametersToHistory(nullptr); }, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry scene;
        row.store(scene);
        // The single Undo below has to take back the whole row, so more or fewer than one step
        // ends the test here, before an observer is attached.
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        // Attached after the change was stored, so its own events stay out and the log holds those
        // of undo and redo alone.
        EventLog log;
        scene.AddObserver(&log);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(log.events, row.events) << "undo";
        // Redo must send the full list again by itself; without this the events of undo would
        // stand in front of it.
        log.events.clear();
        HistoryManager::Instance().Redo();
        EXPECT_EQ(log.events, row.events) << "redo";
        scene.RemoveObserver(&log);
    }
}

TEST_F(GeometryParametersTest, TheObjectListMarkRefreshesOnceAndIsTakenOnce)
{
    Geometry scene;
    EventLog log;
    scene.AddObserver(&log);
    scene.MarkObjectListChanged();
    // No modified mark among them: the object list is announced for a refresh, not as an edit of
    // the study.
    EXPECT_EQ(log.events, (std::vector<std::string>{ "ComponentsChanged", "Repaint" }));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    log.events.clear();
    // Reading the mark also clears it, so the first caller gets true and the next one false, and
    // neither call sends an event.
    EXPECT_TRUE(scene.TakeObjectListChanged());
    EXPECT_FALSE(scene.TakeObjectListChanged()) << "taken by the first look";
    EXPECT_TRUE(log.events.empty()) << "the objects tab takes it from its refresh";
    scene.RemoveObserver(&log);
}

TEST_F(GeometryParametersTest, TheUsersRenameMarksTheStudyModifiedAndNoUndoTakesItBack)
{
    Geometry scene;
    scene.SetName(L"ORIGINAL");
    // Gives the history one step from before the rename, so that the undo below has something to
    // take back and could take the name along if the record held it.
    ASSERT_TRUE(scene.SetXRayPlacement(1, 2.0f));
    EventLog log;
    scene.AddObserver(&log);
    EXPECT_TRUE(scene.RenameModel(L"Before treatment"));
    EXPECT_FALSE(scene.RenameModel(L"Before treatment")) << "the same name changes nothing";
    // One mark for two calls: the second rename passes the same name and stays silent.
    EXPECT_EQ(log.events, (std::vector<std::string>{ "Modified" }));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "the rename is no undo step";
    // The edit made before the rename is undone; the name stays the one the user gave.
    HistoryManager::Instance().Undo();
    // The step is undone, which proves that the undo ran; the name beside it is unaffected.
    EXPECT_EQ(scene.GetParameters().xrayPlacement[1], 0.0f);
    EXPECT_EQ(scene.GetName(), L"Before treatment");
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.GetName(), L"Before treatment");
    scene.RemoveObserver(&log);
}

TEST_F(GeometryParametersTest, AChangeOfSeveralFieldsIsOneUndoStepAndOneNotification)
{
    Geometry scene;
    EventLog log;
    scene.AddObserver(&log);
    {
        Zelk::Geometry::ParameterChange change(scene);
        // A plain field changed before a recorded one still comes back on undo: the block is the
        // one the change opened on.
        SceneTest::ArrangePickTool(scene, PickTool::SplitObject);
        EXPECT_TRUE(scene.SetRightCondylePoint(Point(40.0f, 20.0f, 30.0f)));
        EXPECT_TRUE(scene.SetLeftCondylePoint(Point(-40.0f, 20.0f, 30.0f)));
        EXPECT_TRUE(scene.SetSetupPicturePosition(0, 2.0f));
        EXPECT_FALSE(scene.SetXRayPlacement(1, 0.0005f)) << "within the tolerance";
        {
            // A nested change joins the open one. Its closing brace records and sends nothing,
            // which the two checks after it confirm.
            Zelk::Geometry::ParameterChange inner(scene);
            EXPECT_TRUE(scene.SetSetupPictureOpacity(30));
        }
        EXPECT_TRUE(log.events.empty()) << "nothing is sent while the change is open";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
    // Two condyle points, the picture's position, its opacity and the tool end up in one step.
    // Their events are merged as well: Modified, ComponentsChanged and Repaint go out once each,
    // however many setters asked for them.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(log.events, (std::vector<std::string>{ "Modified", "ComponentsChanged", "Repaint" }));

    log.events.clear();
    HistoryManager::Instance().Undo();
    // A freshly built ArticulatorState supplies the starting values to compare with, so the test
    // does not repeat their numbers.
    EXPECT_EQ(scene.GetArticulator().rightCondylePoint, ArticulatorState().rightCondylePoint);
    EXPECT_EQ(scene.GetArticulator().leftCondylePoint, ArticulatorState().leftCondylePoint);
    EXPECT_EQ(scene.GetParameters().setupPicturePosition[0], 0.0f);
    EXPECT_EQ(scene.GetPickTool(), PickTool::None);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.GetArticulator().leftCondylePoint, Point(-40.0f, 20.0f, 30.0f));
    // The opacity makes no step when set alone, but here it shares the block with recorded fields,
    // so redo brings back 30 with the rest.
    EXPECT_EQ(scene.GetParameters().setupPictureOpacity, 30);
    scene.RemoveObserver(&log);
}

TEST_F(GeometryParametersTest, AChangeThatRecordsNothingLeavesNoStep)
{
    Geometry scene;
    EventLog log;
    scene.AddObserver(&log);
    {
        Zelk::Geometry::ParameterChange change(scene);
        // Passes the value the point already has, so this undoable field gives the change no
        // reason to record. The opacity below does change, but its rule asks for events without a
        // step.
        scene.SetRightCondylePoint(ArticulatorState().rightCondylePoint);
        scene.SetSetupPictureOpacity(55);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(log.events, (std::vector<std::string>{ "Modified", "Repaint" })) << "the kept opacity still marks";
    scene.RemoveObserver(&log);
}

TEST_F(GeometryParametersTest, WhatAChangeDoesOutsideTheBlockIsToldOnceWithItsFields)
{
    Geometry scene;
    EventLog log;
    scene.AddObserver(&log);
    {
        // A rule that records nothing: only what the change does outside the block.
        Zelk::Geometry::ParameterChange change(
            scene, nullptr, Zelk::Geometry::kNotifyModified | Zelk::Geometry::kNotifyRepaint);
        // The selection contributes ComponentsChanged and Repaint and the step, the flags of the
        // change contribute Modified and Repaint. Repaint is asked for twice and sent once.
        scene.SetSelectedPlane(1);
        EXPECT_TRUE(log.events.empty());
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(log.events, (std::vector<std::string> { "Modified", "ComponentsChanged", "Repaint" }));
    log.events.clear();
    {
        // Nothing of the block changed: no step, only what was marked.
        Zelk::Geometry::ParameterChange change(scene, nullptr, Zelk::Geometry::kNotifyGeometry);
        // Plane 1 is already selected, so the setter adds nothing; the undo count stays at 1 and
        // the flag's GeometryChanged is the one event left.
        scene.SetSelectedPlane(1);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(log.events, (std::vector<std::string> { "GeometryChanged" }));
    scene.RemoveObserver(&log);
}

TEST_F(GeometryParametersTest, AQuietChangeAddsNeitherStepNorNotification)
{
    Geometry scene;
    EventLog log;
    scene.AddObserver(&log);
    {
        // Stores 3 as the value the next change opens on. That change records the block as it
        // finds it, so its undo leads back to 3 and not to the -1 a new scene starts with.
        Zelk::Geometry::ParameterChange stored(scene, nullptr, Zelk::Geometry::kStoreOnly);
        EXPECT_TRUE(scene.SetSetupPictureIndex(3));
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(log.events.empty());
    {
        Zelk::Geometry::ParameterChange change(scene);
        EXPECT_TRUE(scene.SetSetupPictureIndex(1));
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(log.events, (std::vector<std::string>{ "Modified", "ComponentsChanged", "Repaint" }));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().setupPictureIndex, 3) << "undo puts back the refresh's picture";
    scene.RemoveObserver(&log);
}

TEST_F(GeometryParametersTest, AChangeRecordsIntoTheStepItIsGiven)
{
    Geometry scene;
    auto* set = new Zelk::History::HistorySet;
    {
        // Closes before the set goes to the history: the braces make sure the step is complete
        // when it is handed over.
        Zelk::Geometry::ParameterChange change(scene, set);
        EXPECT_EQ(change.Set(), set);
        scene.SetSetupPictureScale(2.0f);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "the step is the caller's to hand over";
    HistoryManager::Instance().AddHistorySet(set);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().setupPictureScale, 1.0f);
}

TEST_F(GeometryParametersTest, AStoredSetupStepStateRecordsNothingAndSendsNothing)
{
    Geometry scene;
    EventLog log;
    scene.AddObserver(&log);
    // Stores without a step or an event, but becomes the state the recorded setter below starts
    // from. Undoing { 200, 300, 7 } therefore gives 1000 and 5 again, not the zeros of a new
    // scene.
    scene.StoreSetupStepState({ 1000, 1000, 5 });
    EXPECT_EQ(scene.GetSetupStepState().sliderStep, 5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(log.events.empty());
    ASSERT_TRUE(scene.SetSetupStepState({ 200, 300, 7 }));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetSetupStepState().translationStep, 1000);
    EXPECT_EQ(scene.GetSetupStepState().sliderStep, 5);
    scene.RemoveObserver(&log);
}

TEST_F(GeometryParametersTest, AnUndoableSetterRecordsIntoTheStepItIsGiven)
{
    Geometry scene;
    auto* set = new Zelk::History::HistorySet;
    // The same contract as for a ParameterChange with a set, here through the setter's own last
    // argument: the record goes into the caller's set and the history gains nothing until that set
    // is added.
    ASSERT_TRUE(scene.SetToothPositionFrom(false, set));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "the step is the caller's to hand over";
    HistoryManager::Instance().AddHistorySet(set);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetParameters().toothPositionFromContacts);
    HistoryManager::Instance().Redo();
    EXPECT_FALSE(scene.GetParameters().toothPositionFromContacts);
}

TEST_F(GeometryParametersTest, WhileAStepSwapsOnlyTheUnheldEventsReachTheStudy)
{
    Geometry scene;
    EventLog log;
    scene.AddObserver(&log);
    auto* set = new Zelk::History::HistorySet;
    // Shares the step with the parameter block, so its calls arrive while the scene is still
    // restoring its state.
    set->AddCommand(new ReportingCommand(set, scene));
    scene.AddParametersToHistory(set);
    // Changes the display after the block was recorded and without a step or an event, so the log
    // is still empty when the undo starts.
    SceneTest::Quietly(ParametersOf(scene), [&](auto& s) { s.SetOcclusionShown(true); });
    HistoryManager::Instance().AddHistorySet(set);

    HistoryManager::Instance().Undo();
    // The command also reports geometry, components, repaint, views, pictures, camera and jaws.
    // The last four never arrive, and the first three are not sent twice: they appear once, at the
    // end, because the restored display field asks for them.
    const std::vector<std::string> expected = {
        // During the swap.
        "Modified",
        "TabsChanged",
        "UpdateCephalometryHelp",
        "DrawText",
        // Once the scene's command has finished, as the display's rule says: no modified mark.
        "GeometryChanged",
        "ComponentsChanged",
        "Repaint",
    };
    EXPECT_EQ(log.events, expected);
    EXPECT_FALSE(scene.GetParameters().occlusionShown);
    // The hold on events placed for the swap has been released in full; a counter left above 0
    // would go on holding back later notifications.
    EXPECT_EQ(scene.GetUpdateCounter(), 0);
}

TEST_F(GeometryParametersTest, SetupStepRecordUndoesOnItsOwn)
{
    Geometry scene;
    SceneTest::ArrangePickTool(scene, PickTool::SplitObject);
    auto* set = new Zelk::History::HistorySet;
    // Records the set-up step state alone. The tool is switched before and after this line to show
    // the limit: were the block part of the record, undo would bring back SplitObject, but the
    // later tool stays.
    set->AddCommand(new Zelk::Geometry::HistoryCommandGeometry(
        set, Zelk::Geometry::HistoryCommandGeometry::SetupStep, &scene));
    scene.StoreSetupStepState({ 1000, 1000, 1000 });
    SceneTest::ArrangePickTool(scene, PickTool::PointToPointMeasurement);
    HistoryManager::Instance().AddHistorySet(set);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetSetupStepState().translationStep, 0);
    EXPECT_EQ(scene.GetSetupStepState().sliderStep, 0);
    EXPECT_EQ(scene.GetPickTool(), PickTool::PointToPointMeasurement)
        << "the parameter block is not part of this kind";
}
