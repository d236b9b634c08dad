#pragma once

#include <string>

namespace Zelk::Utils {

// Something a Progress runner can run, possibly on a worker thread. The owner fills the job's
// parameters, hands it to Progress::RunJob (or calls DoThreadJob itself) and reads the result
// afterwards.
class ThreadJob {
public:
    virtual ~ThreadJob();

    // Runs on whichever thread the runner chooses; touches no widget and no GL context.
    virtual void DoThreadJob() = 0;

    // Shown while the job runs.
    const std::wstring& GetMessage() const { return m_message; }
    void SetMessage(const std::wstring& message) { m_message = message; }

private:
    std::wstring m_message;
};

} // namespace Zelk::Utils
