#include "zelk/history/CommandsSet.h"

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistoryNotifier.h"

namespace Zelk::History {

namespace {

int g_nestingLevel = 0;

} // namespace

CommandsSet::CommandsSet(bool record) : m_record(record) { ++g_nestingLevel; }

CommandsSet::~CommandsSet()
{
    --g_nestingLevel;
    if (g_nestingLevel == 0) {
        HistoryManager::Instance().CommitCurrentSet();
        HistoryNotifier::Instance().Flush();
    }
}

void CommandsSet::AddCommand(HistoryCommand* command)
{
    if (m_record)
        HistoryManager::Instance().AddCommandToCurrentSet(command);
    else
        delete command;
}

void CommandsSet::UpdateObserver0() { HistoryNotifier::Instance().AddPending(0); }
void CommandsSet::UpdateObserver1() { HistoryNotifier::Instance().AddPending(1); }
void CommandsSet::UpdateObserver2() { HistoryNotifier::Instance().AddPending(2); }
void CommandsSet::UpdateObserver3() { HistoryNotifier::Instance().AddPending(3); }
void CommandsSet::UpdateObserver4() { HistoryNotifier::Instance().AddPending(4); }
void CommandsSet::UpdateObserver5() { HistoryNotifier::Instance().AddPending(5); }
void CommandsSet::UpdateObserver6() { HistoryNotifier::Instance().AddPending(6); }

void CommandsSet::RevertCollected() { HistoryManager::Instance().RevertCurrentSet(); }

void CommandsSet::DiscardCollected() { HistoryManager::Instance().DiscardCurrentSet(); }

int CommandsSet::GetNestingLevel() { return g_nestingLevel; }

bool CommandsSet::IsOutermost() const { return g_nestingLevel == 1; }

} // namespace Zelk::History
