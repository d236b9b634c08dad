#include "zelk/geometry/picktools/SymmetryPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SymetryEdits.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/measurements/SymetryAnalyse.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool SymmetryPickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsToolOn(SceneTool::AnalysisPicking)
        && dynamic_cast<const Measurements::SymetryAnalyse*>(scene.GetParameters().currentAnalysis)
        != nullptr;
}

bool SymmetryPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return SymetryEdits::AddPoint(scene, point);
}

void SymmetryPickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    if (!scene.IsToolOn(SceneTool::AnalysisPicking))
        return;
    canvas.WriteHint(QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick symetry point"));
    canvas.WriteHint(QT_TRANSLATE_NOOP("QLabel", "You can't pick more than one point on the same side of the 'y' axis at the same time"));
}

} // namespace Zelk::Geometry
