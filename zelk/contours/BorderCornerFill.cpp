// Sharp inward corners of a crown's border cut off, corner by corner.
#include "zelk/contours/BorderCornerFill.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/contours/GrowingMeshEdges.h"
#include "zelk/contours/MeshFaces.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/PlaneD.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using Math::PlaneD;
using Math::PointD;
using Math::VectorD;

const double kMaxTurn = std::cos(0.9599027777777778); // 55 degrees
constexpr double kSingleMouth = 0.5;

// Corner closings per border edge before the closing gives up: a lifted point keeps the border as
// long as before, so the repetition needs a bound.
constexpr std::size_t kClosingsPerEdge = 4;

using Math::Between;

const PointD& At(const std::vector<WorkingVertexD>& vertices, std::uint32_t i)
{
    return vertices[i].vertex.position;
}

PointD Midpoint(const PointD& a, const PointD& b)
{
    return PointD((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5);
}

PlaneD PlaneThrough(const PointD& a, const PointD& b, const PointD& c)
{
    PlaneD plane;
    plane.SetByPoints(a, b, c);
    return plane;
}

std::uint32_t AppendVertex(std::vector<WorkingVertexD>& vertices, const PointD& position)
{
    vertices.emplace_back(position);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MakeFace(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    AddFace(faces, vertices, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), true);
    newFaces.push_back(static_cast<unsigned>(faces.size() - 1));
}

// Whether the face runs from a to b.
bool IsFaceEdge(const WorkingFace& face, std::uint32_t a, std::uint32_t b)
{
    const auto& c = face.face.indices;
    return (c[0] == a && c[1] == b) || (c[1] == a && c[2] == b) || (c[2] == a && c[0] == b);
}

// The first corner of the border no wider than the limit whose far end lies below the wall of
// its first edge, but for those drawn by hand; its position in the loop and the first edge's face,
// or false.
bool FindSharpCorner(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices,
    const GrowingMeshEdges& edges, const std::vector<Edge>& loop, float cosLimit, const HandDrawnLines& drawn,
    std::size_t& corner, std::uint32_t& face)
{
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const std::uint32_t ia = Start(loop[i]), im = End(loop[i]), ib = End(loop[(i + 1) % loop.size()]);
        const PointD& a = At(vertices, ia);
        const PointD& m = At(vertices, im);
        const PointD& b = At(vertices, ib);
        VectorD u = Between(m, a), v = Between(m, b);
        if (u.Normalize() == 0.0 || v.Normalize() == 0.0 || u.Dot(v) < cosLimit)
            continue;
        if (!drawn.IsEmpty() && drawn.Holds(m))
            continue;
        bool found = false;
        // A mouth that is already an edge of the mesh, other than the third side of a triangular
        // hole, would be given a third face: such a corner is left open.
        bool mouthTaken = false;
        const std::vector<std::uint32_t>& list = edges.GetPairs(ia);
        for (std::size_t k = 0; k + 1 < list.size(); k += 2) {
            if (list[k] == im) {
                face = list[k + 1];
                found = true;
            }
            if (list[k] == ib && !IsFaceEdge(faces[list[k + 1]], ia, ib))
                mouthTaken = true;
        }
        if (!found || mouthTaken)
            continue;
        const VectorD n(faces[face].face.normal);
        if (!PlaneThrough(a, m, a - n).IsPointOnOrAbove(b, Math::kEpsilonD)) {
            corner = i;
            return true;
        }
    }
    return false;
}

} // namespace

void FillBorderCorners(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, float cosLimit, const HandDrawnLines& drawn)
{
    std::vector<Edge> loop;
    std::vector<std::uint32_t> around;
    std::size_t bound = 0;
    // Each closing adds a face or a few: the edges follow them instead of being rebuilt.
    GrowingMeshEdges edges(GrowingMeshEdges::Kept::BorderAndPairs, true);
    if (!edges.Reset(faces, vertices.size()))
        return;
    for (std::size_t closings = 0;; ++closings) {
        if (!edges.Update(faces, vertices.size()))
            return;
        loop = edges.GetBorder();
        if (loop.empty())
            return;
        KeepLongestBorderLoop(loop);
        if (closings == 0)
            bound = kClosingsPerEdge * loop.size() + 1;
        if (closings >= bound) {
            Utils::Log("ToothContour::FillBorderCorners stopped after %zu closings", closings);
            return;
        }
        std::size_t corner = 0;
        std::uint32_t face = 0;
        if (!FindSharpCorner(faces, vertices, edges, loop, cosLimit, drawn, corner, face))
            return;

        const std::uint32_t ia = Start(loop[corner]), im = End(loop[corner]);
        const std::uint32_t ib = End(loop[(corner + 1) % loop.size()]);
        const PointD a = At(vertices, ia), m = At(vertices, im), b = At(vertices, ib);
        const VectorD turned = PlaneThrough(a, m, b).normal;
        const VectorD outward = -VectorD(faces[face].face.normal);
        if (outward.Dot(turned) >= kMaxTurn) {
            const double mouth = a.Distance(b);
            if (mouth <= kSingleMouth) {
                MakeFace(faces, vertices, newFaces, ia, im, ib);
                continue;
            }
            const int g = static_cast<int>(std::floor(2.0 * mouth));
            const VectorD step = Between(a, b) * (1.0 / (g + 1));
            std::uint32_t prev = ia;
            for (int i = 1; i <= g; ++i) {
                const std::uint32_t added = AppendVertex(vertices, a + step * i);
                MakeFace(faces, vertices, newFaces, prev, im, added);
                prev = added;
            }
            MakeFace(faces, vertices, newFaces, prev, im, ib);
            continue;
        }
        // The triangle would turn too far: a point lifted off the corner along its faces' normal.
        around.clear();
        const std::vector<std::uint32_t>& list = edges.GetPairs(im);
        for (std::size_t k = 0; k + 1 < list.size(); k += 2)
            around.push_back(list[k + 1]);
        std::sort(around.begin(), around.end());
        around.erase(std::unique(around.begin(), around.end()), around.end());
        VectorD d;
        for (std::uint32_t f : around) {
            const auto& c = faces[f].face.indices;
            d += PlaneThrough(At(vertices, c[0]), At(vertices, c[1]), At(vertices, c[2])).normal
                * GetFaceArea(faces, vertices, f);
        }
        d.Normalize();
        const VectorD p = PlaneThrough(a, m + d, b).normal;
        const PointD h = m + p * static_cast<double>(0.2f);
        const PointD lifted = h + Between(h, Midpoint(a, b)) * static_cast<double>(0.3f);
        const std::uint32_t added = AppendVertex(vertices, lifted);
        MakeFace(faces, vertices, newFaces, ia, im, added);
        MakeFace(faces, vertices, newFaces, im, ib, added);
    }
}

} // namespace Zelk::Contours
