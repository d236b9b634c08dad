/*
 * Turns category numbers into calls on the one registered observer, either directly through Notify
 * or later through a bit mask that AddPending fills and Flush empties. Repeated requests for a
 * category share one bit, so a flush delivers them as one call.
 */
#include "zelk/history/HistoryNotifier.h"

#include "zelk/history/HistoryObserver.h"

#include <QtGlobal>

namespace Zelk::History {

HistoryNotifier& HistoryNotifier::Instance()
{
    static HistoryNotifier instance;
    return instance;
}

void HistoryNotifier::Notify(int category)
{
    Q_ASSERT_X(category >= 0 && category < kCategoryCount, "HistoryNotifier::Notify", "category out of range");
    if (!m_observer)
        return;
    switch (category) {
    case 0: m_observer->ComponentsChanged(); break;
    case 1: m_observer->ViewsChanged(); break;
    case 2: m_observer->ViewsHook2(); break;
    case 3: m_observer->VolumeChanged(); break;
    case 4: m_observer->GeometryChanged(); break;
    case 5: m_observer->RepaintViews(); break;
    case 6: m_observer->ViewsHook6(); break;
    default: break;
    }
}

void HistoryNotifier::AddPending(int category)
{
    Q_ASSERT_X(category >= 0 && category < kCategoryCount, "HistoryNotifier::AddPending", "category out of range");
    // Categories 4 and 0 give 16 | 1 = 17; Flush then calls ComponentsChanged before
    // GeometryChanged, whatever order they were requested in.
    m_pending |= std::uint8_t(1u << category);
}

bool HistoryNotifier::IsPending(int category) const
{
    return category >= 0 && category < kCategoryCount && (m_pending & (1u << category)) != 0;
}

void HistoryNotifier::Flush()
{
    // Taken out first: an observer that opens a scope of its own flushes that scope's requests
    // itself, and none of them is lost or delivered twice.
    const std::uint8_t pending = m_pending;
    // Must precede the loop: cleared afterwards, it would also wipe requests added by the
    // observer's own handlers.
    m_pending = 0;
    for (int category = 0; category < kCategoryCount; ++category) {
        if (pending & (1u << category))
            Notify(category);
    }
}

} // namespace Zelk::History
