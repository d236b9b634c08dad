/*
 * Collects the points of the global coordinate system in the scene's parameters. Picks on an
 * object and picks in the volume both go through Take, the volume ones wrapped as a point without
 * an object, so spacing and limit apply to both alike.
 */
#include "zelk/geometry/picktools/CoordinateSystemPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolSupport.h"

#include <cstddef>
#include <vector>

#include <QtGlobal>

namespace Zelk::Geometry {

namespace {

constexpr float kPointSpacing = 2.0f;
constexpr std::size_t kPointLimit = 4;

} // namespace

void CoordinateSystemPickTool::Start(Geometry& scene) const
{
    scene.SetCoordinateSystemPoints({});
}

bool CoordinateSystemPickTool::IsAvailable(const Geometry&) const { return true; }

bool CoordinateSystemPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return Take(scene, point);
}

bool CoordinateSystemPickTool::AddVolumePoint(Geometry& scene, const Math::Point& position) const
{
    return Take(scene, PickToolSupport::PointWithoutObject(position));
}

bool CoordinateSystemPickTool::TakesVolumePoints() const { return true; }

bool CoordinateSystemPickTool::Take(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    // A copy, because the longer list goes back as a whole through the setter.
    std::vector<Math::GeometryObjectPoint> list = scene.GetParameters().coordinateSystemPoints;
    const Math::Point world = GeometryMeasurements::GetWorldPosition(scene, point);
    // Compared in world coordinates, since the points may lie on different objects. A point 1.9
    // from an earlier one is refused, one exactly 2.0 away passes. This runs before the limit
    // check: with four points stored, a close fifth returns false and a distant fifth true.
    for (const Math::GeometryObjectPoint& earlier : list)
        if (GeometryMeasurements::GetWorldPosition(scene, earlier).Distance(world) < kPointSpacing)
            return false;
    // A fifth point is taken but not stored.
    if (list.size() >= kPointLimit)
        return true;
    list.push_back(point);
    scene.SetCoordinateSystemPoints(std::move(list));
    return true;
}

void CoordinateSystemPickTool::Draw(const Geometry&, PickToolCanvas& canvas) const
{
    canvas.WriteHint(QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick global coordinate system point"));
}

} // namespace Zelk::Geometry
