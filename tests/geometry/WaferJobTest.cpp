/*
 * Runs the wafer job on a scene with a polygon and bracketed teeth, and checks its result, the
 * polygon and the undo history together. A successful job empties the polygon as one undoable
 * step; a refused job changes neither polygon nor history.
 */
#include "zelk/geometry/Geometry.h"
#include "BracketFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/WaferJob.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

using namespace BracketFixtures;
using Zelk::History::HistoryManager;

namespace {

class WaferJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is one instance shared by all tests, so it is emptied before and after each
        // one; otherwise the undo counts would include foreign steps.
        HistoryManager::Instance().Clear();
        SceneTest::EditParameters(scene, [&](auto& p) {
            p.planePoints = { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) };
        });
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A used, placed and accepted bracket of a library on the tooth of that index.
    void AddCarryingBracket(int index)
    {
        AddTooth(scene, index);
        BracketSettings& s = AddBracket(scene, index)->GetSettings();
        s.positioned = true;
        s.accept = 1;
        s.library = 109;
    }

    bool Run()
    {
        // The kind must be set before the job runs, and the result is read once the direct call
        // has returned.
        scene.SetJobKind(Geometry::JobWafer);
        scene.DoThreadJob();
        return scene.GetJobResult();
    }

    Geometry scene;
};

} // namespace

TEST_F(WaferJobTest, TeethWithBracketsUseUpTheShownWaferInOneStep)
{
    AddCarryingBracket(0);
    AddCarryingBracket(24);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(scene.GetParameters().planePoints.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().planePoints.size(), 3u);
    // Used up, the polygon makes no second wafer.
    HistoryManager::Instance().Redo();
    EXPECT_FALSE(Run());
}

TEST_F(WaferJobTest, NoWaferKeepsTheShownOne)
{
    const struct {
        const char* name;
        int index; // a tooth with a carrying bracket, -1 for none
        bool accepted;
    } rows[] = {
        { "a polygon over no teeth", -1, true },
        { "brackets only on a third molar", 7, true },
        { "no bracket accepted", 3, false },
    };
    // The scene is kept from row to row: the accepted bracket at index 7 is still there when index
    // 3 is tried.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.index >= 0) {
            AddCarryingBracket(row.index);
            scene.GetToothBracket(row.index)->GetSettings().accept = row.accepted ? 1 : 0;
        }
        EXPECT_FALSE(Run());
        EXPECT_EQ(scene.GetParameters().planePoints.size(), 3u);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
    // Two points span no polygon. The accepted bracket added next leaves the point count as the
    // reason for the refusal.
    SceneTest::EditParameters(scene, [](auto& p) { p.planePoints.resize(2); });
    AddCarryingBracket(1);
    EXPECT_FALSE(Run());
}
