/*
 * Cuts a mesh along a loop of its vertices by deleting the loop and keeping what can still be
 * reached from a seed vertex beside it.
 */
#include "zelk/mesh/CutByLoop.h"

#include "zelk/mesh/Mesh.h"

#include <QDebug>

#include <algorithm>

namespace Zelk::Mesh {

namespace {

int FindSeed(const Mesh& mesh, const std::vector<int>& loop)
{
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int u = loop[(i + 1) % n];
        const int w = loop[(i + 2) % n];
        const int t = mesh.FindTriangleByEdge(w, u);
        if (t == -1)
            continue;
        const std::int32_t* k = mesh.GetTriangle(t)->vertices;
        // Takes the corner that is neither u nor w, wherever the triangle starts: for w = 7 and u
        // = 4 the orders (7, 4, 9), (4, 9, 7) and (9, 7, 4) all give 9.
        const int s = k[0] == w ? k[2] : (k[0] == u ? k[1] : k[0]);
        // A loop vertex is deleted with the loop, so it cannot hold the kept side.
        if (std::find(loop.begin(), loop.end(), s) == loop.end())
            return s;
    }
    return -1;
}

} // namespace

bool CutByLoop(Mesh& mesh, const std::vector<int>& loop)
{
    // The seed has to be found first, since deleting the loop's vertices also removes the
    // triangles it is read from.
    const int seed = FindSeed(mesh, loop);
    if (seed == -1) {
        qDebug() << "NOPE";
        return false;
    }
    for (int v : loop)
        mesh.DeleteVertex(v);
    // Collected only once the loop is gone; before that, both sides are still connected through
    // it.
    const std::unordered_set<int> keep = CollectConnectedVertices(mesh, seed);
    for (int v = 0; v < mesh.GetVertexArraySize(); ++v) {
        if (mesh.IsValidVertex(v) && keep.count(v) == 0)
            mesh.DeleteVertex(v);
    }
    return true;
}

std::unordered_set<int> CollectConnectedVertices(const Mesh& mesh, int seed)
{
    std::unordered_set<int> result { seed };
    std::vector<int> work { seed };
    while (!work.empty()) {
        const int a = work.back();
        work.pop_back();
        for (int n : mesh.GetNeighbourVertices(a)) {
            // Only a first insertion queues a vertex, so the walk ends on closed surfaces too.
            if (result.insert(n).second)
                work.push_back(n);
        }
    }
    return result;
}

void DeleteConnectedPart(Mesh& mesh, int v)
{
    std::vector<int> work { v };
    while (!work.empty()) {
        const int b = work.back();
        work.pop_back();
        // Must be read before the deletion, which removes the triangles that link b to its
        // neighbours.
        const std::vector<int> neighbours = mesh.GetNeighbourVertices(b);
        // Once deleted a vertex has no triangles, so it never comes back as a neighbour.
        if (!mesh.DeleteVertex(b))
            continue;
        work.insert(work.end(), neighbours.begin(), neighbours.end());
    }
}

} // namespace Zelk::Mesh
