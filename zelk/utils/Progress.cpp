/*
 * Runs a stored job through the overridable Run and keeps a value that several threads can raise.
 */
#include "zelk/utils/Progress.h"

#include "zelk/utils/Log.h"
#include "zelk/utils/ThreadJob.h"

namespace Zelk::Utils {

Progress::Progress() = default;

Progress::~Progress() = default;

void Progress::RunJob(ThreadJob* job)
{
    m_job = job;
    if (job)
        Run(job->GetMessage());
}

void Progress::Run(const std::wstring& /*label*/) { RunStoredJob(); }

void Progress::RunStoredJob()
{
    if (m_job)
        m_job->DoThreadJob();
}

void Progress::SetRange(int minimum, int maximum)
{
    // Stored directly, not through SetValue, so a new range can start below the value already
    // reached.
    m_value.store(minimum);
    m_maximum.store(maximum);
}

void Progress::SetValue(int value)
{
    const int maximum = m_maximum.load();
    // Compared unsigned, so any negative value counts as out of range.
    if (static_cast<unsigned>(maximum) < static_cast<unsigned>(value)) {
        Log("Progress::SetValue out of range %d from %d", value, maximum);
        return;
    }
    int current = m_value.load();
    // A failed exchange reloads current: when 5 is to replace 3 and another thread stores 7 first,
    // the loop ends and 7 stays.
    while (value > current && !m_value.compare_exchange_weak(current, value)) {
    }
}

void Progress::Step() { SetValue(GetValue() + 1); }

} // namespace Zelk::Utils
