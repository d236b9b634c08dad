#include "zelk/contours/TakeFacesUpToDistance.h"

#include "zelk/contours/MeshFaces.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/EdgeIndexTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace Zelk::Contours {

namespace {

using Corners = std::array<std::uint32_t, 3>;

// The triangle cut at every point on its edges: at one point it becomes the two triangles from that
// point to the opposite corner, each cut again at the points left on its edges. Every part lies
// on one side of the line between two points of one face.
void CutAtPoints(const Corners& c, const std::unordered_map<std::uint64_t, std::uint32_t>& points, std::vector<Corners>& parts)
{
    for (int k = 0; k < 3; ++k) {
        const auto found = points.find(Utils::EdgeIndexTable::Undirected(c[k], c[(k + 1) % 3]));
        if (found == points.end())
            continue;
        const std::uint32_t m = found->second;
        CutAtPoints({ c[k], m, c[(k + 2) % 3] }, points, parts);
        CutAtPoints({ m, c[(k + 1) % 3], c[(k + 2) % 3] }, points, parts);
        return;
    }
    parts.push_back(c);
}

} // namespace

std::size_t TakeFacesUpToDistance(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    std::vector<float>& distance, float limit, const std::vector<char>& taken)
{
    if (distance.size() < vertices.size())
        return 0;
    std::unordered_map<std::uint64_t, std::uint32_t> points;
    const auto across = [&](std::uint32_t a, std::uint32_t b) {
        return (distance[a] < limit && distance[b] > limit) || (distance[b] < limit && distance[a] > limit);
    };
    for (std::size_t f = 0; f < faces.size() && f < taken.size(); ++f) {
        Geometry::WorkingFace& face = faces[f];
        if (face.removed || !taken[f])
            continue;
        const std::uint32_t* c = face.face.indices;
        if (c[0] >= vertices.size() || c[1] >= vertices.size() || c[2] >= vertices.size())
            continue;
        if (distance[c[0]] <= limit && distance[c[1]] <= limit && distance[c[2]] <= limit) {
            face.removed = true;
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = c[k], b = c[(k + 1) % 3];
            if (!across(a, b) || points.count(Utils::EdgeIndexTable::Undirected(a, b)))
                continue;
            // The point at the limit along the edge from its nearer end: the distance over a tall
            // face grows along its edges, not as a plane between its corners' figures.
            const std::uint32_t near = distance[a] < distance[b] ? a : b, far = near == a ? b : a;
            const Math::PointD& pa = vertices[near].vertex.position;
            const Math::PointD& pb = vertices[far].vertex.position;
            const double length = pa.Distance(pb);
            const double t = length > 0.0 ? std::clamp((limit - distance[near]) / length, 0.0, 1.0) : 0.0;
            points.emplace(Utils::EdgeIndexTable::Undirected(a, b), static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(CornerAlongEdge(vertices, near, far, t));
            distance.push_back(limit);
        }
    }
    if (points.empty())
        return 0;
    std::size_t cut = 0;
    std::vector<Corners> parts;
    const std::size_t listed = faces.size();
    for (std::size_t f = 0; f < listed; ++f) {
        if (faces[f].removed)
            continue;
        const std::uint32_t* c = faces[f].face.indices;
        parts.clear();
        CutAtPoints({ c[0], c[1], c[2] }, points, parts);
        if (parts.size() == 1)
            continue;
        ++cut;
        const bool take = f < taken.size() && taken[f];
        bool first = true;
        const Geometry::WorkingFace parent = faces[f];
        faces[f].removed = true;
        for (const Corners& part : parts) {
            if (take && distance[part[0]] <= limit && distance[part[1]] <= limit && distance[part[2]] <= limit)
                continue;
            Geometry::WorkingFace piece = parent;
            for (int k = 0; k < 3; ++k)
                piece.face.indices[k] = part[static_cast<std::size_t>(k)];
            if (first) {
                faces[f] = piece;
                first = false;
            } else {
                faces.push_back(piece);
            }
        }
    }
    return cut;
}

} // namespace Zelk::Contours
