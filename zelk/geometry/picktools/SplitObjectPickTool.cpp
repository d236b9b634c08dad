#include "zelk/geometry/picktools/SplitObjectPickTool.h"

#include "zelk/geometry/GeometryObjectJobs.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool SplitObjectPickTool::IsAvailable(const Geometry&) const { return true; }

bool SplitObjectPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    GeometryObjectJobs::SplitObjectAtPoint(scene, point);
    return true;
}

std::vector<const char*> SplitObjectPickTool::GetHints(const Geometry&, const PickHintView&) const
{
    return { QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick object to split") };
}

} // namespace Zelk::Geometry
