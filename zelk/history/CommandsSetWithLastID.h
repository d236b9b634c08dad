#pragma once

#include "zelk/history/CommandsSet.h"

namespace Zelk::History {

// A recording scope that merges a burst of events (mouse-wheel steps) into one undo step: when the
// newest undo step already holds lastId, this event's commands are dropped, since that step
// restores the state from before the burst. Otherwise it commits and stores the new step's id in
// lastId. The caller keeps lastId between events, 0 at first; resetting it ends the burst.
class CommandsSetWithLastID : public CommandsSet {
public:
    explicit CommandsSetWithLastID(int& lastId);
    ~CommandsSetWithLastID() override;

private:
    int& m_lastId;
};

} // namespace Zelk::History
