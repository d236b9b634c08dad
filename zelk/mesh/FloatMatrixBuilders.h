#pragma once

#include "zelk/math/Vector.h"

namespace Zelk::Math {
struct FloatMatrix;
}

namespace Zelk::Mesh {

// The identity with rows 0, 1, 2 of the upper 3x3 set to e1, e2, e3: p maps to (e1.p, e2.p, e3.p).
void SetBasis(Math::FloatMatrix& out, const Math::Vector& e1, const Math::Vector& e2, const Math::Vector& e3);
// The identity with the diagonal set to s.x, s.y, s.z.
void SetScale(Math::FloatMatrix& out, const Math::Vector& s);
// The rotation of the OpenGL rotate call about the unit axis; radians, counter-clockwise looking
// down the axis.
void SetRotation(Math::FloatMatrix& out, const Math::Vector& axis, float radians);

} // namespace Zelk::Mesh
