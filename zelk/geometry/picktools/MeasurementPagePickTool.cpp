#include "zelk/geometry/picktools/MeasurementPagePickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/picktools/PickToolSupport.h"

namespace Zelk::Geometry {

bool MeasurementPagePickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsTabShown(SceneTab::MeasurementsPage);
}

bool MeasurementPagePickTool::AddSlicePoint(Geometry& scene, const Math::Point& position) const
{
    return IsAvailable(scene) && AddPoint(scene, PickToolSupport::PointWithoutObject(position));
}

bool MeasurementPagePickTool::IsMeasurementPageTool() const { return true; }

std::vector<const char*> MeasurementPagePickTool::GetHints(const Geometry& scene, const PickHintView&) const
{
    if (!scene.IsTabShown(SceneTab::MeasurementsPage))
        return {};
    return { PickToolSupport::MeasurementPointHint() };
}

} // namespace Zelk::Geometry
