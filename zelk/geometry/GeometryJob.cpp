#include "zelk/geometry/GeometryJob.h"

#include "zelk/utils/Progress.h"

namespace Zelk::Geometry {

void GeometryJob::Run(Utils::Progress* runner, const std::wstring& message)
{
    SetMessage(message);
    if (runner)
        runner->RunJob(this);
    else
        DoThreadJob();
}

void GeometryJob::DoThreadJob() { m_result = Execute(); }

} // namespace Zelk::Geometry
