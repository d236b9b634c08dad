// Cleaning a crown's border of folds and spikes, and smoothing a band of listed faces.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourEdgeEnds.h"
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
using Math::PointD;
using Math::VectorD;

constexpr float kBand = 0.5f;
constexpr float kUnreached = 100.0f;
constexpr float kAgreement = 0.984807753012208f; // cos 10 degrees

// The negated stored normals of the faces, summed.
VectorD InwardSum(const std::vector<WorkingFace>& faces, const std::vector<std::uint32_t>& list)
{
    VectorD sum;
    for (std::uint32_t f : list)
        sum -= VectorD(faces[f].face.normal);
    return sum;
}

} // namespace

bool ToothContour::ToothShapeValidation(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices)
{
    std::vector<Edge> loop;
    if (!FindBorderLoop(faces, vertices, loop) || loop.empty())
        return false;
    std::vector<float> distance(vertices.size(), kUnreached);
    {
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        if (!BuildEdgeFaceConnections(faces, lists, true))
            return false;
        for (WorkingVertexD& v : vertices)
            v.newIndex = 0;
        for (const Edge& e : loop)
            distance[Start(e)] = 0.0f;
        const auto length = [&](std::uint32_t a, std::uint32_t b) {
            return static_cast<float>(vertices[a].vertex.position.Distance(vertices[b].vertex.position));
        };
        for (const Edge& e : loop) {
            const std::uint32_t v = Start(e);
            const VertexConnections& list = lists[v];
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2) {
                const std::uint32_t n = list[m];
                if (vertices[n].newIndex == 0 && distance[v] + length(v, n) < distance[n])
                    distance[n] = distance[v] + length(v, n);
            }
            vertices[v].newIndex = 1;
        }
        // One pass in index order: the band is narrow, so one pass reaches across it.
        for (std::uint32_t i = 0; i < vertices.size(); ++i) {
            if (vertices[i].newIndex != 0)
                continue;
            const VertexConnections& list = lists[i];
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2) {
                const std::uint32_t n = list[m];
                const float through = distance[i] + length(i, n);
                if (vertices[n].newIndex == 0 && through < kBand && through < distance[n])
                    distance[n] = through;
            }
            vertices[i].newIndex = 1;
        }
    }

    std::vector<std::uint32_t> own, near, nearFaces;
    for (bool removed = true; removed;) {
        removed = false;
        if (!FindBorderLoop(faces, vertices, loop))
            break;
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        if (!BuildEdgeFaceConnections(faces, lists, true))
            break;
        for (WorkingFace& f : faces)
            f.removed = false;
        const auto facesOf = [&](std::uint32_t v, std::vector<std::uint32_t>& out) {
            const VertexConnections& list = lists[v];
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2)
                out.push_back(list[m + 1]);
        };
        for (const Edge& e : loop) {
            const std::uint32_t a = Start(e), b = End(e);
            if (!(distance[a] <= kBand && distance[b] <= kBand))
                continue;
            own.clear();
            facesOf(a, own);
            VectorD g = InwardSum(faces, own);
            if (g.Length() < 1e-5)
                continue;
            g.Normalize();
            // The faces touching any vertex within two edges of a.
            near.assign(1, a);
            const VertexConnections& la = lists[a];
            for (unsigned m = 0; m + 1 < la.GetCount(); m += 2) {
                const std::uint32_t n = la[m];
                near.push_back(n);
                const VertexConnections& ln = lists[n];
                for (unsigned k = 0; k + 1 < ln.GetCount(); k += 2)
                    near.push_back(ln[k]);
            }
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
            nearFaces.clear();
            for (std::uint32_t v : near)
                facesOf(v, nearFaces);
            std::sort(nearFaces.begin(), nearFaces.end());
            nearFaces.erase(std::unique(nearFaces.begin(), nearFaces.end()), nearFaces.end());
            VectorD h = InwardSum(faces, nearFaces);
            h.Normalize();
            if (static_cast<float>(h.Dot(g)) < kAgreement) {
                for (std::uint32_t f : own)
                    faces[f].removed = true;
                own.clear();
                facesOf(b, own);
                for (std::uint32_t f : own)
                    faces[f].removed = true;
                removed = true;
            }
        }
        RemoveDeletedFaces(faces);
    }

    // Faces hanging on one vertex, whose corner no other face shares.
    {
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        if (BuildEdgeFaceConnections(faces, lists, true)) {
            for (std::uint32_t v = 0; v < lists.size(); ++v)
                if (lists[v].GetCount() == 4)
                    faces[lists[v][1]].removed = true;
        }
    }
    RemoveDeletedFaces(faces);
    return true;
}

void ToothContour::SmoothListedFaces(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    const std::vector<unsigned>& listed, float limit, unsigned passes)
{
    ConnectionPool pool(vertices.size());
    std::vector<VertexConnections>& lists = pool.lists;
    if (!BuildEdgeFaceConnections(faces, lists, true))
        return;
    for (WorkingVertexD& v : vertices)
        v.newIndex = 0;
    for (unsigned f : listed)
        if (f < faces.size())
            for (std::uint32_t c : faces[f].face.indices)
                vertices[c].newIndex = 1;
    std::vector<PointD> moved(vertices.size());
    for (unsigned pass = 0; pass < passes; ++pass) {
        for (std::uint32_t i = 0; i < vertices.size(); ++i) {
            const VertexConnections& list = lists[i];
            if (vertices[i].newIndex != 1 || list.GetCount() < 2)
                continue;
            PointD mean;
            unsigned count = 0;
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2, ++count)
                mean += vertices[list[m]].vertex.position;
            mean *= 1.0 / count;
            const PointD& p = vertices[i].vertex.position;
            moved[i] = PointD(std::clamp(mean.x, p.x - limit, p.x + limit), std::clamp(mean.y, p.y - limit, p.y + limit),
                std::clamp(mean.z, p.z - limit, p.z + limit));
        }
        for (std::uint32_t i = 0; i < vertices.size(); ++i)
            if (vertices[i].newIndex == 1 && lists[i].GetCount() >= 2)
                vertices[i].vertex.position = moved[i];
    }
}

} // namespace Zelk::Contours
