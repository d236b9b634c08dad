#pragma once

namespace Zelk::History {

// One gesture of the user on a control: a slider dragged, a spin box typed into and stepped, a
// scroll bar pressed and moved. While a GestureScope names it, every undo step that becomes one of
// its own (HistoryManager::AddCommand, AddHistorySet) merges into the step its first change made,
// for as long as that step is the newest: the step holds the state from before the gesture, so undo
// restores the first value and redo the last. A control drives one field, so the gesture also names
// the field. Another step in between (a tool switched mid-drag) makes the next change a new step.
class Gesture {
public:
    Gesture() = default;
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    ~Gesture();

    // The control let go (released, left, editing finished): its next change starts a new step.
    void End() { m_stepId = 0; }

    // The command id of the step the gesture's first change made; 0 before it made one.
    int GetStepID() const { return m_stepId; }

private:
    friend class HistoryManager;
    int m_stepId = 0;
};

// What GestureScope names instead of a control's gesture for a preview that puts things back
// itself (an animation's frames, a tab left, a calculation's own cut taken back): every step made
// while it is open is thrown away as it comes; what the handlers store and notify stays.
struct Unrecorded {};
constexpr Unrecorded kUnrecorded {};

// How the steps made while a change's handlers run join the history: merged into a control's
// gesture, or, with kUnrecorded, not at all. Scopes nest; the innermost gesture is the one steps
// merge into, and inside any kUnrecorded scope nothing is recorded.
class GestureScope {
public:
    explicit GestureScope(Gesture& gesture);
    explicit GestureScope(Unrecorded);
    ~GestureScope();
    GestureScope(const GestureScope&) = delete;
    GestureScope& operator=(const GestureScope&) = delete;

private:
    bool m_unrecorded = false;
    Gesture* m_previous = nullptr;
};

} // namespace Zelk::History
