// The cut crown's border cleaned of folds and spikes, and of bits the cleaning cut off.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/AcrossAxis.h"
#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/contours/DistanceToPolylines.h"
#include "zelk/contours/FaceRemoval.h"
#include "zelk/contours/FindFacePieces.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/contours/SurfaceDistance.h"
#include "zelk/contours/TakeFacesUpToDistance.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
// Where the crown was parted from a neighbour the clean-up reaches this far (mm) on the faces at the
// neighbour's outline, seen along the view: a fold there is the neighbour's wall up to where it
// stands clear of the valley between them.
constexpr float kContactBand = 0.6f;
constexpr double kAtOutline = 0.3;
// A face whose nearest corner lies this close to the band's edge has nothing left to take.
constexpr float kOnBand = 1e-3f;
// How far a face's normal across the view leans toward the crown's middle for it to face back
// (sin 10 degrees).
constexpr double kFacingBack = 0.17364817766693;
constexpr float kAgreement = 0.984807753012208f; // cos 10 degrees

// Pairs (other vertex, face) at each vertex, every face's edges in both directions, in the order
// BuildEdgeFaceConnections lists them, counted into one array: a sweep of the clean-up builds them
// again each time, and lists of their own per vertex took most of its work. Faces of a piece (part
// number not 0) are left out and marked removed; false, with the builder's log line, where a
// corner lies beyond the vertices or a vertex would hold more than a list's 16-bit count.
class EdgeFaceLists {
public:
    struct List {
        const std::uint32_t* items;
        unsigned count;
        unsigned GetCount() const { return count; }
        std::uint32_t operator[](unsigned i) const { return items[i]; }
    };
    bool Build(std::vector<WorkingFace>& faces, std::size_t vertexCount)
    {
        m_first.assign(vertexCount + 1, 0);
        for (std::size_t f = 0; f < faces.size(); ++f)
            for (std::uint32_t c : faces[f].face.indices) {
                if (c >= vertexCount) {
                    Utils::Log("ToothContour::BuildEdgeFaceConnections face %u has a corner beyond the vertices", static_cast<unsigned>(f));
                    return false;
                }
                m_first[c + 1] += faces[f].partNumber == 0 ? 4u : 0u;
            }
        for (std::size_t v = 0; v < vertexCount; ++v) {
            if (m_first[v + 1] > VertexConnections::kMaxCount) {
                Utils::Log("ToothContour::BuildEdgeFaceConnections vertex %u has more than %u connections", static_cast<unsigned>(v),
                    VertexConnections::kMaxCount);
                return false;
            }
            m_first[v + 1] += m_first[v];
        }
        m_items.resize(m_first.back());
        std::vector<std::uint32_t> next(m_first.begin(), m_first.end() - 1);
        const auto add = [&](std::uint32_t at, std::uint32_t other, std::uint32_t face) {
            m_items[next[at]++] = other;
            m_items[next[at]++] = face;
        };
        for (std::uint32_t f = 0; f < faces.size(); ++f) {
            if (faces[f].partNumber != 0) {
                faces[f].removed = true;
                continue;
            }
            const std::uint32_t p = faces[f].face.indices[0], q = faces[f].face.indices[1], r = faces[f].face.indices[2];
            add(p, q, f);
            add(q, r, f);
            add(r, p, f);
            add(q, p, f);
            add(r, q, f);
            add(p, r, f);
        }
        return true;
    }
    List operator[](std::uint32_t v) const { return { m_items.data() + m_first[v], m_first[v + 1] - m_first[v] }; }

private:
    std::vector<std::uint32_t> m_first, m_items;
};

// The neighbours' outlines seen along the view: how far a point lies from the nearest, less than 0
// inside one. Without a view nothing is near.
class SeenOutlines {
public:
    SeenOutlines(const std::vector<std::vector<PointD>>& outlines, const VectorD& view) : m_across(view)
    {
        if (!(view.SquaredLength() > 0.0))
            return;
        for (const std::vector<PointD>& outline : outlines)
            if (outline.size() >= 3) {
                m_rings.emplace_back();
                for (const PointD& p : outline)
                    m_rings.back().push_back(m_across.Seen(p));
                Box box { m_rings.back().front(), m_rings.back().front() };
                for (const Flat& f : m_rings.back()) {
                    box.low = { std::min(box.low.u, f.u), std::min(box.low.v, f.v) };
                    box.high = { std::max(box.high.u, f.u), std::max(box.high.v, f.v) };
                }
                m_boxes.push_back(box);
            }
    }
    double SignedDistance(const PointD& p) const
    {
        const Flat at = m_across.Seen(p);
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t r = 0; r < m_rings.size(); ++r) {
            const std::vector<Flat>& ring = m_rings[r];
            // Outside a ring's box the point lies outside the ring, at least as far as the box: a
            // ring whose box lies farther off than the nearest so far, or off a point inside
            // another ring, is no nearer.
            const Box& box = m_boxes[r];
            const double gapU = std::max({ box.low.u - at.u, at.u - box.high.u, 0.0 });
            const double gapV = std::max({ box.low.v - at.v, at.v - box.high.v, 0.0 });
            const double gap = gapU * gapU + gapV * gapV;
            if (gap > 0.0 && (nearest <= 0.0 || gap > nearest * nearest * (1.0 + 1e-9) + 1e-12))
                continue;
            bool inside = false;
            double squared = std::numeric_limits<double>::infinity();
            for (std::size_t k = 0, j = ring.size() - 1; k < ring.size(); j = k++) {
                const Flat& a = ring[k];
                const Flat& b = ring[j];
                if ((a.v > at.v) != (b.v > at.v) && at.u < (b.u - a.u) * (at.v - a.v) / (b.v - a.v) + a.u)
                    inside = !inside;
                const double du = b.u - a.u, dv = b.v - a.v, length2 = du * du + dv * dv;
                const double t = length2 > 0.0 ? std::clamp(((at.u - a.u) * du + (at.v - a.v) * dv) / length2, 0.0, 1.0) : 0.0;
                const double eu = at.u - a.u - t * du, ev = at.v - a.v - t * dv;
                squared = std::min(squared, eu * eu + ev * ev);
            }
            nearest = std::min(nearest, inside ? -std::sqrt(squared) : std::sqrt(squared));
        }
        return nearest;
    }
    bool Near(const PointD& p, double distance) const { return SignedDistance(p) < distance; }

private:
    using Flat = AcrossAxis::Flat;
    struct Box {
        Flat low, high;
    };
    AcrossAxis m_across;
    std::vector<std::vector<Flat>> m_rings;
    std::vector<Box> m_boxes;
};

// The negated stored normals of the faces, summed.
VectorD InwardSum(const std::vector<WorkingFace>& faces, const std::vector<std::uint32_t>& list)
{
    VectorD sum;
    for (std::uint32_t f : list)
        sum -= VectorD(faces[f].face.normal);
    return sum;
}


} // namespace

bool ToothContour::CleanUpCutCrown(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    const std::vector<std::vector<PointD>>& contactLines, const HandDrawnLines& drawn, const VectorD& view)
{
    std::vector<Edge> loop;
    if (!FindBorderLoop(faces, vertices, loop) || loop.empty())
        return false;
    // How far each corner lies from the border as cut, along the surface: the clean-up reaches no
    // farther, however large the faces there are.
    std::vector<std::uint32_t> cut;
    cut.reserve(loop.size());
    for (const Edge& e : loop)
        cut.push_back(Start(e));
    std::vector<float> distance = SurfaceDistanceFrom(faces, vertices, cut, kContactBand);
    // The crown's middle seen along the view: a face at a contact that faces back toward it is the
    // neighbour's wall; one that faces away from it is the crown's own side.
    PointD middle;
    for (const std::uint32_t v : cut)
        middle += vertices[v].vertex.position;
    middle *= 1.0 / static_cast<double>(cut.size());
    const bool seen = view.SquaredLength() > 0.0;
    const AcrossAxis across(seen ? view : VectorD(0, 0, 1));
    const AcrossAxis::Flat middleSeen = across.Seen(middle);
    const auto facesBack = [&](const WorkingFace& f) {
        if (!seen)
            return true;
        const PointD& p0 = vertices[f.face.indices[0]].vertex.position;
        const PointD& p1 = vertices[f.face.indices[1]].vertex.position;
        const PointD& p2 = vertices[f.face.indices[2]].vertex.position;
        const AcrossAxis::Flat at = across.Seen(PointD((p0.x + p1.x + p2.x) / 3.0, (p0.y + p1.y + p2.y) / 3.0, (p0.z + p1.z + p2.z) / 3.0));
        const AcrossAxis::Flat normal = across.Seen(PointD(f.face.normal.x, f.face.normal.y, f.face.normal.z));
        const double inU = middleSeen.u - at.u, inV = middleSeen.v - at.v, in = std::hypot(inU, inV);
        return in > 0.0 && normal.u * inU + normal.v * inV > kFacingBack * in;
    };
    std::vector<std::uint32_t> own, near, nearFaces;
    std::vector<char> taken, takenAtOutline;
    const PolylinesNear contacts(contactLines);
    const SeenOutlines outlines(contactLines, view);
    EdgeFaceLists lists;
    for (bool removed = true; removed;) {
        removed = false;
        if (!FindBorderLoop(faces, vertices, loop))
            break;
        if (!lists.Build(faces, vertices.size()))
            break;
        for (WorkingFace& f : faces)
            f.removed = false;
        const auto facesOf = [&](std::uint32_t v, std::vector<std::uint32_t>& out) {
            const EdgeFaceLists::List list = lists[v];
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2)
                out.push_back(list[m + 1]);
        };
        std::vector<std::uint32_t> vertexStamp(vertices.size(), 0), faceStamp(faces.size(), 0);
        std::uint32_t stamp = 0;
        // The border the user drew, and the faces on it, stay.
        std::vector<char> drawnCorner(vertices.size(), 0);
        if (!drawn.IsEmpty())
            for (const Edge& e : loop)
                drawnCorner[Start(e)] = drawn.Holds(vertices[Start(e)].vertex.position) ? 1 : 0;
        for (const Edge& e : loop) {
            const std::uint32_t a = Start(e), b = End(e);
            if (!(distance[a] <= kContactBand && distance[b] <= kContactBand) || drawnCorner[a] || drawnCorner[b])
                continue;
            const bool onContact = contacts.NearerThan(vertices[a].vertex.position, kOnContactLine)
                || contacts.NearerThan(vertices[b].vertex.position, kOnContactLine);
            const float band = onContact ? kContactBand : kBand;
            if (!(distance[a] <= band && distance[b] <= band))
                continue;
            own.clear();
            facesOf(a, own);
            VectorD g = InwardSum(faces, own);
            if (g.Length() < 1e-5)
                continue;
            g.Normalize();
            // The faces touching any vertex within two edges of a, each once, summed in their
            // order.
            ++stamp;
            near.clear();
            const auto addNear = [&](std::uint32_t v) {
                if (vertexStamp[v] != stamp) {
                    vertexStamp[v] = stamp;
                    near.push_back(v);
                }
            };
            addNear(a);
            const EdgeFaceLists::List la = lists[a];
            for (unsigned m = 0; m + 1 < la.GetCount(); m += 2) {
                const std::uint32_t n = la[m];
                addNear(n);
                const EdgeFaceLists::List ln = lists[n];
                for (unsigned k = 0; k + 1 < ln.GetCount(); k += 2)
                    addNear(ln[k]);
            }
            nearFaces.clear();
            for (std::uint32_t v : near) {
                const EdgeFaceLists::List list = lists[v];
                for (unsigned m = 0; m + 1 < list.GetCount(); m += 2)
                    if (const std::uint32_t f = list[m + 1]; faceStamp[f] != stamp) {
                        faceStamp[f] = stamp;
                        nearFaces.push_back(f);
                    }
            }
            std::sort(nearFaces.begin(), nearFaces.end());
            VectorD h = InwardSum(faces, nearFaces);
            h.Normalize();
            if (static_cast<float>(h.Dot(g)) < kAgreement) {
                // Only the faces within the band: a tall face up a crown's steep wall that merely
                // starts at the border is the crown's own side, not a fold of the cut. Where the
                // crown was parted from its neighbour a face on the neighbour's side of the valley
                // is the neighbour's wall: one facing back over the crown, or one running from the
                // cut on toward the neighbour, its far corners deeper toward or into its outline
                // than the cut's corners. The faces round the fold there are taken up to the
                // contact's band, the part beyond it staying. One facing away and running back
                // from the cut into the crown is the crown's own contact surface, which the widths
                // are read from.
                const double cutFromNeighbour = onContact
                    ? std::min(outlines.SignedDistance(vertices[a].vertex.position), outlines.SignedDistance(vertices[b].vertex.position))
                    : 0.0;
                const auto neighbours = [&](const WorkingFace& face) {
                    const std::uint32_t* c = face.face.indices;
                    return facesBack(face) || std::any_of(c, c + 3, [&](std::uint32_t v) {
                        return v != a && v != b && outlines.SignedDistance(vertices[v].vertex.position) < cutFromNeighbour;
                    });
                };
                const auto erode = [&](const std::vector<std::uint32_t>& list) {
                    for (std::uint32_t f : list) {
                        const std::uint32_t* c = faces[f].face.indices;
                        if (faces[f].removed || drawnCorner[c[0]] || drawnCorner[c[1]] || drawnCorner[c[2]])
                            continue;
                        const bool atOutline = onContact
                            && std::any_of(c, c + 3, [&](std::uint32_t v) { return outlines.Near(vertices[v].vertex.position, kAtOutline); });
                        const float reach = atOutline ? kContactBand : kBand;
                        if (distance[c[0]] <= reach && distance[c[1]] <= reach && distance[c[2]] <= reach) {
                            removed = true;
                            faces[f].removed = true;
                        } else if (onContact && std::min({ distance[c[0]], distance[c[1]], distance[c[2]] }) < reach - kOnBand
                            && neighbours(faces[f])) {
                            std::vector<char>& into = atOutline ? takenAtOutline : taken;
                            into.resize(faces.size(), 0);
                            into[f] = 1;
                        }
                    }
                };
                erode(own);
                own.clear();
                facesOf(b, own);
                erode(own);
            }
        }
        if (!takenAtOutline.empty()) {
            removed = TakeFacesUpToDistance(faces, vertices, distance, kContactBand, takenAtOutline) > 0 || removed;
            takenAtOutline.clear();
        }
        if (!taken.empty()) {
            removed = TakeFacesUpToDistance(faces, vertices, distance, kBand, taken) > 0 || removed;
            taken.clear();
        }
        RemoveDeletedFaces(faces);
    }

    // Faces hanging on one vertex, whose corner no other face shares, but for the tip of a spike
    // the user drew.
    {
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        if (BuildEdgeFaceConnections(faces, lists, true)) {
            for (std::uint32_t v = 0; v < lists.size(); ++v)
                if (lists[v].GetCount() == 4 && (drawn.IsEmpty() || !drawn.Holds(vertices[v].vertex.position)))
                    faces[lists[v][1]].removed = true;
        }
    }
    RemoveDeletedFaces(faces);
    // The erosion and the drop of those faces can cut a few faces off the crown, or leave a face
    // hanging on one corner of it: the border would touch itself there, and the closing below
    // takes only the longest border, so such bits would be left open or as pieces of their own.
    std::vector<std::uint32_t> pieceOf, sizes;
    if (FindFacePieces(faces, vertices.size(), {}, pieceOf, sizes) && sizes.size() > 1) {
        const auto largest = static_cast<std::uint32_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
        // The erosion keeps the faces on a corner the user drew and takes those round them: a piece
        // so left that hangs on the crown at a corner holds the border where the user put it, and
        // stays (the border's clean-up after parts it where it touches itself).
        std::vector<char> onLargest(vertices.size(), 0), drawnPiece(sizes.size(), 0), touching(sizes.size(), 0);
        for (std::size_t f = 0; f < faces.size(); ++f)
            if (pieceOf[f] == largest)
                for (const std::uint32_t c : faces[f].face.indices)
                    onLargest[c] = 1;
        if (!drawn.IsEmpty())
            for (std::size_t f = 0; f < faces.size(); ++f)
                if (pieceOf[f] != kNoPiece && pieceOf[f] != largest)
                    for (const std::uint32_t c : faces[f].face.indices) {
                        touching[pieceOf[f]] = touching[pieceOf[f]] || onLargest[c];
                        drawnPiece[pieceOf[f]] = drawnPiece[pieceOf[f]] || drawn.Holds(vertices[c].vertex.position);
                    }
        for (std::size_t k = 0; k < sizes.size(); ++k)
            drawnPiece[k] = drawnPiece[k] && touching[k];
        for (std::size_t f = 0; f < faces.size(); ++f)
            faces[f].removed = pieceOf[f] != largest && pieceOf[f] != kNoPiece && !drawnPiece[pieceOf[f]];
        RemoveDeletedFaces(faces);
    }
    return true;
}

} // namespace Zelk::Contours
