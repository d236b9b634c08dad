#include "zelk/history/CommandsSetWithLastID.h"

#include "zelk/history/HistoryManager.h"

namespace Zelk::History {

CommandsSetWithLastID::CommandsSetWithLastID(int& lastId) : CommandsSet(true), m_lastId(lastId) {}

CommandsSetWithLastID::~CommandsSetWithLastID()
{
    if (!IsOutermost())
        return;
    HistoryManager& manager = HistoryManager::Instance();
    if (manager.LastUndoSetHasID(m_lastId)) {
        manager.DiscardCurrentSet();
    } else {
        manager.CommitCurrentSet();
        m_lastId = manager.GetLastUndoID();
    }
}

} // namespace Zelk::History
