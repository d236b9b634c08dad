#include "zelk/meshlib/ExtrudePath.h"

#include "zelk/meshlib/Mesh.h"

#include <vector>

namespace MeshLib {

void ExtrudePath(const PointerPath<Vertex>& path, const glm::dvec3& direction, bool closed, unsigned steps)
{
    if (path.empty() || steps == 0 || !path.front())
        return;
    Mesh* mesh = path.front()->GetMesh();
    if (!mesh)
        return;
    const std::size_t n = path.size();
    std::vector<glm::dvec3> start(n);
    for (std::size_t i = 0; i < n; ++i)
        start[i] = path[i]->GetPosition();
    std::vector<Vertex*> current(path.begin(), path.end());
    std::vector<Vertex*> next(n);
    for (unsigned step = 0; step < steps; ++step) {
        // Each row is placed from the path itself, so the rows are evenly spaced and the last one
        // lies at exactly the direction, without rounding adding up.
        const glm::dvec3 offset = direction * (static_cast<double>(step + 1) / static_cast<double>(steps));
        for (std::size_t i = 0; i < n; ++i)
            next[i] = mesh->AddVertex(start[i] + offset);
        for (std::size_t i = 0; i + 1 < n; ++i)
            mesh->AddPolygon({current[i], next[i], next[i + 1], current[i + 1]}, false);
        if (closed && n > 1)
            mesh->AddPolygon({current[n - 1], next[n - 1], next[0], current[0]}, false);
        current.swap(next);
    }
}

} // namespace MeshLib
