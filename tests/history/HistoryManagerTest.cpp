/*
 * Checks how edits become undo steps in the shared HistoryManager and how refreshes reach the
 * observer. Commands are collected by a scope or a plain set and reach the undo list when the
 * outermost scope ends or the set is handed over; undo and redo then move the step between two
 * lists. Refresh categories requested inside scopes wait until the outermost one closes. A table
 * covers the ways of collecting, and separate tests cover merging by ID, the two lists, late
 * additions to a step and the notifier itself.
 */
#include "HistoryTestSupport.h"

#include "zelk/history/CommandsSet.h"
#include "zelk/history/CommandsSetWithLastID.h"
#include "zelk/history/DumbCommandsSet.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistoryNotifier.h"

using namespace Zelk::History;
using namespace HistoryTest;

namespace {

HistoryManager& Manager() { return HistoryManager::Instance(); }

// The search resumes one character after each match, so overlapping matches would count too.
int CountOccurrences(const std::string& text, const std::string& what)
{
    int count = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++count;
    return count;
}

// One row of the table: an edit and the state expected after it. A row that leaves one step is
// also undone and redone, and undo has to bring the target back to 0.
struct Scenario {
    const char* name;
    // One user gesture on the target (starting at 0); side is another object for side effects.
    std::function<void(Target& target, Target& side, RecordingObserver& observer)> gesture;
    int steps; // undo steps the gesture leaves
    int commands; // commands in that step
    int valueAfter;
    std::vector<int> categories; // delivered by the gesture, in order
    int refusalsPerExecution; // additions refused while the step is undone or redone
};

} // namespace

using HistoryManagerTest = HistoryFixture;

TEST_F(HistoryManagerTest, GesturesBecomeOneStepThatUndoesAndRedoesExactly)
{
    const Scenario rows[] = {
        { "nested scopes give one step, refreshes after the outermost",
            [](Target& t, Target&, RecordingObserver& observer) {
                // The three commands of the three scopes end up in one step. The categories arrive
                // as 4, 4, 0, 6, 2 and are delivered once each in ascending order: 0, 2, 4, 6.
                CommandsSet outer(true);
                SetValue(t, 1, &outer);
                RequestUpdate(outer, 4);
                {
                    CommandsSet inner(true);
                    SetValue(t, 2, &inner);
                    RequestUpdate(inner, 4);
                    RequestUpdate(inner, 0);
                }
                {
                    CommandsSet inner(true);
                    SetValue(t, 3, &inner);
                    RequestUpdate(inner, 6);
                    RequestUpdate(inner, 2);
                }
                // The inner scopes have closed by now, yet nothing may be delivered or committed
                // while the outer one is still open.
                EXPECT_TRUE(observer.categories.empty());
                EXPECT_EQ(Manager().GetUndoCount(), 0);
            },
            1, 3, 3, { 0, 2, 4, 6 }, 0 },
        { "non-recording inner scope drops only its own commands",
            [](Target& t, Target&, RecordingObserver&) {
                CommandsSet outer(true);
                SetValue(t, 1, &outer);
                {
                    // The value 2 stays applied and refresh 3 is still delivered, but the command
                    // is dropped, which leaves the two from the outer scope.
                    CommandsSet inner(false);
                    SetValue(t, 2, &inner);
                    RequestUpdate(inner, 3);
                }
                SetValue(t, 3, &outer);
            },
            1, 2, 3, { 3 }, 0 },
        { "scope that records nothing commits nothing",
            [](Target&, Target&, RecordingObserver&) {
                CommandsSet scope(true);
                RequestUpdate(scope, 1);
            },
            0, 0, 0, { 1 }, 0 },
        { "dumb scope around a load leaves no step and no refresh",
            [](Target& t, Target&, RecordingObserver&) {
                // The recording scope opened inside cannot switch recording back on: the values
                // are applied up to 9, but no command is kept and no category is delivered.
                DumbCommandsSet load;
                SetValue(t, 8, &load);
                RequestUpdate(load, 0);
                CommandsSet inner(true);
                SetValue(t, 9, &inner);
                RequestUpdate(inner, 5);
            },
            0, 0, 9, {}, 0 },
        { "plain set notifies at once and is handed over whole",
            [](Target& t, Target&, RecordingObserver& observer) {
                // Allocated on the heap because it is handed to the manager below. A plain set
                // does not hold refreshes back, so category 3 arrives before the step exists.
                auto* set = new HistorySet;
                SetValue(t, 4, set);
                RequestUpdate(*set, 3);
                EXPECT_EQ(observer.categories, std::vector<int>({ 3 }));
                SetValue(t, 5, set);
                Manager().AddHistorySet(set);
            },
            1, 2, 5, { 3 }, 0 },
        { "empty plain set is dropped",
            [](Target&, Target&, RecordingObserver&) { Manager().AddHistorySet(new HistorySet); }, 0, 0, 0, {},
            0 },
        { "reverted collection is undone and forgotten",
            [](Target& t, Target&, RecordingObserver&) {
                CommandsSet scope(true);
                SetValue(t, 5, &scope);
                // Reverting swaps the target back to 0 at once and empties the collection, but the
                // scope stays usable. The edit to 7 is then the only command, and it holds 0.
                scope.RevertCollected();
                EXPECT_EQ(t.value, 0);
                SetValue(t, 7, &scope);
            },
            1, 1, 7, {}, 0 },
        { "discarded collection stays applied but is not recorded",
            [](Target& t, Target&, RecordingObserver&) {
                CommandsSet scope(true);
                SetValue(t, 5, &scope);
                scope.DiscardCollected();
            },
            0, 0, 5, {}, 0 },
        { "history refuses additions while undoing and redoing",
            [](Target& t, Target& side, RecordingObserver&) {
                CommandsSet scope(true);
                // Built by hand rather than through SetValue so that the callback can be attached.
                // It is created before the value changes to 6, so it holds 0.
                auto* command = new ValueCommand(&scope, t);
                // Runs on each swap and tries both ways into the history, a direct command and a
                // nested scope. Both are refused, which gives the row its 2 refusals per
                // execution.
                command->onSwap = [&side] {
                    Manager().AddCommand(new ValueCommand(nullptr, side));
                    CommandsSet nested(true);
                    SetValue(side, side.value + 1, &nested);
                };
                scope.AddCommand(command);
                t.value = 6;
            },
            1, 1, 6, {}, 2 },
    };
    for (const Scenario& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share the manager and the observer, so both are emptied before each one.
        Manager().Clear();
        m_observer.categories.clear();
        // The log also holds the output of earlier rows. Its present length is used later to cut
        // that part off.
        const std::string logBefore = ReadLog();
        Target target;
        Target side;
        row.gesture(target, side, m_observer);

        // The scopes of the row were destroyed when the call returned, so the nesting has to be
        // back at zero and the step, if there is one, committed.
        EXPECT_EQ(CommandsSet::GetNestingLevel(), 0);
        EXPECT_EQ(Manager().GetUndoCount(), row.steps);
        EXPECT_EQ(Manager().GetRedoCount(), 0);
        EXPECT_EQ(target.value, row.valueAfter);
        EXPECT_EQ(m_observer.categories, row.categories);
        EXPECT_TRUE(Manager().GetCurrentSet()->IsEmpty());
        // Only a row that left a step has something to count, undo and redo.
        if (row.steps != 1)
            continue;
        EXPECT_EQ(Manager().GetLastUndoSet()->GetCommandCount(), row.commands);

        Manager().Undo();
        EXPECT_EQ(target.value, 0);
        EXPECT_EQ(Manager().GetUndoCount(), 0);
        EXPECT_EQ(Manager().GetRedoCount(), 1);
        Manager().Redo();
        EXPECT_EQ(target.value, row.valueAfter);
        EXPECT_EQ(Manager().GetUndoCount(), 1);
        EXPECT_EQ(Manager().GetRedoCount(), 0);
        EXPECT_FALSE(Manager().IsInUndoRedo());

        const std::string log = ReadLog().substr(logBefore.size());
        // One undo and one redo are two executions, so the row with 2 refusals expects 4 messages
        // and the other rows none.
        EXPECT_EQ(CountOccurrences(log, " ERROR: Adding history during undo/redo\n"), 2 * row.refusalsPerExecution);
    }
}

TEST_F(HistoryManagerTest, MergedGestureKeepsOneStepUntilUndo)
{
    Target target;
    int lastId = 0;
    // Each call stands for one event of a burst. The scope gets lastId by reference: it compares
    // it with the newest step to decide whether to merge, and writes it when a new step is made.
    auto wheelStep = [&](int value) {
        CommandsSetWithLastID scope(lastId);
        SetValue(target, value, &scope);
        RequestUpdate(scope, 5);
    };

    wheelStep(1);
    ASSERT_EQ(Manager().GetUndoCount(), 1);
    const int firstStepId = Manager().GetLastUndoID();
    EXPECT_NE(firstStepId, 0);
    EXPECT_EQ(lastId, firstStepId);

    wheelStep(2);
    wheelStep(3);
    // The events for 2 and 3 joined the first step, whose command still holds the 0 from before
    // the burst. That is why a single undo goes from 3 straight to 0.
    EXPECT_EQ(Manager().GetUndoCount(), 1);
    EXPECT_EQ(lastId, firstStepId);
    EXPECT_EQ(target.value, 3);
    // Refreshes are delivered for every event, merged or not.
    EXPECT_EQ(m_observer.categories, std::vector<int>({ 5, 5, 5 }));

    // The one step takes the whole burst back.
    Manager().Undo();
    EXPECT_EQ(target.value, 0);

    // After an undo the chain is broken: the next event is a step of its own.
    wheelStep(4);
    EXPECT_EQ(Manager().GetUndoCount(), 1);
    // The new step also empties the redo list, where the undone burst was waiting.
    EXPECT_EQ(Manager().GetRedoCount(), 0);
    EXPECT_NE(lastId, firstStepId);
    EXPECT_NE(lastId, 0);
    Manager().Undo();
    EXPECT_EQ(target.value, 0);
}

TEST_F(HistoryManagerTest, StepsMoveBetweenTheLists)
{
    Target target;
    Trace trace;
    // With no set to collect it the change leaves no step, and the null command that follows is
    // ignored as well.
    SetValue(target, 1, nullptr);
    Manager().AddCommand(nullptr);
    EXPECT_EQ(Manager().GetUndoCount(), 0);

    auto edit = [&](int value) {
        CommandsSet scope(true);
        SetValue(target, value, &scope, &trace);
    };
    edit(2);
    edit(3);
    Manager().Undo();
    EXPECT_EQ(target.value, 2);
    EXPECT_EQ(Manager().GetLastUndoID(), 0); // a pending redo breaks any merge
    // Even the ID taken from the newest step itself does not match while a redo is pending.
    EXPECT_FALSE(Manager().LastUndoSetHasID(Manager().GetLastUndoSet()->GetFirstCommandID()));

    // A new step clears the redo list, whose commands are discarded.
    trace.clear();
    edit(4);
    // The undone command had exchanged its 2 for the live 3, so the trace shows 3 when it is
    // thrown away.
    EXPECT_EQ(trace, Trace({ "discard 3", "delete 3" }));
    // The redo list was just emptied, so this changes nothing and the value stays at 4.
    Manager().Redo();
    EXPECT_EQ(target.value, 4);
    EXPECT_EQ(Manager().GetUndoCount(), 2);

    // Undo-and-discard leaves the step in neither list.
    trace.clear();
    Manager().UndoAndDiscard();
    EXPECT_EQ(target.value, 2);
    EXPECT_EQ(Manager().GetUndoCount(), 1);
    EXPECT_EQ(Manager().GetRedoCount(), 0);
    // The command holds 2 before the swap and 4 after it, so the numbers in the trace show the
    // moment of each call. It is discarded and deleted only after it has finished.
    EXPECT_EQ(trace, Trace({ "prepare 2", "swap 4", "finish 4", "discard 4", "delete 4" }));

    // Empty lists make undo and redo do nothing.
    Manager().Clear();
    Manager().Undo();
    Manager().Redo();
    EXPECT_EQ(target.value, 2);
}

TEST_F(HistoryManagerTest, CommandAddedToTheLastStepUndoesWithIt)
{
    Target target;
    Target other;
    auto* lonely = new ValueCommand(nullptr, other);
    // With no step to join, the call returns false and the command still belongs to the caller,
    // who deletes it.
    EXPECT_FALSE(Manager().AddCommandToLastUndoSet(lonely));
    delete lonely;

    {
        CommandsSet scope(true);
        SetValue(target, 1, &scope);
    }
    // Built before the value becomes 9, so it holds 0. Once the call below has returned true, the
    // step owns it and it must not be deleted here.
    auto* late = new ValueCommand(nullptr, other);
    other.value = 9;
    EXPECT_TRUE(Manager().AddCommandToLastUndoSet(late));
    EXPECT_EQ(Manager().GetUndoCount(), 1);
    Manager().Undo();
    EXPECT_EQ(target.value, 0);
    EXPECT_EQ(other.value, 0);
}

TEST_F(HistoryManagerTest, FlushDeliversPendingOnceInAscendingOrder)
{
    HistoryNotifier& notifier = HistoryNotifier::Instance();
    // Six additions name four categories, since 1 and 6 occur twice. The order of adding does not
    // matter for delivery.
    for (int category : { 6, 1, 4, 1, 0, 6 })
        notifier.AddPending(category);
    notifier.Flush();
    EXPECT_EQ(m_observer.categories, std::vector<int>({ 0, 1, 4, 6 }));
    // The first flush emptied the pending set, so the observer still has four entries after the
    // second.
    notifier.Flush();
    EXPECT_EQ(m_observer.categories.size(), 4u);

    // Without an observer the pending set is still emptied.
    notifier.SetObserver(nullptr);
    notifier.AddPending(2);
    notifier.Flush();
    EXPECT_FALSE(notifier.IsPending(2));
}
