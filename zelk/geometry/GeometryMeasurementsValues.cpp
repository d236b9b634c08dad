#include "zelk/geometry/GeometryMeasurements.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/math/Matrix.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/PointToLineMeasurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

bool AllDefined(const Measurements::Measurement& measurement, std::size_t count)
{
    const auto& points = measurement.GetPoints();
    if (points.size() < count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!points[i].defined)
            return false;
    return true;
}

Math::Point WorldPoint(const Geometry& scene, const Measurements::Measurement& measurement, std::size_t index)
{
    return GetWorldPosition(scene, measurement.GetPoints()[index].point);
}

float GetPointToPointValue(const Geometry& scene, const Measurements::Measurement& measurement)
{
    if (!AllDefined(measurement, 2))
        return 0.0f;
    Math::Point a = WorldPoint(scene, measurement, 0);
    Math::Point b = WorldPoint(scene, measurement, 1);
    Math::Plane plane;
    const Measurements::CustomPlane* projection = GetProjectionPlane(scene, measurement.GetKind());
    if (measurement.IsProjected() && projection && GetCustomPlanePlane(scene, *projection, plane)) {
        a = plane.ProjectPoint(a);
        b = plane.ProjectPoint(b);
    }
    return a.Distance(b);
}

float GetPointToPTPValue(const Geometry& scene, const Measurements::PointToPTPMeasurement& measurement)
{
    if (!AllDefined(measurement, 1))
        return 0.0f;
    // The line is that of the referenced point-to-point tooth measurement; no line, no value.
    const auto& table = scene.GetToothMeasurements();
    const auto found = table.find(measurement.GetReferenceId());
    if (found == table.end() || !found->second)
        return 0.0f;
    const Measurements::Measurement& line = *found->second;
    if (line.GetMeasurementType() != Measurements::Measurement::Type::PointToPoint || !AllDefined(line, 2))
        return 0.0f;
    return Measurements::PointToPTPMeasurement::GetHorizontalDistance(
        WorldPoint(scene, measurement, 0), WorldPoint(scene, line, 0), WorldPoint(scene, line, 1));
}

} // namespace

Math::Point GetWorldPosition(const Geometry& scene, const Math::GeometryObjectPoint& point)
{
    return point.position * scene.GetGeometryObjectMatrix(point.objectType);
}

bool GetCustomPlanePlane(const Geometry& scene, const Measurements::CustomPlane& customPlane, Math::Plane& out)
{
    Math::Point w[3];
    for (int k = 0; k < 3; ++k)
        if (!scene.GetCustomPlaneDefiningPoint(customPlane, k, w[k]))
            return false;
    out.SetByPoints(w[0], w[1], w[2]);
    return true;
}

const Measurements::CustomPlane* GetProjectionPlane(const Geometry& scene, int kind)
{
    for (const auto& plane : scene.GetCustomPlanes()) {
        if (!plane)
            continue;
        if ((kind == 1 && plane->projectMeasurements) || (kind == 2 && plane->projectUpperToothMeasurements)
            || (kind == 3 && plane->projectLowerToothMeasurements))
            return plane.get();
    }
    return nullptr;
}

float GetValue(const Geometry& scene, const Measurements::Measurement& measurement)
{
    using Type = Measurements::Measurement::Type;
    switch (measurement.GetMeasurementType()) {
    case Type::PointToPoint:
        return GetPointToPointValue(scene, measurement);
    case Type::PointToLine:
        if (!AllDefined(measurement, 3))
            return 0.0f;
        return Measurements::PointToLineMeasurement::GetDistance(WorldPoint(scene, measurement, 0),
            WorldPoint(scene, measurement, 1), WorldPoint(scene, measurement, 2));
    case Type::PointToPTP:
        return GetPointToPTPValue(scene, static_cast<const Measurements::PointToPTPMeasurement&>(measurement));
    default:
        return 0.0f;
    }
}

void GetReferencePointCoordinates(const Geometry& scene, const Measurements::Measurement& measurement,
    Math::Point& coordinates, Math::Point& offset)
{
    coordinates = Math::Point(0.0f, 0.0f, 0.0f);
    offset = Math::Point(0.0f, 0.0f, 0.0f);
    if (!AllDefined(measurement, 1))
        return;
    const Math::GeometryObjectPoint& point = measurement.GetPoints()[0].point;
    Math::Matrix globalInverse = scene.GetParameters().globalMatrix;
    globalInverse.Invert(); // a singular matrix stays as it is
    const Math::Point moved = GetWorldPosition(scene, point) * globalInverse;
    const Math::Point unmoved = point.position * globalInverse;
    const Math::Point d = moved - unmoved;
    coordinates = Math::Point(-moved.x, moved.z, -moved.y);
    offset = Math::Point(-d.x, d.z, -d.y);
}

} // namespace Zelk::Geometry::GeometryMeasurements

namespace Zelk::Geometry {

float Geometry::GetMeasurementValue(const Measurements::Measurement& measurement) const
{
    return GeometryMeasurements::GetValue(*this, measurement);
}

bool Geometry::GetMeasurementPointPosition(const Measurements::Measurement& measurement, int index, Math::Point& out) const
{
    return GeometryMeasurements::GetPointPosition(*this, measurement, index, out);
}

} // namespace Zelk::Geometry
