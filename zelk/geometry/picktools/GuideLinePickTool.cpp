/*
 * Passes points picked on objects to GeometryGuideLines, and writes its hint only while the scene
 * reports the GuideLines tool on.
 */
#include "zelk/geometry/picktools/GuideLinePickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGuideLines.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool GuideLinePickTool::IsAvailable(const Geometry& scene) const
{
    return scene.IsToolOn(SceneTool::GuideLines);
}

bool GuideLinePickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    // The pick counts as taken whatever AddGuideLinePoint makes of it, so the caller gets true
    // here.
    GeometryGuideLines::AddGuideLinePoint(scene, point);
    return true;
}

void GuideLinePickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    if (!IsAvailable(scene))
        return;
    canvas.WriteHint(QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick guide point"));
}

} // namespace Zelk::Geometry
