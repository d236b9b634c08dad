/*
 * Closing the outermost scope empties the current set first and the queued refreshes second, so
 * refreshes queued by the discard vanish too.
 */
#include "zelk/history/DumbCommandsSet.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistoryNotifier.h"

namespace Zelk::History {

DumbCommandsSet::DumbCommandsSet() : CommandsSet(true) {}

DumbCommandsSet::~DumbCommandsSet()
{
    if (!IsOutermost())
        return;
    HistoryManager::Instance().DiscardCurrentSet();
    HistoryNotifier::Instance().ClearPending();
}

} // namespace Zelk::History
