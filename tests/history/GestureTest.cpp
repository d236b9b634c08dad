#include "HistoryTestSupport.h"

#include "zelk/history/CommandsSet.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"

#include <functional>
#include <memory>
#include <vector>

using namespace Zelk::History;
using namespace HistoryTest;

namespace GestureCases {

HistoryManager& History() { return HistoryManager::Instance(); }

// The model's edit as an undo step of its own, the way the scene's setters record.
void Store(Target& target, int value)
{
    History().AddCommand(new ValueCommand(nullptr, target));
    target.value = value;
}

// A control's change: the edit inside the control's gesture.
void Change(Gesture& gesture, Target& target, int value)
{
    const GestureScope scope(gesture);
    Store(target, value);
}

struct Controls {
    Target a, b;
    Gesture first, second;
};

struct Row {
    const char* name;
    std::function<void(Controls&)> act;
    // Undo steps left, then a's and b's values after each undo in turn, newest first.
    int steps;
    std::vector<std::pair<int, int>> afterUndo;
};

} // namespace GestureCases

using GestureCases::Change;
using GestureCases::Controls;
using GestureCases::History;
using GestureCases::Row;
using GestureCases::Store;
using GestureTest = HistoryFixture;

// Each undo step a gesture makes holds the state from before it: undo gives the first value back
// and redo the last; what comes between gestures keeps steps apart.
TEST_F(GestureTest, AGesturesStepsMergeIntoItsFirstWhileItIsTheNewest)
{
    const Row rows[] = {
        { "twenty changes of one gesture",
            [](Controls& c) {
                for (int v = 1; v <= 20; ++v)
                    Change(c.first, c.a, v);
            },
            1, { { 0, 0 } } },
        { "the gesture ended between two drags",
            [](Controls& c) {
                Change(c.first, c.a, 1);
                Change(c.first, c.a, 2);
                c.first.End();
                Change(c.first, c.a, 3);
            },
            2, { { 2, 0 }, { 0, 0 } } },
        { "two controls one after the other",
            [](Controls& c) {
                Change(c.first, c.a, 1);
                Change(c.first, c.a, 2);
                Change(c.second, c.b, 5);
                Change(c.second, c.b, 6);
            },
            2, { { 2, 0 }, { 0, 0 } } },
        { "another step in the middle of a gesture",
            [](Controls& c) {
                Change(c.first, c.a, 1);
                Store(c.b, 7);
                Change(c.first, c.a, 2);
                Change(c.first, c.a, 3);
            },
            3, { { 1, 7 }, { 1, 0 }, { 0, 0 } } },
        { "a change outside any gesture is a step of its own",
            [](Controls& c) {
                Change(c.first, c.a, 1);
                Store(c.a, 2);
                Store(c.a, 3);
            },
            3, { { 2, 0 }, { 1, 0 }, { 0, 0 } } },
        { "a step recorded as a scope joins the gesture too",
            [](Controls& c) {
                Change(c.first, c.a, 1);
                const GestureScope scope(c.first);
                CommandsSet set;
                SetValue(c.a, 2, &set);
            },
            1, { { 0, 0 } } },
        { "the innermost gesture of nested scopes",
            [](Controls& c) {
                const GestureScope outer(c.first);
                Store(c.a, 1);
                Change(c.second, c.b, 1);
                Change(c.second, c.b, 2);
                Store(c.a, 2);
            },
            3, { { 1, 2 }, { 1, 0 }, { 0, 0 } } },
        { "nothing recorded in an unrecorded scope, gesture or not",
            [](Controls& c) {
                const GestureScope unrecorded(kUnrecorded);
                Store(c.a, 4);
                Change(c.first, c.b, 5);
            },
            0, {} },
        { "an unrecorded scope inside a gesture keeps its steps out; the gesture merges after it",
            [](Controls& c) {
                const GestureScope gesture(c.first);
                Store(c.a, 1);
                {
                    const GestureScope unrecorded(kUnrecorded);
                    Store(c.a, 2);
                    Store(c.b, 3);
                    EXPECT_FALSE(History().IsRecording());
                }
                EXPECT_TRUE(History().IsRecording());
                EXPECT_EQ(History().GetCurrentGesture(), &c.first);
                Store(c.a, 4);
            },
            1, { { 0, 3 } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        History().Clear();
        Controls c;
        row.act(c);
        EXPECT_EQ(History().GetCurrentGesture(), nullptr);
        ASSERT_EQ(History().GetUndoCount(), row.steps);
        const std::pair<int, int> last { c.a.value, c.b.value };
        for (const auto& expected : row.afterUndo) {
            History().Undo();
            EXPECT_EQ(std::make_pair(c.a.value, c.b.value), expected);
        }
        while (History().GetRedoCount() > 0)
            History().Redo();
        EXPECT_EQ(std::make_pair(c.a.value, c.b.value), last) << "redo gives the last values back";
        History().Clear();
    }
}

// After its step was undone a gesture makes a new one: the redo list goes, as for any new step.
TEST_F(GestureTest, AChangeAfterUndoStartsANewStep)
{
    Target a;
    Gesture gesture;
    Change(gesture, a, 1);
    Change(gesture, a, 2);
    History().Undo();
    ASSERT_EQ(a.value, 0);
    Change(gesture, a, 3);
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(History().GetRedoCount(), 0);
    Change(gesture, a, 4);
    EXPECT_EQ(History().GetUndoCount(), 1);
    History().Undo();
    EXPECT_EQ(a.value, 0);
}

// The merged change's command is discarded at once; the step keeps its first.
TEST_F(GestureTest, MergedCommandsAreDiscarded)
{
    Target a;
    Trace trace;
    Gesture gesture;
    for (int v = 1; v <= 3; ++v) {
        const GestureScope scope(gesture);
        History().AddCommand(new ValueCommand(nullptr, a, &trace));
        a.value = v;
    }
    EXPECT_EQ(trace, (Trace { "discard 1", "delete 1", "discard 2", "delete 2" }));
    EXPECT_EQ(History().GetLastUndoSet()->GetCommandCount(), 1);
    History().Clear();
}

// A control destroyed inside its own handler leaves no gesture behind for the next step.
TEST_F(GestureTest, ADestroyedGestureIsCurrentNoMore)
{
    Target a;
    auto gesture = std::make_unique<Gesture>();
    Gesture* previous = History().SetCurrentGesture(gesture.get());
    gesture.reset();
    EXPECT_EQ(History().GetCurrentGesture(), nullptr);
    Store(a, 1);
    Store(a, 2);
    EXPECT_EQ(History().GetUndoCount(), 2);
    History().SetCurrentGesture(previous);
}
