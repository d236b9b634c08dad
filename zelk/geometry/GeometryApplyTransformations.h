#pragma once

#include <vector>

namespace Zelk::Math {
class Matrix;
class Plane;
class Point;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Writing objects' placement into their meshes, and small queries over all objects of a scene.
// GUI thread.

// The selected object (or every object of the selected outermost group) gets its vertices moved to
// where the scene draws them; its own matrices become the inverse of the global matrix and the
// identity, so it is drawn exactly where it was. A shown contact colouring is switched off. One
// undo step that restores the vertices bit for bit.
void ApplyTransformations(Geometry& scene);
// The same for every object of the scene.
void ApplyTransformationsOnAll(Geometry& scene);
// The same for the first object of that type, without undo.
void ApplyTransformationsToObject(Geometry& scene, int type);
// Every vertex of object moved by m, then normals and box; no undo. Null is ignored.
void TransformVertices(const Math::Matrix& m, GeometryObject* object);
// The local axes of every object again; the pivot points each object holds stay as they are, so a
// study saved again after loading keeps its stored pivots.
void CalculateAllLocalAxes(Geometry& scene);
void GetJawsPresent(const Geometry& scene, bool& upper, bool& lower);
// Whether some object holds aligner stage matrices.
bool HasAlignersData(const Geometry& scene);
// Whether some object keeps the other part of a plane cut.
bool HasCutParts(const Geometry& scene);
// The vertices of object (placed by its model matrix) projected onto plane, for those at most 0.25
// from it; empty for null.
std::vector<Math::Point> GetVerticesNearPlane(const Math::Plane& plane, const GeometryObject* object);

} // namespace Zelk::Geometry
