#pragma once

#include "zelk/history/HistorySet.h"

namespace Zelk::History {

// A command scope: a local object around one user action. Every open scope feeds the manager's
// current set; the outermost one, when it closes, commits that set as one undo step and delivers
// each requested refresh category once, in ascending order. Scopes have automatic lifetime only.
class CommandsSet : public HistorySet {
public:
    // record false: commands handed to this scope are deleted at once and nothing is recorded.
    explicit CommandsSet(bool record = true);
    ~CommandsSet() override;

    // Goes to the manager's current set, not into this object's own list.
    void AddCommand(HistoryCommand* command) override;
    // Collected, not delivered until the outermost scope closes.
    void UpdateObserver0() override;
    void UpdateObserver1() override;
    void UpdateObserver2() override;
    void UpdateObserver3() override;
    void UpdateObserver4() override;
    void UpdateObserver5() override;
    void UpdateObserver6() override;

    // Undoes what the open scopes have collected so far and drops it.
    void RevertCollected();
    // Drops what the open scopes have collected so far, without undoing it.
    void DiscardCollected();

    // Number of scopes open now.
    static int GetNestingLevel();

protected:
    bool IsOutermost() const;

private:
    bool m_record;
};

} // namespace Zelk::History
