/*
 * Expresses a reference point's first stored position in the frame of globalMatrix, and how far
 * its object's matrix has moved it there.
 */
#include "zelk/geometry/ReferencePointPlaneCoordinates.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/measurements/ReferencePointMeasurement.h"

namespace Zelk::Geometry {

PlaneCoordinates GetPlaneCoordinates(const Geometry& scene, const Measurements::ReferencePointMeasurement& point)
{
    PlaneCoordinates out;
    if (point.GetPoints().empty() || !point.GetPoints().front().defined)
        return out;
    const Math::GeometryObjectPoint& stored = point.GetPoints().front().point;
    Math::Matrix planes = ParametersOf(scene).GetParameters().globalMatrix;
    if (!planes.Invert())
        planes = Math::Matrix();
    const Math::Point moved
        = (stored.position * ItemsOf(scene).GetGeometryObjectMatrix(stored.objectType)) * planes;
    // Leaves out the object's matrix, so the three changes below are zero while that matrix is the
    // identity.
    const Math::Point unmoved = stored.position * planes;
    out.transverse = -moved.x;
    out.vertical = moved.z;
    out.sagittal = -moved.y;
    // The change takes the sign of its coordinate: with moved.x -3 and unmoved.x -1, transverse is
    // 3 and transverseChange 2.
    out.transverseChange = -(moved.x - unmoved.x);
    out.verticalChange = moved.z - unmoved.z;
    out.sagittalChange = -(moved.y - unmoved.y);
    return out;
}

} // namespace Zelk::Geometry
