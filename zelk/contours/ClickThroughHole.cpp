/*
 * Moves a click that landed on the back of a face to a nearby corner of the mesh's open edges.
 * ToRim first turns away clicks on faces that look toward the eye, then gathers the rim corners if
 * no earlier call has, picks one by its distance from the line of sight, and rewrites the click's
 * position and face together. The rim list lives in m_rim for later calls, so the mesh's faces
 * must stay as they were when it was gathered.
 */
#include "zelk/contours/ClickThroughHole.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/math/PointD.h"

#include <algorithm>
#include <unordered_map>

namespace Zelk::Contours {

namespace {

Math::PointD Corner(const ContourMesh& mesh, std::uint32_t v) { return Math::PointD(mesh.vertices[v].position); }

bool FaceIsUsable(const ContourMesh& mesh, int f)
{
    if (f < 0 || static_cast<unsigned>(f) >= mesh.faceCount)
        return false;
    const std::uint32_t* c = mesh.faces[f].indices;
    return c[0] < mesh.vertexCount && c[1] < mesh.vertexCount && c[2] < mesh.vertexCount;
}

} // namespace

ClickThroughHole::ClickThroughHole(const ContourMesh& mesh)
    : m_mesh(mesh)
{
}

bool ClickThroughHole::ToRim(Math::GeometryObjectPoint& click, const Math::VectorD& eyeward)
{
    if (!m_mesh.IsUsable() || eyeward.SquaredLength() == 0.0 || !FaceIsUsable(m_mesh, click.elementIndex))
        return false;
    // Seen from within: the face turns its back to the eye (the jaws' faces face out of them).
    const std::uint32_t* c = m_mesh.faces[click.elementIndex].indices;
    const Math::PointD p0 = Corner(m_mesh, c[0]), p1 = Corner(m_mesh, c[1]), p2 = Corner(m_mesh, c[2]);
    // The cross product gives the counterclockwise normal: corners (0,0,0), (1,0,0), (0,1,0) yield
    // (0,0,1). A face seen edge-on gives a dot product of 0 and leaves the click where it is.
    const Math::VectorD normal
        = Math::VectorD(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z).Cross(Math::VectorD(p0.x - p1.x, p0.y - p1.y, p0.z - p1.z));
    if (normal.Dot(eyeward) >= 0.0)
        return false;
    if (!m_found) {
        // The open edges are those of one face; their corners are the rims of the holes and the scan's.
        m_found = true;
        std::unordered_map<std::uint64_t, int> uses;
        for (unsigned f = 0; f < m_mesh.faceCount; ++f) {
            if (!FaceIsUsable(m_mesh, static_cast<int>(f)))
                continue;
            const std::uint32_t* k = m_mesh.faces[f].indices;
            for (int e = 0; e < 3; ++e) {
                const std::uint32_t a = std::min(k[e], k[(e + 1) % 3]), b = std::max(k[e], k[(e + 1) % 3]);
                // The smaller index goes in the high half, so neighbouring faces that run along an
                // edge in opposite directions count under one key: 3-7 and 7-3 both become 3 << 32
                // | 7.
                ++uses[static_cast<std::uint64_t>(a) << 32 | b];
            }
        }
        for (const auto& [edge, count] : uses)
            if (count == 1) {
                m_rim.push_back(static_cast<std::uint32_t>(edge >> 32));
                m_rim.push_back(static_cast<std::uint32_t>(edge & 0xffffffffu));
            }
        // Adjoining rim edges share corners, so duplicates go. Sorting also makes the result
        // independent of the hash map's order: of equally near corners the lowest index wins
        // below.
        std::sort(m_rim.begin(), m_rim.end());
        m_rim.erase(std::unique(m_rim.begin(), m_rim.end()), m_rim.end());
    }
    // The rim corner nearest the line of sight, between the eye and the far side.
    const Math::PointD at(click.position);
    std::int64_t best = -1;
    double nearest = kRimReach;
    for (std::uint32_t v : m_rim) {
        const Math::PointD p = Corner(m_mesh, v);
        const Math::VectorD d(p.x - at.x, p.y - at.y, p.z - at.z);
        const double along = d.Dot(eyeward);
        // Taking out eyeward * along leaves the sideways part only if eyeward has unit length.
        const double across = (d - eyeward * along).Length();
        if (along > 0.0 && across < nearest) {
            nearest = across;
            best = v;
        }
    }
    if (best < 0)
        return false;
    const auto rim = static_cast<std::uint32_t>(best);
    // The click takes the first listed face that holds the rim corner, so its elementIndex and
    // position agree again.
    for (unsigned f = 0; f < m_mesh.faceCount; ++f) {
        const std::uint32_t* k = m_mesh.faces[f].indices;
        if (k[0] == rim || k[1] == rim || k[2] == rim) {
            click.position = m_mesh.vertices[rim].position;
            click.elementIndex = static_cast<int>(f);
            return true;
        }
    }
    return false;
}

} // namespace Zelk::Contours
