#include "zelk/mesh/PlaneClip.h"

#include "zelk/mesh/CutPlane.h"
#include "zelk/mesh/Mesh.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Zelk::Mesh {

namespace {

constexpr double kSideTolerance = 0.0001;
constexpr float kShareTolerance = 0.0001f;

bool IsNear(const Math::Point& a, const Math::Point& b)
{
    return std::fabs(a.x - b.x) <= kShareTolerance && std::fabs(a.y - b.y) <= kShareTolerance && std::fabs(a.z - b.z) <= kShareTolerance;
}

// The crossing on the edge from a kept corner to a lost one, always measured from the kept corner,
// so the two triangles of an edge compute the very same point.
Math::Point CutPoint(const Mesh& mesh, const CutPlane& plane, int kept, int lost)
{
    const Math::Point n = mesh.GetVertexPosition(kept);
    const Math::Point l = mesh.GetVertexPosition(lost);
    const double ex = static_cast<double>(l.x) - n.x, ey = static_cast<double>(l.y) - n.y, ez = static_cast<double>(l.z) - n.z;
    const double along = (static_cast<double>(plane.point.x) - n.x) * plane.normal.x + (static_cast<double>(plane.point.y) - n.y) * plane.normal.y
        + (static_cast<double>(plane.point.z) - n.z) * plane.normal.z;
    const double across = ex * plane.normal.x + ey * plane.normal.y + ez * plane.normal.z;
    const double s = along / across;
    return Math::Point(static_cast<float>(n.x + ex * s), static_cast<float>(n.y + ey * s), static_cast<float>(n.z + ez * s));
}

// The vertices a clip creates on the plane. A cut point reuses the first vertex created in the call
// that lies within the tolerance on every axis. The second triangle of an edge finds the edge's
// vertex in the edge table at once; other near points are found through a grid of cells twice the
// tolerance wide, where a point's neighbours lie in the 27 cells around its own.
class RimVertices {
public:
    explicit RimVertices(Mesh& mesh) : m_mesh(mesh) {}

    // The vertex for the cut point of edge kept -> lost, or -1 when a new one is needed.
    int Find(const Math::Point& p, int kept, int lost) const
    {
        const auto edge = m_edges.find(EdgeKey(kept, lost));
        if (edge != m_edges.end())
            return edge->second;
        const std::int64_t cx = Cell(p.x), cy = Cell(p.y), cz = Cell(p.z);
        int best = -1;
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    const auto head = m_cells.find(CellKey(cx + dx, cy + dy, cz + dz));
                    for (int k = head == m_cells.end() ? -1 : head->second; k != -1; k = m_next[static_cast<std::size_t>(k)]) {
                        if ((best == -1 || k < best) && IsNear(m_points[static_cast<std::size_t>(k)], p))
                            best = k;
                    }
                }
            }
        }
        return best == -1 ? -1 : m_vertices[static_cast<std::size_t>(best)];
    }

    int Add(const Math::Point& p)
    {
        const int order = static_cast<int>(m_points.size());
        const int vertex = m_mesh.AddVertex(p);
        m_points.push_back(p);
        m_vertices.push_back(vertex);
        int& head = m_cells.try_emplace(CellKey(Cell(p.x), Cell(p.y), Cell(p.z)), -1).first->second;
        m_next.push_back(head);
        head = order;
        return vertex;
    }

    void Remember(int kept, int lost, int vertex) { m_edges.emplace(EdgeKey(kept, lost), vertex); }

private:
    static std::int64_t Cell(float c) { return static_cast<std::int64_t>(std::floor(static_cast<double>(c) / (2.0 * kShareTolerance))); }
    static std::uint64_t CellKey(std::int64_t x, std::int64_t y, std::int64_t z)
    {
        std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= static_cast<std::uint64_t>(z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return h;
    }
    static std::uint64_t EdgeKey(int kept, int lost) { return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(kept)) << 32) | static_cast<std::uint32_t>(lost); }

    Mesh& m_mesh;
    std::vector<Math::Point> m_points; // in creation order
    std::vector<int> m_vertices;       // mesh index of each created point
    std::vector<int> m_next;           // next older point in the same cell, -1 at the end
    // Cell keys are hashes, so unrelated cells may share a chain; the distance test sorts them out.
    std::unordered_map<std::uint64_t, int> m_cells;
    std::unordered_map<std::uint64_t, int> m_edges;
};

// The vertices for the two cut points of one triangle. Both are looked up before either is added, so
// two new points of one triangle never merge with each other.
void ResolvePair(RimVertices& rim, const Math::Point (&p)[2], const int (&kept)[2], const int (&lost)[2], int (&out)[2])
{
    out[0] = rim.Find(p[0], kept[0], lost[0]);
    out[1] = rim.Find(p[1], kept[1], lost[1]);
    const bool added0 = out[0] == -1;
    const bool added1 = out[1] == -1;
    if (added0)
        out[0] = rim.Add(p[0]);
    if (added1)
        out[1] = rim.Add(p[1]);
    rim.Remember(kept[0], lost[0], out[0]);
    // A second new point near the first would be matched to the first by a later search.
    if (!(added0 && added1 && IsNear(p[0], p[1])))
        rim.Remember(kept[1], lost[1], out[1]);
}

} // namespace

void ClipByPlane(Mesh& mesh, const CutPlane& plane)
{
    const int triangleCount = mesh.GetTriangleArraySize();
    std::vector<std::uint8_t> kept(static_cast<std::size_t>(mesh.GetVertexArraySize()), 0);
    for (int v = 0; v < mesh.GetVertexArraySize(); ++v) {
        if (mesh.IsValidVertex(v))
            kept[static_cast<std::size_t>(v)] = plane.Evaluate(mesh.GetVertexPosition(v)) >= -kSideTolerance ? 1 : 0;
    }

    RimVertices rim(mesh);
    for (int t = 0; t < triangleCount; ++t) {
        if (!mesh.IsValidTriangle(t))
            continue;
        const std::int32_t k[3] = { mesh.GetTriangle(t)->vertices[0], mesh.GetTriangle(t)->vertices[1], mesh.GetTriangle(t)->vertices[2] };
        const int survivors = kept[static_cast<std::size_t>(k[0])] + kept[static_cast<std::size_t>(k[1])] + kept[static_cast<std::size_t>(k[2])];
        if (survivors == 3)
            continue;
        if (survivors == 0) {
            mesh.DeleteTriangle(t);
            continue;
        }
        if (survivors == 1) {
            int c = 0;
            while (!kept[static_cast<std::size_t>(k[c])])
                ++c;
            const int n = k[c], l = k[(c + 1) % 3], m = k[(c + 2) % 3];
            const Math::Point p[2] = { CutPoint(mesh, plane, n, l), CutPoint(mesh, plane, n, m) };
            int made[2];
            ResolvePair(rim, p, { n, n }, { l, m }, made);
            // Cut points that merged into one vertex leave nothing of the triangle.
            if (made[0] != made[1])
                mesh.AddTriangle(n, made[0], made[1], 1);
        } else {
            int r = 0;
            while (kept[static_cast<std::size_t>(k[r])])
                ++r;
            const int u = k[(r + 1) % 3], s = k[(r + 2) % 3], lost = k[r];
            const Math::Point p[2] = { CutPoint(mesh, plane, s, lost), CutPoint(mesh, plane, u, lost) };
            int made[2];
            ResolvePair(rim, p, { s, u }, { lost, lost }, made);
            if (made[0] != made[1])
                mesh.AddQuad(u, s, made[0], made[1], 1);
            else
                mesh.AddTriangle(u, s, made[0], 1);
        }
        mesh.DeleteTriangle(t);
    }
    mesh.DeleteIsolatedVertices();
}

namespace {

enum Corner : std::uint8_t { V1, V2, V3, I12, I13, I23, I21, I31, I32 };

struct SectionRule {
    std::int8_t kind;
    Corner start;
    Corner end;
};

// Indexed by 9 (side1 + 1) + 3 (side2 + 1) + (side3 + 1); kind 0 gives no segment.
constexpr SectionRule kSectionRules[27] = {
    /* - - - */ { 0, V1, V1 }, /* - - 0 */ { 0, V1, V1 }, /* - - + */ { 9, I32, I31 },
    /* - 0 - */ { 0, V1, V1 }, /* - 0 0 */ { 2, V2, V3 }, /* - 0 + */ { 12, V2, I13 },
    /* - + - */ { 8, I21, I23 }, /* - + 0 */ { 14, I12, V3 }, /* - + + */ { 4, I12, I13 },
    /* 0 - - */ { 0, V1, V1 }, /* 0 - 0 */ { 3, V3, V1 }, /* 0 - + */ { 10, I23, V1 },
    /* 0 0 - */ { 1, V1, V2 }, /* 0 0 0 */ { 1, V1, V2 }, /* 0 0 + */ { 1, V1, V2 },
    /* 0 + - */ { 11, V1, I23 }, /* 0 + 0 */ { 3, V3, V1 }, /* 0 + + */ { 0, V1, V1 },
    /* + - - */ { 7, I13, I12 }, /* + - 0 */ { 15, V3, I21 }, /* + - + */ { 5, I23, I21 },
    /* + 0 - */ { 13, I13, V2 }, /* + 0 0 */ { 2, V2, V3 }, /* + 0 + */ { 0, V1, V1 },
    /* + + - */ { 6, I31, I32 }, /* + + 0 */ { 0, V1, V1 }, /* + + + */ { 0, V1, V1 },
};

Math::Point CornerPoint(const CutPlane& plane, const Math::Point (&v)[3], Corner c)
{
    switch (c) {
    case V1: return v[0];
    case V2: return v[1];
    case V3: return v[2];
    case I12: return plane.IntersectLine(v[0], v[1]);
    case I13: return plane.IntersectLine(v[0], v[2]);
    case I23: return plane.IntersectLine(v[1], v[2]);
    case I21: return plane.IntersectLine(v[1], v[0]);
    case I31: return plane.IntersectLine(v[2], v[0]);
    case I32: return plane.IntersectLine(v[2], v[1]);
    }
    return v[0];
}

} // namespace

std::vector<SectionSegment> SectionNearPoint(Mesh& mesh, const CutPlane& plane, const Math::Point& centre, float radius)
{
    for (int v = 0; v < mesh.GetVertexArraySize(); ++v) {
        if (!mesh.IsValidVertex(v))
            continue;
        const double value = plane.Evaluate(mesh.GetVertexPosition(v));
        mesh.GetVertex(v)->mark = value > kSideTolerance ? 1 : (value < -kSideTolerance ? -1 : 0);
    }

    std::vector<SectionSegment> segments;
    for (int t = 0; t < mesh.GetTriangleArraySize(); ++t) {
        if (!mesh.IsValidTriangle(t))
            continue;
        const std::int32_t* k = mesh.GetTriangle(t)->vertices;
        const Math::Point v[3] = { mesh.GetVertexPosition(k[0]), mesh.GetVertexPosition(k[1]), mesh.GetVertexPosition(k[2]) };
        if (v[0].Distance(centre) > radius || v[1].Distance(centre) > radius || v[2].Distance(centre) > radius)
            continue;
        const SectionRule& rule = kSectionRules[9 * (mesh.GetVertex(k[0])->mark + 1) + 3 * (mesh.GetVertex(k[1])->mark + 1) + (mesh.GetVertex(k[2])->mark + 1)];
        if (rule.kind != 0)
            segments.emplace_back(CornerPoint(plane, v, rule.start), CornerPoint(plane, v, rule.end), rule.kind);
    }
    return segments;
}

} // namespace Zelk::Mesh
