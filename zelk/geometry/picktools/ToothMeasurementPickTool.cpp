#include "zelk/geometry/picktools/ToothMeasurementPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolSupport.h"
#include "zelk/measurements/SymetryAnalyse.h"

namespace Zelk::Geometry {

bool ToothMeasurementPickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsTabShown(SceneTab::Analysis)
        && dynamic_cast<const Measurements::SymetryAnalyse*>(scene.GetParameters().currentAnalysis)
        == nullptr;
}

bool ToothMeasurementPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryMeasurements::AddToothMeasurementPoint(scene, point);
}

void ToothMeasurementPickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    if (!scene.IsTabShown(SceneTab::Analysis))
        return;
    canvas.WriteHint(PickToolSupport::MeasurementPointHint());
}

} // namespace Zelk::Geometry
