#pragma once

#include <atomic>
#include <string>

namespace Zelk::Utils {

class ThreadJob;

// Progress sink of loaders, writers and jobs, and runner of a job. The base runs the job inline on
// the calling thread; the main window runs it on a worker thread behind a progress dialog. Code
// that needs no feedback takes a null Progress*.
class Progress {
public:
    Progress();
    virtual ~Progress();

    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Stores the job (not owned) and, when it is not null, runs it through Run with its message.
    // Returns after the job has finished.
    void RunJob(ThreadJob* job);
    // Must return only after RunStoredJob has completed; the base calls it here, ignoring the label.
    virtual void Run(const std::wstring& label);
    // Runs the stored job, if any, on the calling thread; a runner's worker thread calls this.
    void RunStoredJob();

    // Overrides call these bodies first. Called from worker threads: the values are atomic.
    virtual void SetRange(int minimum, int maximum) = 0;
    // A value above the maximum, or negative, is logged and ignored; the value never goes down.
    virtual void SetValue(int value) = 0;
    virtual void Step();

    int GetValue() const { return m_value.load(); }
    int GetMaximum() const { return m_maximum.load(); }
    ThreadJob* GetJob() const { return m_job; }

private:
    std::atomic<int> m_value { 0 };
    std::atomic<int> m_maximum { 0 };
    ThreadJob* m_job = nullptr;
};

} // namespace Zelk::Utils
