// The second point of an occlusion measurement: found on the opposing jaw by a vertical ray.
#include "zelk/geometry/GeometryMeasurementEdits.h"

#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/mesh/RayHit.h"

#include <QDebug>
#include <QString>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

// AddOcclusionMeasurementPoint sets the same number on the measurements it makes. The two
// constants have to change together, because UpdateOcclusionMeasurement returns without touching a
// measurement of another kind.
constexpr int kOcclusionKind = 4;
constexpr float kRayLength = 1e9f;

QString NameOf(const GeometryObject& object)
{
    return QString::fromStdWString(object.GetDisplayName());
}

// The sign alone decides, with the none type left out explicitly, so an object without a type is
// not taken for an attachment.
bool IsAttachment(int type)
{
    return type < 0 && type != GeometryObjectTypes::GetNoneType();
}

bool IsJawModelOrGingiva(int type)
{
    return GeometryObjectTypes::IsMaxillaType(type) || GeometryObjectTypes::IsMandibleType(type)
        || GeometryObjectTypes::IsMaxillaGingivaType(type) || GeometryObjectTypes::IsMandibleGingivaType(type);
}

// The ray is given in world coordinates and taken into the object's own frame, so jaws and teeth
// that were moved are measured where they are shown; the hit comes back in world coordinates.
Mesh::RayHitResult Cast(const Geometry& scene, GeometryObject& object, const Math::Point& origin,
    const Math::Vector& direction, bool bothSides)
{
    // The mesh is built on demand. An object that still has none after the rebuild gives a default
    // result, and so does one whose matrix cannot be inverted.
    if (!object.GetMesh())
        object.RebuildMesh();
    if (!object.GetMesh())
        return {};
    const Math::Matrix world = ItemsOf(scene).GetGeometryObjectMatrix(object.GetType());
    Math::Matrix inverse = world;
    if (!inverse.Invert())
        return {};
    // A direction must not pick up the matrix's translation, so two points are transformed and
    // subtracted. For an object moved by 10 along z, origin (0, 0, 5) becomes (0, 0, -5) and the
    // point ahead (0, 0, 6) becomes (0, 0, -4), which leaves the step (0, 0, 1).
    Math::Point localOrigin = origin;
    localOrigin.Transform(inverse);
    Math::Point localAhead = origin + direction;
    localAhead.Transform(inverse);
    const Math::Point step = localAhead - localOrigin;
    const Math::Vector localDirection(step.x, step.y, step.z);
    Mesh::RayHitResult hit = Mesh::RayHit(*object.GetMesh(), localOrigin, localDirection, kRayLength, bothSides);
    if (hit.found)
        hit.point.Transform(world);
    return hit;
}

} // namespace

// The point at index is the one the user placed: it becomes the first point, and the second is
// computed again from it. Any other type, kind or index leaves the measurement as it was.
void UpdateOcclusionMeasurement(Geometry& scene, Measurements::Measurement& measurement, int index)
{
    if (measurement.GetMeasurementType() != Measurements::Measurement::Type::PointToPoint
        || measurement.GetKind() != kOcclusionKind || index < 0 || index > 1)
        return;
    auto& points = measurement.GetPoints();
    const Math::GeometryObjectPoint start = points[static_cast<std::size_t>(index)].point;
    points[0].point = start;
    points[0].defined = true;
    // Cleared before the search, so a ray that meets nothing leaves the second point undefined
    // instead of keeping an old result. Callers tell success by this flag.
    points[1].defined = false;

    const int startType = start.objectType;
    // From the upper jaw the ray goes down the z axis. Every other start type, including one that
    // belongs to neither jaw, sends it up.
    const bool fromUpper = GeometryObjectTypes::IsUpperJawType(startType);
    const Math::Vector direction(0.0f, 0.0f, fromUpper ? -1.0f : 1.0f);
    const bool separateTeeth = ItemsOf(scene).HasSeparateTeeth();
    const Math::Point origin = GetWorldPosition(scene, start);

    bool found = false;
    Math::Point best;
    int bestType = 0;
    for (Moveable* item : ItemsOf(scene).GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        const int type = object->GetType();
        if (!separateTeeth) {
            // Without separate teeth the first object met wins.
            if (type == startType)
                continue;
            // The order of the object list decides here, not the distance, and the ray may hit a
            // surface from either side. The jaw of the object is not looked at.
            const Mesh::RayHitResult hit = Cast(scene, *object, origin, direction, true);
            if (hit.found) {
                found = true;
                best = hit.point;
                bestType = type;
                break;
            }
            continue;
        }
        // With separate teeth only objects of the other jaw are cast against, and of these not the
        // attachments, clipped teeth, jaw models or gingiva.
        const bool opposing = fromUpper ? GeometryObjectTypes::IsLowerJawType(type)
                                        : GeometryObjectTypes::IsUpperJawType(type);
        if (type == startType || IsAttachment(type) || GeometryObjectTypes::IsClippedTeethType(type)) {
            qDebug().noquote() << "Skip object: " + NameOf(*object);
            continue;
        }
        // The jaw models and gingiva would hide the teeth the measurement is about.
        if (IsJawModelOrGingiva(type))
            continue;
        if (!opposing) {
            qDebug().noquote() << "Skip object: " + NameOf(*object);
            continue;
        }
        qDebug().noquote() << "Calculate for object: " + NameOf(*object);
        const Mesh::RayHitResult hit = Cast(scene, *object, origin, direction, false);
        if (found && hit.found)
            qDebug().nospace() << "Curent: " << origin.Distance(best) << " calculated: "
                               << origin.Distance(hit.point);
        qDebug().noquote() << "Used for object: " + NameOf(*object);
        // The nearest hit wins. After a hit at distance 3, one at distance 2 replaces it; at an
        // equal distance the earlier object stays, since the comparison is strict. Both points are
        // in world coordinates, so distances to differently moved objects can be compared.
        if (hit.found && (!found || origin.Distance(hit.point) < origin.Distance(best))) {
            found = true;
            best = hit.point;
            bestType = type;
        }
    }
    if (!found)
        return;
    // Stored on the object it lies on, like every picked point.
    Math::Matrix inverse = ItemsOf(scene).GetGeometryObjectMatrix(bestType);
    if (!inverse.Invert())
        return;
    // The position is local to the object named by bestType, so the two must be stored together:
    // the type selects the matrix that brings the point back to where the ray met it.
    best.Transform(inverse);
    points[1].point = Math::GeometryObjectPoint();
    points[1].point.position = best;
    points[1].point.objectType = bestType;
    points[1].point.elementIndex = 0;
    points[1].defined = true;
}

} // namespace Zelk::Geometry::GeometryMeasurements
