// Holes of a working mesh closed: a loop bridged and filled ring by ring toward its centre, and
// the fill smoothed into the surface round it.
#include "zelk/contours/MeshHoleFilling.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;

// Each step is a fraction of the border vertex's whole way to the centre, horizontal for x and y,
// vertical for z. They add up to 0.9 across and 0.95 in height, so the last ring stops short of
// the centre. The first ring keeps the border's height.
constexpr unsigned kRings = 4;
constexpr float kHorizontalSteps[kRings] = { 0.1f, 0.3f, 0.3f, 0.2f };
constexpr float kVerticalSteps[kRings] = { 0.0f, 0.6f, 0.25f, 0.1f };

std::uint32_t First(const Edge& e)
{
    return static_cast<std::uint32_t>(e.vertices.first);
}
std::uint32_t Second(const Edge& e)
{
    return static_cast<std::uint32_t>(e.vertices.second);
}

// Down to one edge from a vertex to itself, or two edges back and forth between two vertices, the
// rings have closed the hole: faces over it would lie on the faces already there.
bool IsClosedUp(const std::vector<Edge>& loop)
{
    if (loop.size() == 1)
        return First(loop[0]) == Second(loop[0]);
    return loop.size() == 2 && First(loop[0]) == Second(loop[1]) && Second(loop[0]) == First(loop[1]);
}

// Appending may move the array's storage, so no reference into vertices may be held across a call;
// callers copy the positions they still need.
std::uint32_t AppendVertex(std::vector<WorkingVertexD>& vertices, const Math::PointD& position)
{
    WorkingVertexD v(position);
    v.newIndex = 0;
    v.used = false;
    vertices.push_back(v);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

// A fill face (flags 1) unless two of its corners are equal: such a face has no area.
void AppendFillFace(std::vector<WorkingFace>& faces, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // A face with two equal corners has no area and would break the mesh's edges.
    if (a == b || b == c || c == a)
        return;
    WorkingFace f;
    f.face.indices[0] = a;
    f.face.indices[1] = b;
    f.face.indices[2] = c;
    f.face.flags = 1;
    faces.push_back(f);
}

using Geometry::VertexConnections;

// Reads the bit AppendFillFace sets, which is how SmoothFill tells the fill from the surface round
// it.
bool IsFillFace(const WorkingFace& f)
{
    return (f.face.flags & 1) != 0;
}

} // namespace

// The loop has to be an ordered chain, each edge starting where the one before ends. It is used
// up: afterwards it holds what the innermost ring left. With from unequal to to, false comes back
// when no edge starts at from.
bool BridgeAndFillLoop(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<Edge>& loop, unsigned from, unsigned to)
{
    if (loop.empty())
        return false;
    if (from != to) {
        std::size_t start = loop.size();
        for (std::size_t i = 0; i < loop.size(); ++i)
            if (First(loop[i]) == from) {
                start = i;
                break;
            }
        if (start == loop.size())
            return false;
        const auto length = [&vertices](const Edge& e) {
            return vertices[First(e)].vertex.position.Distance(vertices[Second(e)].vertex.position);
        };
        std::vector<Edge> firstArc, secondArc;
        double firstLength = 0.0, secondLength = 0.0;
        bool second = false;
        // Walks once round from the edge that starts at from, wrapping at the end, and changes to
        // the second arc for good at the edge that starts at to. For 1-2-3-4-1 with from 2 and to
        // 4 the first arc is 2-3, 3-4 and the second 4-1, 1-2.
        for (std::size_t n = 0; n < loop.size(); ++n) {
            const Edge& e = loop[(start + n) % loop.size()];
            second = second || First(e) == to;
            (second ? secondArc : firstArc).push_back(e);
            (second ? secondLength : firstLength) += length(e);
        }
        const bool keepFirst = firstLength <= secondLength;
        std::vector<Edge>& kept = keepFirst ? firstArc : secondArc;
        // The first arc holds at least the edge starting at from, so an empty one means that no
        // edge starts at to.
        if (kept.empty())
            return false;
        loop.swap(kept);
        // The kept arc runs from s to t, so the bridge has to run from t back to s for the loop to
        // close in one direction.
        const std::uint32_t s = keepFirst ? from : to;
        const std::uint32_t t = keepFirst ? to : from;
        const Math::PointD ps = vertices[s].vertex.position, pt = vertices[t].vertex.position;
        std::uint32_t previous = t;
        // Four new vertices at 20, 40, 60 and 80 percent of the way; with t at x = 0 and s at x =
        // 10 they stand at 2, 4, 6 and 8. The edge added after them closes the loop at s.
        for (int k = 1; k <= 4; ++k) {
            const double f = 0.2 * k;
            const std::uint32_t v = AppendVertex(vertices,
                Math::PointD(pt.x + (ps.x - pt.x) * f, pt.y + (ps.y - pt.y) * f, pt.z + (ps.z - pt.z) * f));
            loop.emplace_back(static_cast<int>(previous), static_cast<int>(v));
            previous = v;
        }
        loop.emplace_back(static_cast<int>(previous), static_cast<int>(s));
    }
    // Every edge gives its first vertex, so the bridge's vertices count in the average too. The
    // loop has at least one edge here, which keeps the division valid.
    Math::PointD centre(0.0, 0.0, 0.0);
    for (const Edge& e : loop)
        centre += vertices[First(e)].vertex.position;
    centre *= 1.0 / static_cast<double>(loop.size());
    return FillLoopByRings(faces, vertices, loop, centre, kHorizontalSteps, kVerticalSteps, kRings);
}

bool FillLoopByRings(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<Edge>& loop, const Math::PointD& centre, const float horizontal[4], const float vertical[4],
    unsigned rings)
{
    // The centre vertex is appended up front and stays in the array without faces when the rings
    // close the hole before the fan is needed.
    const std::uint32_t z = AppendVertex(vertices, centre);
    // The direction to the centre rides in the vertex's normal and is copied to each ring's copy,
    // so the moves of all rings add up along one line.
    for (const Edge& e : loop) {
        WorkingVertexD& v = vertices[First(e)];
        // -1 says that the vertex has no copy in the next ring yet.
        v.newIndex = -1;
        v.vertex.normal = Math::VectorD(
            centre.x - v.vertex.position.x, centre.y - v.vertex.position.y, centre.z - v.vertex.position.z);
    }
    // The test against 4 keeps r within the step arrays whatever rings asks for. An odd count
    // rounds up when halved, so 100 edges become 50, 25, 13 and 7, and the fan then adds seven
    // faces.
    for (unsigned r = 0; r < rings && r < 4 && !IsClosedUp(loop); ++r) {
        // Gives a vertex's copy in the next ring, making it on the first request and remembering
        // it in newIndex. Neighbouring edges thus share one copy and the ring stays connected. A
        // border vertex 10 from the centre in x whose copies are carried through all rings goes 1,
        // 4, 7 and 9 toward it.
        const auto move = [&](std::uint32_t v) -> std::uint32_t {
            if (vertices[v].newIndex != -1)
                return static_cast<std::uint32_t>(vertices[v].newIndex);
            const Math::VectorD d = vertices[v].vertex.normal;
            const Math::PointD p = vertices[v].vertex.position;
            const std::uint32_t copy = AppendVertex(vertices,
                Math::PointD(p.x + horizontal[r] * d.x, p.y + horizontal[r] * d.y, p.z + vertical[r] * d.z));
            vertices[copy].newIndex = -1;
            vertices[copy].vertex.normal = d;
            vertices[v].newIndex = static_cast<std::int32_t>(copy);
            return copy;
        };
        // Two edges x-y and y-w become one edge x2-w2, with three faces filling the strip between.
        // The middle vertex y gets no copy, which is what halves the ring.
        for (std::size_t k = 0; k + 1 < loop.size(); k += 2) {
            Edge& a = loop[k];
            Edge& b = loop[k + 1];
            const std::uint32_t x = First(a), y = Second(a), w = Second(b);
            const std::uint32_t x2 = move(x), w2 = move(w);
            AppendFillFace(faces, x, y, x2);
            AppendFillFace(faces, y, w2, x2);
            AppendFillFace(faces, y, w, w2);
            a.vertices.first = static_cast<std::int32_t>(x2);
            b.vertices.second = static_cast<std::int32_t>(w2);
        }
        // An odd edge left over has no partner, so it is moved in whole, with two faces between it
        // and its copy.
        if (loop.size() % 2 == 1) {
            Edge& e = loop.back();
            const std::uint32_t u = First(e), t = Second(e);
            const std::uint32_t u2 = move(u), t2 = move(t);
            AppendFillFace(faces, u, t, t2);
            AppendFillFace(faces, t2, u2, u);
            e = Edge(static_cast<int>(u2), static_cast<int>(t2));
        }
        // Each pair still meets at the old y; joining the first edge's start to the second edge's
        // end drops it.
        std::vector<Edge> shrunk;
        shrunk.reserve(loop.size() / 2 + 1);
        for (std::size_t k = 0; k < loop.size(); k += 2) {
            Edge e = loop[k];
            if (k + 1 < loop.size())
                e.vertices.second = loop[k + 1].vertices.second;
            shrunk.push_back(e);
        }
        loop.swap(shrunk);
    }
    if (!IsClosedUp(loop))
        for (const Edge& e : loop)
            AppendFillFace(faces, First(e), Second(e), z);
    return true;
}

// The result is true in every case, also when nothing was filled, so it does not tell whether
// holes remain.
bool FillAllHoles(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices)
{
    std::vector<Edge> work;
    if (!CollectBorderEdges(faces, vertices.size(), work))
        return true;
    std::vector<Edge> loop;
    for (Edge& seed : work) {
        // An edge's value marks it as taken, so no edge enters two chains.
        if (seed.value != 0)
            continue;
        seed.value = 1;
        loop.assign(1, seed);
        // Looks from the front of the list for an untaken edge that starts where the chain ends,
        // and starts over after each one found. The walk ends when there is none, not on coming
        // back to its first vertex.
        for (bool appended = true; appended;) {
            appended = false;
            for (Edge& e : work) {
                if (e.value == 0 && First(e) == Second(loop.back())) {
                    e.value = 1;
                    loop.push_back(e);
                    appended = true;
                    break;
                }
            }
        }
        // A border that branches or ends leaves a chain that does not close: filling it would
        // leave faces hanging over the hole.
        if (Second(loop.back()) != First(loop.front())) {
            Utils::Log("ToothContour::FillAllHoles left an open border chain of %u edges from vertex %u",
                static_cast<unsigned>(loop.size()), First(loop.front()));
            continue;
        }
        // Equal ends skip the bridge, so the whole loop is filled.
        BridgeAndFillLoop(faces, vertices, loop, First(loop.front()), First(loop.front()));
    }
    return true;
}

void SmoothFill(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, unsigned firstFace,
    unsigned rings, float maxX, float maxY, float maxZ, unsigned iterations)
{
    ConnectionPool pool(vertices.size());
    std::vector<VertexConnections>& lists = pool.lists;
    if (!BuildVertexNeighbours(faces, lists)) {
        Utils::Log("ToothContour::SmoothFill failed");
        return;
    }
    // partNumber serves as a scratch mark here, 1 for a frozen face. It is zeroed again at the
    // end, so part numbers given before the call are lost.
    for (WorkingFace& f : faces)
        f.partNumber = 0;
    // Faces touching the jaw's own surface stay frozen.
    for (const WorkingFace& f : faces)
        if (!IsFillFace(f))
            for (std::uint32_t c : f.face.indices)
                vertices[c].newIndex = 1;
    // A second pass, because a face can only be judged once the corners of all surface faces are
    // marked. The marks on the corners do not spread, so freezing reaches just one face into the
    // fill.
    for (WorkingFace& f : faces)
        for (std::uint32_t c : f.face.indices)
            if (vertices[c].newIndex == 1)
                f.partNumber = 1;
    // From here on newIndex holds a vertex's weight in percent, 0 meaning that it stays, so the
    // marks of the freezing step have to go first.
    for (WorkingVertexD& v : vertices) {
        v.used = false;
        v.newIndex = 0;
    }
    for (std::size_t i = firstFace; i < faces.size(); ++i)
        if (faces[i].removed && faces[i].partNumber != 1)
            for (std::uint32_t c : faces[i].face.indices)
                vertices[c].newIndex = 100;
    // Whole-number division: 3 rings give a step of 33 and the weights 100, 67 and 34. With 0 or 1
    // ring nothing spreads and only the corners of the starting faces carry weight.
    const int step = rings > 0 ? static_cast<int>(100 / rings) : 100;
    std::vector<int> ringValues;
    if (rings > 1) {
        for (unsigned l = 0; l + 1 < rings; ++l) {
            const int value = 100 - static_cast<int>(l) * step;
            ringValues.push_back(value);
            for (std::size_t v = 0; v < vertices.size(); ++v) {
                if (vertices[v].newIndex != value)
                    continue;
                for (unsigned i = 0; i < lists[v].GetCount(); ++i)
                    if (vertices[lists[v][i]].newIndex == 0)
                        vertices[lists[v][i]].newIndex = 100 - static_cast<int>(l + 1) * step;
            }
        }
    }
    const auto freeze = [&]() {
        for (const WorkingFace& f : faces)
            if (f.partNumber == 1 || !IsFillFace(f))
                for (std::uint32_t c : f.face.indices)
                    vertices[c].newIndex = 0;
    };
    freeze();
    // In each removed, unfrozen fill face the first corner that has this weight and is not yet
    // used hands it to the other two. Marking those as used keeps them from handing it on in turn.
    for (const int value : ringValues) {
        for (const WorkingFace& f : faces) {
            if (!IsFillFace(f) || !f.removed || f.partNumber == 1)
                continue;
            const std::uint32_t* c = f.face.indices;
            for (int k = 0; k < 3; ++k) {
                WorkingVertexD& corner = vertices[c[k]];
                if (corner.newIndex != value || corner.used)
                    continue;
                for (int o = 1; o < 3; ++o) {
                    vertices[c[(k + o) % 3]].newIndex = value;
                    vertices[c[(k + o) % 3]].used = true;
                }
                break;
            }
        }
    }
    for (unsigned n = 0; n < iterations; ++n) {
        // The pass above may have given weight to corners shared with frozen faces, so they are
        // set back to 0 before anything moves.
        freeze();
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            const int weight = vertices[v].newIndex;
            const VertexConnections& list = lists[v];
            if (weight == 0 || list.GetCount() == 0)
                continue;
            Math::PointD average(0.0, 0.0, 0.0);
            // Positions change in place, so vertices later in the order already average over the
            // moved ones of the same iteration.
            for (unsigned i = 0; i < list.GetCount(); ++i)
                average += vertices[list[i]].vertex.position;
            average *= 1.0 / list.GetCount();
            const double f = weight / 100.0;
            Math::PointD& p = vertices[v].vertex.position;
            // The weight scales the limit, not the pull toward the average. At weight 50 and a
            // limit of 0.2, a coordinate of 1.0 with an average of 1.5 goes to 1.1, but with an
            // average of 1.05 all the way to 1.05. The limits must not be negative, as std::clamp
            // needs its lower bound no greater than its upper.
            const auto clamp = [f](double target, double own, float limit) {
                return std::clamp(target, own - f * limit, own + f * limit);
            };
            p = Math::PointD(
                clamp(average.x, p.x, maxX), clamp(average.y, p.y, maxY), clamp(average.z, p.z, maxZ));
        }
    }
    for (WorkingFace& f : faces)
        f.partNumber = 0;
}

} // namespace Zelk::Contours
