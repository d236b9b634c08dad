/*
 * Answers two read-only queries on a mesh, one by scanning a given list for the closest position,
 * the other by walking between neighbours on y alone.
 */
#include "zelk/mesh/VertexSearch.h"

#include "zelk/mesh/Mesh.h"

#include <cmath>

namespace Zelk::Mesh {

int FindNearestVertexInList(const Mesh& mesh, const Math::Point& p, const std::vector<int>& vertices)
{
    float best = 1e6f;
    int bestIndex = -1;
    for (int v : vertices) {
        const float d = mesh.GetVertexPosition(v).Distance(p);
        if (d < best) {
            best = d;
            bestIndex = v;
        }
    }
    return bestIndex;
}

int ClimbToHeight(const Mesh& mesh, int v, float level)
{
    if (!mesh.IsValidVertex(v))
        return -1;
    for (int step = 0; step < 1000; ++step) {
        if (std::fabs(mesh.GetVertexPosition(v).y - level) < 1.0f)
            break;
        // At a local peak no neighbour is higher, so v repeats until the steps run out and the
        // peak is returned, however far from level.
        int reached = v;
        for (int n : mesh.GetNeighbourVertices(v)) {
            if (mesh.GetVertexPosition(n).y > mesh.GetVertexPosition(reached).y)
                reached = n;
        }
        v = reached;
    }
    return v;
}

} // namespace Zelk::Mesh
