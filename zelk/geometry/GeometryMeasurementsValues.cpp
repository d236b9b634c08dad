/*
 * Computes the value of a measurement from the scene as it stands at the moment of the call.
 * GetValue chooses a helper by type; the helper turns the stored object points into world points,
 * projects them where its kind supports that and the measurement asks for it, and passes them to
 * the geometry of the measurement classes. Values are not cached, so they follow moved objects.
 * The one thing written back is the plane copy inside a custom plane reference, which has to be
 * refreshed before it is read.
 */
#include "zelk/geometry/GeometryMeasurements.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToLineMeasurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"
#include "zelk/measurements/SegmentAreaMeasurement.h"

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

// Looks at the first count points and ignores later ones. The size test comes first, so a list
// that is too short gives false and is never indexed.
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

// The index is not checked; callers make sure with AllDefined that the point exists and is set.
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
    // Without a usable plane the distance in space is kept. For (0, 0, 0) and (3, 0, 4) that is 5;
    // projected onto the plane z = 0 it is 3.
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
    // A plain lookup in the table: GetToothMeasurement would create the referenced measurement on
    // a miss, which reading a value must not do.
    const auto found = table.find(measurement.GetReferenceId());
    if (found == table.end() || !found->second)
        return 0.0f;
    const Measurements::Measurement& line = *found->second;
    // The type is checked as well as the points, since the first two points are taken as the ends
    // of the line.
    if (line.GetMeasurementType() != Measurements::Measurement::Type::PointToPoint || !AllDefined(line, 2))
        return 0.0f;
    return Measurements::PointToPTPMeasurement::GetHorizontalDistance(
        WorldPoint(scene, measurement, 0), WorldPoint(scene, line, 0), WorldPoint(scene, line, 1));
}

float GetAngleValue(const Geometry& scene, const Measurements::Measurement& measurement)
{
    if (!AllDefined(measurement, 3))
        return 0.0f;
    // Point 1 is the vertex and points 0 and 2 end the arms; GetAngle takes them in this order.
    Math::Point p[3] = { WorldPoint(scene, measurement, 0), WorldPoint(scene, measurement, 1),
        WorldPoint(scene, measurement, 2) };
    Math::Plane plane;
    const Measurements::CustomPlane* projection = GetProjectionPlane(scene, 1);
    if (measurement.IsProjected() && projection && GetCustomPlanePlane(scene, *projection, plane))
        for (Math::Point& q : p)
            q = plane.ProjectPoint(q);
    return Measurements::AngleMeasurement::GetAngle(p[0], p[1], p[2]);
}

} // namespace

float GetSignedAngle(const Geometry& scene, const Measurements::Measurement& angle, bool signedResult)
{
    if (!AllDefined(angle, 3))
        return 0.0f;
    Math::Point p[3] = { WorldPoint(scene, angle, 0), WorldPoint(scene, angle, 1), WorldPoint(scene, angle, 2) };
    Math::Plane plane;
    const Measurements::CustomPlane* projection = GetProjectionPlane(scene, 1);
    // IsProjected is deliberately not part of this condition, unlike in GetAngleValue, so the two
    // can give different angles for the same measurement.
    if (projection && GetCustomPlanePlane(scene, *projection, plane))
        for (Math::Point& q : p)
            q = plane.ProjectPoint(q);
    const float theta = Measurements::AngleMeasurement::GetAngle(p[0], p[1], p[2]);
    if (!signedResult)
        return theta;
    Math::Plane side;
    // The plane holds the first arm and the x direction, so the sign tells on which side of it
    // point 2 falls. With the first arm along z, the plane is y = const and the sign depends on
    // the y of point 2.
    side.SetByPoints(p[0], p[1], p[1] + Math::Vector(1.0f, 0.0f, 0.0f));
    return side.IsPointOnOrAbove(p[2], Math::kEpsilonD) ? -theta : theta;
}

namespace {

// Point 0 only chose the section; the value is the distance of point 2 from point 1 along the axis.
float GetIncisorOverlap(const Geometry& scene, const Measurements::Measurement& measurement, const Math::Vector& axis)
{
    // Point 0 must be set too, although the distance below does not use it: an overlap without its
    // section counts as incomplete.
    if (!AllDefined(measurement, 3))
        return 0.0f;
    Math::Plane level;
    // With the axis as normal, shifts across the axis do not count: for the axis (0, 0, 1), points
    // (0, 0, 2) and (7, 1, 5) are 3 apart.
    level.SetByPointAndNormal(WorldPoint(scene, measurement, 1), axis);
    return static_cast<float>(level.GetDistance(WorldPoint(scene, measurement, 2)));
}

float GetPlaneToPlaneValue(const Geometry& scene, const Measurements::PlaneToPlaneMeasurement& measurement)
{
    // Both copies are refreshed before the angle is taken, because GetAngle sees nothing but the
    // copies. A plane removed from the scene goes on counting with its last known form.
    RefreshPlaneCopy(scene, measurement.GetPlaneA());
    RefreshPlaneCopy(scene, measurement.GetPlaneB());
    return Measurements::PlaneToPlaneMeasurement::GetAngle(measurement.GetPlaneA().copy, measurement.GetPlaneB().copy);
}

float GetPointToPlaneValue(const Geometry& scene, const Measurements::PointToPlaneMeasurement& measurement)
{
    const Measurements::CustomPlaneRef& ref = measurement.GetPlane();
    RefreshPlaneCopy(scene, ref);
    // A copy that has no normal spans no plane, so there is nothing to measure from.
    if (!Measurements::HasNormal(ref.copy))
        return 0.0f;
    // A point that was reset keeps its position and is measured there, untransformed.
    const Measurements::MeasurementPoint& p = measurement.GetPoints()[0];
    const Math::Point position = p.defined ? GetWorldPosition(scene, p.point) : p.point.position;
    return static_cast<float>(ref.copy.GetDistance(position));
}

// The length along all the points in list order. A point that is not set still takes part with its
// stored position, so the value does not drop to 0 as it does for the two-point kinds.
float GetSegmentValue(const Geometry& scene, const Measurements::Measurement& measurement)
{
    const auto& points = measurement.GetPoints();
    if (points.size() < 2)
        return 0.0f;
    std::vector<Math::Point> world;
    world.reserve(points.size());
    for (const Measurements::MeasurementPoint& p : points)
        world.push_back(p.defined ? GetWorldPosition(scene, p.point) : p.point.position);
    Math::Plane plane;
    const Measurements::CustomPlane* projection = GetProjectionPlane(scene, measurement.GetKind());
    // Projection comes before the length is taken, so each piece is shortened by itself: (0, 0,
    // 0), (3, 0, 4), (3, 0, 10) give 5 + 6 = 11 in space, and 3 + 0 = 3 on the plane z = 0.
    if (measurement.IsProjected() && projection && GetCustomPlanePlane(scene, *projection, plane))
        for (Math::Point& q : world)
            q = plane.ProjectPoint(q);
    return Measurements::SegmentMeasurement::GetLength(world);
}

// The surface of the object the outline was picked on that lies inside the outline, both taken in
// world coordinates so the points may lie on different objects of one model.
float GetSegmentAreaValue(const Geometry& scene, const Measurements::Measurement& measurement)
{
    const auto& points = measurement.GetPoints();
    if (points.size() < 3)
        return 0.0f;
    std::vector<Math::Point> outline;
    outline.reserve(points.size());
    for (const Measurements::MeasurementPoint& p : points)
        outline.push_back(GetWorldPosition(scene, p.point));
    const std::vector<Math::Plane> planes = Measurements::SegmentAreaMeasurement::GetOutlinePlanes(outline);
    // A straight outline bounds nothing.
    if (planes.empty())
        return 0.0f;
    // The object of the first point alone supplies the surface, even when later points were picked
    // on other objects.
    const int type = points[0].point.objectType;
    const GeometryObject* object = scene.GetGeometryObjectOfType(type);
    if (!object || !object->GetVertices() || !object->GetFaces())
        return 0.0f;
    // Fetched once for all faces. The vertices need it because the outline planes are in world
    // coordinates.
    const Math::Matrix matrix = scene.GetGeometryObjectMatrix(type);
    const auto* vertices = object->GetVertices();
    const unsigned vertexCount = object->GetVertexCount();
    float sum = 0.0f;
    for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
        // A face counts when all three corners are inside, and the loop stops at the first one
        // that is not. Faces crossing the outline add nothing, so the sum is made of whole faces:
        // ten inside of 0.5 each and three crossing give 5.
        const auto& indices = object->GetFaces()[f].indices;
        bool inside = true;
        // The index test stands before IsInside so that a corner index past the vertex list is
        // never used to read a vertex; such a face is left out.
        for (int k = 0; k < 3 && inside; ++k)
            inside = indices[k] < vertexCount
                && Measurements::SegmentAreaMeasurement::IsInside(planes, vertices[indices[k]].position * matrix);
        if (inside)
            sum += object->GetFaceArea(f);
    }
    return sum;
}

} // namespace

void RefreshPlaneCopy(const Geometry& scene, const Measurements::CustomPlaneRef& ref)
{
    Math::Plane plane;
    // The order matters: the pointer is tested before it is used, and a plane the scene no longer
    // holds is not asked for its points. When a test fails the copy is not touched.
    if (ref.plane && scene.HasCustomPlane(ref.plane.get()) && GetCustomPlanePlane(scene, *ref.plane, plane))
        ref.copy = plane;
}

Math::Point GetWorldPosition(const Geometry& scene, const Math::GeometryObjectPoint& point)
{
    // Points are multiplied from the left, so in a chain of matrices the leftmost one acts first;
    // GetReferencePointCoordinates relies on this.
    return point.position * scene.GetGeometryObjectMatrix(point.objectType);
}

// Writes to out on success only, so after false the caller still has its previous plane.
bool GetCustomPlanePlane(const Geometry& scene, const Measurements::CustomPlane& customPlane, Math::Plane& out)
{
    Math::Point w[3];
    for (int k = 0; k < 3; ++k)
        if (!scene.GetCustomPlaneDefiningPoint(customPlane, k, w[k]))
            return false;
    Math::Plane plane;
    plane.SetByPoints(w[0], w[1], w[2]);
    // Points on one line, such as (0, 0, 0), (1, 0, 0) and (2, 0, 0), leave the plane without a
    // normal.
    if (!Measurements::HasNormal(plane))
        return false;
    out = plane;
    return true;
}

// The list order decides when several planes hold the same role. The pointer belongs to the
// scene's list and should not be kept across a removal.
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

// The casts below rely on the type matching the class, so a class that reports one of these types
// must be the one named in its case. A new type without a case gives 0.
float GetValue(const Geometry& scene, const Measurements::Measurement& measurement)
{
    using Type = Measurements::Measurement::Type;
    switch (measurement.GetMeasurementType()) {
    case Type::PointToPoint:
        return GetPointToPointValue(scene, measurement);
    case Type::PointToLine:
        // Taken in space: no projection plane is applied to this kind, whatever its projected flag
        // says.
        if (!AllDefined(measurement, 3))
            return 0.0f;
        return Measurements::PointToLineMeasurement::GetDistance(WorldPoint(scene, measurement, 0),
            WorldPoint(scene, measurement, 1), WorldPoint(scene, measurement, 2));
    case Type::PointToPTP:
        return GetPointToPTPValue(scene, static_cast<const Measurements::PointToPTPMeasurement&>(measurement));
    case Type::Angle:
        return GetAngleValue(scene, measurement);
    // Overbite and overjet share one calculation and differ in the axis along which the distance
    // is taken.
    case Type::Overbite:
        return GetIncisorOverlap(scene, measurement, Measurements::OverbiteMeasurement::GetAxis());
    case Type::Overjet:
        return GetIncisorOverlap(scene, measurement, Measurements::OverjetMeasurement::GetAxis());
    case Type::PlaneToPlane:
        return GetPlaneToPlaneValue(scene, static_cast<const Measurements::PlaneToPlaneMeasurement&>(measurement));
    case Type::PointToPlane:
        return GetPointToPlaneValue(scene, static_cast<const Measurements::PointToPlaneMeasurement&>(measurement));
    case Type::Segment:
        return GetSegmentValue(scene, measurement);
    case Type::SegmentArea:
        return GetSegmentAreaValue(scene, measurement);
    default:
        return 0.0f;
    }
}

void GetReferencePointCoordinates(const Geometry& scene, const Measurements::Measurement& measurement,
    Math::Point& coordinates, Math::Point& offset)
{
    // Zeroed before the test, so an early return leaves defined results and nothing from an
    // earlier call.
    coordinates = Math::Point(0.0f, 0.0f, 0.0f);
    offset = Math::Point(0.0f, 0.0f, 0.0f);
    if (!AllDefined(measurement, 1))
        return;
    const Math::GeometryObjectPoint& point = measurement.GetPoints()[0].point;
    // A copy, so inverting it does not change the scene's own matrix.
    Math::Matrix globalInverse = scene.GetParameters().globalMatrix;
    globalInverse.Invert(); // a singular matrix stays as it is
    // The object's matrix acts first, then the inverse takes the global transform out.
    const Math::Point moved = GetWorldPosition(scene, point) * globalInverse;
    // The stored position goes through the same inverse without the object's matrix, so the
    // difference of the two is what that matrix did.
    const Math::Point unmoved = point.position * globalInverse;
    const Math::Point d = moved - unmoved;
    // With an identity global matrix, a point stored at (1, 2, 3) and moved by 0.5 along z lands
    // at (1, 2, 3.5); the coordinates become (-1, 3.5, -2) and the offset 0.5 in Y and zero
    // elsewhere.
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
    // The index is not checked here; the result of GetPointPosition is passed on as it is.
    return GeometryMeasurements::GetPointPosition(*this, measurement, index, out);
}

} // namespace Zelk::Geometry
