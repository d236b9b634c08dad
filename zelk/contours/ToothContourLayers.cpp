// Rings grown from a crown's border toward the root, and the faces around its side loops that the
// band smoothing takes.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::VertexConnections;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using Math::PlaneD;
using Math::PointD;
using Math::Unit;
using Math::VectorD;

constexpr double kLayerStep = 0.2;

void AppendFacesAt(const std::vector<VertexConnections>& lists, std::uint32_t v, std::vector<unsigned>& out)
{
    if (v >= lists.size())
        return;
    const VertexConnections& list = lists[v];
    for (unsigned m = 0; m + 1 < list.GetCount(); m += 2)
        out.push_back(list[m + 1]);
}

} // namespace

void ToothContour::CollectSideFaces(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, int side) const
{
    if (side != 0 && side != 1)
        return;
    const std::vector<Edge> loop = side == 0 ? m_leftSideLoop : m_rightSideLoop;
    if (loop.empty())
        return;
    ConnectionPool pool(vertices.size());
    if (!BuildEdgeFaceConnections(faces, pool.lists, true))
        return;
    for (const Edge& e : loop) {
        AppendFacesAt(pool.lists, Start(e), newFaces);
        AppendFacesAt(pool.lists, End(e), newFaces);
    }
    std::sort(newFaces.begin(), newFaces.end());
    newFaces.erase(std::unique(newFaces.begin(), newFaces.end()), newFaces.end());
}

bool ToothContour::GenerateAdditionalLayer(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, const VectorD& axis, unsigned firstStep, unsigned layers)
{
    std::vector<Edge> border;
    if (!FindBorderLoop(faces, vertices, border) || border.empty())
        return false;
    const VectorD root = Unit(-AxisOutOfCrown(faces, vertices, border, axis));
    {
        ConnectionPool pool(vertices.size());
        if (!BuildEdgeFaceConnections(faces, pool.lists, true))
            return false;
        for (const Edge& e : border) {
            AppendFacesAt(pool.lists, Start(e), newFaces);
            AppendFacesAt(pool.lists, End(e), newFaces);
        }
    }

    std::vector<VectorD> inward;
    std::vector<PlaneD> planes;
    std::vector<std::uint32_t> ring;
    for (unsigned layer = 0; layer < layers; ++layer) {
        if (!CalculateFrontNormals(faces, vertices, border, inward, planes))
            return false;
        const std::size_t groupSize = layer == 0 ? std::max(1u, firstStep) : 1u;
        const std::size_t n = border.size();
        ring.clear();
        for (std::size_t g = 0; g < n; g += groupSize) {
            const std::size_t last = std::min(g + groupSize, n);
            PointD q = vertices[Start(border[g])].vertex.position;
            for (std::size_t i = g; i < last; ++i)
                q += vertices[End(border[i])].vertex.position;
            q *= 1.0 / static_cast<double>(last - g + 1);
            // Outward in the surface, bending further toward the root with every ring.
            const VectorD w = Unit(root * ((layer + 1) / 3.0) - inward[g]) * kLayerStep;
            vertices.emplace_back(q + w);
            ring.push_back(static_cast<std::uint32_t>(vertices.size() - 1));
        }
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const std::size_t g = i * groupSize;
            const std::size_t last = std::min(g + groupSize, n);
            for (std::size_t e = g; e < last; ++e) {
                AddFace(faces, vertices, static_cast<int>(End(border[e])), static_cast<int>(ring[i]),
                    static_cast<int>(Start(border[e])), true);
                newFaces.push_back(static_cast<unsigned>(faces.size() - 1));
            }
            AddFace(faces, vertices, static_cast<int>(ring[(i + 1) % ring.size()]), static_cast<int>(ring[i]),
                static_cast<int>(End(border[last - 1])), true);
            newFaces.push_back(static_cast<unsigned>(faces.size() - 1));
        }
        border.clear();
        for (std::size_t i = 0; i < ring.size(); ++i)
            border.emplace_back(static_cast<std::int32_t>(ring[i]), static_cast<std::int32_t>(ring[(i + 1) % ring.size()]));
    }
    return true;
}

} // namespace Zelk::Contours
