/*
 * Selecting a tooth that carries a bracket is checked through three effects: the scene's
 * parameters, the undo steps in the shared HistoryManager, and the camera and jaw requests sent to
 * an observer. The fixture registers a recorder on a fresh scene and hands brackets to it, after
 * which the tests select, toggle or edit and compare what was stored or sent. History and the
 * auto-rotation setting are process-wide, so they are put back around each test.
 */
#include "NullGeometryObserver.h"
#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Math::Vector;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// The camera and jaw requests in the order the scene sends them.
class ViewRecorder : public SceneTest::NullGeometryObserver {
public:
    struct Camera {
        Vector translation, rotation;
        float zoom;
        int view;
    };
    struct Jaws {
        bool upper, lower;
        int view;
    };
    std::vector<Camera> cameras;
    std::vector<Jaws> jaws;
    // The two vectors above lose the interleaving between camera and jaw requests; this one keeps
    // it.
    std::vector<char> order; // 'c' camera, 'j' jaws

    void SetCameraOfView(const Vector& translation, const Vector& rotation, float zoom, int view,
        Zelk::History::HistorySet*) override
    {
        cameras.push_back({ translation, rotation, zoom, view });
        order.push_back('c');
    }
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, Zelk::History::HistorySet*) override
    {
        jaws.push_back({ upper, lower, view });
        order.push_back('j');
    }
};

class ToothSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is a singleton, so steps left by an earlier test would spoil the undo
        // counts.
        HistoryManager::Instance().Clear();
        scene.AddObserver(&recorder);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion, so the setting cannot leak into tests that
        // expect the views to stay put.
        Settings::Instance().SetAutoRotateModelBracket(false);
        HistoryManager::Instance().Clear();
    }
    // The raw pointer is taken before the move and stays a plain observer, since the scene holds
    // the bracket from then on. Passing -1 as library makes a bracket that has none yet.
    ToothBracket* AddBracket(int toothIndex, int library = 0)
    {
        auto bracket = std::make_unique<ToothBracket>(&scene, toothIndex, 0);
        bracket->GetSettings().library = library;
        ToothBracket* held = bracket.get();
        scene.SetToothBracket(toothIndex, std::move(bracket));
        return held;
    }

    // Declared before the scene, which is given its address, so the recorder outlives it.
    ViewRecorder recorder;
    Geometry scene;
};

} // namespace

TEST_F(ToothSelectionTest, CameraPresetTurnsBothViewsTowardTheTooth)
{
    // The expected values follow the position within the quadrant, tooth % 8: each place shifts x
    // by 3 and rotationZ by 15 from 180. Tooth 11 is at place 3, giving -9 and 225; tooth 31 is at
    // place 7 on the other side, giving 21 and 75. Lingual or buccal changes only the tilt about
    // x.
    const struct {
        const char* name;
        int tooth;
        bool lingual;
        float x; // translation
        float rotationZ;
        float rotationX[2]; // view 1, view 0
        float zoom[2];
        bool upper;
    } rows[] = {
        { "upper right lingual", 2, true, 6, 150, { 30, 90 }, { 1.7f, 1.7f }, true },
        { "upper right buccal", 2, false, 6, 150, { -30, -90 }, { 1.7f, 0.0f }, true },
        { "upper left lingual", 11, true, -9, 225, { 30, 90 }, { 1.7f, 1.7f }, true },
        { "upper left buccal", 11, false, -9, 225, { -30, -90 }, { 1.7f, 1.7f }, true },
        { "lower left lingual", 16, true, 0, 180, { -210, 90 }, { 1.7f, 1.7f }, false },
        { "lower left buccal", 17, false, -3, 195, { 210, -90 }, { 1.7f, 1.7f }, false },
        { "lower right lingual", 31, true, 21, 75, { -210, 90 }, { 1.7f, 1.7f }, false },
        { "lower right buccal", 31, false, 21, 75, { 210, -90 }, { 1.7f, 1.7f }, false },
    };
    Settings::Instance().SetAutoRotateModelBracket(true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AddBracket(row.tooth)->SetLingual(row.lingual ? 1 : 0);
        // Selecting the tooth that is already picked does nothing, and consecutive rows reuse a
        // tooth, so the pick is dropped first.
        SceneTest::EditParameters(scene, [&](auto& p) { p.pickedTooth = Geometry::kNoTooth; });
        // Assigning empties the recorder in place; the address registered with the scene stays
        // valid.
        recorder = ViewRecorder();
        scene.SelectTooth(row.tooth);
        // A fatal check, because the loop below indexes two cameras and two jaw requests.
        ASSERT_EQ(recorder.order, (std::vector<char> { 'c', 'j', 'c', 'j' }));
        for (int i = 0; i < 2; ++i) {
            const ViewRecorder::Camera& camera = recorder.cameras[static_cast<std::size_t>(i)];
            // View 1 is served first, so i = 0 belongs to view 1 and i = 1 to view 0, matching the
            // order of the two-element arrays in the table.
            EXPECT_EQ(camera.view, 1 - i);
            EXPECT_FLOAT_EQ(camera.translation.x, row.x);
            EXPECT_FLOAT_EQ(camera.rotation.x, row.rotationX[i]);
            EXPECT_FLOAT_EQ(camera.rotation.y, 0.0f);
            EXPECT_FLOAT_EQ(camera.rotation.z, row.rotationZ);
            EXPECT_FLOAT_EQ(camera.zoom, row.zoom[i]);
            EXPECT_EQ(recorder.jaws[static_cast<std::size_t>(i)].view, 1 - i);
            EXPECT_EQ(recorder.jaws[static_cast<std::size_t>(i)].upper, row.upper);
            EXPECT_EQ(recorder.jaws[static_cast<std::size_t>(i)].lower, !row.upper);
        }
    }
}

TEST_F(ToothSelectionTest, SelectingIsOneUndoStepAndTheViewsStayWithoutAutoRotation)
{
    AddBracket(5);
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 7; });
    scene.SelectTooth(5);
    EXPECT_EQ(scene.GetParameters().pickedTooth, 5);
    EXPECT_FALSE(scene.GetParameters().selectionIsObject);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, -1);
    EXPECT_TRUE(recorder.order.empty());
    // Picking the tooth and dropping the object selection must share one step, so a single undo
    // brings back both the empty pick and object type 7.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().pickedTooth, Geometry::kNoTooth);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 7);
}

TEST_F(ToothSelectionTest, CallsThatSelectNothingRecordNothing)
{
    AddBracket(5);
    scene.SelectTooth(5);
    // Drops the step of the real selection, so that the counts below start at zero.
    HistoryManager::Instance().Clear();
    const struct {
        const char* name;
        int tooth;
    } rows[]
        = { { "already picked", 5 }, { "no tooth", Geometry::kNoTooth }, { "tooth without a bracket", 6 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        scene.SelectTooth(row.tooth);
        // Even kNoTooth leaves tooth 5 picked: SelectTooth does not deselect, TogglePickedTooth
        // does.
        EXPECT_EQ(scene.GetParameters().pickedTooth, 5);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

TEST_F(ToothSelectionTest, ABracketWithoutLibraryTakesTheLastUsedOne)
{
    Zelk::Brackets::BracketSettings other;
    // This settings object has no link to the scene, yet the bracket below receives its 4: the
    // last used library is remembered outside any one scene.
    other.SetLibraryNr(4);
    ToothBracket* bracket = AddBracket(9, -1);
    bracket->GetSettings().type = 3;
    scene.SelectTooth(9);
    EXPECT_EQ(bracket->GetLibraryNr(), 4);
    EXPECT_EQ(bracket->GetBracketNr(), 3) << "the bracket keeps its own number, not the first of the library";
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "one step with the bracket's settings";
    // The library filled in during selection belongs to the same step, so undo returns it to -1
    // while the number 3, set beforehand, remains.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(bracket->GetLibraryNr(), -1);
    EXPECT_EQ(bracket->GetBracketNr(), 3);
}

TEST_F(ToothSelectionTest, ToggleLetsThePickedToothGo)
{
    AddBracket(3);
    scene.TogglePickedTooth(3);
    EXPECT_EQ(scene.GetParameters().pickedTooth, 3);
    scene.TogglePickedTooth(3);
    EXPECT_EQ(scene.GetParameters().pickedTooth, Geometry::kNoTooth);
    // Letting go is a step of its own, so undoing it picks tooth 3 again instead of returning to
    // the state before the first toggle.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().pickedTooth, 3);
}

TEST_F(ToothSelectionTest, ForwardersReachThePickedBracketWithUndo)
{
    ToothBracket* bracket = AddBracket(12);
    // Each row pairs a scene call with a test on the bracket, so all forwarders go through the
    // same sequence: no pick, pick, undo.
    const struct {
        const char* name;
        std::function<void(Geometry&)> set;
        std::function<bool(const ToothBracket&)> changed;
    } rows[] = {
        { "library", [](Geometry& g) { g.SetSelectedBracketLibrary(6); },
            [](const ToothBracket& b) { return b.GetLibraryNr() == 6; } },
        { "torque", [](Geometry& g) { g.SetSelectedBracketTorque(2); },
            [](const ToothBracket& b) { return b.GetSettings().tork == 2; } },
        { "number", [](Geometry& g) { g.SetSelectedBracketNumber(8); },
            [](const ToothBracket& b) { return b.GetBracketNr() == 8; } },
        { "distance to the previous bracket",
            [](Geometry& g) { g.SetSelectedBracketDistanceToPrevious(1.5f); },
            [](const ToothBracket& b) { return b.GetSettings().distanceToPrevious == 1.5f; } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        SceneTest::EditParameters(scene, [&](auto& p) { p.pickedTooth = Geometry::kNoTooth; });
        row.set(scene);
        EXPECT_FALSE(row.changed(*bracket)) << "no picked tooth";
        SceneTest::EditParameters(scene, [&](auto& p) { p.pickedTooth = 12; });
        row.set(scene);
        EXPECT_TRUE(row.changed(*bracket));
        // Both calls came after the Clear above, so a count of one also shows that the call
        // without a picked tooth recorded nothing.
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_FALSE(row.changed(*bracket));
    }
}
