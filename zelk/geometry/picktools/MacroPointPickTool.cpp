#include "zelk/geometry/picktools/MacroPointPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMacroPrograms.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool MacroPointPickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsTabShown(SceneTab::MacroPage);
}

bool MacroPointPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryMacroPrograms::AddPoint(scene, point);
}

std::vector<const char*> MacroPointPickTool::GetHints(const Geometry& scene, const PickHintView&) const
{
    if (!scene.IsTabShown(SceneTab::MacroPage))
        return {};
    return { QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick macro measurement point") };
}

} // namespace Zelk::Geometry
