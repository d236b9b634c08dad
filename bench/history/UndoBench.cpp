/*
 * Times a history step from recording through undo and redo, using commands that swap an integer
 * with a stored copy. The scope gathers the commands and must close before the manager is asked to
 * undo. Clearing at the end of each pass keeps steps from piling up.
 */
#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryManager.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

using namespace Zelk::History;

namespace {

class SwapCommand : public HistoryCommand {
public:
    // Copies the target's value at construction, so the command must be created before the value
    // changes.
    SwapCommand(HistorySet* set, int& target) : HistoryCommand(set), m_target(target), m_stored(target) {}
    void Prepare() override {}
    // One swap serves both directions: with 5 in the target and 0 stored, undo leaves 0 and 5, and
    // redo restores them.
    void SwapState() override { std::swap(m_target, m_stored); }
    void Finish() override {}
    void Discard() override {}

private:
    int& m_target;
    int m_stored;
};

// A gesture that records one command per object (a set-up step moving every tooth), then undo and redo.
void BM_RecordUndoRedo(benchmark::State& state)
{
    const int objects = int(state.range(0));
    std::vector<int> values(size_t(objects), 0);
    HistoryManager& manager = HistoryManager::Instance();
    for (auto _ : state) {
        {
            CommandsSet scope(true);
            for (int i = 0; i < objects; ++i) {
                scope.AddCommand(new SwapCommand(&scope, values[size_t(i)]));
                values[size_t(i)] = i;
            }
        }
        manager.Undo();
        manager.Redo();
        manager.Clear();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_RecordUndoRedo)->Arg(100)->Arg(100000);

} // namespace
