/*
 * Runs a job through a progress runner or inline; both ways end in DoThreadJob, which keeps the
 * answer of Execute for GetResult.
 */
#include "zelk/geometry/GeometryJob.h"

#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

namespace Zelk::Geometry {

void GeometryJob::Run(Utils::Progress* runner, const std::wstring& message)
{
    // Must be set before the job starts, since StartProgress and StepProgress read it from inside
    // Execute.
    m_progress = runner ? runner : m_sink;
    SetMessage(message);
    if (runner)
        runner->RunJob(this);
    else
        DoThreadJob();
}

void GeometryJob::DoThreadJob() { m_result = Execute(); }

std::unique_ptr<Utils::ProgressValueGuard> GeometryJob::StartProgress(int steps) const
{
    if (m_progress) {
        m_progress->SetRange(0, steps);
        m_progress->SetValue(0);
    }
    return std::make_unique<Utils::ProgressValueGuard>(m_progress, steps);
}

void GeometryJob::StepProgress() const
{
    if (m_progress)
        m_progress->Step();
}

} // namespace Zelk::Geometry
