#include "zelk/geometry/picktools/SymmetryPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SymetryEdits.h"
#include "zelk/measurements/SymetryAnalyse.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool SymmetryPickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsTabShown(SceneTab::Analysis)
        && dynamic_cast<const Measurements::SymetryAnalyse*>(scene.GetParameters().currentAnalysis)
        != nullptr;
}

bool SymmetryPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return SymetryEdits::AddPoint(scene, point);
}

std::vector<const char*> SymmetryPickTool::GetHints(const Geometry& scene, const PickHintView&) const
{
    if (!scene.IsTabShown(SceneTab::Analysis))
        return {};
    return { QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick symetry point"),
        QT_TRANSLATE_NOOP("QLabel", "You can't pick more than one point on the same side of the 'y' axis at the same time") };
}

} // namespace Zelk::Geometry
