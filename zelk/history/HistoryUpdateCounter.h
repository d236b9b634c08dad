#pragma once

namespace Zelk::History {

// Base of objects that hold back their own refreshes while undo commands replay on them: commands
// raise it in Prepare and lower it in Finish, so the refresh comes once, after the whole step.
class HistoryUpdateCounter {
public:
    void Increment() { ++m_updateCounter; }
    void Decrement() { --m_updateCounter; }
    int GetUpdateCounter() const { return m_updateCounter; }

protected:
    ~HistoryUpdateCounter() = default;

private:
    int m_updateCounter = 0;
};

} // namespace Zelk::History
