/*
 * Every finished step reaches the undo list through PushStep, which drops it, merges it into the
 * current gesture's step or appends it and empties the redo list. Undo and redo share one routine
 * that moves the last step between the two lists and executes it, with m_inUndoRedo set so that
 * additions made by the commands' side effects are refused. Scopes collect into m_current, which
 * is replaced before the old set is finished, discarded or reverted, so commands that run
 * meanwhile find an empty set to add to.
 */
#include "zelk/history/HistoryManager.h"

#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"

namespace Zelk::History {

namespace {

constexpr char kRefusedMessage[] = "ERROR: Adding history during undo/redo";

} // namespace

// Being a scope object, it lowers the flag on every way out, an exception from a command included;
// otherwise history would refuse all later steps.
class HistoryManager::UndoRedoGuard {
public:
    explicit UndoRedoGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~UndoRedoGuard() { m_flag = false; }
    UndoRedoGuard(const UndoRedoGuard&) = delete;
    UndoRedoGuard& operator=(const UndoRedoGuard&) = delete;

private:
    bool& m_flag;
};

HistoryManager& HistoryManager::Instance()
{
    static HistoryManager instance;
    return instance;
}

HistoryManager::HistoryManager() : m_current(std::make_unique<HistorySet>()) {}

HistoryManager::~HistoryManager()
{
    // Both step lists go while m_current still exists; Clear itself never touches the current set.
    Clear();
    m_current.reset();
}

void HistoryManager::AddCommand(HistoryCommand* command)
{
    if (m_inUndoRedo) {
        Utils::Log("%s", kRefusedMessage);
        delete command;
        return;
    }
    if (!command)
        return;
    // Wrapping the lone command in a set lets merging, dropping and undo treat it like any other
    // step.
    auto set = std::make_unique<HistorySet>();
    set->AddCommand(command);
    PushStep(std::move(set));
}

void HistoryManager::AddHistorySet(HistorySet* set)
{
    // Owned before any check, so each early return deletes the set, whose destructor discards its
    // commands.
    std::unique_ptr<HistorySet> owned(set);
    if (m_inUndoRedo) {
        Utils::Log("%s", kRefusedMessage);
        return;
    }
    if (!owned || owned->IsEmpty())
        return;
    PushStep(std::move(owned));
}

void HistoryManager::PushStep(std::unique_ptr<HistorySet> step)
{
    // Dropping the step discards its commands; what they recorded stays changed.
    if (m_unrecorded > 0)
        return;
    // Dropping the newer step loses nothing: the commands of the kept one hold the state from
    // before the gesture, and undo exchanges it with whatever is live then. The redo list needs no
    // clearing here, since LastUndoSetHasID is true only when it is empty.
    if (m_gesture && m_gesture->m_stepId != 0 && LastUndoSetHasID(m_gesture->m_stepId))
        return;
    m_undo.push_back(std::move(step));
    ClearRedo();
    // Remembers the step by a command id, not a pointer, so a step deleted since simply fails to
    // match. If the step starts with command 7 and command 8 is later put in front of it, the
    // search for 7 still succeeds.
    if (m_gesture)
        m_gesture->m_stepId = m_undo.back()->GetFirstCommandID();
}

Gesture* HistoryManager::SetCurrentGesture(Gesture* gesture)
{
    Gesture* previous = m_gesture;
    m_gesture = gesture;
    return previous;
}

void HistoryManager::ForgetGesture(const Gesture* gesture)
{
    // Without this a gesture destroyed inside its scope would leave a dangling pointer for the
    // next PushStep.
    if (m_gesture == gesture)
        m_gesture = nullptr;
}

void HistoryManager::AddCommandToCurrentSet(HistoryCommand* command) { m_current->AddCommand(command); }

bool HistoryManager::AddCommandToLastUndoSet(HistoryCommand* command)
{
    if (!command || m_undo.empty())
        return false;
    m_undo.back()->AddCommand(command);
    return true;
}

void HistoryManager::CommitCurrentSet()
{
    if (m_current->IsEmpty())
        return;
    HistorySet* finished = m_current.release();
    m_current = std::make_unique<HistorySet>();
    // AddHistorySet may still refuse, merge or drop the set; it owns it in each case, so nothing
    // is left to release here.
    AddHistorySet(finished);
}

void HistoryManager::DiscardCurrentSet()
{
    // The replacement is in place before the old set's commands run their Discard.
    std::unique_ptr<HistorySet> old = std::move(m_current);
    m_current = std::make_unique<HistorySet>();
}

void HistoryManager::RevertCurrentSet()
{
    std::unique_ptr<HistorySet> old = std::move(m_current);
    m_current = std::make_unique<HistorySet>();
    old->Execute();
}

void HistoryManager::Undo() { MoveLastStepAndExecute(m_undo, m_redo); }

void HistoryManager::Redo() { MoveLastStepAndExecute(m_redo, m_undo); }

void HistoryManager::MoveLastStepAndExecute(std::vector<std::unique_ptr<HistorySet>>& from,
                                            std::vector<std::unique_ptr<HistorySet>>& to)
{
    if (from.empty())
        return;
    UndoRedoGuard guard(m_inUndoRedo);
    // Moved before it runs, so code called from Execute sees the final counts: with undo [A, B]
    // and redo [], undoing B runs it with undo [A] and redo [B].
    to.push_back(std::move(from.back()));
    from.pop_back();
    // Executing swaps the step's state, which turns an undo step into its redo and back.
    to.back()->Execute();
}

void HistoryManager::UndoAndDiscard()
{
    if (m_undo.empty())
        return;
    UndoRedoGuard guard(m_inUndoRedo);
    std::unique_ptr<HistorySet> step = std::move(m_undo.back());
    m_undo.pop_back();
    step->Execute();
    // Deleted while the guard is still up, so anything a Discard tries to add as a step is
    // refused. The redo list is left as it was.
    step.reset();
}

void HistoryManager::Clear()
{
    // Moved out first so a command's Discard never sees a half-destroyed list.
    std::vector<std::unique_ptr<HistorySet>> undo;
    undo.swap(m_undo);
    undo.clear();
    ClearRedo();
}

void HistoryManager::ClearRedo()
{
    std::vector<std::unique_ptr<HistorySet>> redo;
    redo.swap(m_redo);
    redo.clear();
}

HistorySet* HistoryManager::GetLastUndoSet() const { return m_undo.empty() ? nullptr : m_undo.back().get(); }

int HistoryManager::GetLastUndoID() const
{
    if (m_undo.empty() || !m_redo.empty())
        return 0;
    return m_undo.back()->GetFirstCommandID();
}

bool HistoryManager::LastUndoSetHasID(int id) const
{
    if (m_undo.empty() || !m_redo.empty())
        return false;
    return m_undo.back()->HasCommandID(id);
}

} // namespace Zelk::History
