#pragma once

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <memory>

namespace Zelk::Geometry {

// The set an edit records into: the caller's, or one of its own that becomes a single undo step
// when the scope closes, so a group and all its members undo together.
class HistoryStepScope {
public:
    explicit HistoryStepScope(History::HistorySet* callerSet)
        : m_set(callerSet)
    {
    }
    ~HistoryStepScope()
    {
        if (m_own)
            History::HistoryManager::Instance().AddHistorySet(m_own.release());
    }
    HistoryStepScope(const HistoryStepScope&) = delete;
    HistoryStepScope& operator=(const HistoryStepScope&) = delete;

    // Created on first use, so an edit that records nothing leaves no empty step behind.
    History::HistorySet* Get()
    {
        if (!m_set) {
            m_own = std::make_unique<History::HistorySet>();
            m_set = m_own.get();
        }
        return m_set;
    }

private:
    History::HistorySet* m_set;
    std::unique_ptr<History::HistorySet> m_own;
};

} // namespace Zelk::Geometry
