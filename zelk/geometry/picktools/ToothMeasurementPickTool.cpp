#include "zelk/geometry/picktools/ToothMeasurementPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolSupport.h"
#include "zelk/measurements/SymetryAnalyse.h"

namespace Zelk::Geometry {

namespace {

// The IPA tab's alignment mode picks the chosen tooth's points with this tool too.
bool IsAligningBrackets(const Geometry& scene)
{
    return scene.IsToolOn(SceneTool::BracketHandles) && scene.GetToothMeasurementMode() != 0;
}

} // namespace

bool ToothMeasurementPickTool::IsAvailable(const Geometry& scene) const
{
    if (IsAligningBrackets(scene))
        return true;
    return scene.IsToolOn(SceneTool::AnalysisPicking)
        && dynamic_cast<const Measurements::SymetryAnalyse*>(scene.GetParameters().currentAnalysis)
        == nullptr;
}

bool ToothMeasurementPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryMeasurements::AddToothMeasurementPoint(scene, point);
}

void ToothMeasurementPickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    if (!scene.IsToolOn(SceneTool::AnalysisPicking) && !IsAligningBrackets(scene))
        return;
    canvas.WriteHint(PickToolSupport::MeasurementPointHint());
}

} // namespace Zelk::Geometry
