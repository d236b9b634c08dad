/*
 * Runs Dijkstra's search over the mesh edges from all sources at once. The live faces are first
 * flattened into one neighbour array with an offset per vertex, then a queue ordered by distance
 * settles vertices nearest first. The reach limits which vertices are expanded, not which ones
 * receive a distance.
 */
#include "zelk/contours/SurfaceDistance.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <functional>
#include <queue>
#include <utility>

namespace Zelk::Contours {

std::vector<float> SurfaceDistanceFrom(const std::vector<Geometry::WorkingFace>& faces,
    const std::vector<Geometry::WorkingVertexD>& vertices, const std::vector<std::uint32_t>& sources, float reach)
{
    const std::size_t count = vertices.size();
    std::vector<float> distance(count, kUnreachedDistance);
    // Each vertex's neighbours through the live faces, counted into one array (an edge may be
    // listed twice, once from each of its faces).
    std::vector<std::uint32_t> first(count + 1, 0);
    // Each corner adds two neighbours to its vertex, stored one slot up so that the running sum
    // turns counts into starts: counts 2 and 4 give 0, 2, 6.
    for (const Geometry::WorkingFace& f : faces)
        if (!f.removed)
            for (const std::uint32_t c : f.face.indices)
                if (c < count)
                    first[c + 1] += 2;
    for (std::size_t v = 0; v < count; ++v)
        first[v + 1] += first[v];
    // next[v] is the write position in v's block and afterwards marks its filled end, which falls
    // short of first[v + 1] where a counted face is skipped below for a bad index.
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1), around(first.back());
    for (const Geometry::WorkingFace& f : faces) {
        if (f.removed)
            continue;
        const std::uint32_t* c = f.face.indices;
        if (c[0] >= count || c[1] >= count || c[2] >= count)
            continue;
        for (int k = 0; k < 3; ++k) {
            around[next[c[k]]++] = c[(k + 1) % 3];
            around[next[c[k]]++] = c[(k + 2) % 3];
        }
    }
    using Item = std::pair<float, std::uint32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    for (const std::uint32_t s : sources)
        if (s < count && distance[s] != 0.0f) {
            distance[s] = 0.0f;
            open.push({ 0.0f, s });
        }
    while (!open.empty()) {
        const auto [d, v] = open.top();
        open.pop();
        // A vertex is queued again whenever its distance drops, so an older, longer entry is stale
        // here.
        if (d > distance[v])
            continue;
        for (std::uint32_t k = first[v]; k < next[v]; ++k) {
            const std::uint32_t n = around[k];
            const float through
                = d + static_cast<float>(vertices[v].vertex.position.Distance(vertices[n].vertex.position));
            // With reach 5, a vertex at 4 gives a neighbour 2 away the distance 6, but that
            // neighbour is not queued.
            if (through < distance[n]) {
                distance[n] = through;
                if (through <= reach)
                    open.push({ through, n });
            }
        }
    }
    return distance;
}

} // namespace Zelk::Contours
