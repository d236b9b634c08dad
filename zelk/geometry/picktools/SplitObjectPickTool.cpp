#include "zelk/geometry/picktools/SplitObjectPickTool.h"

#include "zelk/geometry/GeometryObjectJobs.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool SplitObjectPickTool::IsAvailable(const Geometry&) const { return true; }

bool SplitObjectPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    GeometryObjectJobs::SplitObjectAtPoint(scene, point);
    return true;
}

void SplitObjectPickTool::Draw(const Geometry&, PickToolCanvas& canvas) const
{
    canvas.WriteHint(QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick object to split"));
}

} // namespace Zelk::Geometry
