#pragma once

#include <memory>
#include <vector>

namespace Zelk::History {

class Gesture;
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
    // a step is being undone or redone. Within a gesture that made a step still the newest it merges
    // into that step (the command is discarded: the step already holds the state from before the
    // gesture); within a kUnrecorded GestureScope it is discarded.
    void AddCommand(HistoryCommand* command);
    // Takes ownership of a finished step; an empty one is deleted. Refused (logged, deleted) while a
    // step is being undone or redone. A new step clears the redo list. Merged or thrown away as
    // AddCommand says.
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

    // The gesture steps merge into (GestureScope); returns the previous one.
    Gesture* SetCurrentGesture(Gesture* gesture);
    Gesture* GetCurrentGesture() const { return m_gesture; }
    // A destroyed gesture is current no more.
    void ForgetGesture(const Gesture* gesture);
    // A kUnrecorded GestureScope: nested depth.
    void BeginUnrecorded() { ++m_unrecorded; }
    void EndUnrecorded() { --m_unrecorded; }
    // False inside a kUnrecorded GestureScope: an operation leaves alone what only its step would give back.
    bool IsRecording() const { return m_unrecorded == 0; }

private:
    HistoryManager();
    ~HistoryManager();

    // Refuses additions while a step executes; commands made by its side effects never enter history.
    class UndoRedoGuard;

    // Undo and redo: the last step of one stack goes onto the other and executes.
    // A new step, after the refusal checks: pushed, merged into the current gesture's or dropped.
    void PushStep(std::unique_ptr<HistorySet> step);
    void MoveLastStepAndExecute(std::vector<std::unique_ptr<HistorySet>>& from,
                                std::vector<std::unique_ptr<HistorySet>>& to);

    std::vector<std::unique_ptr<HistorySet>> m_undo; // oldest first
    std::vector<std::unique_ptr<HistorySet>> m_redo; // most recently undone last
    std::unique_ptr<HistorySet> m_current;
    bool m_inUndoRedo = false;
    Gesture* m_gesture = nullptr;
    int m_unrecorded = 0;
};

} // namespace Zelk::History
