/*
 * Gives the tools of the measurements page their shared availability test, slice picking and hint,
 * leaving AddPoint to the derived tool.
 */
#include "zelk/geometry/picktools/MeasurementPagePickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolSupport.h"

namespace Zelk::Geometry {

bool MeasurementPagePickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsToolOn(SceneTool::MeasurementEditing);
}

bool MeasurementPagePickTool::AddSlicePoint(Geometry& scene, const Math::Point& position) const
{
    // The point is wrapped as one without an object and goes through the virtual AddPoint, whose
    // inherited default refuses it.
    return IsAvailable(scene) && AddPoint(scene, PickToolSupport::PointWithoutObject(position));
}

bool MeasurementPagePickTool::IsMeasurementPageTool() const { return true; }

void MeasurementPagePickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    if (!scene.IsToolOn(SceneTool::MeasurementEditing))
        return;
    canvas.WriteHint(PickToolSupport::MeasurementPointHint());
}

} // namespace Zelk::Geometry
