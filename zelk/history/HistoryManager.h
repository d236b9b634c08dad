#pragma once

#include <memory>
#include <vector>

namespace Zelk::History {

class HistoryCommand;
class HistorySet;

// The process-wide undo and redo lists and the current set that command scopes collect into.
// GUI thread only; no locks.
class HistoryManager {
public:
    static HistoryManager& Instance();

    HistoryManager(const HistoryManager&) = delete;
    HistoryManager& operator=(const HistoryManager&) = delete;

    // The command becomes an undo step of its own. Refused (logged, deleted without Discard) while
    // a step is being undone or redone.
    void AddCommand(HistoryCommand* command);
    // Takes ownership of a finished step; an empty one is deleted. Refused (logged, deleted) while a
    // step is being undone or redone. A new step clears the redo list.
    void AddHistorySet(HistorySet* set);
    void AddCommandToCurrentSet(HistoryCommand* command);
    // Adds to the newest undo step. False when there is none: the command then stays the caller's.
    bool AddCommandToLastUndoSet(HistoryCommand* command);

    // Makes the current set an undo step when it holds a command; an empty one stays current.
    void CommitCurrentSet();
    // Drops what the current set collected.
    void DiscardCurrentSet();
    // Undoes what the current set collected, then drops it.
    void RevertCurrentSet();
    HistorySet* GetCurrentSet() const { return m_current.get(); }

    void Undo();
    void Redo();
    // Undoes the newest step and deletes it; it cannot be redone.
    void UndoAndDiscard();
    void Clear();
    void ClearRedo();

    bool IsInUndoRedo() const { return m_inUndoRedo; }
    int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
    int GetRedoCount() const { return static_cast<int>(m_redo.size()); }
    HistorySet* GetLastUndoSet() const;
    // 0 when there is nothing to merge with: no undo step, a non-empty redo list or an empty step.
    int GetLastUndoID() const;
    bool LastUndoSetHasID(int id) const;

private:
    HistoryManager();
    ~HistoryManager();

    // Refuses additions while a step executes; commands made by its side effects never enter history.
    class UndoRedoGuard;

    // Undo and redo: the last step of one stack goes onto the other and executes.
    void MoveLastStepAndExecute(std::vector<std::unique_ptr<HistorySet>>& from,
                                std::vector<std::unique_ptr<HistorySet>>& to);

    std::vector<std::unique_ptr<HistorySet>> m_undo; // oldest first
    std::vector<std::unique_ptr<HistorySet>> m_redo; // most recently undone last
    std::unique_ptr<HistorySet> m_current;
    bool m_inUndoRedo = false;
};

} // namespace Zelk::History
