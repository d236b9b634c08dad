/*
 * Grows an axis-aligned box point by point from an inverted start, so an empty mesh or list
 * returns the empty box.
 */
#include "zelk/mesh/MeshBox.h"

#include "zelk/mesh/Mesh.h"

#include <algorithm>

namespace Zelk::Mesh {

void Box::AddPoint(const Math::Point& p)
{
    // Both bounds are tested for each point, because the first point has to replace the minimum
    // and the maximum alike.
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    minZ = std::min(minZ, p.z);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
    maxZ = std::max(maxZ, p.z);
}

Box GetBoundingBox(const Mesh& mesh)
{
    Box box;
    for (int i = 0; i < mesh.GetVertexArraySize(); ++i) {
        const Vertex* v = mesh.GetVertex(i);
        if (!v->deleted)
            box.AddPoint(v->position);
    }
    return box;
}

Box GetVerticesBoundingBox(const Mesh& mesh, const std::vector<int>& vertices)
{
    Box box;
    for (int i : vertices)
        box.AddPoint(mesh.GetVertexPosition(i));
    return box;
}

} // namespace Zelk::Mesh
