/*
 * Refines a triangle mesh around the places where its border touches neighbouring outlines, and
 * can later take back the refinement that was not used. The splitting pass files the face of each
 * directed edge in a table, gathers the border corners on a contact, and halves longest edges from
 * a stack of tall faces, updating the table with every cut so that the faces on both sides share
 * the new corner. Its optional record lists the halvings in order, and the rejoining pass walks it
 * backwards, merging halves that still stand as they were made. That pass finds added corners by
 * index, from the first recorded middle upward, so vertices must not be renumbered between the two
 * calls.
 */
#include "zelk/contours/SplitEdgesNearContacts.h"

#include "zelk/contours/ContourOutline.h"
#include "zelk/contours/DistanceToPolylines.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/EdgeIndexTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Zelk::Contours {

namespace {

using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using Math::PointD;

// Stands for no face, both as a failed table lookup and as an unfilled slot, so a real face must
// not have this index.
constexpr std::uint32_t kNone = 0xffffffffu;
// Bounds on the work, against a mesh that would not settle.
constexpr int kLongestPath = 64;
constexpr std::size_t kMostSplits = 200000;
// A border edge is split only where its halves are longer than this (mm): the crown's border had
// its shorter edges collapsed.
constexpr double kShortBorderEdge = 0.22;

// The directed edge from a to b, as the table of the face that runs each edge files it.
std::uint64_t Key(std::uint32_t a, std::uint32_t b) { return Utils::EdgeIndexTable::Directed(a, b); }

// The face that runs each directed edge, in one flat table sized for the crown's edges four times
// over, where a map of nodes took an allocation for every edge.
Utils::EdgeIndexTable EdgeFaceTable(std::size_t expected)
{
    Utils::EdgeIndexTable table;
    // The callers pass three edges per face, so 1000 faces ask for 2 * 3000 + 32 = 6032 entries,
    // which leaves room for the edges that splitting adds.
    table.Reserve(2 * expected + 32);
    return table;
}

using Flat = AcrossAxis::Flat;

// The neighbours' outlines seen along the view: whether a point lies inside one or within a
// distance of it.
class SeenOutlines {
public:
    // Flattens the outlines once, so that later queries work in two coordinates. Outlines of fewer
    // than three points enclose nothing and are left out, so a ring's index here need not be its
    // neighbour's index.
    SeenOutlines(const std::vector<std::vector<PointD>>& outlines, const Math::VectorD& view) : m_across(view)
    {
        for (const std::vector<PointD>& outline : outlines)
            if (outline.size() >= 3) {
                m_rings.emplace_back();
                // Starting from the first point rather than from zeros keeps the origin out of the
                // box.
                Box box { Seen(outline.front()), Seen(outline.front()) };
                for (const PointD& p : outline) {
                    const Flat at = Seen(p);
                    m_rings.back().push_back(at);
                    box.low = { std::min(box.low.u, at.u), std::min(box.low.v, at.v) };
                    box.high = { std::max(box.high.u, at.u), std::max(box.high.v, at.v) };
                }
                // Pushed together with its ring, since Near reads both lists by the same index.
                m_boxes.push_back(box);
            }
    }
    // Measures depth-free distance: a point far in front of or behind an outline along the view
    // still counts as near. The edge distance is compared strictly, so with a distance of 0 just
    // the inside test can answer yes.
    bool Near(const PointD& p, double distance) const
    {
        const Flat at = Seen(p);
        const double distance2 = distance * distance;
        for (std::size_t r = 0; r < m_rings.size(); ++r) {
            const Box& box = m_boxes[r];
            // The box is widened by the distance, so a ring skipped here can neither contain the
            // point nor come within reach of it.
            if (at.u < box.low.u - distance || at.u > box.high.u + distance || at.v < box.low.v - distance
                || at.v > box.high.v + distance)
                continue;
            const std::vector<Flat>& ring = m_rings[r];
            bool inside = false;
            // j trails k and starts at the last point, which closes the ring without a repeated
            // first point.
            for (std::size_t k = 0, j = ring.size() - 1; k < ring.size(); j = k++) {
                const Flat& a = ring[k];
                const Flat& b = ring[j];
                // Counts crossings of a ray toward larger u. The first condition makes a.v and b.v
                // differ, so the division is never by zero. With a = (0, 0), b = (4, 2) and the
                // point at v = 1 the crossing lies at u = 2: a point at u = 1 toggles, one at u =
                // 3 does not.
                if ((a.v > at.v) != (b.v > at.v) && at.u < (b.u - a.u) * (at.v - a.v) / (b.v - a.v) + a.u)
                    inside = !inside;
                const double du = b.u - a.u, dv = b.v - a.v, length2 = du * du + dv * dv;
                // Clamping keeps the nearest point on the segment; an edge of no length takes t =
                // 0 and is measured as the point a.
                const double t = length2 > 0.0 ? std::clamp(((at.u - a.u) * du + (at.v - a.v) * dv) / length2, 0.0, 1.0) : 0.0;
                const double eu = at.u - a.u - t * du, ev = at.v - a.v - t * dv;
                if (eu * eu + ev * ev < distance2)
                    return true;
            }
            if (inside)
                return true;
        }
        return false;
    }

private:
    Flat Seen(const PointD& p) const { return m_across.Seen(p); }
    struct Box {
        Flat low, high;
    };
    AcrossAxis m_across;
    std::vector<std::vector<Flat>> m_rings;
    std::vector<Box> m_boxes; // round each ring
};

} // namespace

// Returns the number of edges halved. The mesh is left as it was, with 0 returned, when there are
// no neighbours, the view has no length, the faces do not file cleanly in the edge table, or no
// border corner lies on a contact. A given record is cleared first, so it is empty in those cases
// too.
std::size_t SplitEdgesNearContacts(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    const std::vector<std::vector<PointD>>& neighbours, const Math::VectorD& view, const ContactSplit& split, SplitRecord* record)
{
    if (record)
        *record = SplitRecord();
    // Written as a negated comparison so that a length that is not a number is turned away as
    // well.
    if (neighbours.empty() || !(view.Length() > 0.0))
        return 0;
    // Each live face's edges as it runs them.
    Utils::EdgeIndexTable edgeFace = EdgeFaceTable(faces.size() * 3);
    for (std::uint32_t f = 0; f < faces.size(); ++f) {
        if (faces[f].removed)
            continue;
        const std::uint32_t* c = faces[f].face.indices;
        // An index past the vertices or a directed edge already run by another face ends the call
        // here, before anything is changed: with two faces on one directed edge the table could
        // not name the face to halve.
        for (int k = 0; k < 3; ++k)
            if (c[k] >= vertices.size() || !edgeFace.FindOrInsert(Key(c[k], c[(k + 1) % 3]), f).second)
                return 0;
    }
    // The border's corners on a contact, by the neighbour they lie at, with the box round them.
    struct Contact {
        std::vector<PointD> corners;
        PointD low, high;
    };
    std::vector<Contact> contacts(neighbours.size());
    const PolylinesNear lines(neighbours);
    // A border corner is met from both border edges it ends, so it is marked once filed to keep it
    // from entering the list twice.
    std::vector<char> taken(vertices.size(), 0);
    bool anyContact = false;
    for (const WorkingFace& face : faces) {
        if (face.removed)
            continue;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = face.face.indices[k], b = face.face.indices[(k + 1) % 3];
            // An edge with a face running it the other way is inside the mesh; the rest are
            // border.
            if (edgeFace.Find(Key(b, a)) != kNone)
                continue;
            for (std::uint32_t v : { a, b }) {
                if (taken[v])
                    continue;
                const PointD& p = vertices[v].vertex.position;
                if (const int n = lines.LineNearerThan(p, split.onLine); n >= 0) {
                    taken[v] = 1;
                    Contact& at = contacts[static_cast<std::size_t>(n)];
                    // The first corner sets both ends of the box, as the default points would
                    // otherwise stretch it.
                    if (at.corners.empty())
                        at.low = at.high = p;
                    at.corners.push_back(p);
                    at.low = PointD(std::min(at.low.x, p.x), std::min(at.low.y, p.y), std::min(at.low.z, p.z));
                    at.high = PointD(std::max(at.high.x, p.x), std::max(at.high.y, p.y), std::max(at.high.z, p.z));
                    anyContact = true;
                }
            }
        }
    }
    if (!anyContact)
        return 0;
    const auto position = [&](std::uint32_t v) -> const PointD& { return vertices[v].vertex.position; };
    // Whether the segment passes within reach of a contact corner: squared, the box round each
    // neighbour's corners first.
    const double reach2 = split.reach * split.reach;
    // Compares the nearest point of the segment, not just its ends, so a long edge passing a
    // contact is caught. For a = (0, 0, 0), b = (10, 0, 0) and a corner at (4, 3, 0), t is 0.4 and
    // the squared distance 9: near for a reach of 3.5, not for 3, as the comparison is strict.
    const auto nearContact = [&](const PointD& a, const PointD& b) {
        const PointD along = b - a;
        const double length2 = along.x * along.x + along.y * along.y + along.z * along.z;
        return std::any_of(contacts.begin(), contacts.end(), [&](const Contact& contact) {
            const PointD& low = contact.low;
            const PointD& high = contact.high;
            if (contact.corners.empty() || std::max(a.x, b.x) < low.x - split.reach || std::min(a.x, b.x) > high.x + split.reach
                || std::max(a.y, b.y) < low.y - split.reach || std::min(a.y, b.y) > high.y + split.reach
                || std::max(a.z, b.z) < low.z - split.reach || std::min(a.z, b.z) > high.z + split.reach)
                return false;
            return std::any_of(contact.corners.begin(), contact.corners.end(), [&](const PointD& p) {
                const PointD to = p - a;
                const double t
                    = length2 > 0.0 ? std::clamp((to.x * along.x + to.y * along.y + to.z * along.z) / length2, 0.0, 1.0) : 0.0;
                const double x = to.x - t * along.x, y = to.y - t * along.y, z = to.z - t * along.z;
                return x * x + y * y + z * z < reach2;
            });
        });
    };
    // The face's longest edge, its corner and its length.
    const auto longestEdge = [&](std::uint32_t f, int& which) {
        const std::uint32_t* c = faces[f].face.indices;
        double best = -1.0;
        for (int k = 0; k < 3; ++k)
            if (const double length = position(c[k]).Distance(position(c[(k + 1) % 3])); length > best) {
                best = length;
                which = k;
            }
        return best;
    };
    const auto twin = [&](std::uint32_t a, std::uint32_t b) {
        return edgeFace.Find(Key(b, a));
    };
    // The face (a, b, c) that runs a to b keeps (a, m, c) and gives (m, b, c) to a new face.
    const auto halve = [&](std::uint32_t f, std::uint32_t a, std::uint32_t b, std::uint32_t m) {
        std::uint32_t* c = faces[f].face.indices;
        const int k = c[0] == a ? 0 : c[1] == a ? 1 : 2;
        const std::uint32_t other = c[(k + 2) % 3];
        WorkingFace half = faces[f];
        half.face.indices[0] = m;
        half.face.indices[1] = b;
        half.face.indices[2] = other;
        // Must come before the push_back, which may move the faces and leave c dangling.
        c[(k + 1) % 3] = m;
        const auto added = static_cast<std::uint32_t>(faces.size());
        faces.push_back(half);
        edgeFace.Erase(Key(a, b));
        edgeFace.Set(Key(a, m), f);
        edgeFace.Set(Key(m, other), f);
        edgeFace.Set(Key(m, b), added);
        edgeFace.Set(Key(b, other), added);
        edgeFace.Set(Key(other, m), added);
        return added;
    };

    // The tall faces to cut, and later what they are cut into; a face beside one that is split
    // only for the mesh to close is not cut further.
    const SeenOutlines outlines(neighbours, view);
    std::vector<char> cut(faces.size(), 0);
    std::vector<std::uint32_t> work;
    for (std::uint32_t f = 0; f < faces.size(); ++f) {
        int which = 0;
        const std::uint32_t* c = faces[f].face.indices;
        // The length is tested first, so the costlier outline test runs just for tall faces. One
        // corner inside or near an outline is enough to leave the face out.
        if (!faces[f].removed && longestEdge(f, which) > split.tall
            && std::none_of(c, c + 3, [&](std::uint32_t v) { return outlines.Near(position(v), split.apart); })) {
            cut[f] = 1;
            work.push_back(f);
        }
    }
    std::size_t splits = 0;
    // The face on top stays on the stack until it needs no cut or cannot be cut, so it is looked
    // at again after a neighbour was split for it. A face may be stacked several times, and each
    // visit measures it afresh. Stopping at the limit leaves no half-done split, as each turn
    // finishes both sides.
    while (!work.empty() && splits < kMostSplits) {
        const std::uint32_t f = work.back();
        int which = 0;
        double length = longestEdge(f, which);
        const std::uint32_t* c = faces[f].face.indices;
        std::uint32_t a = c[which], b = c[(which + 1) % 3];
        if (!cut[f] || length <= split.longest || !nearContact(position(a), position(b))) {
            work.pop_back();
            continue;
        }
        bool found = false;
        // Looks for an edge that is the longest of the faces on both sides, as halving that one
        // avoids slivers. If the edge is 1.0 long and the face across has one of 1.4, the walk
        // moves there and tries the face beyond. Lengths grow strictly at each move, so the walk
        // cannot circle; past the step limit the face is given up.
        for (int step = 0; step < kLongestPath && !found; ++step) {
            const std::uint32_t g = twin(a, b);
            if (g == kNone) {
                // Both halves must exceed the bound, so the edge must be longer than 0.44: one of
                // 0.5 gives halves of 0.25 and is split, one of 0.4 is refused and the face that
                // asked is dropped from the stack.
                found = length > 2.0 * kShortBorderEdge;
                break;
            }
            int k = 0;
            const double across = longestEdge(g, k);
            const std::uint32_t* d = faces[g].face.indices;
            found = across <= length || (d[k] == b && d[(k + 1) % 3] == a);
            if (!found) {
                // Taken as g runs it, so the next twin lookup gives the face beyond g rather than
                // g itself.
                a = d[k];
                b = d[(k + 1) % 3];
                length = across;
            }
        }
        if (!found) {
            work.pop_back();
            continue;
        }
        // The walk may have ended far from f, so the faces are looked up again: h runs a to b,
        // while g runs b to a and is kNone on the border.
        const std::uint32_t g = twin(a, b), h = edgeFace.Find(Key(a, b));
        const auto m = static_cast<std::uint32_t>(vertices.size());
        WorkingVertexD middle(PointD((position(a).x + position(b).x) / 2.0, (position(a).y + position(b).y) / 2.0,
            (position(a).z + position(b).z) / 2.0));
        middle.vertex.normal = vertices[a].vertex.normal + vertices[b].vertex.normal;
        middle.vertex.normal.Normalize();
        vertices.push_back(middle);
        // Recorded before the halving, while h and g still have both a and b as corners;
        // afterwards the third corner could not be told from the middle.
        if (record) {
            SplitRecord::Halving halving;
            halving.from = a;
            halving.to = b;
            halving.middle = m;
            const auto third = [&](std::uint32_t face) {
                const std::uint32_t* c = faces[face].face.indices;
                return c[0] != a && c[0] != b ? c[0] : c[1] != a && c[1] != b ? c[1] : c[2];
            };
            halving.left = third(h);
            if (g != kNone)
                halving.right = third(g);
            record->halvings.push_back(halving);
        }
        for (const std::uint32_t face : { h, g }) {
            if (face == kNone)
                continue;
            // The face g runs the edge from b to a, so the ends are swapped for it. Both sides
            // take the same middle, which keeps the mesh closed along the split.
            const std::uint32_t added = halve(face, face == h ? a : b, face == h ? b : a, m);
            cut.resize(faces.size(), 0);
            // Halves inherit the mark: pieces of a tall face may be cut again, while those of a
            // face split just for closure are popped at their next visit.
            cut[added] = cut[face];
            work.push_back(added);
            work.push_back(face);
        }
        ++splits;
    }
    return splits;
}

// Returns the number of halvings undone. A halving is taken back only if its faces still run
// exactly as they were made and none of its corners lies on the border. When something was undone,
// faces are packed and added vertices that no face holds are dropped.
std::size_t RejoinUncutSplits(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, const SplitRecord& record)
{
    if (record.halvings.empty())
        return 0;
    // Middles were appended one after another, so the first one recorded has the lowest index, and
    // everything from it upward counts as added.
    const std::uint32_t first = record.halvings.front().middle;
    if (first > vertices.size())
        return 0;
    // The faces on each added corner, counted into one array; a corner's list only shrinks after.
    struct Around {
        std::uint32_t* begin;
        std::uint32_t* end;
        std::size_t size() const { return static_cast<std::size_t>(end - begin); }
    };
    const std::size_t added = vertices.size() - first;
    std::vector<std::size_t> start(added + 1, 0);
    for (const WorkingFace& f : faces)
        for (const std::uint32_t v : f.face.indices)
            if (v >= first && v < vertices.size())
                ++start[v - first + 1];
    // Turns counts into offsets: counts of 2, 0 and 4 give starts 0, 2, 2 and 6, so the third
    // corner's faces fill slots 2 to 5.
    for (std::size_t v = 0; v < added; ++v)
        start[v + 1] += start[v];
    std::vector<std::uint32_t> faceSlots(start.back());
    std::vector<Around> on(added);
    // The end doubles as the write position while the slots are filled. These pointers reach into
    // faceSlots, which must not be resized from here on.
    for (std::size_t v = 0; v < added; ++v)
        on[v].begin = on[v].end = faceSlots.data() + start[v];
    for (std::uint32_t f = 0; f < faces.size(); ++f)
        for (const std::uint32_t v : faces[f].face.indices)
            if (v >= first && v < vertices.size())
                *on[v - first].end++ = f;
    // Corners that were there before the splitting have no list and give null, which replace and
    // drop accept.
    const auto list = [&](std::uint32_t v) -> Around* { return v >= first && v < vertices.size() ? &on[v - first] : nullptr; };
    // Whether the face runs p, q, r round.
    const auto runs = [&](std::uint32_t f, std::uint32_t p, std::uint32_t q, std::uint32_t r) {
        const std::uint32_t* c = faces[f].face.indices;
        for (int k = 0; k < 3; ++k)
            if (c[k] == p && c[(k + 1) % 3] == q && c[(k + 2) % 3] == r)
                return true;
        return false;
    };
    const auto replace = [](Around* in, std::uint32_t was, std::uint32_t now) {
        if (in)
            std::replace(in->begin, in->end, was, now);
    };
    const auto drop = [](Around* in, std::uint32_t f) {
        if (in)
            in->end = std::remove(in->begin, in->end, f);
    };
    // The border's corners: the faces round them stay as the clean-up left them, for the closing
    // that starts from the border.
    std::vector<char> onBorder(vertices.size(), 0);
    {
        // The table serves here just to tell whether an edge is present, so the value filed is a
        // plain 1.
        Utils::EdgeIndexTable edges = EdgeFaceTable(faces.size() * 3);
        for (const WorkingFace& f : faces)
            for (int k = 0; k < 3; ++k)
                edges.FindOrInsert(Key(f.face.indices[k], f.face.indices[(k + 1) % 3]), 1);
        for (const WorkingFace& f : faces)
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t p = f.face.indices[k], q = f.face.indices[(k + 1) % 3];
                if (p < vertices.size() && q < vertices.size() && edges.Find(Key(q, p)) == kNone)
                    onBorder[p] = onBorder[q] = 1;
            }
    }
    std::vector<char> gone(faces.size(), 0);
    std::size_t undone = 0;
    // Goes from last to first because a later halving may have cut the halves of an earlier one;
    // once it is undone, the earlier halves stand whole again and can be matched.
    for (auto halving = record.halvings.rbegin(); halving != record.halvings.rend(); ++halving) {
        const std::uint32_t a = halving->from, b = halving->to, m = halving->middle;
        Around* around = list(m);
        if (!around)
            continue;
        const bool twoSides = halving->right != SplitRecord::kNoCorner;
        // An untouched middle has two faces on each side of its edge. Another count means a
        // further cut was kept or the faces round it were changed.
        if (around->size() != (twoSides ? 4u : 2u))
            continue;
        // The halves: (a, m, x) and (m, b, x) of the face that ran a to b, (b, m, y) and (m, a, y) of
        // the one that ran b to a.
        std::uint32_t half[4] = { kNone, kNone, kNone, kNone };
        const std::uint32_t x = halving->left, y = halving->right;
        for (const std::uint32_t* p = around->begin; p != around->end; ++p) {
            const std::uint32_t f = *p;
            if (runs(f, a, m, x))
                half[0] = f;
            else if (runs(f, m, b, x))
                half[1] = f;
            else if (twoSides && runs(f, b, m, y))
                half[2] = f;
            else if (twoSides && runs(f, m, a, y))
                half[3] = f;
        }
        if (half[0] == kNone || half[1] == kNone || (twoSides && (half[2] == kNone || half[3] == kNone)))
            continue;
        if (onBorder[a] || onBorder[b] || onBorder[m] || onBorder[x] || (twoSides && onBorder[y]))
            continue;
        // Undoes halve: (1, 10, 3) becomes (1, 2, 3) again and (10, 2, 3) is marked gone. Marking
        // rather than erasing keeps the face indices in the lists valid during the walk.
        for (std::uint32_t& v : faces[half[0]].face.indices)
            if (v == m)
                v = b;
        gone[half[1]] = 1;
        // The end b had the second half and now has the merged face, while x had both and loses
        // one. If either is itself an added corner, its own halving comes up later in this walk
        // and needs the right count.
        replace(list(b), half[1], half[0]);
        drop(list(x), half[1]);
        if (twoSides) {
            for (std::uint32_t& v : faces[half[2]].face.indices)
                if (v == m)
                    v = a;
            gone[half[3]] = 1;
            replace(list(a), half[3], half[2]);
            drop(list(y), half[3]);
        }
        around->end = around->begin;
        ++undone;
    }
    if (undone == 0)
        return 0;
    std::size_t kept = 0;
    // Faces keep their order, but their indices shift, so face indices held from before the call
    // no longer apply.
    for (std::size_t f = 0; f < faces.size(); ++f)
        if (!gone[f])
            faces[kept++] = faces[f];
    faces.resize(kept);
    // The added corners still held, renumbered in their order after the others.
    std::vector<std::uint32_t> renumbered(vertices.size() - first, kNone);
    for (const WorkingFace& f : faces)
        for (const std::uint32_t v : f.face.indices)
            if (v >= first)
                renumbered[v - first] = 0;
    std::uint32_t held = first;
    // With first = 100 and just 100 and 103 held, vertex 103 moves to 101 and the size becomes
    // 102. The target is never past the source, so no vertex is overwritten before it is copied.
    for (std::size_t v = first; v < vertices.size(); ++v)
        if (renumbered[v - first] != kNone) {
            renumbered[v - first] = held;
            vertices[held++] = vertices[v];
        }
    vertices.resize(held);
    // The record is not renumbered, so after a call that undid something its corners no longer
    // match the mesh and it cannot be used again.
    for (WorkingFace& f : faces)
        for (std::uint32_t& v : f.face.indices)
            if (v >= first)
                v = renumbered[v - first];
    return undone;
}

} // namespace Zelk::Contours
