#include "zelk/contours/ContourSurfaceCut.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;

// Closer than this to a corner or an edge, a point or a crossing is taken as lying on it, so that
// no sliver face is made.
constexpr double kSnap = 0.02;
// A point farther than this from every face of the region lies on none.
constexpr double kOnSurface = 0.5;
// How far a point on a crown cut out before may lie from what is left.
constexpr double kOffSurface = 3.0;
constexpr double kHashCell = 1.0;
constexpr int kMaxWalkSteps = 4000;
// How much longer than three times the segment's own length a way over the mesh edges may run: on
// a steep foot a scan's faces are slivers some millimetres long.
constexpr double kEdgeWalkSlack = 10.0;
// No loop's walls gathered.
constexpr std::size_t kNoLoop = static_cast<std::size_t>(-1);

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 Of(const Math::PointD& p) { return { p.x, p.y, p.z }; }
V3 operator-(const V3& a, const V3& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
V3 operator+(const V3& a, const V3& b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
V3 operator*(const V3& a, double s) { return { a.x * s, a.y * s, a.z * s }; }
double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(const V3& a, const V3& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }
double Length(const V3& a) { return std::sqrt(Dot(a, a)); }

// The point of triangle abc nearest to p, with its barycentric weights.
V3 ClosestOnTriangle(const V3& p, const V3& a, const V3& b, const V3& c, double w[3])
{
    const V3 ab = b - a, ac = c - a, ap = p - a;
    const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    const auto set = [w](double u, double v, double t) {
        w[0] = u;
        w[1] = v;
        w[2] = t;
    };
    if (d1 <= 0 && d2 <= 0) {
        set(1, 0, 0);
        return a;
    }
    const V3 bp = p - b;
    const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) {
        set(0, 1, 0);
        return b;
    }
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        const double v = d1 / (d1 - d3);
        set(1 - v, v, 0);
        return a + ab * v;
    }
    const V3 cp = p - c;
    const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) {
        set(0, 0, 1);
        return c;
    }
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        const double t = d2 / (d2 - d6);
        set(1 - t, 0, t);
        return a + ac * t;
    }
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        const double t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        set(0, 1 - t, t);
        return b + (c - b) * t;
    }
    const double denominator = 1.0 / (va + vb + vc);
    const double v = vb * denominator, t = vc * denominator;
    set(1 - v - t, v, t);
    return a + ab * v + ac * t;
}

std::uint64_t EdgeKey(unsigned a, unsigned b)
{
    const unsigned lo = std::min(a, b), hi = std::max(a, b);
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

class SurfaceCutter {
public:
    // loopOf gives the loop each of the segments belongs to.
    SurfaceCutter(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, std::vector<unsigned>& region,
        std::vector<std::vector<Edge>>& segments, std::vector<std::size_t> loopOf)
        : m_faces(faces), m_vertices(vertices), m_region(region), m_segments(segments), m_loopOf(std::move(loopOf))
    {
        // Every live face at a corner of a live region face is known, so an edge with such a corner
        // can be split on both its sides.
        m_complete.assign(vertices.size(), 0);
        for (unsigned f : region)
            if (f < faces.size() && Live(f))
                for (std::uint32_t c : faces[f].face.indices)
                    m_complete[c] = 1;
        for (std::size_t f = 0; f < faces.size(); ++f) {
            if (!Live(static_cast<unsigned>(f)))
                continue;
            const std::uint32_t* c = faces[f].face.indices;
            if (!m_complete[c[0]] && !m_complete[c[1]] && !m_complete[c[2]])
                continue;
            for (int k = 0; k < 3; ++k)
                m_around[c[k]].push_back(static_cast<unsigned>(f));
            Hash(static_cast<unsigned>(f));
        }
    }

    bool Live(unsigned f) const { return !m_faces[f].removed && m_faces[f].partNumber == 0; }
    const V3 At(unsigned v) const { return Of(m_vertices[v].vertex.position); }

    // The vertex of the point: a corner it lies on, a new one on the edge it lies on, or one
    // inside its face. False for a point on no face.
    bool Insert(const Math::PointD& point, unsigned& vertex)
    {
        const V3 p = Of(point);
        unsigned best = 0;
        double w[3] = { 0, 0, 0 };
        V3 onFace;
        // A point on a crown cut out before (the contour ran onto it) goes to the nearest place
        // left, on that crown's border.
        if (!FindNearestFace(p, 1, kOnSurface, best, onFace, w) && !FindNearestFace(p, 3, kOffSurface, best, onFace, w))
            return false;
        const std::uint32_t c[3] = { m_faces[best].face.indices[0], m_faces[best].face.indices[1],
            m_faces[best].face.indices[2] };
        for (int k = 0; k < 3; ++k)
            if (Length(At(c[k]) - onFace) < kSnap) {
                vertex = c[k];
                return true;
            }
        for (int k = 0; k < 3; ++k) {
            const unsigned a = c[(k + 1) % 3], b = c[(k + 2) % 3];
            const double edge = Length(At(b) - At(a));
            // The weight of the corner across, times the height over that edge, is the distance.
            const double area2 = Length(Cross(At(a) - At(c[k]), At(b) - At(c[k])));
            if (edge > 0 && w[k] * area2 / edge < kSnap && (m_complete[a] || m_complete[b])) {
                vertex = SplitEdge(a, b, onFace);
                return true;
            }
        }
        vertex = SplitFace(best, onFace);
        return true;
    }

    // Each loop edge shorter than the snap merges its ends into one (a contour point's vertex stays
    // where it is), where only the two faces on the edge hold both ends' neighbours: so short an
    // edge is a rounding of the cut, and the clean-ups after it fold the mesh at such edges.
    void MergeShortLoopEdges(const std::unordered_set<unsigned>& fixed)
    {
        for (std::vector<Edge>& edges : m_segments)
            for (std::size_t k = 0; k < edges.size(); ++k) {
                const auto a = static_cast<unsigned>(edges[k].vertices.first);
                const auto b = static_cast<unsigned>(edges[k].vertices.second);
                if (a == b || Length(At(a) - At(b)) >= kSnap || (fixed.count(a) && fixed.count(b)))
                    continue;
                if (fixed.count(a))
                    Merge(b, a);
                else
                    Merge(a, b);
            }
        for (std::vector<Edge>& edges : m_segments)
            edges.erase(std::remove_if(edges.begin(), edges.end(), [](const Edge& e) { return e.vertices.first == e.vertices.second; }),
                edges.end());
    }

    // The segment runs along another one's edges, either way: it takes them.
    void Reuse(std::size_t segment, std::size_t other, bool reversed)
    {
        std::vector<Edge> edges = m_segments[other];
        if (reversed) {
            std::reverse(edges.begin(), edges.end());
            for (Edge& e : edges)
                e = Edge(e.vertices.second, e.vertices.first);
        }
        m_segments[segment] = std::move(edges);
    }

    // Appends the segment's edges from vertex from to vertex to: along the section, else along the
    // shortest way over the edges. False when neither leads there.
    bool CutSegment(std::size_t segment, unsigned from, unsigned to, const V3& axis)
    {
        if (from == to)
            return true;
        const std::size_t kept = m_segments[segment].size();
        if (WalkSection(segment, from, to, axis))
            return true;
        // The section's edges given back; one another chain runs along stays a loop edge.
        for (std::size_t k = kept; k < m_segments[segment].size(); ++k) {
            const auto held = m_loopEdges.find(EdgeKey(static_cast<unsigned>(m_segments[segment][k].vertices.first),
                static_cast<unsigned>(m_segments[segment][k].vertices.second)));
            if (held != m_loopEdges.end() && --held->second <= 0)
                m_loopEdges.erase(held);
        }
        m_segments[segment].resize(kept);
        return WalkEdges(segment, from, to);
    }

    // A loop that did not cut whole parts nothing: no way keeps off its edges.
    void LeaveOut(std::size_t loop)
    {
        m_leftOut.insert(loop);
        m_wallsOf = kNoLoop;
    }

private:
    // The live face nearest to p within reach, looked for in the cells up to rings away of both
    // grids: a point on a face that spans cells may lie cells from that face's middle, and a small
    // face beside it must not win for being found by its own middle first, or the point's vertex
    // goes off the surface by as far as it lies from the small face (a steep wall's slivers).
    bool FindNearestFace(const V3& p, int rings, double reach, unsigned& best, V3& onFace, double w[3]) const
    {
        const bool small = FindNearestFaceIn(m_hash, p, rings, reach, best, onFace, w);
        unsigned large = 0;
        V3 onLarge;
        double wLarge[3] = { 0, 0, 0 };
        if (!FindNearestFaceIn(m_large, p, rings, small ? Length(onFace - p) : reach, large, onLarge, wLarge))
            return small;
        best = large;
        onFace = onLarge;
        std::copy(wLarge, wLarge + 3, w);
        return true;
    }
    bool FindNearestFaceIn(const std::unordered_map<std::uint64_t, std::vector<unsigned>>& grid, const V3& p, int rings,
        double reach, unsigned& best, V3& onFace, double w[3]) const
    {
        double bestDistance = reach;
        bool found = false;
        const int ci = Cell(p.x), cj = Cell(p.y), ck = Cell(p.z);
        for (int i = ci - rings; i <= ci + rings; ++i)
            for (int j = cj - rings; j <= cj + rings; ++j)
                for (int k = ck - rings; k <= ck + rings; ++k) {
                    const auto cell = grid.find(CellKey(i, j, k));
                    if (cell == grid.end())
                        continue;
                    for (unsigned f : cell->second) {
                        if (!Live(f))
                            continue;
                        const std::uint32_t* c = m_faces[f].face.indices;
                        double weights[3];
                        const V3 q = ClosestOnTriangle(p, At(c[0]), At(c[1]), At(c[2]), weights);
                        const double d = Length(q - p);
                        if (d < bestDistance) {
                            bestDistance = d;
                            best = f;
                            onFace = q;
                            std::copy(weights, weights + 3, w);
                            found = true;
                        }
                    }
                }
        return found;
    }
    static int Cell(double x) { return static_cast<int>(std::floor(x / kHashCell)); }
    static std::uint64_t CellKey(int i, int j, int k)
    {
        const auto u = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v + (1 << 20))) & 0x1FFFFF; };
        return (u(i) << 42) | (u(j) << 21) | u(k);
    }
    // A face goes into the cell of its middle; one larger than a cell also goes into every cell its
    // box meets, in a grid of its own, so that a point far from a large face's middle still finds
    // it (a decimated scan's flat base has faces of 20 mm).
    void Hash(unsigned f)
    {
        const std::uint32_t* c = m_faces[f].face.indices;
        const V3 a = At(c[0]), b = At(c[1]), d = At(c[2]);
        const V3 centre = (a + b + d) * (1.0 / 3.0);
        m_hash[CellKey(Cell(centre.x), Cell(centre.y), Cell(centre.z))].push_back(f);
        const int i0 = Cell(std::min({ a.x, b.x, d.x })), i1 = Cell(std::max({ a.x, b.x, d.x }));
        const int j0 = Cell(std::min({ a.y, b.y, d.y })), j1 = Cell(std::max({ a.y, b.y, d.y }));
        const int k0 = Cell(std::min({ a.z, b.z, d.z })), k1 = Cell(std::max({ a.z, b.z, d.z }));
        if (i1 - i0 < 2 && j1 - j0 < 2 && k1 - k0 < 2)
            return;
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j)
                for (int k = k0; k <= k1; ++k)
                    m_large[CellKey(i, j, k)].push_back(f);
    }

    unsigned NewVertex(const V3& p)
    {
        m_vertices.emplace_back(Math::PointD(p.x, p.y, p.z));
        m_complete.push_back(1);
        return static_cast<unsigned>(m_vertices.size() - 1);
    }
    // Vertex gone into vertex kept, where the edge between them allows it (see above).
    bool Merge(unsigned gone, unsigned kept)
    {
        const auto aroundGone = m_around.find(gone), aroundKept = m_around.find(kept);
        if (aroundGone == m_around.end() || aroundKept == m_around.end())
            return false;
        std::unordered_set<unsigned> nearGone, opposite;
        for (unsigned f : aroundGone->second) {
            const std::uint32_t* c = m_faces[f].face.indices;
            const bool both = c[0] == kept || c[1] == kept || c[2] == kept;
            for (int k = 0; k < 3; ++k)
                if (c[k] != gone && c[k] != kept)
                    (both ? opposite : nearGone).insert(c[k]);
        }
        for (unsigned f : aroundKept->second)
            for (std::uint32_t v : m_faces[f].face.indices)
                if (v != kept && v != gone && nearGone.count(v) && !opposite.count(v))
                    return false; // a neighbour of both off the edge: the merge would fold
        if (opposite.size() != 2)
            return false;
        const std::vector<unsigned> faces = aroundGone->second;
        for (unsigned f : faces) {
            std::uint32_t* c = m_faces[f].face.indices;
            if (c[0] == kept || c[1] == kept || c[2] == kept) {
                Unlink(f);
                continue;
            }
            for (int k = 0; k < 3; ++k)
                if (c[k] == gone)
                    c[k] = kept;
            m_around[kept].push_back(f);
        }
        m_around.erase(gone);
        for (std::vector<Edge>& edges : m_segments)
            for (Edge& e : edges) {
                if (static_cast<unsigned>(e.vertices.first) == gone)
                    e.vertices.first = static_cast<std::int32_t>(kept);
                if (static_cast<unsigned>(e.vertices.second) == gone)
                    e.vertices.second = static_cast<std::int32_t>(kept);
            }
        return true;
    }

    void Unlink(unsigned f)
    {
        m_faces[f].removed = true;
        for (std::uint32_t c : m_faces[f].face.indices) {
            std::vector<unsigned>& list = m_around[c];
            list.erase(std::remove(list.begin(), list.end(), f), list.end());
        }
    }
    void NewFace(unsigned parent, unsigned a, unsigned b, unsigned c)
    {
        WorkingFace face = m_faces[parent];
        face.removed = false;
        face.face.indices[0] = a;
        face.face.indices[1] = b;
        face.face.indices[2] = c;
        const V3 n = Cross(At(c) - At(b), At(a) - At(b));
        const double length = Length(n);
        if (length > 0)
            face.face.normal = Math::Vector(static_cast<float>(n.x / length), static_cast<float>(n.y / length),
                static_cast<float>(n.z / length));
        const auto index = static_cast<unsigned>(m_faces.size());
        m_faces.push_back(face);
        m_region.push_back(index);
        for (unsigned corner : { a, b, c })
            m_around[corner].push_back(index);
        Hash(index);
    }
    unsigned SplitFace(unsigned f, const V3& p)
    {
        const unsigned w = NewVertex(p);
        const std::uint32_t c[3] = { m_faces[f].face.indices[0], m_faces[f].face.indices[1], m_faces[f].face.indices[2] };
        Unlink(f);
        NewFace(f, c[0], c[1], w);
        NewFace(f, c[1], c[2], w);
        NewFace(f, c[2], c[0], w);
        return w;
    }
    // Both faces of the edge are split at the new vertex; a loop edge becomes two.
    unsigned SplitEdge(unsigned a, unsigned b, const V3& p)
    {
        const unsigned w = NewVertex(p);
        const std::vector<unsigned> at = m_around[a];
        for (unsigned f : at) {
            const std::uint32_t c[3] = { m_faces[f].face.indices[0], m_faces[f].face.indices[1], m_faces[f].face.indices[2] };
            int k = 0;
            for (; k < 3; ++k)
                if ((c[k] == a && c[(k + 1) % 3] == b) || (c[k] == b && c[(k + 1) % 3] == a))
                    break;
            if (k == 3)
                continue;
            const unsigned x = c[k], y = c[(k + 1) % 3], z = c[(k + 2) % 3];
            Unlink(f);
            NewFace(f, x, w, z);
            NewFace(f, w, y, z);
        }
        if (const auto held = m_loopEdges.find(EdgeKey(a, b)); held != m_loopEdges.end()) {
            m_wallsOf = kNoLoop; // a loop's edge split: the walls are gathered again
            const int holders = held->second;
            m_loopEdges.erase(held);
            m_loopEdges[EdgeKey(a, w)] += holders;
            m_loopEdges[EdgeKey(w, b)] += holders;
            // Every chain that runs along the edge, the loops of two neighbours both.
            for (std::vector<Edge>& edges : m_segments)
                for (std::size_t k = 0; k < edges.size(); ++k) {
                    const auto s = static_cast<unsigned>(edges[k].vertices.first);
                    const auto e = static_cast<unsigned>(edges[k].vertices.second);
                    if ((s == a && e == b) || (s == b && e == a)) {
                        edges[k] = Edge(static_cast<std::int32_t>(s), static_cast<std::int32_t>(w));
                        edges.insert(edges.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                            Edge(static_cast<std::int32_t>(w), static_cast<std::int32_t>(e)));
                        ++k;
                    }
                }
        }
        return w;
    }
    void Emit(std::size_t segment, unsigned a, unsigned b)
    {
        m_segments[segment].emplace_back(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
        ++m_loopEdges[EdgeKey(a, b)];
    }
    bool Adjacent(unsigned a, unsigned b) const
    {
        const auto found = m_around.find(a);
        if (found == m_around.end())
            return false;
        for (unsigned f : found->second) {
            const std::uint32_t* c = m_faces[f].face.indices;
            if (c[0] == b || c[1] == b || c[2] == b)
                return true;
        }
        return false;
    }

    // Over the faces in the plane through both ends along the axis, every step forward towards to.
    bool WalkSection(std::size_t segment, unsigned from, unsigned to, const V3& axis)
    {
        const V3 start = At(from), d = At(to) - start;
        const double length = Length(d);
        V3 m = Cross(d, axis);
        const double mLength = Length(m);
        if (length <= 0 || mLength < 1e-6 * length)
            return false;
        m = m * (1.0 / mLength);
        const V3 ahead = d * (1.0 / length);
        const auto side = [&](unsigned v) { return Dot(At(v) - start, m); };
        unsigned current = from, previous = from;
        double walked = 0.0;
        for (int step = 0; current != to; ++step) {
            if (step > kMaxWalkSteps || walked > 3.0 * length + 2.0)
                return false;
            if (Adjacent(current, to)) {
                Emit(segment, current, to);
                return true;
            }
            const auto around = m_around.find(current);
            if (around == m_around.end())
                return false;
            const V3 here = At(current);
            const double reached = Dot(here - start, ahead);
            double bestScore = 0.05;
            unsigned bestA = 0, bestB = 0;
            V3 bestX;
            bool found = false;
            for (unsigned f : around->second) {
                const std::uint32_t* c = m_faces[f].face.indices;
                int k = 0;
                while (k < 3 && c[k] != current)
                    ++k;
                if (k == 3)
                    continue;
                const unsigned a = c[(k + 1) % 3], b = c[(k + 2) % 3];
                const double da = side(a), db = side(b);
                if ((da > 0 && db > 0) || (da < 0 && db < 0) || da == db)
                    continue;
                const double t = da / (da - db);
                const V3 x = At(a) + (At(b) - At(a)) * t;
                const V3 dir = x - here;
                const double dirLength = Length(dir);
                if (dirLength < 1e-12 || Dot(x - start, ahead) < reached - 1e-9)
                    continue;
                const double score = Dot(dir, ahead) / dirLength;
                if (score > bestScore) {
                    bestScore = score;
                    bestA = a;
                    bestB = b;
                    bestX = x;
                    found = true;
                }
            }
            if (!found)
                return false;
            unsigned next = 0;
            if (Length(bestX - At(bestA)) < kSnap)
                next = bestA;
            else if (Length(bestX - At(bestB)) < kSnap)
                next = bestB;
            else if (m_complete[bestA] || m_complete[bestB])
                next = SplitEdge(bestA, bestB, bestX);
            else
                return false;
            if (next == previous || next == current)
                return false;
            walked += Length(At(next) - here);
            Emit(segment, current, next);
            previous = current;
            current = next;
        }
        return true;
    }

    // The edges the other loops' segments have cut so far, and their corners.
    struct Walls {
        std::unordered_set<std::uint64_t> edges;
        std::unordered_set<unsigned> corners;
    };
    // Gathered once for a loop, and again after one of their edges was split; the loop's own
    // segments add none.
    const Walls& OtherLoopsWalls(std::size_t segment)
    {
        if (m_wallsOf == m_loopOf[segment])
            return m_walls;
        m_wallsOf = m_loopOf[segment];
        Walls& walls = m_walls;
        walls.edges.clear();
        walls.corners.clear();
        for (std::size_t s = 0; s < m_segments.size(); ++s)
            if (m_loopOf[s] != m_loopOf[segment] && !m_leftOut.count(m_loopOf[s]))
                for (const Edge& e : m_segments[s]) {
                    const auto a = static_cast<unsigned>(e.vertices.first), b = static_cast<unsigned>(e.vertices.second);
                    walls.edges.insert(EdgeKey(a, b));
                    walls.corners.insert(a);
                    walls.corners.insert(b);
                }
        return walls;
    }

    // The side of the loops through a corner of theirs each face round it lies on: faces that meet
    // along an edge from the corner that no loop cut lie on one side.
    std::unordered_map<unsigned, int> SidesAt(unsigned v, const Walls& walls) const
    {
        std::unordered_map<unsigned, int> sideOf;
        const auto around = m_around.find(v);
        if (around == m_around.end())
            return sideOf;
        const auto holds = [this](unsigned f, unsigned x) {
            const std::uint32_t* c = m_faces[f].face.indices;
            return c[0] == x || c[1] == x || c[2] == x;
        };
        int sides = 0;
        for (unsigned first : around->second) {
            if (sideOf.count(first))
                continue;
            sideOf[first] = sides;
            std::vector<unsigned> open { first };
            while (!open.empty()) {
                const unsigned f = open.back();
                open.pop_back();
                for (std::uint32_t x : m_faces[f].face.indices) {
                    if (x == v || walls.edges.count(EdgeKey(v, x)))
                        continue;
                    for (unsigned g : around->second)
                        if (!sideOf.count(g) && holds(g, x)) {
                            sideOf[g] = sides;
                            open.push_back(g);
                        }
                }
            }
            ++sides;
        }
        return sideOf;
    }

    // The shortest way over the live faces' edges near the segment among those that cross the
    // other loops cut so far the fewest times: none, unless the segment's own ends lie on two sides
    // of another loop (the two contours cross there). A way may run along another loop's edges or
    // touch its corners, where two crowns meet; it crosses that loop where it leaves such a corner on
    // another side than it came in by. Each step goes over a face: at a corner of another loop the
    // way holds the side of the face it came over, and a step over a face on another side crosses.
    bool WalkEdges(std::size_t segment, unsigned from, unsigned to)
    {
        // The shortest way first: where it crosses no loop, or one loop once, no way crosses less (a
        // way between two sides of a closed loop crosses it an odd number of times). Only where it
        // crosses more is the search for the fewest crossings, which reaches farther, worth making.
        std::vector<unsigned> path;
        const int crossings = FindEdgeWay(segment, from, to, false, path);
        if (crossings < 0)
            return false;
        if (crossings > 1)
            FindEdgeWay(segment, from, to, true, path);
        for (std::size_t k = path.size() - 1; k > 0; --k)
            Emit(segment, path[k], path[k - 1]);
        return true;
    }

    // The way from from to to (to first) as WalkEdges takes it, the shortest, or the shortest of
    // those with the fewest crossings; how many times it crosses the other loops, -1 without one.
    int FindEdgeWay(std::size_t segment, unsigned from, unsigned to, bool fewestCrossings, std::vector<unsigned>& path)
    {
        // Bounded by the way's length, not by a ball round the segment: on a crown's steep foot a
        // scan's faces run long, and a ball would leave out their far corners.
        const double reach = 3.0 * Length(At(to) - At(from)) + kEdgeWalkSlack;
        const Walls& walls = OtherLoopsWalls(segment);
        std::unordered_map<unsigned, std::unordered_map<unsigned, int>> sides;
        const auto sideAt = [&](unsigned v, unsigned f) {
            auto known = sides.find(v);
            if (known == sides.end())
                known = sides.emplace(v, SidesAt(v, walls)).first;
            const auto side = known->second.find(f);
            return side == known->second.end() ? -1 : side->second;
        };
        // A vertex with the side it holds (-1 off the other loops, and at the start, on any side).
        using State = std::uint64_t;
        const auto state = [](unsigned v, int side) { return static_cast<State>(v) << 32 | static_cast<std::uint32_t>(side + 1); };
        const auto vertexOf = [](State s) { return static_cast<unsigned>(s >> 32); };
        const auto sideOf = [](State s) { return static_cast<int>(s & 0xffffffffu) - 1; };
        using Cost = std::pair<int, double>; // crossings, where they count first, then length
        struct Reached {
            Cost cost;
            int crossings;
            State previous;
        };
        std::unordered_map<State, Reached> best;
        using Item = std::pair<Cost, State>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        const State start = state(from, -1);
        best[start] = { { 0, 0.0 }, 0, start };
        open.push({ { 0, 0.0 }, start });
        while (!open.empty()) {
            const auto [cost, s] = open.top();
            open.pop();
            if (cost > best[s].cost)
                continue;
            const unsigned v = vertexOf(s);
            if (v == to) {
                path.assign(1, to);
                for (State k = s; k != start; k = best[k].previous)
                    path.push_back(vertexOf(best[k].previous));
                return best[s].crossings;
            }
            const auto around = m_around.find(v);
            if (around == m_around.end())
                continue;
            const int held = sideOf(s);
            for (unsigned f : around->second) {
                const int crossings = best[s].crossings + (held >= 0 && sideAt(v, f) != held ? 1 : 0);
                for (std::uint32_t u : m_faces[f].face.indices) {
                    if (u == v)
                        continue;
                    const Cost through { fewestCrossings ? crossings : 0, cost.second + Length(At(u) - At(v)) };
                    if (through.second > reach)
                        continue;
                    const State next = state(u, u != to && walls.corners.count(u) ? sideAt(u, f) : -1);
                    const auto known = best.find(next);
                    if (known == best.end() || through < known->second.cost) {
                        best[next] = { through, crossings, s };
                        open.push({ through, next });
                    }
                }
            }
        }
        return -1;
    }

    std::vector<WorkingFace>& m_faces;
    std::vector<WorkingVertexD>& m_vertices;
    std::vector<unsigned>& m_region;
    std::vector<std::vector<Edge>>& m_segments;
    std::vector<std::size_t> m_loopOf;
    std::unordered_set<std::size_t> m_leftOut;
    Walls m_walls; // gathered for the loop m_wallsOf
    std::size_t m_wallsOf = kNoLoop;
    std::vector<char> m_complete;
    std::unordered_map<unsigned, std::vector<unsigned>> m_around;
    std::unordered_map<std::uint64_t, std::vector<unsigned>> m_hash;
    std::unordered_map<std::uint64_t, std::vector<unsigned>> m_large;
    std::unordered_map<std::uint64_t, int> m_loopEdges; // each edge a chain runs along, with how many emitted it
};

} // namespace

bool CutContoursIntoMesh(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& region, const std::vector<std::vector<Math::PointD>>& contours,
    const std::vector<Math::VectorD>& viewAxes, std::vector<std::vector<std::vector<Edge>>>& segments,
    std::vector<int>& failedSegment)
{
    failedSegment.assign(contours.size(), -1);
    segments.assign(contours.size(), {});
    // Every contour's segments in one list, so that an edge split later is split in each chain
    // that runs along it.
    std::vector<std::size_t> first, loopOf;
    std::size_t total = 0;
    for (std::size_t c = 0; c < contours.size(); ++c) {
        first.push_back(total);
        total += contours[c].size();
        loopOf.resize(total, c);
    }
    std::vector<std::vector<Edge>> all(total);
    SurfaceCutter cutter(faces, vertices, region, all, std::move(loopOf));
    // The segments of the contours cut whole, by the vertices they run from and to.
    std::map<std::pair<unsigned, unsigned>, std::size_t> cut;
    std::unordered_set<unsigned> fixed; // the contour points' vertices
    bool allCut = true;
    for (std::size_t c = 0; c < contours.size(); ++c) {
        const std::vector<Math::PointD>& points = contours[c];
        const auto fail = [&](std::size_t at) {
            failedSegment[c] = static_cast<int>(at);
            allCut = false;
            cutter.LeaveOut(c);
        };
        V3 axis { viewAxes[c].x, viewAxes[c].y, viewAxes[c].z };
        const double axisLength = Length(axis);
        if (points.size() < 3 || axisLength <= 0) {
            fail(0);
            continue;
        }
        axis = axis * (1.0 / axisLength);
        std::vector<unsigned> corners(points.size());
        bool placed = true;
        for (std::size_t i = 0; i < points.size() && placed; ++i)
            if (!cutter.Insert(points[i], corners[i])) {
                fail(i);
                placed = false;
            }
        if (!placed)
            continue;
        fixed.insert(corners.begin(), corners.end());
        bool whole = true;
        for (std::size_t i = 0; i < points.size() && whole; ++i) {
            const unsigned from = corners[i], to = corners[(i + 1) % points.size()];
            const std::size_t segment = first[c] + i;
            // A neighbour settled against this contour holds the same points along the line they
            // meet on: the edges it cut there are this contour's too.
            if (const auto back = cut.find({ to, from }); back != cut.end()) {
                cutter.Reuse(segment, back->second, true);
            } else if (const auto same = cut.find({ from, to }); same != cut.end()) {
                cutter.Reuse(segment, same->second, false);
            } else if (!cutter.CutSegment(segment, from, to, axis)) {
                fail(i);
                whole = false;
            }
        }
        if (!whole)
            continue;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (corners[i] != corners[(i + 1) % points.size()])
                cut.emplace(std::pair { corners[i], corners[(i + 1) % points.size()] }, first[c] + i);
    }
    cutter.MergeShortLoopEdges(fixed);
    for (std::size_t c = 0; c < contours.size(); ++c)
        segments[c].assign(all.begin() + static_cast<std::ptrdiff_t>(first[c]),
            all.begin() + static_cast<std::ptrdiff_t>(first[c] + contours[c].size()));
    return allCut;
}

} // namespace Zelk::Contours
