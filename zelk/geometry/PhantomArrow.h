#pragma once

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Geometry {

class GeometryObject;

// Replaces the object's mesh by the rotation arrow of a force couple (":/resources/phantom/
// arrow_rotate.stl", a quarter-open ring about +z of radius 4 with its head turning the positive
// way), and places the object by placement (the calculation's arrow matrix, set without undo) when
// one is given. False, leaving the object without faces, when the arrow cannot be read.
bool CreatePhantomArrow(GeometryObject& object, const Math::Matrix* placement = nullptr);

} // namespace Zelk::Geometry
