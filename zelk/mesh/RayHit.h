#pragma once

#include "zelk/math/Vector.h"

namespace Zelk::Mesh {

class Mesh;

struct RayHitResult {
    Math::Point point; // undefined unless found
    bool found = false;
};

// The nearest point where the ray from origin along direction (any non-zero length) meets a live
// triangle no farther than maxDistance. Unless bothSides is set only triangles whose back faces the
// origin count. The first of equally near hits in triangle order wins. Reads the mesh only.
RayHitResult RayHit(const Mesh& mesh, const Math::Point& origin, const Math::Vector& direction, float maxDistance, bool bothSides);

} // namespace Zelk::Mesh
