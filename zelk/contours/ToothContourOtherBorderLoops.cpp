// The crown's border left one simple loop: every other loop it makes filled.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/contours/MeshFaces.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using Math::PointD;

// The live faces' edges as the faces run them, filed under their first vertex.
struct RunEdges {
    static constexpr std::uint32_t kNone = 0xffffffffu;
    std::vector<std::uint32_t> first; // per vertex, its first slot; one more at the end
    std::vector<std::uint32_t> to, face;
    bool valid = true; // false where a corner lies beyond the vertices or two faces run one edge alike

    RunEdges(const std::vector<WorkingFace>& faces, std::size_t vertexCount) : first(vertexCount + 1, 0)
    {
        for (const WorkingFace& f : faces)
            if (!f.removed)
                for (std::uint32_t c : f.face.indices) {
                    if (c >= vertexCount) {
                        valid = false;
                        return;
                    }
                    ++first[c + 1];
                }
        for (std::size_t v = 0; v < vertexCount; ++v)
            first[v + 1] += first[v];
        to.assign(first.back(), kNone);
        face.assign(first.back(), kNone);
        std::vector<std::uint32_t> filled(first.begin(), first.end() - 1);
        for (std::uint32_t f = 0; f < faces.size(); ++f) {
            if (faces[f].removed)
                continue;
            const std::uint32_t* c = faces[f].face.indices;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t a = c[k], b = c[(k + 1) % 3];
                if (Find(a, b) != kNone) {
                    valid = false;
                    return;
                }
                to[filled[a]] = b;
                face[filled[a]++] = f;
            }
        }
    }
    // The slot of the edge from a to b, or kNone.
    std::uint32_t Find(std::uint32_t a, std::uint32_t b) const
    {
        for (std::uint32_t slot = first[a]; slot < first[a + 1]; ++slot)
            if (to[slot] == b)
                return slot;
        return kNone;
    }
    std::uint32_t From(std::uint32_t slot) const
    {
        return static_cast<std::uint32_t>(std::upper_bound(first.begin(), first.end(), slot) - first.begin() - 1);
    }
};

} // namespace

bool ToothContour::FillOtherBorderLoops(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices)
{
    // Each face edge as its face runs it, filed under its first vertex; a border edge runs
    // against its face.
    const RunEdges edges(faces, vertices.size());
    if (!edges.valid)
        return false;
    std::vector<Edge> border;
    std::vector<std::uint32_t> borderSlot; // the face edge each border edge runs against
    for (std::uint32_t v = 0; v < vertices.size(); ++v)
        for (std::uint32_t slot = edges.first[v]; slot < edges.first[v + 1]; ++slot)
            if (edges.Find(edges.to[slot], v) == RunEdges::kNone) {
                border.emplace_back(static_cast<std::int32_t>(edges.to[slot]), static_cast<std::int32_t>(v));
                borderSlot.push_back(slot);
            }
    if (border.empty())
        return true;
    // The border edge after (a, b): round b through the faces of b, from the face on (a, b) to the
    // next face without a neighbour. Where the border passes b twice this keeps to the faces of one
    // side, so each walk follows the border of one side of the surface.
    const auto next = [&](const Edge& e, std::uint32_t& slot) {
        const std::uint32_t b = End(e);
        std::uint32_t f = edges.Find(b, Start(e));
        for (std::size_t turns = 0; f != RunEdges::kNone && turns <= faces.size(); ++turns) {
            const std::uint32_t* c = faces[edges.face[f]].face.indices;
            const std::uint32_t x = c[0] == b ? c[2] : c[1] == b ? c[0] : c[1];
            const std::uint32_t across = edges.Find(b, x);
            if (across == RunEdges::kNone) {
                slot = edges.Find(x, b);
                return true;
            }
            f = across;
        }
        return false;
    };
    // The walks cut into simple loops wherever they come back to a vertex they passed.
    std::vector<char> walked(edges.to.size(), 0);
    std::vector<std::uint32_t> startAt(vertices.size(), RunEdges::kNone);
    std::vector<std::vector<Edge>> loops;
    std::vector<Edge> path;
    for (std::size_t k = 0; k < border.size(); ++k) {
        if (walked[borderSlot[k]])
            continue;
        walked[borderSlot[k]] = 1;
        path.assign(1, border[k]);
        startAt[Start(border[k])] = 0;
        for (Edge current = border[k];;) {
            const std::uint32_t back = startAt[End(current)];
            if (back != RunEdges::kNone) {
                loops.emplace_back(path.begin() + static_cast<std::ptrdiff_t>(back), path.end());
                for (const Edge& e : loops.back())
                    startAt[Start(e)] = RunEdges::kNone;
                path.resize(back);
                if (path.empty())
                    break;
            }
            std::uint32_t slot = RunEdges::kNone;
            if (!next(current, slot) || slot == RunEdges::kNone || walked[slot])
                return false;
            walked[slot] = 1;
            current = Edge(static_cast<std::int32_t>(End(current)), static_cast<std::int32_t>(edges.From(slot)));
            startAt[Start(current)] = static_cast<std::uint32_t>(path.size());
            path.push_back(current);
        }
    }
    const auto longest = std::max_element(loops.begin(), loops.end(),
        [](const std::vector<Edge>& a, const std::vector<Edge>& b) { return a.size() < b.size(); });
    for (auto loop = loops.begin(); loop != loops.end(); ++loop) {
        if (loop == longest)
            continue;
        if (loop->size() == 3) {
            AddFace(faces, vertices, static_cast<int>(Start((*loop)[0])), static_cast<int>(Start((*loop)[1])),
                static_cast<int>(Start((*loop)[2])), true);
            continue;
        }
        PointD centre;
        for (const Edge& e : *loop)
            centre += vertices[Start(e)].vertex.position;
        centre *= 1.0 / static_cast<double>(loop->size());
        vertices.emplace_back(centre);
        const auto middle = static_cast<int>(vertices.size() - 1);
        for (const Edge& e : *loop)
            AddFace(faces, vertices, static_cast<int>(Start(e)), static_cast<int>(End(e)), middle, true);
    }
    return true;
}

} // namespace Zelk::Contours
