#pragma once

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Geometry {

class GeometryObject;

// Whether any face of a crosses a face of b, each mesh placed by its world matrix. Reads the
// meshes and their box trees only (both must have their boxes built), without OpenGL, so a job
// thread may ask while the scene stands still.
bool AreObjectsColliding(
    const GeometryObject& a, const Math::Matrix& ma, const GeometryObject& b, const Math::Matrix& mb);

} // namespace Zelk::Geometry
