#pragma once

#include <cstdint>

namespace Zelk::History {

class HistoryObserver;

// Delivers refresh categories to the registered observer: at once for plain sets, or collected
// while command scopes are open and flushed once each when the outermost scope closes.
// GUI thread only.
class HistoryNotifier {
public:
    static constexpr int kCategoryCount = 7;

    static HistoryNotifier& Instance();

    HistoryNotifier(const HistoryNotifier&) = delete;
    HistoryNotifier& operator=(const HistoryNotifier&) = delete;

    // Not owned; null unregisters.
    void SetObserver(HistoryObserver* observer) { m_observer = observer; }
    HistoryObserver* GetObserver() const { return m_observer; }

    // Calls the observer's operation for the category now (nothing without an observer).
    void Notify(int category);
    void AddPending(int category);
    bool IsPending(int category) const;
    // Calls every pending category once, in ascending order, then empties the pending set (also
    // without an observer).
    void Flush();
    void ClearPending() { m_pending = 0; }

private:
    HistoryNotifier() = default;
    ~HistoryNotifier() = default;

    HistoryObserver* m_observer = nullptr;
    std::uint8_t m_pending = 0; // bit k: category k
};

} // namespace Zelk::History
