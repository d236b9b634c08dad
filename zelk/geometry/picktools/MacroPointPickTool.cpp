/*
 * Hands points picked on objects to GeometryMacroPrograms and shows a hint while the MacroPoints
 * tool is on.
 */
#include "zelk/geometry/picktools/MacroPointPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMacroPrograms.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool MacroPointPickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsToolOn(SceneTool::MacroPoints);
}

bool MacroPointPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    // The verdict is passed through unchanged, so a point refused there is reported to the caller
    // as refused.
    return GeometryMacroPrograms::AddPoint(scene, point);
}

void MacroPointPickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    if (!scene.IsToolOn(SceneTool::MacroPoints))
        return;
    canvas.WriteHint(QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick macro measurement point"));
}

} // namespace Zelk::Geometry
