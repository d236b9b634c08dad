/*
 * Prepares what a cheapest-path search over one object's mesh reads: neighbour lists with edge
 * lengths, step weights, and a region flag in each vertex record. The records have to be reset for
 * the current mesh first, by ClearShortestPathVertexData or MarkWholeObject. The exclusion methods
 * after that only take vertices out of the region, so they combine in any order, and they do
 * nothing while the number of records differs from the mesh's vertex count.
 */
#include "zelk/contours/GeometryObjectHelperData.h"

#include "zelk/contours/ClickTube.h"
#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/PlaneD.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Zelk::Contours {

// A failed build is not reported here; ClearShortestPathVertexData tries again when the lists do
// not fit the mesh.
GeometryObjectHelperData::GeometryObjectHelperData(ContourScene* scene, int typeCode)
    : m_scene(scene)
    , m_typeCode(typeCode)
{
    BuildNeighbourLists();
}

// Solves c = 10 w w - 4 w for the unraised w, then mirrors it. A concavity of 2.625 gives w = (4 +
// 11) / 20 = 0.75 and a weight of 0.25; a concavity of 0 mirrors to 1 and is raised to 6. The
// clamps to 0 and 6 keep w between 0 and 1, so no weight is negative.
double GeometryObjectHelperData::PathWeight(double concavity)
{
    // The concavity value is 0.5 - k/g on [0, 1] (k the vertex's mean fold, negative where concave, g
    // the largest fold of the object), with w above 0.5 raised to w + 10 w (w - 0.5). Undone, the
    // fold's sign turned, and raised the same way: 0.5 + k/g.
    const double c = concavity > 0.5 ? (4.0 + std::sqrt(16.0 + 40.0 * std::min(concavity, 6.0))) / 20.0 : std::max(concavity, 0.0);
    const double mirrored = 1.0 - c;
    return mirrored > 0.5 ? (mirrored - 0.5) * 10.0 * mirrored + mirrored : mirrored;
}

const std::vector<double>& GeometryObjectHelperData::GetPathWeights(const ContourMesh& mesh)
{
    // The kept weights are recognised by the address of the concavity values and the vertex count,
    // not by comparing the values.
    if (m_pathWeightSource != mesh.concavity || m_pathWeights.size() != mesh.vertexCount) {
        m_pathWeights.resize(mesh.vertexCount);
        for (unsigned v = 0; v < mesh.vertexCount; ++v)
            m_pathWeights[v] = PathWeight(mesh.concavity[v]);
        m_pathWeightSource = mesh.concavity;
    }
    return m_pathWeights;
}

bool GeometryObjectHelperData::GetMesh(ContourMesh& mesh, bool withConcavity) const
{
    return m_scene && m_scene->GetContourMesh(m_typeCode, mesh, withConcavity) && mesh.IsUsable();
}

bool GeometryObjectHelperData::BuildNeighbourLists()
{
    ContourMesh mesh;
    // Emptied before the mesh is asked for, so a failure leaves no lists of an earlier mesh
    // behind.
    m_neighbours = MeshLib::VertexNeighbours();
    m_distances.clear();
    if (!GetMesh(mesh, false))
        return false;
    m_neighbours = MeshLib::BuildVertexNeighbours(
        mesh.vertexCount, mesh.faceCount, [&mesh](std::uint32_t f, int c) { return mesh.faces[f].indices[c]; },
        [](std::uint32_t) { return false; });
    const std::vector<std::uint32_t>& start = m_neighbours.start;
    const std::vector<std::uint32_t>& list = m_neighbours.neighbours;
    // Edge lengths once, so a search only weighs them.
    m_distances.resize(list.size());
    // Written as v + 1 < size because size - 1 would wrap round on an empty list.
    for (std::size_t v = 0; v + 1 < start.size(); ++v) {
        const Math::PointD p(mesh.vertices[v].position);
        for (std::uint32_t k = start[v]; k < start[v + 1]; ++k)
            m_distances[k] = p.Distance(Math::PointD(mesh.vertices[list[k]].position));
    }
    return true;
}

bool GeometryObjectHelperData::ClearShortestPathVertexData(const std::vector<unsigned>& regionFaces)
{
    ContourMesh mesh;
    if (!GetMesh(mesh, false))
        return false;
    try {
        m_records.assign(mesh.vertexCount, VertexRecord());
    } catch (const std::bad_alloc&) {
        m_records.clear();
    }
    if (m_records.size() != mesh.vertexCount) {
        Utils::Log("GeometryObjectHelperData::ClearShortestPathVertexDat memory error");
        return false;
    }
    // The lists have one start more than there are vertices, so another size means they were built
    // for a different vertex count or not at all.
    if (m_neighbours.start.size() != static_cast<std::size_t>(mesh.vertexCount) + 1 && !BuildNeighbourLists())
        return false;
    for (unsigned f : regionFaces) {
        if (f >= mesh.faceCount)
            continue;
        for (std::uint32_t v : mesh.faces[f].indices)
            if (v < mesh.vertexCount)
                m_records[v].inRegion = 1;
    }
    return true;
}

bool GeometryObjectHelperData::MarkWholeObject()
{
    // The empty region leaves every record reset but outside; the loop then takes them all in.
    if (!ClearShortestPathVertexData({}))
        return false;
    for (VertexRecord& r : m_records)
        r.inRegion = 1;
    return true;
}

// The side kept is the one the normal (B - S) x (E - S) points to, so swapping S and E keeps the
// other side. With S at the origin, B on the x axis and E on the y axis the normal is +z and the
// shifted plane lies at z = -1.5: a vertex at z = -1 stays, one at z = -2 leaves.
void GeometryObjectHelperData::ExcludeBelowSegmentPlane(
    const Math::Point& a, const Math::Point& b, const Math::Point& s, const Math::Point& e)
{
    (void)a;
    ContourMesh mesh;
    if (!GetMesh(mesh, false) || m_records.size() != mesh.vertexCount)
        return;
    const Math::PointD start(s), end(e), axis(b);
    Math::VectorD normal = Math::VectorD(axis.x - start.x, axis.y - start.y, axis.z - start.z)
                               .Cross(Math::VectorD(end.x - start.x, end.y - start.y, end.z - start.z));
    normal.Normalize();
    Math::PlaneD shifted;
    shifted.SetByPointAndNormal(start - normal * 1.5, normal);
    if (normal.SquaredLength() == 0.0)
        return;
    for (unsigned v = 0; v < mesh.vertexCount; ++v)
        if (m_records[v].inRegion && !shifted.IsPointOnOrAbove(Math::PointD(mesh.vertices[v].position), Math::kEpsilonD))
            m_records[v].inRegion = 0;
}

void GeometryObjectHelperData::ExcludeMeasurementZone(const Math::Point& a, const Math::Point& b, const Math::Point& r0,
    const Math::Point& r1, const Math::Point& r2, const Math::Point& r3)
{
    ContourMesh mesh;
    if (!GetMesh(mesh, false) || m_records.size() != mesh.vertexCount)
        return;
    Math::PlaneD planeY;
    planeY.SetByPoints(Math::PointD(r2), Math::PointD(b), Math::PointD(r3));
    const Math::PointD m((r0.x + r1.x) * 0.5, (r0.y + r1.y) * 0.5, (r0.z + r1.z) * 0.5);
    Math::PlaneD planeX;
    // This plane holds the other plane's normal, so the two stand at right angles and the
    // distances to them serve as the ellipse's coordinates. Nothing limits the zone along the line
    // where they meet.
    planeX.SetByPoints(m, m + planeY.normal, m + Math::VectorD(a.x - b.x, a.y - b.y, a.z - b.z));
    if (planeX.normal.SquaredLength() == 0.0 || planeY.normal.SquaredLength() == 0.0)
        return;
    // Taking 1 off puts R2 and R3 themselves outside the ellipse.
    const double halfX = std::min(planeX.GetDistance(Math::PointD(r2)), planeX.GetDistance(Math::PointD(r3))) - 1.0;
    const double halfY = Math::PointD(r0).Distance(Math::PointD(r1)) / 2.0 - 1.0;
    // A zone without width in either direction excludes nothing (and would divide by zero).
    if (halfX <= 0.0 || halfY <= 0.0)
        return;
    for (unsigned v = 0; v < mesh.vertexCount; ++v) {
        if (!m_records[v].inRegion)
            continue;
        const Math::PointD p(mesh.vertices[v].position);
        const double dx = planeX.GetDistance(p) / halfX;
        const double dy = planeY.GetDistance(p) / halfY;
        // With half-widths 3 and 4, a vertex 1.5 and 2 from the planes gives 0.25 + 0.25 and
        // leaves the region; one exactly on the ellipse gives 1 and stays.
        if (dx * dx + dy * dy < 1.0)
            m_records[v].inRegion = 0;
    }
}

void GeometryObjectHelperData::KeepToTube(const ClickTube& tube)
{
    ContourMesh mesh;
    if (!GetMesh(mesh, false) || m_records.size() != mesh.vertexCount)
        return;
    for (unsigned v = 0; v < mesh.vertexCount; ++v)
        if (m_records[v].inRegion && tube.Excess(Math::PointD(mesh.vertices[v].position)) > 0.0)
            m_records[v].inRegion = 0;
}

} // namespace Zelk::Contours
