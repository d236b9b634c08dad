#include "HistoryTestSupport.h"

#include "zelk/history/HistoryNotifier.h"

#include <memory>

using namespace Zelk::History;
using namespace HistoryTest;

using HistorySetTest = HistoryFixture;

TEST_F(HistorySetTest, ExecuteAlternatesBetweenBeforeAndAfter)
{
    struct Row {
        const char* name;
        std::vector<int> edits; // values set one after the other, each recorded
        int executions;
        int expected;
    };
    const Row rows[] = {
        { "never executed", { 5 }, 0, 5 },
        { "once undoes", { 5 }, 1, 0 },
        { "twice redoes", { 5 }, 2, 5 },
        { "three times undoes", { 5 }, 3, 0 },
        // The newest command swaps first on undo, so the oldest captured state wins.
        { "two edits of one object, undo", { 1, 2 }, 1, 0 },
        { "two edits of one object, redo", { 1, 2 }, 2, 2 },
        { "three edits, undo redo undo", { 1, 2, 3 }, 3, 0 },
        { "three edits, four executions", { 1, 2, 3 }, 4, 3 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Target target;
        HistorySet set;
        for (int value : row.edits)
            SetValue(target, value, &set);
        for (int i = 0; i < row.executions; ++i)
            set.Execute();
        EXPECT_EQ(target.value, row.expected);
    }
}

TEST_F(HistorySetTest, NotificationPhasesWrapAllSwaps)
{
    struct Row {
        const char* name;
        bool noNotify;
        Trace expected;
        int refreshes;
    };
    const Row rows[] = {
        { "prepare all, swap all, finish all", false,
            { "prepare 1", "prepare 0", "swap 2", "swap 1", "finish 2", "finish 1" }, 1 },
        { "no-notify only swaps", true, { "swap 2", "swap 1" }, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Target target;
        Trace trace;
        {
            HistorySet set;
            SetValue(target, 1, &set, &trace);
            SetValue(target, 2, &set, &trace);
            set.SetNoNotify(row.noNotify);
            set.Execute();
            EXPECT_EQ(trace, row.expected);
            EXPECT_EQ(target.value, 0);
            // The counter held back the refresh of the first Finish; the target refreshed once.
            EXPECT_EQ(target.refreshes, row.refreshes);
            EXPECT_EQ(target.GetUpdateCounter(), 0);
            trace.clear();
        }
        // Destruction: each command is discarded, then deleted, in list order (now oldest first).
        EXPECT_EQ(trace, Trace({ "discard 1", "delete 1", "discard 2", "delete 2" }));
    }
}

TEST_F(HistorySetTest, NullAndEmpty)
{
    HistorySet set;
    set.AddCommand(nullptr);
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(set.GetFirstCommandID(), 0);
    EXPECT_FALSE(set.HasCommandID(0));
    set.Execute();
    EXPECT_TRUE(set.IsEmpty());
}

TEST_F(HistorySetTest, IdsGrowAndFirstIdFollowsTheListOrder)
{
    Target target;
    HistorySet set;
    auto* first = new ValueCommand(&set, target);
    auto* second = new ValueCommand(&set, target);
    EXPECT_GE(first->GetID(), 1);
    EXPECT_GT(second->GetID(), first->GetID());
    set.AddCommand(first);
    set.AddCommand(second);
    EXPECT_EQ(set.GetFirstCommandID(), second->GetID());
    EXPECT_TRUE(set.HasCommandID(first->GetID()));
    set.Execute();
    EXPECT_EQ(set.GetFirstCommandID(), first->GetID());
}

TEST_F(HistorySetTest, PlainSetNotifiesAtOnce)
{
    HistorySet set;
    RequestUpdate(set, 5);
    RequestUpdate(set, 0);
    RequestUpdate(set, 5);
    EXPECT_EQ(m_observer.categories, std::vector<int>({ 5, 0, 5 }));
    EXPECT_FALSE(HistoryNotifier::Instance().IsPending(5));

    HistoryNotifier::Instance().SetObserver(nullptr);
    RequestUpdate(set, 1);
    EXPECT_EQ(m_observer.categories.size(), 3u);
}
