#pragma once

namespace Zelk::History {

class HistorySet;

// Base of every undo command. A command copies its target's state before the edit; SwapState
// exchanges that copy with the target's current state, so one call undoes and the next redoes.
class HistoryCommand {
public:
    // Takes the next process-wide id (1, 2, ...; 0 never names a command). The set is only stored.
    explicit HistoryCommand(HistorySet* set);
    virtual ~HistoryCommand();

    HistoryCommand(const HistoryCommand&) = delete;
    HistoryCommand& operator=(const HistoryCommand&) = delete;

    // Before any command of the step swaps: hold back the target's refreshes.
    virtual void Prepare() = 0;
    virtual void SwapState() = 0;
    // After every command of the step has swapped: release the refreshes and notify.
    virtual void Finish() = 0;
    // Once, just before the history destroys the command: free what only the history keeps alive.
    virtual void Discard() = 0;

    int GetID() const { return m_id; }
    HistorySet* GetSet() const { return m_set; }

private:
    HistorySet* m_set;
    int m_id;
};

} // namespace Zelk::History
