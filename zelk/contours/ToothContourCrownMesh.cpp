// A crown's working mesh: appending faces with their normals, areas, and the collapse of short
// edges along its open border.
#include "zelk/contours/ToothContour.h"

#include "zelk/math/MathConstants.h"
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
using Math::PointD;
using Math::VectorD;

using Math::Between;

} // namespace

// Appends the face (i, j, k) in the winding given. Without updateNormals the face's normal is not
// computed here and its corners' normals stay untouched, so a later ComputeFaceNormal call has to
// supply them.
void ToothContour::AddFace(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, int i, int j, int k,
    bool updateNormals)
{
    WorkingFace f;
    f.face.indices[0] = static_cast<std::uint32_t>(i);
    f.face.indices[1] = static_cast<std::uint32_t>(j);
    f.face.indices[2] = static_cast<std::uint32_t>(k);
    // The flag goes on before ComputeFaceNormal runs, because that method reads it to decide
    // whether the corners' normals take their share.
    f.face.flags = Geometry::RenderableFace::Smooth;
    faces.push_back(f);
    if (updateNormals)
        ComputeFaceNormal(faces, vertices, static_cast<unsigned>(faces.size() - 1));
}

// Crosses the edges leaving corner 1, so the normal points to the side from which corners 0, 1, 2
// run counter-clockwise: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1). For a smooth face each call also
// adds to the vertex normals of its corners.
void ToothContour::ComputeFaceNormal(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, unsigned face)
{
    WorkingFace& f = faces[face];
    const Math::Point p0(vertices[f.face.indices[0]].vertex.position);
    const Math::Point p1(vertices[f.face.indices[1]].vertex.position);
    const Math::Point p2(vertices[f.face.indices[2]].vertex.position);
    const Math::Vector a(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z);
    const Math::Vector b(p0.x - p1.x, p0.y - p1.y, p0.z - p1.z);
    Math::Vector n(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    if (f.face.flags & Geometry::RenderableFace::Smooth) {
        // Unnormalised, so larger faces weigh more in their corners' normals.
        for (std::uint32_t c : f.face.indices) {
            VectorD& normal = vertices[c].vertex.normal;
            normal += VectorD(n);
            normal.Normalize();
        }
    }
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // A face with no area keeps a zero normal here instead of dividing by zero.
    if (length > 0.0f)
        n = Math::Vector(n.x / length, n.y / length, n.z / length);
    f.face.normal = n;
}

double ToothContour::GetFaceArea(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices, unsigned face)
{
    const auto& c = faces[face].face.indices;
    return GetTriangleArea(vertices, c[0], c[1], c[2]);
}

double ToothContour::GetTriangleArea(const std::vector<WorkingVertexD>& vertices, unsigned i, unsigned j, unsigned k)
{
    const PointD& a = vertices[i].vertex.position;
    // Half the length of the cross product, so winding does not matter: legs of 3 and 4 at a right
    // angle give 6.
    return 0.5 * Between(a, vertices[j].vertex.position).Cross(Between(a, vertices[k].vertex.position)).Length();
}

// Works in passes until one collapses nothing. Each collapse takes an edge out of the loop, so the
// passes must end. The vertex given up stays in the array without faces, which keeps all vertex
// indices valid.
void ToothContour::CollapseShortBorderEdges(
    std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, float threshold, const HandDrawnLines& drawn)
{
    std::vector<Edge> loop;
    if (!FindBorderLoop(faces, vertices, loop) || loop.empty())
        return;
    // From here on the flag means "lost to a collapse"; marks left by earlier work would make the
    // closing RemoveDeletedFaces drop sound faces.
    for (WorkingFace& f : faces)
        f.removed = false;
    std::vector<std::uint32_t> around;
    std::vector<std::uint32_t> nearA;
    std::vector<std::uint32_t> nearB;
    for (bool changed = true; changed && !loop.empty();) {
        changed = false;
        // The lists hold pairs: a neighbouring vertex, then a face on the edge to it. Collapses
        // rename corners, so each pass needs lists built anew.
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        // Leaves the loop rather than the method, so that faces collapsed in earlier passes are
        // still dropped at the end.
        if (!BuildEdgeFaceConnections(faces, lists, true))
            break;
        // The kept end of a collapsed edge took faces its list does not hold: its edges wait for the
        // next pass's lists.
        std::vector<bool> stale(vertices.size(), false);
        // The other corners of a vertex's live faces, as they stand after this pass's collapses.
        const auto cornersAround = [&](std::uint32_t v, std::vector<std::uint32_t>& corners) {
            corners.clear();
            const VertexConnections& list = lists[v];
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2) {
                const WorkingFace& f = faces[list[m + 1]];
                if (f.removed)
                    continue;
                for (std::uint32_t c : f.face.indices)
                    if (c != v)
                        corners.push_back(c);
            }
            std::sort(corners.begin(), corners.end());
            corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        };
        for (std::size_t k = 0; k < loop.size(); ++k) {
            const std::uint32_t a = static_cast<std::uint32_t>(loop[k].vertices.first);
            const std::uint32_t b = static_cast<std::uint32_t>(loop[k].vertices.second);
            if (stale[a] || stale[b])
                continue;
            PointD& pa = vertices[a].vertex.position;
            const PointD& pb = vertices[b].vertex.position;
            // Strictly shorter: an edge exactly as long as the threshold stays.
            if (!(pa.Distance(pb) < threshold))
                continue;
            // The live face on the border edge, which the collapse squeezes flat; the value of -1
            // means none was found.
            std::uint32_t owner = static_cast<std::uint32_t>(-1);
            around.clear();
            // Sorts the live faces of v: the one on the edge to the other end becomes the owner,
            // the rest go to around. A face shows up once for each of its two edges at v, so
            // around gets duplicates, and the owner enters it too through its third corner.
            const auto gather = [&](std::uint32_t v, std::uint32_t other) {
                const VertexConnections& list = lists[v];
                for (unsigned m = 0; m + 1 < list.GetCount(); m += 2) {
                    const std::uint32_t face = list[m + 1];
                    if (faces[face].removed)
                        continue;
                    if (list[m] == other)
                        owner = face;
                    else
                        around.push_back(face);
                }
            };
            gather(a, b);
            gather(b, a);
            std::sort(around.begin(), around.end());
            around.erase(std::unique(around.begin(), around.end()), around.end());
            // A corner the user drew stays where it is: the edge collapses onto it.
            const bool drawnA = !drawn.IsEmpty() && drawn.Holds(pa), drawnB = !drawn.IsEmpty() && drawn.Holds(pb);
            // With both ends drawn neither may move, so the edge stays however short it is.
            if (drawnA && drawnB)
                continue;
            const PointD middle = drawnA ? pa : drawnB ? pb : PointD((pa.x + pb.x) * 0.5, (pa.y + pb.y) * 0.5, (pa.z + pb.z) * 0.5);

            // A face turns over when the moved corner crosses the plane standing on its opposite edge.
            bool turns = false;
            for (std::size_t n = 0; n < around.size() && !turns; ++n) {
                const WorkingFace& f = faces[around[n]];
                const VectorD normal(f.face.normal);
                for (std::uint32_t moved : { a, b }) {
                    // The test on turns in this loop also keeps a hit found for a from being
                    // overwritten when b is looked at.
                    for (int corner = 0; corner < 3 && !turns; ++corner) {
                        if (f.face.indices[corner] != moved)
                            continue;
                        const std::uint32_t o1 = f.face.indices[corner == 0 ? 1 : 0];
                        const std::uint32_t o2 = f.face.indices[corner == 2 ? 1 : 2];
                        const PointD& q1 = vertices[o1].vertex.position;
                        Math::PlaneD wall;
                        // The wall stands along the stored face normal, which is why the normals
                        // are recomputed after every collapse, before a later edge tests the same
                        // faces.
                        wall.SetByPoints(q1 + normal, q1, vertices[o2].vertex.position);
                        turns = wall.IsPointOnOrAbove(vertices[moved].vertex.position, Math::kEpsilonD)
                            != wall.IsPointOnOrAbove(middle, Math::kEpsilonD);
                    }
                }
            }
            if (owner == static_cast<std::uint32_t>(-1) || turns)
                continue;
            // The ends may share no corner but the third one of the face on the edge: another
            // shared corner would leave its two edges one, used by three faces or more.
            cornersAround(a, nearA);
            cornersAround(b, nearB);
            std::size_t shared = 0;
            // With nearA {b, t, x} and nearB {a, t, y} only t is shared and the collapse goes on;
            // if x were in nearB too, the count would be 2 and the edge would stay. The binary
            // search relies on cornersAround having sorted its output.
            for (std::uint32_t c : nearA)
                shared += c != b && std::binary_search(nearB.begin(), nearB.end(), c) ? 1 : 0;
            if (shared > 1)
                continue;
            faces[owner].removed = true;
            for (std::uint32_t face : around) {
                for (std::uint32_t& c : faces[face].face.indices) {
                    if (c == b) {
                        c = a;
                        break;
                    }
                }
            }
            // pa refers to the stored vertex, so this must wait until all tests against the old
            // position are done.
            pa = middle;
            stale[a] = true;
            // Joins the neighbours over the gap: (3,5), (5,7), (7,9) becomes (3,5), (5,9) once
            // (5,7) goes. The modulo covers the first and last edges of the loop.
            loop[(k + 1) % loop.size()].vertices.first = static_cast<std::int32_t>(a);
            loop[(k + loop.size() - 1) % loop.size()].vertices.second = static_cast<std::int32_t>(a);
            // The owner is in around as well but now has two equal corners, so it is left out.
            for (std::uint32_t face : around)
                if (!faces[face].removed)
                    ComputeFaceNormal(faces, vertices, face);
            // The next edge slides into place k and the loop steps past it. Nothing is lost, as it
            // now starts at the stale a and has to wait for the next pass anyway.
            loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(k));
            changed = true;
        }
    }
    // Done only after the last pass, because the lists refer to faces by index and compacting
    // during a pass would shift them.
    RemoveDeletedFaces(faces);
}

} // namespace Zelk::Contours
