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

// Names the gesture a control's change belongs to while its handlers run. Scopes nest; the
// innermost gesture is the one steps merge into.
class GestureScope {
public:
    explicit GestureScope(Gesture& gesture);
    ~GestureScope();
    GestureScope(const GestureScope&) = delete;
    GestureScope& operator=(const GestureScope&) = delete;

private:
    Gesture* m_previous;
};

// While open, the steps made are thrown away as they come: what the handlers store and notify stays,
// nothing is recorded. For a preview that puts things back itself (an animation's frames).
class UnrecordedScope {
public:
    UnrecordedScope();
    ~UnrecordedScope();
    UnrecordedScope(const UnrecordedScope&) = delete;
    UnrecordedScope& operator=(const UnrecordedScope&) = delete;
};

} // namespace Zelk::History
