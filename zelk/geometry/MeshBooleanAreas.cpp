// Face areas of crossed faces: the border and the inside edges are traced into closed loops in the
// face plane; closed inside loops and isolated points are bridged into the areas around them.
#include "zelk/geometry/MeshBoolean.h"

#include "zelk/utils/Log.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

// Each face passes first through SortInsideEdges, which files its inside edges, and then through
// PrepareFaceAreas, which turns border and inside edges into vertex loops in data.areas. Both work
// on the shared BooleanFaceData and use it up: areaGraph and insideEdges shrink as their edges are
// taken. Whatever the walk from the border cannot reach is joined afterwards, closed loops before
// single points, so points are tested against areas that already carry their holes. GetTurnScore
// ranks the directions around a vertex and steers both the walk and the choice of bridges. Loops
// hold vertex indices, and a failed step ends the whole run with false.
Math::VectorD Direction(const Math::PointD& to, const Math::PointD& from)
{
    return Math::VectorD(to.x - from.x, to.y - from.y, to.z - from.z);
}

// True when the segments a-b and c-d (in one plane) meet: the lines are not parallel and both
// closest-point parameters lie in [0, 1].
bool SegmentsMeet(const Math::PointD& a, const Math::PointD& b, const Math::PointD& c, const Math::PointD& d)
{
    const Math::VectorD u = Direction(b, a);
    const Math::VectorD v = Direction(d, c);
    const Math::VectorD w = Direction(a, c);
    const double uu = u.Dot(u), uv = u.Dot(v), vv = v.Dot(v), uw = u.Dot(w), vw = v.Dot(w);
    const double den = uu * vv - uv * uv;
    // den equals uu * vv times the squared sine of the angle between the segments, so the limit is
    // relative: lines within about 1e-6 radians count as parallel whatever their length. The zero
    // tests keep segments without length away from the divisions.
    if (den <= 1e-12 * uu * vv || uu == 0.0 || vv == 0.0)
        return false;
    // For a=(0,0), b=(2,0), c=(1,-1), d=(1,1): uu=4, uv=0, vv=4, uw=-2, vw=2 and den=16, so t =
    // 8/16 and s = 8/16, and the segments meet at both midpoints.
    const double t = (uv * vw - vv * uw) / den;
    const double s = (uu * vw - uv * uw) / den;
    return t >= 0.0 && t <= 1.0 && s >= 0.0 && s <= 1.0;
}

void Erase(std::vector<std::uint32_t>& values, std::size_t position)
{
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(position));
}

} // namespace

bool MeshBoolean::PrepareFaceDataForTriangulation()
{
    for (auto& [face, data] : m_faceData) {
        if (m_faces[face].removed)
            continue;
        // Must run before PrepareFaceAreas, which reads the insideGraph filled here and takes the
        // edges left in insideEdges as not touching the border.
        SortInsideEdges(face);
        if (!PrepareFaceAreas(face)) {
            Utils::Log("GeometryJobBoolean::PrepareFaceDataForTriangulation PrepareFaceArea error");
            return false;
        }
    }
    return true;
}

// Splits the inside edges three ways: those that are also border edges are dropped, those with an
// end on the border move to insideGraph, and the rest stay in insideEdges. The index advances only
// when an edge stays, because an erase moves the next edge into the same slot.
void MeshBoolean::SortInsideEdges(std::uint32_t face)
{
    const auto found = m_faceData.find(face);
    if (m_faces[face].removed || found == m_faceData.end())
        return;
    BooleanFaceData& data = found->second;
    for (std::size_t i = 0; i < data.insideEdges.size();) {
        const std::uint32_t e = data.insideEdges[i];
        const auto u = static_cast<std::uint32_t>(m_edges[e].vertices.first);
        const auto w = static_cast<std::uint32_t>(m_edges[e].vertices.second);
        const bool onBorderU = std::find(data.borderLoop.begin(), data.borderLoop.end(), u) != data.borderLoop.end();
        const bool onBorderW = std::find(data.borderLoop.begin(), data.borderLoop.end(), w) != data.borderLoop.end();
        if (std::find(data.borderEdges.begin(), data.borderEdges.end(), e) != data.borderEdges.end()) {
            Erase(data.insideEdges, i);
        } else if (onBorderU || onBorderW) {
            // Entered under both ends, so the edge can be found from either vertex.
            data.insideGraph[u].insert(w);
            data.insideGraph[w].insert(u);
            Erase(data.insideEdges, i);
        } else {
            ++i;
        }
    }
}

bool MeshBoolean::PrepareFaceAreas(std::uint32_t face)
{
    const auto found = m_faceData.find(face);
    if (found == m_faceData.end()) {
        Utils::Log(" GeometryJobBoolean::PrepareFaceAreas face not found error");
        return false;
    }
    BooleanFaceData& data = found->second;
    if (data.borderLoop.empty()) {
        Utils::Log("GeometryJobBoolean::PrepareFaceArea 0 size %d %d %d", static_cast<int>(face), 0,
            static_cast<int>(data.borderEdges.size()));
        return false;
    }
    // Starting from the last border vertex adds the closing edge too. Border edges are entered in
    // one direction only, so the walk uses each of them once and stays on one side of the border.
    std::uint32_t previous = data.borderLoop.back();
    for (std::uint32_t b : data.borderLoop) {
        data.areaGraph[previous].insert(b);
        previous = b;
    }
    const auto onBorder = [&data](std::uint32_t v) {
        return std::find(data.borderLoop.begin(), data.borderLoop.end(), v) != data.borderLoop.end();
    };
    for (const auto& [u, targets] : data.insideGraph)
        for (std::uint32_t w : targets) {
            // An inside edge separates two areas, so it goes in both ways and each side can use
            // one direction. Repeated inserts are harmless because the targets are sets.
            data.areaGraph[u].insert(w);
            data.areaGraph[w].insert(u);
            if (!onBorder(w))
                AddInsideChainToAreaGraph(data, w);
            if (!onBorder(u))
                AddInsideChainToAreaGraph(data, u);
        }
    const Math::PlaneD plane = GetFacePlane(face);

    // Each step takes one directed edge out of areaGraph, so the walk ends. For the square
    // 0,1,2,3, counterclockwise about the normal, with inside edge 0-2, a walk starting 0,1
    // reaches 2, where 0 scores 0.71 and 3 scores 0, and closes {0,1,2}. The edges left over give
    // {0,2,3}.
    while (!data.areaGraph.empty()) {
        auto first = data.areaGraph.begin();
        const std::uint32_t s = first->first;
        const std::uint32_t t = *first->second.begin();
        // s and t are copied before this, since erasing the map entry invalidates first.
        first->second.erase(first->second.begin());
        if (first->second.empty())
            data.areaGraph.erase(first);
        std::vector<std::uint32_t> loop { s, t };
        std::uint32_t prev = s;
        std::uint32_t current = t;
        for (;;) {
            std::uint32_t next = 0;
            if (!PrepareFaceGetNextAreaEdge(plane, data, prev, current, next)) {
                Utils::Log("GeometryJobBoolean::PrepareFaceAreas PrepareFaceGetNextAreaEdge error");
                return false;
            }
            if (next == loop.front()) {
                data.areas.push_back(std::move(loop));
                break;
            }
            // A vertex met again before the start is reached closes a smaller loop, which is cut
            // off as its own area. With loop {0,1,4,5,6} and next 4, the area {4,5,6} is stored
            // and the walk goes on from {0,1,4} with prev 1 and current 4.
            const auto again = std::find(loop.begin() + 1, loop.end(), next);
            if (again != loop.end()) {
                data.areas.emplace_back(again, loop.end());
                loop.erase(again + 1, loop.end());
                if (loop.size() < 2) {
                    Utils::Log("GeometryJobBoolean::PrepareFaceAreas PrepareFaceGetNextAreaEdge something goes wrong "
                               "during copying of area");
                    return false;
                }
                prev = loop[loop.size() - 2];
                current = next;
                continue;
            }
            loop.push_back(next);
            prev = current;
            current = next;
        }
    }

    // Edges still here were not reached from the border, so they must form closed loops of their
    // own; an open chain makes the face fail.
    if (!data.insideEdges.empty()) {
        std::vector<std::vector<std::uint32_t>> loops;
        if (!ConnectInsideEdgesIntoLists(data.insideEdges, loops)) {
            Utils::Log("GeometryJobBoolean::PrepareFaceAreas ConnectInsideEdgesIntoLists error 1");
            return false;
        }
        if (!MergeFaceAreasAndInsideAreas(data, loops, plane)) {
            Utils::Log("GeometryJobBoolean::PrepareFaceAreas ConnectInsideEdgesIntoLists error 2");
            return false;
        }
    }
    if (!data.points.empty() && !MergeFaceAreasAndInsideVertices(data, plane)) {
        Utils::Log("GeometryJobBoolean::PrepareFaceAreas MergeFaceAreasAndInsideVertices error for face %d",
            static_cast<int>(face));
        return false;
    }
    return true;
}

// Takes the edge out of current with the highest turn score, which is the first one met when
// turning clockwise about the plane normal from the edge just walked. The chosen edge is removed
// from the graph, and so is a vertex left without targets, which is how the caller's loop sees
// that the graph is used up.
bool MeshBoolean::PrepareFaceGetNextAreaEdge(const Math::PlaneD& plane, BooleanFaceData& data,
    std::uint32_t previous, std::uint32_t current, std::uint32_t& next) const
{
    const auto found = data.areaGraph.find(current);
    if (found == data.areaGraph.end())
        return false;
    std::set<std::uint32_t>& targets = found->second;
    bool chosen = false;
    double best = 0.0;
    std::uint32_t pick = 0;
    for (std::uint32_t x : targets) {
        // The way back would score 1, the highest value possible, and win every time. It is taken
        // only when nothing else is left, which is how the walk turns round at the end of a
        // dangling inside edge.
        if (x == previous)
            continue;
        const double score = GetTurnScore(Position(previous), Position(current), Position(x), plane);
        if (!chosen || score > best) {
            chosen = true;
            best = score;
            pick = x;
        }
    }
    if (!chosen) {
        if (!targets.count(previous))
            return false;
        pick = previous;
    }
    targets.erase(pick);
    if (targets.empty())
        data.areaGraph.erase(found);
    next = pick;
    return true;
}

// Gives a value that falls steadily as the clockwise angle about the normal from x-a to x-b grows,
// without calling an inverse cosine. The first half turn returns the cosine, 1 down to -1, and the
// second returns -2 - c, which goes on from -1 to -3. So 90 degrees gives 0, 180 gives -1 and 270
// gives -2.
double MeshBoolean::GetTurnScore(const Math::PointD& a, const Math::PointD& x, const Math::PointD& b,
    const Math::PlaneD& plane) const
{
    const Math::PointD pa = plane.ProjectPoint(a);
    const Math::PointD px = plane.ProjectPoint(x);
    const Math::PointD pb = plane.ProjectPoint(b);
    Math::VectorD u = Direction(pa, px);
    Math::VectorD w = Direction(pb, px);
    u.Normalize();
    w.Normalize();
    const Math::VectorD k = u.Cross(plane.normal);
    const double c = u.Dot(w);
    return k.Dot(w) < 0.0 ? -2.0 - c : c;
}

// Moves the inside edges connected to a out of insideEdges and into areaGraph, in both directions.
// A plain chain is followed in the loop, and recursion is needed only where it branches. Edges are
// erased before moving on, so closed chains end as well.
void MeshBoolean::AddInsideChainToAreaGraph(BooleanFaceData& data, std::uint32_t a)
{
    for (;;) {
        std::vector<std::uint32_t> nextVertices;
        for (std::size_t i = 0; i < data.insideEdges.size();) {
            const std::uint32_t e = data.insideEdges[i];
            const auto u = static_cast<std::uint32_t>(m_edges[e].vertices.first);
            const auto w = static_cast<std::uint32_t>(m_edges[e].vertices.second);
            if (u != a && w != a) {
                ++i;
                continue;
            }
            nextVertices.push_back(u == a ? w : u);
            data.areaGraph[u].insert(w);
            data.areaGraph[w].insert(u);
            Erase(data.insideEdges, i);
        }
        if (nextVertices.empty())
            return;
        if (nextVertices.size() == 1) {
            a = nextVertices.front();
            continue;
        }
        for (std::uint32_t v : nextVertices)
            AddInsideChainToAreaGraph(data, v);
        return;
    }
}

// Chains edges end to end, whichever way round each is stored, until the first vertex comes up
// again. Edges (5,6), (7,6), (7,5) give {5,6,7}. The edges list is emptied on the way, and a chain
// that cannot be continued fails the whole call.
bool MeshBoolean::ConnectInsideEdgesIntoLists(std::vector<std::uint32_t>& edges,
    std::vector<std::vector<std::uint32_t>>& loops) const
{
    while (!edges.empty()) {
        const std::uint32_t e = edges.front();
        edges.erase(edges.begin());
        std::vector<std::uint32_t> loop { static_cast<std::uint32_t>(m_edges[e].vertices.first),
            static_cast<std::uint32_t>(m_edges[e].vertices.second) };
        for (;;) {
            const std::uint32_t last = loop.back();
            bool found = false;
            std::uint32_t other = 0;
            for (std::size_t i = 0; i < edges.size(); ++i) {
                const auto u = static_cast<std::uint32_t>(m_edges[edges[i]].vertices.first);
                const auto w = static_cast<std::uint32_t>(m_edges[edges[i]].vertices.second);
                if (u == last || w == last) {
                    other = u == last ? w : u;
                    Erase(edges, i);
                    found = true;
                    break;
                }
            }
            if (!found) {
                Utils::Log("ERROR: Can not find next inside vertex [vertex %d]", static_cast<int>(last));
                return false;
            }
            if (other == loop.front()) {
                loops.push_back(std::move(loop));
                break;
            }
            loop.push_back(other);
        }
    }
    return true;
}

// Sums cross products of the loop's edges with the directions to its mean point and compares the
// sum with n. With this operand order, a loop running clockwise about n gives true. The caller
// only compares results with each other, so what matters is that all loops are measured the same
// way.
bool MeshBoolean::IsAreaAlongNormal(const std::vector<std::uint32_t>& loop, Math::VectorD n) const
{
    if (loop.empty())
        return true;
    Math::PointD g;
    for (std::uint32_t v : loop)
        g += Position(v);
    g *= 1.0 / static_cast<double>(loop.size());
    Math::VectorD sum;
    for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
        const Math::PointD& p = Position(loop[i]);
        const Math::PointD& q = Position(loop[i + 1]);
        sum += Direction(p, q).Cross(Direction(g, q));
    }
    n.Normalize();
    sum.Normalize();
    return n.Dot(sum) > 0.0;
}

bool MeshBoolean::MergeFaceAreasAndInsideAreas(BooleanFaceData& data, std::vector<std::vector<std::uint32_t>>& loops,
    const Math::PlaneD& plane) const
{
    if (data.areas.empty())
        return false;
    const Math::VectorD n = plane.normal;
    if (data.areas.size() == 1 && loops.size() == 1) {
        std::vector<std::uint32_t>& loop = loops.front();
        // A hole has to run against the area around it, so that after bridging the merged loop
        // keeps its interior on one side throughout.
        if (IsAreaAlongNormal(data.areas.front(), n) == IsAreaAlongNormal(loop, n))
            std::reverse(loop.begin(), loop.end());
        if (!BridgeInsideArea(data.areas.front(), loop, plane)) {
            Utils::Log("Error can not merge areas");
            return false;
        }
        // Turned back to the sense of the outer area, the same loop also bounds the region inside
        // it, which becomes an area of its own.
        std::reverse(loop.begin(), loop.end());
        data.areas.push_back(loop);
        return true;
    }
    const bool along = IsAreaAlongNormal(data.areas.front(), n);
    for (auto& loop : loops)
        if (IsAreaAlongNormal(loop, n) != along)
            std::reverse(loop.begin(), loop.end());
    const std::size_t initial = loops.size();
    std::size_t deferrals = 0;
    while (!loops.empty()) {
        for (std::size_t k = 0; k < loops.size();) {
            bool nested = false;
            for (std::size_t j = 0; j < loops.size() && !nested; ++j) {
                if (j == k)
                    continue;
                Math::PointD x = Position(loops[k].front());
                nested = IsPointInPolygon(x, loops[j], plane);
            }
            // A loop lying inside another waits until the outer one has been merged and has become
            // an area. The limit stops loops that appear to contain each other from being put off
            // forever: with 3 loops, 6 deferrals are allowed and the seventh fails.
            if (nested) {
                if (++deferrals > 2 * initial) {
                    Utils::Log("Error MergeFaceAreasAndInsideAreas degenerate (?)");
                    return false;
                }
                ++k;
                continue;
            }
            std::size_t area = data.areas.size();
            for (std::size_t a = 0; a < data.areas.size(); ++a) {
                Math::PointD x = Position(loops[k].front());
                if (IsPointInPolygon(x, data.areas[a], plane)) {
                    area = a;
                    break;
                }
            }
            if (area == data.areas.size()) {
                Utils::Log("Error can not find merge area");
                return false;
            }
            std::vector<std::uint32_t> loop = loops[k];
            std::reverse(loop.begin(), loop.end());
            if (!BridgeInsideArea(data.areas[area], loop, plane)) {
                Utils::Log("Error can not merge areas");
                return false;
            }
            std::reverse(loop.begin(), loop.end());
            // Inserted at the front so that the search above meets this area before the larger one
            // around it when a loop nested in it gets its turn. k does not advance after the
            // erase, as the next loop has moved into its place.
            data.areas.insert(data.areas.begin(), loop);
            loops.erase(loops.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    return true;
}

// Checks the bridge against the edges of one list; from and to must already be projected into the
// plane. Edges that use b or m are skipped because the bridge ends there and would always meet
// them. Merely touching any other edge counts as blocked. With closed set, the edge from last to
// first vertex is tested too.
bool MeshBoolean::IsBridgeBlocked(const Math::PointD& from, const Math::PointD& to,
    const std::vector<std::uint32_t>& list, std::uint32_t b, std::uint32_t m, const Math::PlaneD& plane,
    bool closed) const
{
    const std::size_t n = list.size();
    const std::size_t pairs = closed ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::uint32_t c = list[i];
        const std::uint32_t d = list[(i + 1) % n];
        if (c == b || c == m || d == b || d == m)
            continue;
        if (SegmentsMeet(from, to, plane.ProjectPoint(Position(c)), plane.ProjectPoint(Position(d))))
            return true;
    }
    return false;
}

// Joins loop to area at the first pair of vertices that can see each other, and leaves area
// unchanged if there is none. The loop must already run against the area.
bool MeshBoolean::BridgeInsideArea(std::vector<std::uint32_t>& area, const std::vector<std::uint32_t>& loop,
    const Math::PlaneD& plane) const
{
    if (area.empty())
        return false;
    std::uint32_t previous = area.back();
    for (std::size_t i = 0; i < area.size(); ++i) {
        const std::uint32_t b = area[i];
        const std::uint32_t next = area[(i + 1) % area.size()];
        const double edgeScore = GetTurnScore(Position(previous), Position(b), Position(next), plane);
        for (std::size_t j = 0; j < loop.size(); ++j) {
            const std::uint32_t m = loop[j];
            // Skips m when it lies beyond the next border edge in turning order, where the bridge
            // would leave b on the outer side of the corner.
            if (edgeScore > GetTurnScore(Position(previous), Position(b), Position(m), plane))
                continue;
            const Math::PointD from = plane.ProjectPoint(Position(m));
            const Math::PointD to = plane.ProjectPoint(Position(b));
            if (IsBridgeBlocked(from, to, area, b, m, plane, true) || IsBridgeBlocked(from, to, loop, b, m, plane, true))
                continue;
            // b and m both appear twice, so the bridge is walked there and back. Area {0,1,2,3}
            // and loop {4,5,6} joined at b=1 and m=6 give 0,1,6,4,5,6,1,2,3.
            std::vector<std::uint32_t> merged(area.begin(), area.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            for (std::size_t k = 0; k <= loop.size(); ++k)
                merged.push_back(loop[(j + k) % loop.size()]);
            merged.insert(merged.end(), area.begin() + static_cast<std::ptrdiff_t>(i), area.end());
            area = std::move(merged);
            return true;
        }
        previous = b;
    }
    return false;
}

bool MeshBoolean::MergeFaceAreasAndInsideVertices(BooleanFaceData& data, const Math::PlaneD& plane) const
{
    for (std::uint32_t v : data.points) {
        std::size_t area = data.areas.size();
        for (std::size_t a = 0; a < data.areas.size(); ++a) {
            Math::PointD x = Position(v);
            if (IsPointInPolygon(x, data.areas[a], plane)) {
                area = a;
                break;
            }
        }
        if (area == data.areas.size()) {
            Utils::Log("Error. Can not find vertices parent area");
            return false;
        }
        // The area is changed in place, so bridges to later points are also tested against those
        // made for earlier ones.
        if (!BridgeInsideVertex(data.areas[area], v, plane)) {
            Utils::Log("Error during merging vertices");
            return false;
        }
    }
    return true;
}

bool MeshBoolean::BridgeInsideVertex(std::vector<std::uint32_t>& area, std::uint32_t v, const Math::PlaneD& plane) const
{
    if (area.empty())
        return false;
    std::uint32_t previous = area.back();
    for (std::size_t i = 0; i < area.size(); ++i) {
        const std::uint32_t b = area[i];
        const std::uint32_t next = area[(i + 1) % area.size()];
        if (GetTurnScore(Position(previous), Position(b), Position(next), plane)
            <= GetTurnScore(Position(previous), Position(b), Position(v), plane)) {
            const Math::PointD from = plane.ProjectPoint(Position(v));
            const Math::PointD to = plane.ProjectPoint(Position(b));
            if (!IsBridgeBlocked(from, to, area, b, v, plane, true)) {
                const auto at = area.begin() + static_cast<std::ptrdiff_t>(i) + 1;
                // The point becomes a there-and-back spike: {0,1,2} with v=9 bridged at 1 becomes
                // 0,1,9,1,2.
                area.insert(at, { v, b });
                return true;
            }
        }
        previous = b;
    }
    return false;
}

// Writes loop to out without repeated neighbours and without spikes, or leaves out empty when
// fewer than 3 vertices remain. The two must be different vectors, since out is cleared before
// loop is read. For example, 1,2,3,2,4 becomes 1,2,4. A point joined by BridgeInsideVertex has the
// same shape and would be removed as well.
void MeshBoolean::RemoveLoopSpikes(std::vector<std::uint32_t>& out, const std::vector<std::uint32_t>& loop)
{
    out.clear();
    if (loop.size() < 3)
        return;
    for (std::uint32_t v : loop)
        if (out.empty() || out.back() != v)
            out.push_back(v);
    while (out.size() >= 3) {
        bool removed = false;
        for (std::size_t i = 0; i < out.size() && out.size() >= 3;) {
            const std::size_t y = (i + 1) % out.size();
            const std::size_t z = (i + 2) % out.size();
            if (out[i] != out[z]) {
                ++i;
                continue;
            }
            // Spike x, y, x: drop y and the second x.
            removed = true;
            const std::size_t first = std::max(y, z);
            const std::size_t second = std::min(y, z);
            // The higher index goes first so that the lower one stays valid. If the spike wrapped
            // past the end, elements before i were removed and i steps back; otherwise i stays, to
            // test the same vertex against its new neighbours.
            Erase(out, first);
            Erase(out, second);
            if (second < i)
                i = i >= 2 ? i - 2 : 0;
        }
        if (!removed)
            break;
    }
    if (out.size() >= 2 && out.front() == out.back())
        out.pop_back();
    if (out.size() < 3)
        out.clear();
}

} // namespace Zelk::Geometry
