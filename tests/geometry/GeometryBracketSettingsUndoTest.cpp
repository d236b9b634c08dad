/*
 * Checks that an undo step of a bracket's or motion appliance's settings is bound to the tooth and
 * not to the object that was changed. The helpers give an appliance its first angulation directly
 * in its settings, so the one recorded step comes from SetAngulation. The tests then undo and redo
 * through the shared history, after the appliance was kept, cleared or replaced, and look it up in
 * the scene again.
 */
#include "SceneEventLog.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using Zelk::Brackets::Motion;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;

namespace {

ToothBracket* PutBracket(Geometry& scene, int tooth, float angulation)
{
    auto bracket = std::make_unique<ToothBracket>(&scene, tooth, 0);
    bracket->GetSettings().angulation = angulation;
    ToothBracket* raw = bracket.get();
    scene.SetToothBracket(tooth, std::move(bracket));
    return raw;
}

Motion* PutMotion(Geometry& scene, int tooth, float angulation)
{
    auto motion = std::make_unique<Motion>(&scene, tooth, 0);
    motion->GetSettings().angulation = angulation;
    Motion* raw = motion.get();
    scene.AddToothMotion(tooth, std::move(motion));
    return raw;
}

class GeometryBracketSettingsUndoTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(GeometryBracketSettingsUndoTest, UndoAndRedoFollowTheBracketOfTheTooth)
{
    Geometry scene;
    ToothBracket* bracket = PutBracket(scene, 3, 1.0f);
    bracket->SetAngulation(7.0f);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(scene.GetToothBracket(3)->GetSettings().angulation, 1.0f);
    HistoryManager::Instance().Redo();
    EXPECT_FLOAT_EQ(scene.GetToothBracket(3)->GetSettings().angulation, 7.0f);
}

TEST_F(GeometryBracketSettingsUndoTest, RestoredSettingsAreReportedToTheViews)
{
    Geometry scene;
    SceneTest::EventLog log;
    scene.AddObserver(&log);
    PutBracket(scene, 3, 1.0f)->SetAngulation(7.0f);
    // Drops the reports of the change itself, so that what is found below can come only from the
    // undo.
    log.events.clear();
    HistoryManager::Instance().Undo();
    const auto has = [&log](const char* event) {
        return std::find(log.events.begin(), log.events.end(), event) != log.events.end();
    };
    EXPECT_TRUE(has("CC"));
    EXPECT_TRUE(has("RP"));
    scene.RemoveObserver(&log);
}

TEST_F(GeometryBracketSettingsUndoTest, StepsOutliveTheirAppliance)
{
    struct Row {
        const char* name;
        bool motion;
        // After recording: 0 clear the scene's appliances, 1 put a new appliance on the same tooth.
        int change;
        // The tooth's angulation after undo; -1 when the tooth has no appliance.
        float expected;
    };
    // An expected value below 0 stands for a tooth without an appliance, which works as no
    // angulation used here is negative.
    const Row rows[] = {
        { "bracket cleared", false, 0, -1.0f },
        { "bracket replaced by a new one", false, 1, 2.0f },
        { "motion appliance cleared", true, 0, -1.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry scene;
        if (row.motion)
            PutMotion(scene, 5, 2.0f)->SetAngulation(9.0f);
        else
            PutBracket(scene, 5, 2.0f)->SetAngulation(9.0f);
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        if (row.change == 0) {
            scene.ClearBrackets();
            scene.ClearMotions();
        } else {
            // The step recorded the change from 2 to 9 on the first bracket. The new one starts at
            // 4, and undo, redo and undo write 2, 9 and 2 to it, so it ends at 2 and not at its
            // own 4.
            PutBracket(scene, 5, 4.0f);
        }
        // Under the address sanitizer a freed appliance would be touched here.
        HistoryManager::Instance().Undo();
        HistoryManager::Instance().Redo();
        HistoryManager::Instance().Undo();
        if (row.expected < 0.0f) {
            EXPECT_EQ(scene.GetToothBracket(5), nullptr);
            EXPECT_EQ(scene.GetToothMotion(5), nullptr);
        } else {
            ASSERT_NE(scene.GetToothBracket(5), nullptr);
            EXPECT_FLOAT_EQ(scene.GetToothBracket(5)->GetSettings().angulation, row.expected);
        }
        // Emptied while the scene is still alive, since the scene ends with this pass of the loop
        // and the history does not.
        HistoryManager::Instance().Clear();
    }
}
