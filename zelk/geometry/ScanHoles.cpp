#include "zelk/geometry/ScanHoles.h"

#include "zelk/geometry/EdgeKey.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace Zelk::Geometry {

std::vector<ScanHoles::Hole> ScanHoles::Find(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices)
{
    const std::size_t n = vertices.size();
    std::unordered_map<std::uint64_t, int> uses;
    for (const WorkingFace& face : faces) {
        if (face.removed)
            continue;
        const auto& idx = face.face.indices;
        if (idx[0] >= n || idx[1] >= n || idx[2] >= n)
            continue;
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t a = idx[k], b = idx[(k + 1) % 3];
            ++uses[EdgeKey(a, b)];
        }
    }
    // The open edges' corners, each with the corners it meets along them, walked into loops.
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> along;
    for (const auto& [edge, count] : uses)
        if (count == 1) {
            const auto a = static_cast<std::uint32_t>(edge >> 32), b = static_cast<std::uint32_t>(edge & 0xffffffffu);
            along[a].push_back(b);
            along[b].push_back(a);
        }
    std::vector<Hole> holes;
    std::unordered_map<std::uint32_t, bool> seen;
    for (const auto& [start, next] : along) {
        if (seen[start])
            continue;
        std::vector<std::uint32_t> loop, stack { start };
        seen[start] = true;
        while (!stack.empty()) {
            const std::uint32_t v = stack.back();
            stack.pop_back();
            loop.push_back(v);
            for (std::uint32_t w : along.at(v))
                if (!seen[w]) {
                    seen[w] = true;
                    stack.push_back(w);
                }
        }
        double length = 0.0;
        for (std::uint32_t v : loop)
            for (std::uint32_t w : along.at(v))
                length += Math::PointD(vertices[v].vertex.position).Distance(vertices[w].vertex.position) / 2.0;
        if (length > kLongestLoop)
            continue;
        Hole hole;
        for (std::uint32_t v : loop) {
            hole.corners.push_back(vertices[v].vertex.position);
            hole.middle += hole.corners.back();
        }
        hole.middle *= 1.0 / static_cast<double>(loop.size());
        for (const Math::PointD& a : hole.corners)
            for (const Math::PointD& b : hole.corners)
                hole.across = std::max(hole.across, a.Distance(b));
        holes.push_back(std::move(hole));
    }
    return holes;
}

const ScanHoles::Hole* ScanHoles::Near(const std::vector<Hole>& holes, const std::vector<Math::PointD>& points, double reach)
{
    const Hole* nearest = nullptr;
    double best = reach;
    for (const Hole& hole : holes)
        for (const Math::PointD& corner : hole.corners)
            for (const Math::PointD& p : points)
                if (const double d = corner.Distance(p); d <= best) {
                    best = d;
                    nearest = &hole;
                }
    return nearest;
}

} // namespace Zelk::Geometry
