#pragma once

#include <vector>

namespace Zelk::Math {
class Matrix;
class Point;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// An object made of an implant layer's triangles (three corners each), every corner placed by
// matrix and equal corners welded into one vertex, so a closed layer gives a closed mesh the boolean
// job accepts. Faces that collapse to a sliver and a trailing partial triangle are left out. owner
// may be null. Returns null when no face is left or the arrays cannot be made; the caller owns the
// object (one reference).
GeometryObject* CreateImplantLayerObject(
    Geometry* owner, const std::vector<Math::Point>& corners, const Math::Matrix& matrix);

// Drops the caller's reference; deletes the object when it was the last one. Null is ignored.
void ReleaseGeometryObject(GeometryObject* object);

} // namespace Zelk::Geometry
