/*
 * Checks the undo steps for tooth contours: commands for a point, for the finished flag and for
 * the contour's entry in the scene's map, gathered in a HistorySet. Executing a set exchanges the
 * recorded state and the current one, so one call undoes and the next redoes. The tests compare
 * State snapshots or the scene's counters after the calls. They also cover who keeps a contour
 * alive once it is out of the map, and commands whose target or index is gone.
 */
#include "zelk/contours/HistoryCommandToothContour.h"
#include "zelk/contours/HistoryCommandToothContourPoint.h"

#include "ContourTestScene.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::ToothContour;
using Zelk::History::HistorySet;
using Zelk::History::Contours::HistoryCommandToothContour;
using Zelk::History::Contours::HistoryCommandToothContourPoint;
using Zelk::Math::GeometryObjectPoint;

namespace {

constexpr int kTooth = 5;

// What the commands of this family can change: the contour's points and flag, and the scene's map.
struct State {
    // Only x is kept, so a change of y alone does not show in a comparison.
    std::vector<float> xs;
    bool finished = false;
    bool inMap = false;
    bool operator==(const State& o) const { return xs == o.xs && finished == o.finished && inMap == o.inMap; }
};

struct CommandFixture : ::testing::Test {
    Scene scene;
    std::shared_ptr<ToothContour> contour = std::make_shared<ToothContour>(&scene);
    // Gives a fresh contour with x = 1, 2, 3 and enters it in the map under kTooth. The table test
    // calls this again before each row, so it must rebuild everything that State reads.
    void SetUp() override
    {
        contour = std::make_shared<ToothContour>(&scene);
        scene.contours.clear();
        for (float x : { 1.0f, 2.0f, 3.0f })
            contour->GetPoints().emplace_back(x, 0.0f, 0.0f);
        scene.contours[kTooth] = contour;
    }
    State Capture() const
    {
        State s;
        for (const auto& p : contour->GetPoints())
            s.xs.push_back(p.position.x);
        s.finished = contour->IsFinished();
        const auto found = scene.contours.find(kTooth);
        // True only if this very contour is the entry; another one under the same index counts as
        // not in the map.
        s.inMap = found != scene.contours.end() && found->second == contour;
        return s;
    }
};

} // namespace

TEST_F(CommandFixture, EveryKindAlternatesBetweenTheRecordedAndTheEditedState)
{
    struct Row {
        const char* name;
        // Records into the set, then makes the edit the command describes.
        std::function<void(CommandFixture&, HistorySet&)> recordAndEdit;
    };
    const Row rows[] = {
        { "point moved",
            [](CommandFixture& f, HistorySet& set) {
                // Recorded before the edit, because the command is given no old point and has to
                // read it from the contour. It keeps x = 2, the edit sets 9, and executions then
                // give 2, 9, 2 and so on.
                set.AddCommand(new HistoryCommandToothContourPoint(&set, Zelk::History::kState, f.contour.get(), 1u));
                f.contour->GetPoints()[1].position.x = 9.0f;
            } },
        { "point moved, old point given",
            [](CommandFixture& f, HistorySet& set) {
                // Here the old point is copied first and handed over, so the command can be made
                // after the edit.
                const GeometryObjectPoint old = f.contour->GetPoints()[2];
                f.contour->GetPoints()[2].position.x = 7.0f;
                set.AddCommand(new HistoryCommandToothContourPoint(&set, Zelk::History::kState, f.contour.get(), 2, old));
            } },
        { "point removed",
            [](CommandFixture& f, HistorySet& set) {
                set.AddCommand(new HistoryCommandToothContourPoint(&set, Zelk::History::kRemoved, f.contour.get(), 0u));
                f.contour->GetPoints().erase(f.contour->GetPoints().begin());
            } },
        { "point appended",
            [](CommandFixture& f, HistorySet& set) {
                // An added point is recorded once it exists; index 3 is the one behind the three
                // from SetUp.
                f.contour->GetPoints().emplace_back(4.0f, 0.0f, 0.0f);
                set.AddCommand(new HistoryCommandToothContourPoint(&set, Zelk::History::kAdded, f.contour.get(), 3u));
            } },
        { "finished flag",
            [](CommandFixture& f, HistorySet& set) {
                set.AddCommand(new HistoryCommandToothContourPoint(&set, f.contour.get(), Zelk::History::kFinishedFlag, f.contour->IsFinished()));
                f.contour->SetFinished(true);
            } },
        { "contour taken out of the map",
            [](CommandFixture& f, HistorySet& set) {
                f.scene.contours.erase(kTooth);
                set.AddCommand(new HistoryCommandToothContour(&set, Zelk::History::kRemoved, &f.scene, f.contour, kTooth));
            } },
        { "contour put into the map",
            [](CommandFixture& f, HistorySet& set) {
                f.scene.contours.erase(kTooth);
                // The recorded state is the one without the entry.
                set.AddCommand(new HistoryCommandToothContour(&set, Zelk::History::kAdded, &f.scene, f.contour, kTooth));
                f.scene.contours[kTooth] = f.contour;
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        HistorySet set;
        State first = Capture();
        // SetUp has put the contour into the map, but this row records the state without it, so
        // the snapshot is changed to match.
        if (std::string(row.name) == "contour put into the map")
            first.inMap = false;
        row.recordAndEdit(*this, set);
        const State edited = Capture();
        // Without this check, an edit that State can't see would let the comparisons below pass
        // with nothing done.
        EXPECT_FALSE(edited == first);
        for (int round = 0; round < 3; ++round) {
            set.Execute();
            EXPECT_TRUE(Capture() == first);
            set.Execute();
            EXPECT_TRUE(Capture() == edited);
        }
    }
}

TEST_F(CommandFixture, TenCommandsOnOneSceneNotifyOncePerExecution)
{
    HistorySet set;
    for (unsigned i = 0; i < 10; ++i) {
        // Points 3 to 9 are appended before their commands, which need an existing point to
        // record. Growing the list may move its storage, so earlier commands have to reach their
        // points by index.
        if (i >= contour->GetPoints().size())
            contour->GetPoints().emplace_back(float(i), 0.0f, 0.0f);
        set.AddCommand(new HistoryCommandToothContourPoint(&set, Zelk::History::kState, contour.get(), i));
        contour->GetPoints()[i].position.y = 1.0f;
    }
    for (int round = 0; round < 4; ++round) {
        scene.ResetCounts();
        set.Execute();
        EXPECT_EQ(scene.componentsChanged, 1);
        EXPECT_EQ(scene.repaints, 1);
        // A counter back at 0 means that updates begun during the call were also ended.
        EXPECT_EQ(scene.GetUpdateCounter(), 0);
    }
    HistorySet quiet;
    quiet.SetNoNotify(true);
    quiet.AddCommand(new HistoryCommandToothContourPoint(&quiet, Zelk::History::kState, contour.get(), 0u));
    scene.ResetCounts();
    quiet.Execute();
    EXPECT_EQ(scene.componentsChanged + scene.repaints, 0);
    EXPECT_EQ(scene.GetUpdateCounter(), 0);
}

// With the map entry and the fixture's pointer gone, the command alone holds the contour, so
// deleting the set deletes it. In the second half an execution first hands the contour back to the
// map, and so it outlives the set.
TEST_F(CommandFixture, AContourOutOfTheMapIsDeletedOnceWithItsStep)
{
    std::weak_ptr<ToothContour> watch = contour;
    {
        auto set = std::make_unique<HistorySet>();
        scene.contours.erase(kTooth);
        set->AddCommand(new HistoryCommandToothContour(set.get(), Zelk::History::kRemoved, &scene, contour, kTooth));
        contour.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());

    // Back in the map when its step goes: the scene keeps it.
    auto kept = std::make_shared<ToothContour>(&scene);
    watch = kept;
    {
        HistorySet set;
        set.AddCommand(new HistoryCommandToothContour(&set, Zelk::History::kRemoved, &scene, kept, kTooth));
        kept.reset();
        set.Execute();
    }
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(scene.contours.at(kTooth), watch.lock());
}

// The undo finds another contour under the index and leaves it there. The command goes on holding
// its own contour, which is deleted with the set.
TEST_F(CommandFixture, AContourWhoseIndexWasTakenStaysHeldAndGoesWithTheCommand)
{
    std::weak_ptr<ToothContour> watch = contour;
    auto other = std::make_shared<ToothContour>(&scene);
    {
        HistorySet set;
        scene.contours.erase(kTooth);
        set.AddCommand(new HistoryCommandToothContour(&set, Zelk::History::kRemoved, &scene, contour, kTooth));
        contour.reset();
        scene.contours[kTooth] = other;
        set.Execute();
        EXPECT_EQ(scene.contours.at(kTooth), other);
        // The redo must not take the other contour out.
        set.Execute();
        EXPECT_EQ(scene.contours.at(kTooth), other);
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(scene.contours.at(kTooth), other);
}

TEST_F(CommandFixture, CommandsOnGoneTargetsOrStaleIndicesDoNothing)
{
    {
        HistorySet set;
        set.AddCommand(new HistoryCommandToothContourPoint(&set, Zelk::History::kState, contour.get(), 1u));
        contour->GetPoints()[1].position.x = 9.0f;
        // Leaves one point, so the recorded index 1 no longer exists when the set is executed.
        contour->GetPoints().resize(1);
        set.Execute();
        EXPECT_EQ(contour->GetPoints().size(), 1u);
        EXPECT_EQ(scene.GetUpdateCounter(), 0);
    }
    {
        HistorySet set;
        set.AddCommand(new HistoryCommandToothContourPoint(&set, Zelk::History::kRemoved, contour.get(), 0u));
        contour->GetPoints().clear();
        set.Execute(); // index 0 fits an empty list for an insertion
        EXPECT_EQ(contour->GetPoints().size(), 1u);
    }
    {
        HistorySet set;
        // Undoing an addition takes a point out, and an empty list has none at index 0, although
        // the insertion above still had a valid place there.
        set.AddCommand(new HistoryCommandToothContourPoint(&set, Zelk::History::kAdded, contour.get(), 0u));
        contour->GetPoints().clear();
        set.Execute();
        EXPECT_TRUE(contour->GetPoints().empty());
    }
    HistorySet set;
    {
        // The command gets a plain pointer and does not keep this contour alive. It is destroyed
        // at the end of the block, and the execution has to notice.
        auto gone = std::make_unique<ToothContour>(&scene);
        gone->GetPoints().emplace_back(1.0f, 0.0f, 0.0f);
        set.AddCommand(new HistoryCommandToothContourPoint(&set, Zelk::History::kAdded, gone.get(), 0u));
    }
    scene.ResetCounts();
    set.Execute();
    EXPECT_EQ(scene.GetUpdateCounter(), 0);
    EXPECT_EQ(scene.componentsChanged, 0);

    // The command keeps the contour alive after its scene is destroyed. There is nothing left to
    // compare: the call just has to return without touching that scene.
    HistorySet sceneGone;
    {
        Scene temporary;
        auto held = std::make_shared<ToothContour>(&temporary);
        sceneGone.AddCommand(new HistoryCommandToothContour(&sceneGone, Zelk::History::kRemoved, &temporary, held, kTooth));
    }
    sceneGone.Execute();
}
