#include "zelk/geometry/picktools/SymmetryPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SymetryEdits.h"
#include "zelk/measurements/SymetryAnalyse.h"

namespace Zelk::Geometry {

bool SymmetryPickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsAnalysisTabShown()
        && dynamic_cast<const Measurements::SymetryAnalyse*>(scene.GetParameters().currentAnalysis) != nullptr;
}

bool SymmetryPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return SymetryEdits::AddPoint(scene, point);
}

} // namespace Zelk::Geometry
