/*
 * Paints the region on one side of a closed vertex path by flooding across neighbouring triangles.
 * The path's edges seed a left and a right set; left, widened by one ring, is the wall, and right
 * grows until a pass adds nothing. An empty path leaves both sets empty, so nothing is painted.
 */
#include "zelk/mesh/SelectByLoop.h"

#include "zelk/mesh/Mesh.h"
#include "zelk/mesh/ShortestPath.h"

#include <QDebug>

#include <unordered_set>

namespace Zelk::Mesh {

void SelectByLoop(Mesh& mesh, const std::vector<int>& controls)
{
    const std::vector<int> path = ConnectVertices(mesh, controls, true);
    const std::size_t n = path.size();

    std::unordered_set<int> left;
    std::unordered_set<int> right;
    for (std::size_t k = 0; k < n; ++k) {
        const int p = path[k];
        const int q = path[(k + 1) % n];
        // The direction of the edge picks the side: the triangle found for p to q goes left, the
        // one for q to p goes right.
        const int l = mesh.FindTriangleByEdge(p, q);
        if (l != -1)
            left.insert(l);
        const int r = mesh.FindTriangleByEdge(q, p);
        if (r != -1)
            right.insert(r);
    }

    const auto isFree = [&](int t) { return left.count(t) == 0 && right.count(t) == 0; };

    // Collected apart, because inserting into left while looping over it could rehash the set and
    // invalidate the loop.
    std::vector<int> barrier;
    for (int t : left) {
        for (int h : mesh.GetNeighbourTriangles(t)) {
            if (isFree(h))
                barrier.push_back(h);
        }
    }
    left.insert(barrier.begin(), barrier.end());

    // Each triangle of the region is expanded once; expanded ones are remembered here.
    std::unordered_set<int> expanded;
    // Holds one pass's finds until the loop over right has ended, for the same reason. A triangle
    // reached from two sides is listed twice here, but the set keeps it once.
    std::vector<int> frontier;
    int pass = 0;
    do {
        frontier.clear();
        for (int t : right) {
            if (expanded.count(t) != 0)
                continue;
            for (int h : mesh.GetNeighbourTriangles(t)) {
                if (isFree(h)) {
                    qDebug() << "Dodalem nowey trojkat w przebiegu " << pass;
                    frontier.push_back(h);
                }
            }
            expanded.insert(t);
        }
        qDebug() << "Rozmiar przed : " << right.size();
        right.insert(frontier.begin(), frontier.end());
        qDebug() << "Rozmiar po : " << right.size();
        ++pass;
    } while (!frontier.empty());

    for (int t : right) {
        for (int v : mesh.GetTriangle(t)->vertices) {
            float* color = mesh.GetVertex(v)->color;
            color[0] = 1.0f;
            color[1] = 1.0f;
            color[2] = 0.0f;
            color[3] = 0.0f;
        }
    }
}

} // namespace Zelk::Mesh
