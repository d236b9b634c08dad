/*
 * Sorts faces into cubic buckets as wide as the reach, then finds the place on them nearest to a
 * point by measuring only the faces in the buckets round it. The constructor fills the buckets
 * once; the queries only read them and fetch the corners from the mesh again each time. Faces with
 * indices out of range are left out at the filling, so the queries read corners without checking
 * them.
 */
#include "zelk/contours/NearestOnFaces.h"

#include "zelk/contours/ContourMesh.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

namespace {

Math::PointD FaceCorner(const ContourMesh& mesh, unsigned face, int k)
{
    return Math::PointD(mesh.vertices[mesh.faces[face].indices[k]].position);
}

} // namespace

NearestOnFaces::NearestOnFaces(const ContourMesh& mesh, const std::vector<unsigned>& faces, double reach)
    : m_mesh(mesh)
    , m_reach(reach)
{
    // Negated so that a NaN reach is turned down too; the buckets then stay empty, and Nearest
    // returns before Cell would divide by it.
    if (!(reach > 0.0) || !mesh.IsUsable())
        return;
    // Each face in every bucket its box touches, so that a point's own bucket and those round it
    // hold every face within the reach.
    for (unsigned f : faces) {
        if (f >= mesh.faceCount)
            continue;
        const std::uint32_t* c = mesh.faces[f].indices;
        if (c[0] >= mesh.vertexCount || c[1] >= mesh.vertexCount || c[2] >= mesh.vertexCount)
            continue;
        Math::PointD low = FaceCorner(mesh, f, 0), high = low;
        for (int k = 1; k < 3; ++k) {
            const Math::PointD p = FaceCorner(mesh, f, k);
            low = Math::PointD(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high = Math::PointD(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
        const auto [i0, j0, k0] = Cell(low);
        const auto [i1, j1, k1] = Cell(high);
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j)
                for (int k = k0; k <= k1; ++k)
                    m_buckets[{ i, j, k }].push_back(f);
    }
}

std::tuple<int, int, int> NearestOnFaces::Cell(const Math::PointD& p) const
{
    // Floor keeps the buckets equally wide across zero, where a plain cast would not: at a reach
    // of 0.5, x = -0.2 falls in bucket -1 and x = 0.2 in bucket 0.
    return { static_cast<int>(std::floor(p.x / m_reach)), static_cast<int>(std::floor(p.y / m_reach)),
        static_cast<int>(std::floor(p.z / m_reach)) };
}

bool NearestOnFaces::Nearest(const Math::PointD& p, Math::PointD& at, unsigned& face) const
{
    if (m_buckets.empty())
        return false;
    // With the strict comparison below, a face exactly the reach away does not count.
    double best = m_reach;
    bool found = false;
    const auto [i0, j0, k0] = Cell(p);
    // One bucket either way is enough: a place nearer than the reach is off by less than a
    // bucket's width along each axis.
    for (int i = i0 - 1; i <= i0 + 1; ++i)
        for (int j = j0 - 1; j <= j0 + 1; ++j)
            for (int k = k0 - 1; k <= k0 + 1; ++k) {
                const auto bucket = m_buckets.find({ i, j, k });
                if (bucket == m_buckets.end())
                    continue;
                for (unsigned f : bucket->second) {
                    const Math::PointD on = NearestPointOfTriangle(FaceCorner(m_mesh, f, 0), FaceCorner(m_mesh, f, 1), FaceCorner(m_mesh, f, 2), p);
                    const double d = on.Distance(p);
                    // The lower index of faces as near, whichever bucket came first.
                    if (d < best || (found && d == best && f < face)) {
                        best = d;
                        at = on;
                        face = f;
                        found = true;
                    }
                }
            }
    return found;
}

bool NearestOnFaces::Settle(Math::GeometryObjectPoint& point) const
{
    Math::PointD at;
    unsigned face = 0;
    if (!Nearest(Math::PointD(point.position), at, face))
        return false;
    point.position = Math::Point(at);
    point.elementIndex = static_cast<int>(face);
    return true;
}

} // namespace Zelk::Contours
