// The holes in a jaw's scan: its short loops of open edges.
#include "zelk/geometry/ScanHoles.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cstdint>

namespace Zelk::Geometry {

// Filters the faces, groups their border edges into loops, and turns each loop of at most
// kLongestLoop into a hole.
std::vector<ScanHoles::Hole> ScanHoles::Find(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices)
{
    const std::size_t n = vertices.size();
    // The faces that count, as one jaw: not removed, every corner among the vertices, whatever
    // piece they were given.
    std::vector<WorkingFace> live;
    live.reserve(faces.size());
    for (const WorkingFace& face : faces) {
        const auto& idx = face.face.indices;
        if (face.removed || idx[0] >= n || idx[1] >= n || idx[2] >= n)
            continue;
        live.push_back(face);
        // Only the copy is renumbered; the caller's face keeps its part number.
        live.back().partNumber = 0;
    }
    std::vector<Edge> border;
    // A false result gives an empty list, the same answer as a scan without holes.
    if (!Contours::CollectBorderEdges(live, n, border))
        return {};
    std::vector<Hole> holes;
    for (const std::vector<Edge>& loop : Contours::GroupBorderLoops(std::move(border))) {
        double length = 0.0;
        std::vector<std::uint32_t> corners;
        for (const Edge& e : loop) {
            const auto a = static_cast<std::uint32_t>(e.vertices.first), b = static_cast<std::uint32_t>(e.vertices.second);
            length += Math::PointD(vertices[a].vertex.position).Distance(vertices[b].vertex.position);
            corners.push_back(a);
            corners.push_back(b);
        }
        if (length > kLongestLoop)
            continue;
        // Each edge added both its ends, so a closed loop of 4 edges has 8 entries for 4 corners.
        // Sorting brings equal indices together, as unique drops neighbours only.
        std::sort(corners.begin(), corners.end());
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        Hole hole;
        for (std::uint32_t v : corners) {
            hole.corners.push_back(vertices[v].vertex.position);
            hole.middle += hole.corners.back();
        }
        hole.middle *= 1.0 / static_cast<double>(corners.size());
        for (const Math::PointD& a : hole.corners)
            for (const Math::PointD& b : hole.corners)
                hole.across = std::max(hole.across, a.Distance(b));
        holes.push_back(std::move(hole));
    }
    return holes;
}

// The result points into holes, so it must not outlive that vector or a change to it.
const ScanHoles::Hole* ScanHoles::Near(const std::vector<Hole>& holes, const std::vector<Math::PointD>& points, double reach)
{
    const Hole* nearest = nullptr;
    // Starting at reach lets a corner exactly that far away count; with <= a later corner at an
    // equal distance replaces the earlier one.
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
