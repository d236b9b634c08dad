#pragma once

#include <vector>

namespace Zelk::Math {
class Point;
}

namespace Zelk::Mesh {

class Mesh;

// Axis-aligned box of mesh vertices; an empty box has min 1e6 and max -1e6 on every axis.
struct Box {
    float minX = 1e6f;
    float minY = 1e6f;
    float minZ = 1e6f;
    float maxX = -1e6f;
    float maxY = -1e6f;
    float maxZ = -1e6f;

    void AddPoint(const Math::Point& p);
};

// Box over the live vertices.
Box GetBoundingBox(const Mesh& mesh);
// Box over the listed vertices; deleted ones are not skipped.
Box GetVerticesBoundingBox(const Mesh& mesh, const std::vector<int>& vertices);

} // namespace Zelk::Mesh
