/*
 * Owns the commands of a step and runs them in three full passes, so no target is released for
 * refresh until all states have been exchanged. New commands go to the front and each run ends by
 * reversing the list, which makes undo walk from newest to oldest and redo from oldest to newest.
 */
#include "zelk/history/HistorySet.h"

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryNotifier.h"

#include <algorithm>

namespace Zelk::History {

HistorySet::HistorySet() = default;

HistorySet::~HistorySet()
{
    for (auto& command : m_commands) {
        // Discard needs the live object, so it comes before the reset; each command is gone before
        // the next one's Discard runs.
        command->Discard();
        command.reset();
    }
}

void HistorySet::AddCommand(HistoryCommand* command)
{
    if (command)
        m_commands.emplace_front(command);
}

void HistorySet::UpdateObserver0() { HistoryNotifier::Instance().Notify(0); }
void HistorySet::UpdateObserver1() { HistoryNotifier::Instance().Notify(1); }
void HistorySet::UpdateObserver2() { HistoryNotifier::Instance().Notify(2); }
void HistorySet::UpdateObserver3() { HistoryNotifier::Instance().Notify(3); }
void HistorySet::UpdateObserver4() { HistoryNotifier::Instance().Notify(4); }
void HistorySet::UpdateObserver5() { HistoryNotifier::Instance().Notify(5); }
void HistorySet::UpdateObserver6() { HistoryNotifier::Instance().Notify(6); }

void HistorySet::Execute()
{
    if (!m_noNotify) {
        for (auto& command : m_commands)
            command->Prepare();
    }
    for (auto& command : m_commands)
        command->SwapState();
    if (!m_noNotify) {
        for (auto& command : m_commands)
            command->Finish();
    }
    // Commands added as 1, 2, 3 are stored 3, 2, 1 and undone in that order; the reversal makes
    // redo run 1, 2, 3. It also changes what GetFirstCommandID returns, from 3 to 1.
    std::reverse(m_commands.begin(), m_commands.end());
}

int HistorySet::GetFirstCommandID() const { return m_commands.empty() ? 0 : m_commands.front()->GetID(); }

bool HistorySet::HasCommandID(int id) const
{
    return std::any_of(m_commands.begin(), m_commands.end(),
        [id](const std::unique_ptr<HistoryCommand>& command) { return command->GetID() == id; });
}

} // namespace Zelk::History
