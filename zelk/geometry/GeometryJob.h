#pragma once

#include "zelk/utils/ThreadJob.h"

#include <memory>
#include <string>

namespace Zelk::Utils {
class Progress;
class ProgressValueGuard;
}

namespace Zelk::Geometry {

class Geometry;

// A long operation on a scene: handed to a progress runner (which may run it on a worker thread and
// returns when it ended) or, without one, run inline. The starter sets the inputs, runs the job once
// and reads the outputs afterwards; a job never opens a window and reports failure through its
// result, a null result object or its own outputs, with a log line naming the job.
class GeometryJob : public Utils::ThreadJob {
public:
    explicit GeometryJob(Geometry* scene) : m_scene(scene) { }
    ~GeometryJob() override = default;
    GeometryJob(const GeometryJob&) = delete;
    GeometryJob& operator=(const GeometryJob&) = delete;

    // Returns when the job has finished, on the runner's thread or, with a null runner, inline. A job
    // that runs another job as a step of its own passes a null runner and an empty message.
    void Run(Utils::Progress* runner, const std::wstring& message);
    // What Execute answered: false before a run and for a job that returned early.
    bool GetResult() const { return m_result; }
    // Receives the progress of a run without a runner (a nested step, a test); may be null.
    void SetProgressSink(Utils::Progress* sink) { m_sink = sink; }

    void DoThreadJob() override;

protected:
    virtual bool Execute() = 0;
    Geometry* GetScene() const { return m_scene; }
    // The runner of the last Run, else the sink. Every progress call is skipped when it is null.
    Utils::Progress* GetProgress() const { return m_progress; }
    // Range 0 to steps, value 0; the guard sets the value to steps on every way out of the caller.
    std::unique_ptr<Utils::ProgressValueGuard> StartProgress(int steps) const;
    void StepProgress() const;

private:
    Geometry* m_scene;
    Utils::Progress* m_progress = nullptr;
    Utils::Progress* m_sink = nullptr;
    bool m_result = false;
};

} // namespace Zelk::Geometry
