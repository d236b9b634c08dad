/*
 * Adds picked points to the surgery view polygon and lets the mouse drag it. The tool keeps no
 * state: the polygon, its depth vector and whether a drag is under way are all asked of the scene.
 * Press tries to grab, Move acts only during a drag, and Release ends it.
 */
#include "zelk/geometry/picktools/CuttingPolygonPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolSupport.h"

#include <QtGlobal>

namespace Zelk::Geometry {

void CuttingPolygonPickTool::Start(Geometry& scene) const
{
    scene.SetCuttingPolygon({});
}

bool CuttingPolygonPickTool::IsAvailable(const Geometry& scene) const
{
    // Start sets an empty polygon, so starting the tool does not by itself make it available.
    return !scene.GetParameters().cuttingPolygon.empty();
}

bool CuttingPolygonPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    if (!PickToolSupport::ObjectExists(scene, point.objectType))
        return false;
    return scene.AddViewPoint(
        GeometryMeasurements::GetWorldPosition(scene, point), scene.GetParameters().polygonDepthVector);
}

void CuttingPolygonPickTool::Draw(const Geometry&, PickToolCanvas& canvas) const
{
    if (!canvas.GetHintView().picksViewPoints)
        return;
    canvas.WriteHint(QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick point for surgery"));
}

bool CuttingPolygonPickTool::Press(Geometry& scene, const PickToolEvent& event) const
{
    // The last argument is true here and false in Hover, which only asks what lies under the ray.
    return event.view && scene.CheckMoveCuttingPolygon(*event.view, event.rayStart, event.rayDirection, true);
}

bool CuttingPolygonPickTool::Move(Geometry& scene, const PickToolEvent& event) const
{
    if (!event.view || !scene.IsCuttingPolygonDragged())
        return false;
    scene.MoveCuttingPolygon(*event.view, event.rayStart, event.rayDirection);
    return true;
}

void CuttingPolygonPickTool::Release(Geometry& scene) const
{
    // A release without a drag, as after a press that grabbed nothing, leaves the polygon alone.
    if (scene.IsCuttingPolygonDragged())
        scene.MoveCuttingPolygonFinished();
}

const char* CuttingPolygonPickTool::Hover(Geometry& scene, const PickToolEvent& event) const
{
    if (!event.view || !scene.CheckMoveCuttingPolygon(*event.view, event.rayStart, event.rayDirection, false))
        return nullptr;
    // The rings in the colours of their axes.
    switch (scene.GetCuttingPolygonRingFlags()) {
    // Compared as whole values, not bit by bit: 8 gives the red image, while 8 and 16 together
    // make 24 and fall to the default.
    case 8: return "mousebothred.png";
    case 16: return "mousebothblue.png";
    case 32: return "mousebothyellow.png";
    default: return "mouseboth.png";
    }
}

} // namespace Zelk::Geometry
