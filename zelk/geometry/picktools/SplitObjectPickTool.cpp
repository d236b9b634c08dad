#include "zelk/geometry/picktools/SplitObjectPickTool.h"

#include "zelk/geometry/GeometryObjectJobs.h"

namespace Zelk::Geometry {

bool SplitObjectPickTool::IsAvailable(const Geometry&) const { return true; }

bool SplitObjectPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    GeometryObjectJobs::SplitObjectAtPoint(scene, point);
    return true;
}

} // namespace Zelk::Geometry
