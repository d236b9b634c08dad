/*
 * Covers choosing a tooth analysis, starting a tooth measurement and replacing a jaw motion
 * recording, each as seen in the scene parameters, the undo history and the notifications. An
 * event log observes the scene and keeps the order of the events as well as the last camera
 * rotation and zoom. Actions called without a history set commit one step and notify; given the
 * caller's set, the measurement start leaves committing to the caller. The history is shared by
 * the whole process, so the fixture empties it before and after each test.
 */
#include "SceneEventLog.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/Analyse.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/zebris/JawMotionData.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::PickTool;
using Zelk::Geometry::WorkMode;

using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Events = std::vector<std::string>;

namespace {

class GeometryAnalysisPicksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        NotificationsOf(scene).AddObserver(&log);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    // Looks an analysis up by its exact name. An unknown name gives the list size, an index that
    // SetCurrentAnalyse ignores, so a misspelt name makes the calling test fail instead of
    // choosing a wrong analysis.
    unsigned IndexOf(const std::wstring& name) const
    {
        const auto& list = MeasuringOf(scene).GetAnalyses();
        for (unsigned i = 0; i < list.size(); ++i)
            if (list[i]->GetName() == name)
                return i;
        return static_cast<unsigned>(list.size());
    }

    // The owner has to be declared before the reference, because members are initialised in this
    // order and the reference is bound to the owned scene.
    Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::EventLog log;
};

} // namespace

TEST_F(GeometryAnalysisPicksTest, TheSceneHoldsTheTenAnalysesWithBoltonCurrent)
{
    // Both order and spelling count: analyses are chosen by index, and the other tests look them
    // up by these texts.
    const std::vector<std::wstring> expected = { L"Bolton", L"Tonn", L"Anterio", L"Lundstrom", L"Pont",
        L"Popovich", L"Korkhaus", L"Teeth heights", L"Symetry", L"PAR Index" };
    std::vector<std::wstring> names;
    for (const auto* analyse : MeasuringOf(scene).GetAnalyses())
        names.push_back(analyse->GetName());
    EXPECT_EQ(names, expected);
    EXPECT_NE(dynamic_cast<Zelk::Measurements::BoltonAnalyse*>(ParametersOf(scene).GetParameters().currentAnalysis), nullptr);
}

TEST_F(GeometryAnalysisPicksTest, ChoosingAnAnalysisStartsMeasuringAtItsStartIdInOneStep)
{
    const unsigned popovich = IndexOf(L"Popovich");
    // 40 differs from the start id that the analysis sets, so the undo below visibly has to bring
    // it back.
    SceneTest::EditParameters(scene, [&](auto& p) { p.toothMeasurementId = 40; });
    MeasuringOf(scene).SetCurrentAnalyse(popovich);
    // Analysis, tooth id, pick tool and work mode all change, but the user gets a single step to
    // undo.
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(ParametersOf(scene).GetParameters().currentAnalysis, MeasuringOf(scene).GetAnalyses()[popovich]);
    // Popovich starts at tooth 12 although it does not measure it.
    EXPECT_EQ(ParametersOf(scene).GetParameters().toothMeasurementId, 1);
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::ToothMeasurement);
    EXPECT_EQ(DisplayOf(scene).GetWorkMode(), WorkMode::Analysis);
    EXPECT_FALSE(ParametersOf(scene).GetParameters().currentAnalysis->UsesToothMeasurement(1));
    // Only the last event is checked; what comes before it is left open.
    EXPECT_EQ(log.events.back(), "GC");

    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(scene).GetParameters().currentAnalysis, MeasuringOf(scene).GetAnalyses()[0]);
    EXPECT_EQ(ParametersOf(scene).GetParameters().toothMeasurementId, 40);
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::None);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(ParametersOf(scene).GetParameters().currentAnalysis, MeasuringOf(scene).GetAnalyses()[popovich]);
}

TEST_F(GeometryAnalysisPicksTest, ChoosingSymmetryStartsSymmetryPointsAndKeepsTheToothId)
{
    // Symmetry uses points instead of teeth, so the id of 7 must come through unchanged.
    SceneTest::EditParameters(scene, [&](auto& p) { p.toothMeasurementId = 7; });
    MeasuringOf(scene).SetCurrentAnalyse(IndexOf(L"Symetry"));
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::SymmetryPoints);
    EXPECT_EQ(ParametersOf(scene).GetParameters().toothMeasurementId, 7);
    // The upper jaw from above.
    EXPECT_EQ(log.cameraRotation, Zelk::Math::Vector(0.0f, 0.0f, 180.0f));
    // Searches the whole log, so the jaw event may come at any position.
    EXPECT_NE(std::find(log.events.begin(), log.events.end(), "JawsU-"), log.events.end());
    EXPECT_EQ(Steps(), 1);
}

TEST_F(GeometryAnalysisPicksTest, AnIndexPastTheListChangesNothing)
{
    // The size is the first index out of range, which makes it the tightest test of the bound.
    MeasuringOf(scene).SetCurrentAnalyse(static_cast<unsigned>(MeasuringOf(scene).GetAnalyses().size()));
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(ParametersOf(scene).GetParameters().currentAnalysis, MeasuringOf(scene).GetAnalyses()[0]);
}

TEST_F(GeometryAnalysisPicksTest, ToothMeasurementTurnsTheCameraTowardsTheTooth)
{
    // In the single-tooth rows z is 180 degrees less or plus 15 for each place away from the
    // midline. Tooth 16 has id 5, five places out on the first side: 180 - 75 = 105. Tooth 23 has
    // id 10 = 8 + 2, two places out on the other side: 180 + 30 = 210. The segments at 142.5 and
    // 217.5 lie 2.5 places out. For these teeth and segments x is -30 in the upper jaw and 210 in
    // the lower.
    const struct {
        const char* name;
        unsigned id;
        bool turns;
        Zelk::Math::Vector rotation;
        const char* jaws;
    } rows[] = {
        { "tooth 16", 5, true, { -30.0f, 0.0f, 105.0f }, "JawsU-" },
        { "tooth 46", 29, true, { 210.0f, 0.0f, 105.0f }, "Jaws-L" },
        { "tooth 23", 10, true, { -30.0f, 0.0f, 210.0f }, "JawsU-" },
        { "lower segment", 39, true, { 210.0f, 0.0f, 217.5f }, "Jaws-L" },
        { "second segment set", 137, true, { -30.0f, 0.0f, 142.5f }, "JawsU-" },
        { "arch width of the lower jaw", 51, true, { 180.0f, 0.0f, 180.0f }, "Jaws-L" },
        { "overjet reference", 53, true, { 0.0f, 0.0f, 180.0f }, "JawsU-" },
        { "height of tooth 47", 106, true, { 250.0f, 0.0f, 90.0f }, "Jaws-L" },
        { "lower reference point", 127, true, { -90.0f, 0.0f, 180.0f }, "Jaws-L" },
        { "an id without a view", 135, false, {}, "Jaws--" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The log keeps growing, so it is emptied for each row to compare the complete sequence.
        log.events.clear();
        PickingOf(scene).StartToothMeasurement(row.id, nullptr);
        EXPECT_EQ(ParametersOf(scene).GetParameters().toothMeasurementId, static_cast<int>(row.id));
        EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::ToothMeasurement);
        // An id without a view only loses the camera event. The jaw event, CC and RP still come,
        // in the same order.
        const Events expected = row.turns ? Events { "Camera", row.jaws, "CC", "RP" } : Events { row.jaws, "CC", "RP" };
        EXPECT_EQ(log.events, expected);
        // Without a turn the log still holds the camera of an earlier row, so there is nothing to
        // compare.
        if (row.turns) {
            EXPECT_NEAR(log.cameraRotation.x, row.rotation.x, 1e-4f);
            EXPECT_NEAR(log.cameraRotation.z, row.rotation.z, 1e-4f);
            EXPECT_EQ(log.cameraZoom, 0.6f);
        }
    }
}

TEST_F(GeometryAnalysisPicksTest, ToothMeasurementIntoACallersSetNeitherCommitsNorNotifies)
{
    SceneTest::EditParameters(scene, [&](auto& p) {
        // A cutting polygon left from other work, to show that starting a measurement drops it and
        // that undo brings it back.
        p.cuttingPolygon = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 } };
    });
    auto set = std::make_unique<Zelk::History::HistorySet>();
    PickingOf(scene).StartToothMeasurement(5, set.get());
    EXPECT_EQ(Steps(), 0);
    // The camera and jaw events are sent even with a caller's set. CC and RP, which follow when no
    // set is passed, are held back.
    EXPECT_EQ(log.events, (Events { "Camera", "JawsU-" }));
    EXPECT_TRUE(ParametersOf(scene).GetParameters().cuttingPolygon.empty());
    // The history takes over the set, hence release. Only now does the measurement become a step,
    // and one undo reverts both the polygon and the pick tool.
    HistoryManager::Instance().AddHistorySet(set.release());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(scene).GetParameters().cuttingPolygon.size(), 3u);
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::None);
}

TEST_F(GeometryAnalysisPicksTest, ReplacingTheJawMotionRecordingIsOneUndoStep)
{
    auto first = std::make_shared<Zebris::JawMotionData>();
    {
        // The scope ends with this block, so these two start values add no steps while the
        // replacements below are recorded. They are not zero, so that the reset to 0 can be seen.
        const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
        ArticulatorOf(scene).SetArticulatorExamineFrame(12);
        ArticulatorOf(scene).SetJawMotionIndex(2);
    }
    ArticulatorOf(scene).SetJawMotionData(first);
    EXPECT_EQ(ArticulatorOf(scene).GetJawMotionData(), first);
    // A new recording starts from the beginning: sample and index from the previous state would
    // not belong to it.
    EXPECT_EQ(ArticulatorOf(scene).GetArticulator().jawMotionSample, 0);
    EXPECT_EQ(ArticulatorOf(scene).GetArticulator().jawMotionIndex, 0);
    auto second = std::make_shared<Zebris::JawMotionData>();
    ArticulatorOf(scene).SetJawMotionData(second);
    EXPECT_EQ(Steps(), 2);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(ArticulatorOf(scene).GetJawMotionData(), first);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ArticulatorOf(scene).GetJawMotionData(), nullptr);
    // The undo returns the sample and index along with the recording, although setting them was
    // never a step of its own.
    EXPECT_EQ(ArticulatorOf(scene).GetArticulator().jawMotionSample, 12);
    EXPECT_EQ(ArticulatorOf(scene).GetArticulator().jawMotionIndex, 2);
    HistoryManager::Instance().Redo();
    HistoryManager::Instance().Redo();
    EXPECT_EQ(ArticulatorOf(scene).GetJawMotionData(), second);
}
