#pragma once

#include <deque>
#include <memory>

namespace Zelk::History {

class HistoryCommand;

// One undo step: the commands of one user action, newest first. Executing it undoes the action the
// first time and redoes it the next, alternately.
class HistorySet {
public:
    HistorySet();
    // Gives every command its Discard and then deletes it, in list order.
    virtual ~HistorySet();

    HistorySet(const HistorySet&) = delete;
    HistorySet& operator=(const HistorySet&) = delete;

    // Takes ownership and puts the command at the front; null is ignored.
    virtual void AddCommand(HistoryCommand* command);

    // Refresh requests by category: on a plain set they reach the registered observer at once.
    virtual void UpdateObserver0();
    virtual void UpdateObserver1();
    virtual void UpdateObserver2();
    virtual void UpdateObserver3();
    virtual void UpdateObserver4();
    virtual void UpdateObserver5();
    virtual void UpdateObserver6();

    // Prepare all, SwapState all, Finish all (the first and last skipped with no-notify), then
    // reverses the list so the next call runs the commands in the opposite order.
    void Execute();

    // Id of the first command in the list, 0 for an empty set.
    int GetFirstCommandID() const;
    bool HasCommandID(int id) const;
    int GetCommandCount() const { return static_cast<int>(m_commands.size()); }
    bool IsEmpty() const { return m_commands.empty(); }

    // Set by a job that rolls back its own half-done set without notifications.
    void SetNoNotify(bool noNotify) { m_noNotify = noNotify; }

private:
    std::deque<std::unique_ptr<HistoryCommand>> m_commands;
    bool m_noNotify = false;
};

} // namespace Zelk::History
