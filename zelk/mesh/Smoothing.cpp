/*
 * Smooths vertex positions along chains and around mesh borders. The two chain functions work on a
 * copy of the positions and write it back once at the end. The border function instead edits the
 * mesh step by step, so each step sees the moves and triangles of the steps before it.
 */
#include "zelk/mesh/Smoothing.h"

#include "zelk/mesh/BorderLoops.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/mesh/MeshGeometry.h"

#include <deque>

namespace Zelk::Mesh {

namespace {

std::vector<Math::Point> Positions(const Mesh& mesh, const std::vector<int>& chain)
{
    std::vector<Math::Point> out;
    out.reserve(chain.size());
    for (int v : chain)
        out.push_back(mesh.GetVertexPosition(v));
    return out;
}

// Entry j of positions belongs to chain[j]; a vertex listed twice ends up at its later entry.
void WriteBack(Mesh& mesh, const std::vector<int>& chain, const std::vector<Math::Point>& positions)
{
    for (std::size_t j = 0; j < chain.size(); ++j)
        mesh.GetVertex(chain[j])->position = positions[j];
}

} // namespace

void SmoothPolyline(Mesh& mesh, const std::vector<int>& chain, int iterations, float factor)
{
    const std::size_t n = chain.size();
    if (n < 3)
        return;
    std::vector<Math::Point> w = Positions(mesh, chain);
    std::vector<Math::Point> target(n);
    for (int it = 0; it < iterations; ++it) {
        // All targets are computed before any point moves, so the result does not depend on the
        // direction of the chain. Heights 0, 3, 0 with factor 0.5 give the middle a target of 1
        // and move it to 2.
        for (std::size_t j = 1; j + 1 < n; ++j)
            target[j] = (w[j - 1] + w[j] + w[j + 1]) / 3.0f;
        for (std::size_t j = 1; j + 1 < n; ++j)
            w[j] += (target[j] - w[j]) * factor;
    }
    WriteBack(mesh, chain, w);
}

void SmoothVertices(Mesh& mesh, const std::vector<int>& chain, int iterations, float factor)
{
    const std::size_t n = chain.size();
    if (n < 3)
        return;
    std::vector<Math::Point> w = Positions(mesh, chain);
    // The mesh is written only at the end, so each vertex's neighbour mean is fixed for the call.
    std::vector<Math::Point> neighbourSum(n);
    std::vector<float> neighbourCount(n, 0.0f);
    for (std::size_t j = 1; j + 1 < n; ++j) {
        for (int k : mesh.GetNeighbourVertices(chain[j])) {
            neighbourSum[j] += mesh.GetVertexPosition(k);
            neighbourCount[j] += 1.0f;
        }
    }
    std::vector<Math::Point> target(n);
    for (int it = 0; it < iterations; ++it) {
        // The vertex's own current position counts once beside its fixed neighbours: height 3 with
        // four neighbours at 0 has target 0.6, and factor 0.5 moves it to 1.8.
        for (std::size_t j = 1; j + 1 < n; ++j)
            target[j] = (w[j] + neighbourSum[j]) / (1.0f + neighbourCount[j]);
        for (std::size_t j = 1; j + 1 < n; ++j)
            w[j] += (target[j] - w[j]) * factor;
    }
    WriteBack(mesh, chain, w);
}

void SmoothBorders(Mesh& mesh, int iterations)
{
    for (int it = 0; it < iterations; ++it) {
        mesh.RecalculateNormals();
        // Gathered anew in each iteration, because bridging a notch changes the border.
        const std::vector<std::vector<HalfEdge>> loops = BorderLoops(mesh.GetBorderEdges());
        for (const auto& loop : loops) {
            std::deque<int> queue;
            for (const HalfEdge& e : loop)
                queue.push_back(e.from);
            if (queue.size() < 3)
                continue;
            // Without bridging, the queue turns by one entry per step, so this many steps put each
            // entry in the middle once.
            const std::size_t steps = queue.size();
            for (std::size_t s = 0; s < steps; ++s) {
                const int u = queue[0];
                const int w = queue[1];
                const int v = queue[2];
                const Math::Point pu = mesh.GetVertexPosition(u);
                const Math::Point pw = mesh.GetVertexPosition(w);
                const Math::Point pv = mesh.GetVertexPosition(v);
                const Math::Vector n = NormalizeVector(mesh.GetVertex(u)->normal + mesh.GetVertex(w)->normal + mesh.GetVertex(v)->normal);
                const Math::Vector g(pv - pu);
                // m leads from u to a point one unit along n from the middle of u-v. Its cross
                // product with g equals n cross g, so p points to the left of the way from u to v,
                // seen with n towards the viewer.
                const Math::Vector m = Math::Vector((pv + pu) * 0.5f) + n - Math::Vector(pu);
                // Normal of the plane through U holding the edge U-V and the border's mean normal.
                const Math::Vector p = NormalizeVector(m.Cross(g));
                const Math::Point centroid = (pu + pw + pv) / 3.0f;
                if (p.Dot(Math::Vector(pw)) - p.Dot(Math::Vector(pu)) > 0.01f) {
                    const float j = pu.Distance(pv);
                    const float k = pw.Distance(pv);
                    const float l = pu.Distance(pw);
                    // With both sides at w 1 long, u-v may measure up to 1.5, an angle at w of
                    // about 97 degrees. As w lies on p's side, the order u, v, w makes the new
                    // triangle face along n.
                    if (j <= 0.75f * (k + l)) {
                        // A sharp notch at w: bridge it; the queue keeps its length.
                        mesh.AddTriangle(u, v, w, 1);
                        // w leaves the queue and u stays in front, so the next step looks at u, v
                        // and the entry after v. Repeating the last entry keeps at least three
                        // entries for the reads above.
                        queue.pop_front();
                        queue.pop_front();
                        queue.push_front(u);
                        queue.push_back(queue.back());
                        continue;
                    }
                    mesh.GetVertex(w)->position = centroid;
                } else {
                    // Elsewhere w goes only a fifth of the way to the centroid, while a shallow
                    // notch goes all the way.
                    mesh.GetVertex(w)->position = pw * 0.8f + centroid * 0.2f;
                }
                queue.pop_front();
                queue.push_back(u);
            }
        }
    }
}

} // namespace Zelk::Mesh
