// Moving contour points over the surface of the object they lie on.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/contours/SurfaceAdjacency.h"
#include "zelk/math/MathConstants.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

namespace {

using Math::PointD;
using Math::VectorD;

PointD Corner(const ContourMesh& mesh, unsigned face, int k)
{
    return PointD(mesh.vertices[mesh.faces[face].indices[k]].position);
}

// Where the edge a-b crosses the plane, when its ends lie on different sides.
bool CutEdge(const Math::PlaneD& plane, const PointD& a, const PointD& b, PointD& cut)
{
    if (plane.IsPointOnOrAbove(a, Math::kEpsilonD) == plane.IsPointOnOrAbove(b, Math::kEpsilonD))
        return false;
    cut = plane.IntersectLine(a, b);
    return true;
}

constexpr int kEdgeCorners[3][2] = { { 0, 1 }, { 0, 2 }, { 1, 2 } };
// How far a point kept in single precision may lie off the edge of its face it stands on, mm.
constexpr double kOnTheStart = 1e-5;

} // namespace

bool ToothContour::MovePointOnSurface(Math::GeometryObjectPoint& point, const PointD& target) const
{
    ContourMesh mesh;
    if (!m_owner || !m_owner->GetContourMesh(point.objectType, mesh, false) || !mesh.IsUsable())
        return true;
    const SurfaceAdjacency adjacency(mesh);
    return MovePointOnSurface(mesh, adjacency, point, target);
}

bool ToothContour::MovePointOnSurface(
    const ContourMesh& mesh, const SurfaceAdjacency& adjacency, Math::GeometryObjectPoint& point, const PointD& target)
{
    const PointD start(point.position);
    const float distance = static_cast<float>(start.Distance(target));
    if (distance == 0.0f)
        return false;
    if (point.elementIndex < 0 || static_cast<unsigned>(point.elementIndex) >= mesh.faceCount)
        return false;
    int face = point.elementIndex;
    for (int k = 0; k < 3; ++k)
        if (mesh.faces[face].indices[k] >= mesh.vertexCount)
            return false;

    // S holds the move and the face normal; F's positive side is the way forward.
    const VectorD normal(mesh.faces[face].normal);
    const PointD below = start - normal * 5.0;
    Math::PlaneD section;
    section.SetByPoints(start, target, below);
    const PointD aside = start + section.normal;
    Math::PlaneD forward;
    forward.SetByPoints(start, below, aside);

    // The way out of the face is the edge the section cuts farthest ahead. A point on an edge of its
    // face, moved across it, leaves through that edge: its cut lies at the point, behind it by no
    // more than the point's rounding.
    std::uint32_t edge[2] = { 0, 0 };
    PointD cut;
    bool found = false;
    double ahead = -kOnTheStart;
    for (const auto& corners : kEdgeCorners) {
        PointD c;
        if (!CutEdge(section, Corner(mesh, face, corners[0]), Corner(mesh, face, corners[1]), c))
            continue;
        const double along = forward.GetSignedDistance(c);
        if (along < ahead)
            continue;
        ahead = along;
        cut = c;
        edge[0] = mesh.faces[face].indices[corners[0]];
        edge[1] = mesh.faces[face].indices[corners[1]];
        found = true;
    }
    // A point on a corner of its face (a traced line's points are corners) whose way runs into
    // another face round that corner leaves through that face's far edge: from the corner's own
    // edges the walk would only go round the corner, refused or circling to the step bound.
    // Where no face round the corner has its far edge ahead (the corner's faces all lie to one side
    // of the section, as round a spike's tip), the section meets the surface nowhere else: no walk.
    if (!found || ahead <= kOnTheStart) {
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t v = mesh.faces[face].indices[k];
            if (PointD(mesh.vertices[v].position).Distance(start) > kOnTheStart)
                continue;
            found = false;
            for (const std::uint32_t* f = adjacency.FacesBegin(v); f != adjacency.FacesEnd(v); ++f) {
                const std::uint32_t* c = mesh.faces[*f].indices;
                const int at = c[0] == v ? 0 : c[1] == v ? 1 : 2;
                const std::uint32_t a = c[(at + 1) % 3], b = c[(at + 2) % 3];
                PointD far;
                if (!CutEdge(section, PointD(mesh.vertices[a].position), PointD(mesh.vertices[b].position), far))
                    continue;
                const double along = forward.GetSignedDistance(far);
                if (along <= std::max(ahead, kOnTheStart))
                    continue;
                ahead = along;
                cut = far;
                face = static_cast<int>(*f);
                edge[0] = a;
                edge[1] = b;
                found = true;
            }
            break;
        }
    }
    if (!found)
        return false;

    PointD previous = start;
    float walked = static_cast<float>(start.Distance(cut));
    // A section that circles a closed part of the surface, or stalls on a vertex, would walk on
    // for ever: more steps than the mesh has faces mean no progress.
    const unsigned maxSteps = mesh.faceCount + 2;
    unsigned steps = 0;
    while (walked <= distance) {
        if (++steps > maxSteps) {
            Utils::Log("ToothContour::MovePointOnSurface walk stopped after %u steps without arriving", maxSteps);
            return false;
        }
        const int next = adjacency.FindFaceAcross(mesh, edge[0], edge[1], face);
        if (next < 0)
            return false;
        found = false;
        PointD nextCut;
        std::uint32_t nextEdge[2] = { 0, 0 };
        for (const auto& corners : kEdgeCorners) {
            const std::uint32_t a = mesh.faces[next].indices[corners[0]];
            const std::uint32_t b = mesh.faces[next].indices[corners[1]];
            if ((a == edge[0] && b == edge[1]) || (a == edge[1] && b == edge[0]))
                continue;
            if (a >= mesh.vertexCount || b >= mesh.vertexCount)
                continue;
            PointD c;
            if (!CutEdge(section, PointD(mesh.vertices[a].position), PointD(mesh.vertices[b].position), c))
                continue;
            nextCut = c;
            nextEdge[0] = a;
            nextEdge[1] = b;
            found = true;
        }
        if (!found)
            return false;
        face = next;
        edge[0] = nextEdge[0];
        edge[1] = nextEdge[1];
        previous = cut;
        cut = nextCut;
        walked += static_cast<float>(previous.Distance(cut));
    }

    // Back along the last step by what was walked too far.
    VectorD back;
    back.SetFromPoints(previous, cut);
    back.Normalize();
    const PointD end = cut + back * static_cast<double>(walked - distance);
    point.position = Math::Point(end);
    point.elementIndex = face;
    return true;
}

void ToothContour::MoveGeometryObjectPoint(int index, unsigned neighbours, const Math::GeometryObjectPoint& p)
{
    const int count = static_cast<int>(m_points.size());
    if (index < 0 || index >= count)
        return;
    Math::GeometryObjectPoint& moved = m_points[static_cast<std::size_t>(index)];
    VectorD offset;
    offset.SetFromPoints(PointD(moved.position), PointD(p.position));
    const float length = static_cast<float>(offset.Length());
    moved = p;
    m_placedByHand.push_back(moved.position);

    if (neighbours > static_cast<unsigned>(count - 1))
        neighbours = static_cast<unsigned>(count - 1);
    ContourMesh mesh;
    const bool hasMesh = neighbours > 0 && m_owner
        && m_owner->GetContourMesh(m_points.front().objectType, mesh, false) && mesh.IsUsable();
    if (hasMesh) {
        const SurfaceAdjacency adjacency(mesh);
        offset.Normalize();
        const float share = 1.0f / static_cast<float>(neighbours + 1);
        for (unsigned i = 1; i <= neighbours; ++i) {
            const VectorD step = offset * static_cast<double>((1.0f - static_cast<float>(i) * share) * length);
            const int before = index - static_cast<int>(i) < 0 ? index - static_cast<int>(i) + count : index - static_cast<int>(i);
            const int after = index + static_cast<int>(i) >= count ? index + static_cast<int>(i) - count : index + static_cast<int>(i);
            for (int k : { before, after }) {
                Math::GeometryObjectPoint& neighbour = m_points[static_cast<std::size_t>(k)];
                // Only the part of the step along the neighbour's own face moves it: a drag down a
                // steep side, across the face a neighbour lies on, would else send it along the
                // line past the points beside it.
                VectorD along = step;
                if (neighbour.elementIndex >= 0 && static_cast<unsigned>(neighbour.elementIndex) < mesh.faceCount) {
                    VectorD normal(mesh.faces[neighbour.elementIndex].normal);
                    if (normal.Normalize() > 0.0)
                        along = step - normal * step.Dot(normal);
                }
                if (MovePointOnSurface(mesh, adjacency, neighbour, PointD(neighbour.position) - along))
                    m_placedByHand.push_back(neighbour.position);
            }
        }
    }
    NotifyModified();
    NotifyGeometryChanged();
    NotifyComponentsChanged();
}

} // namespace Zelk::Contours
