// Rings grown outward from a crown's border and bent toward the root, and the tooth's axis turned
// to point out of the crown, away from the root.
#include "zelk/contours/BorderLayers.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/contours/MeshFaces.h"
#include "zelk/contours/SideFillFront.h"
#include "zelk/math/PlaneD.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::VertexConnections;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using Math::Between;
using Math::PlaneD;
using Math::PointD;
using Math::Unit;
using Math::VectorD;

constexpr double kLayerStep = 0.2;

} // namespace

// Only the longest border loop grows. Each layer appends its vertices and faces, then hands its
// ring on as the border of the next layer.
bool GenerateAdditionalLayer(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, const VectorD& axis, unsigned firstStep, unsigned layers)
{
    std::vector<Edge> border;
    if (!FindBorderLoop(faces, vertices, border) || border.empty())
        return false;
    // Taken once, before any ring exists, so the added faces don't shift the direction between
    // layers.
    const VectorD root = Unit(-AxisOutOfCrown(faces, vertices, border, axis));
    {
        // The faces already touching the border go into newFaces too, so the list holds more than
        // the faces made here. This must come before the rings, while border still names the
        // original edges.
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
        // A firstStep of 0 counts as 1; otherwise the loop over the groups would never advance.
        const std::size_t groupSize = layer == 0 ? std::max(1u, firstStep) : 1u;
        const std::size_t n = border.size();
        ring.clear();
        // With 7 edges and a firstStep of 3 the groups are edges 0-2, 3-5 and 6, giving a ring of
        // 3 vertices.
        for (std::size_t g = 0; g < n; g += groupSize) {
            const std::size_t last = std::min(g + groupSize, n);
            // A group of k edges has k + 1 vertices, hence the divisor; neighbouring groups share
            // the vertex between them.
            PointD q = vertices[Start(border[g])].vertex.position;
            for (std::size_t i = g; i < last; ++i)
                q += vertices[End(border[i])].vertex.position;
            q *= 1.0 / static_cast<double>(last - g + 1);
            // Outward in the surface, bending further toward the root with every ring.
            const VectorD w = Unit(root * ((layer + 1) / 3.0) - inward[g]) * kLayerStep;
            // The root direction weighs 1/3, 2/3 and 1 in the first three rings, against the
            // inward direction of the group's first edge alone.
            vertices.emplace_back(q + w);
            ring.push_back(static_cast<std::uint32_t>(vertices.size() - 1));
        }
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const std::size_t g = i * groupSize;
            const std::size_t last = std::min(g + groupSize, n);
            for (std::size_t e = g; e < last; ++e) {
                // Border edges run against their face, so the new face takes the edge from Start
                // to End and keeps the winding of the surface.
                AddFace(faces, vertices, static_cast<int>(End(border[e])), static_cast<int>(ring[i]),
                    static_cast<int>(Start(border[e])), true);
                newFaces.push_back(static_cast<unsigned>(faces.size() - 1));
            }
            // Closes the gap between this fan and the next one; the modulo joins the last ring
            // vertex to the first. The 7 edges above give 7 + 3 faces.
            AddFace(faces, vertices, static_cast<int>(ring[(i + 1) % ring.size()]), static_cast<int>(ring[i]),
                static_cast<int>(End(border[last - 1])), true);
            newFaces.push_back(static_cast<unsigned>(faces.size() - 1));
        }
        // The new edges again run against their faces, as the next layer needs. Later rings keep
        // this ring's vertex count.
        border.clear();
        for (std::size_t i = 0; i < ring.size(); ++i)
            border.emplace_back(
                static_cast<std::int32_t>(ring[i]), static_cast<std::int32_t>(ring[(i + 1) % ring.size()]));
    }
    return true;
}

VectorD AxisOutOfCrown(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices,
    const std::vector<Edge>& border, const VectorD& axis)
{
    if (border.empty())
        return axis;
    PointD foot;
    for (const Edge& e : border)
        foot += vertices[Start(e)].vertex.position;
    foot *= 1.0 / static_cast<double>(border.size());
    // The crown's surface by area, so that a finely cut foot does not outweigh the crown.
    PointD middle;
    double area = 0.0;
    for (unsigned f = 0; f < faces.size(); ++f) {
        // Collecting the border marks the faces of separate pieces removed, so they don't pull the
        // middle.
        if (faces[f].removed)
            continue;
        const double a = GetFaceArea(faces, vertices, f);
        const auto& c = faces[f].face.indices;
        for (int k = 0; k < 3; ++k) {
            PointD corner = vertices[c[k]].vertex.position;
            corner *= a / 3.0;
            middle += corner;
        }
        area += a;
    }
    if (area <= 0.0)
        return axis;
    middle *= 1.0 / area;
    // With the foot at z = 0, the middle at z = 3 and an axis of (0, 0, -1), the dot product is -3
    // and (0, 0, 1) comes back.
    return Between(foot, middle).Dot(axis) < 0.0 ? -axis : axis;
}

} // namespace Zelk::Contours
