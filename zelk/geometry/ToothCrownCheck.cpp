/*
 * Judges a crown's triangle surface by how its faces share edges and by what lies under it along
 * an axis. CheckCut and CheckClosed both start from the counts of pieces and border edges;
 * CheckCut then adds how much of each neighbour the crown covers. Their findings gather in one
 * Result, whose place later steps may overwrite, so the order of the steps matters. Views along
 * the axis go through Frame, which turns points into plane coordinates and a height, and
 * FacesSeen, which finds the faces over a point by cells. The outline functions use the same plane
 * but drop the height.
 */
#include "zelk/geometry/ToothCrownCheck.h"

#include "zelk/geometry/EdgeKey.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace Zelk::Geometry {

namespace {

// A plane across the axis: positions as (x, y) in it and their height along the axis.
struct Frame {
    Math::VectorD axis, u, v;
    explicit Frame(Math::VectorD along) : axis(along)
    {
        // Heights and seen areas are dot products with this axis, so it must have unit length; a
        // zero axis falls back to z.
        if (axis.Normalize() == 0.0)
            axis = Math::VectorD(0.0, 0.0, 1.0);
        // Any direction across the axis will do for the plane's first one.
        u = std::abs(axis.x) < 0.9 ? Math::VectorD(1.0, 0.0, 0.0) : Math::VectorD(0.0, 1.0, 0.0);
        // Taking out the part along the axis leaves u at right angles to it. The start vector is
        // never nearly parallel to the axis, so enough remains to normalise.
        u -= axis * u.Dot(axis);
        u.Normalize();
        // Already of unit length, as axis and u are perpendicular unit vectors. The axis (0, 0, 1)
        // gives u = (1, 0, 0) and v = (0, 1, 0).
        v = axis.Cross(u);
    }
    void Project(const Math::PointD& p, double& x, double& y, double& h) const
    {
        const Math::VectorD d(p.x, p.y, p.z);
        x = d.Dot(u);
        y = d.Dot(v);
        h = d.Dot(axis);
    }
};

// A crown's faces seen along the axis, in square cells by their boxes, to find the faces over a
// point.
class FacesSeen {
public:
    static constexpr double kCell = 0.5;
    FacesSeen(const Frame& frame, const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices)
    {
        for (std::size_t f = 0; f < faces.size(); ++f) {
            if (faces[f].removed || !Fits(faces[f], vertices.size()))
                continue;
            Seen seen;
            double left = 1e300, right = -1e300, low = 1e300, high = -1e300;
            for (int k = 0; k < 3; ++k) {
                frame.Project(vertices[faces[f].face.indices[k]].vertex.position, seen.x[k], seen.y[k], seen.h[k]);
                left = std::min(left, seen.x[k]);
                right = std::max(right, seen.x[k]);
                low = std::min(low, seen.y[k]);
                high = std::max(high, seen.y[k]);
            }
            // The cells hold positions in m_faces, which fall behind f once a face has been
            // skipped.
            const auto index = static_cast<std::uint32_t>(m_faces.size());
            m_faces.push_back(seen);
            // A face is entered in each cell its box touches, so Covers can look at the point's
            // own cell alone. A box from 0.3 to 1.2 in x and 0.1 to 0.4 in y takes columns 0 to 2
            // of row 0.
            for (auto i = Cell(left); i <= Cell(right); ++i)
                for (auto j = Cell(low); j <= Cell(high); ++j)
                    m_cells[Key(i, j)].push_back(index);
        }
    }
    // Whether a face lies over (x, y) within the height given of h.
    bool Covers(double x, double y, double h, double height) const
    {
        const auto found = m_cells.find(Key(Cell(x), Cell(y)));
        if (found == m_cells.end())
            return false;
        for (std::uint32_t index : found->second) {
            const Seen& s = m_faces[index];
            // Twice the signed area of the face as seen along the axis. A face seen edge-on has
            // next to none and is skipped before the divisions by it.
            const double d = (s.x[1] - s.x[0]) * (s.y[2] - s.y[0]) - (s.x[2] - s.x[0]) * (s.y[1] - s.y[0]);
            if (std::abs(d) < 1e-12)
                continue;
            // Weights of the three corners at the point; none is negative inside the face. The
            // winding does not matter, since numerator and d change sign together. For corners (0,
            // 0), (1, 0), (0, 1) and the point (0.25, 0.25) they are 0.5, 0.25 and 0.25.
            const double a = ((s.x[1] - x) * (s.y[2] - y) - (s.x[2] - x) * (s.y[1] - y)) / d;
            const double b = ((s.x[2] - x) * (s.y[0] - y) - (s.x[0] - x) * (s.y[2] - y)) / d;
            const double c = 1.0 - a - b;
            if (a < -1e-9 || b < -1e-9 || c < -1e-9)
                continue;
            // The same weights give the face's height at the point: corner heights 0, 1 and 2 make
            // 0.75 in that example. The difference counts both ways, above and below h.
            if (std::abs(a * s.h[0] + b * s.h[1] + c * s.h[2] - h) <= height)
                return true;
        }
        return false;
    }
    static bool Fits(const WorkingFace& face, std::size_t vertexCount)
    {
        return face.face.indices[0] < vertexCount && face.face.indices[1] < vertexCount && face.face.indices[2] < vertexCount;
    }

private:
    struct Seen {
        double x[3], y[3], h[3];
    };
    // Rounds down rather than towards zero, so -0.2 falls in cell -1 and not in cell 0 together
    // with 0.2.
    static std::int64_t Cell(double at) { return static_cast<std::int64_t>(std::floor(at / kCell)); }
    static std::uint64_t Key(std::int64_t i, std::int64_t j)
    {
        // The mask keeps a negative j from spilling its sign bits into the half that holds i.
        return (static_cast<std::uint64_t>(i) << 32) ^ (static_cast<std::uint64_t>(j) & 0xffffffffu);
    }
    std::vector<Seen> m_faces;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_cells;
};

// Disjoint sets of vertex indices: two vertices belong together when Of gives the same root for
// both.
class Roots {
public:
    explicit Roots(std::size_t n) : m_parent(n) { std::iota(m_parent.begin(), m_parent.end(), 0u); }
    std::uint32_t Of(std::uint32_t v)
    {
        // Each step also hangs v on its grandparent, which shortens later walks. That is why Of is
        // not const.
        while (m_parent[v] != v)
            v = m_parent[v] = m_parent[m_parent[v]];
        return v;
    }
    void Join(std::uint32_t a, std::uint32_t b) { m_parent[Of(a)] = Of(b); }

private:
    std::vector<std::uint32_t> m_parent;
};

Math::PointD Corner(const std::vector<WorkingVertexD>& vertices, std::uint32_t v) { return vertices[v].vertex.position; }

Math::PointD Centre(const WorkingFace& face, const std::vector<WorkingVertexD>& vertices)
{
    Math::PointD c;
    for (std::uint32_t v : face.face.indices)
        c += Corner(vertices, v);
    c *= 1.0 / 3.0;
    return c;
}

// Must hold before Corner or Centre is used on a face, as neither checks the indices.
bool Valid(const WorkingFace& face, std::size_t vertexCount) { return !face.removed && FacesSeen::Fits(face, vertexCount); }

} // namespace

// Fills the counts and the place but leaves the defect to the callers. Faces connect through
// shared vertex indices, not equal positions, so a seam of doubled vertices separates pieces and
// counts as open edges.
void ToothCrownCheck::CountPiecesAndBorder(
    const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices, Result& result)
{
    const std::size_t n = vertices.size();
    Roots pieces(n);
    std::unordered_map<std::uint64_t, int> edges;
    std::vector<char> used(n, 0);
    for (const WorkingFace& face : faces) {
        if (!Valid(face, n))
            continue;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = face.face.indices[k], b = face.face.indices[(k + 1) % 3];
            used[a] = 1;
            pieces.Join(a, b);
            // An edge inside a sound surface reaches 2, a border edge stays at 1. This needs the
            // same key for both directions, because neighbouring faces may run along their common
            // edge in opposite ways.
            ++edges[EdgeKey(a, b)];
        }
    }
    // The pieces by their faces; the place of a defect is in the smallest.
    std::unordered_map<std::uint32_t, std::size_t> faceCount;
    std::unordered_map<std::uint32_t, Math::PointD> onePoint;
    for (const WorkingFace& face : faces)
        if (Valid(face, n)) {
            // The roots are final only after the loop above has joined everything, hence the
            // second pass. Vertices without a valid face never become a piece.
            const std::uint32_t root = pieces.Of(face.face.indices[0]);
            if (faceCount[root]++ == 0)
                onePoint[root] = Centre(face, vertices);
        }
    result.pieces = static_cast<int>(faceCount.size());
    if (result.pieces > 1) {
        // Equal sizes are decided by the lower root, so the choice does not depend on the order of
        // the hash map.
        const auto smallest = std::min_element(faceCount.begin(), faceCount.end(),
            [](const auto& a, const auto& b) { return a.second < b.second || (a.second == b.second && a.first < b.first); });
        result.at = onePoint[smallest->first];
    }
    // The border: its edges joined into chains, each chain a loop of a whole border.
    Roots loops(n);
    std::vector<char> onBorder(n, 0);
    bool overusedAt = false;
    for (const auto& [key, count] : edges) {
        const auto a = static_cast<std::uint32_t>(key >> 32), b = static_cast<std::uint32_t>(key & 0xffffffffu);
        if (count == 1) {
            ++result.openEdges;
            onBorder[a] = onBorder[b] = 1;
            loops.Join(a, b);
        } else if (count > 2) {
            ++result.overusedEdges;
            // The place shows one defect only: separate pieces come first, then an overused edge,
            // then an extra border loop.
            if (!overusedAt && result.pieces <= 1) {
                const Math::PointD pa = Corner(vertices, a), pb = Corner(vertices, b);
                result.at = Math::PointD((pa.x + pb.x) * 0.5, (pa.y + pb.y) * 0.5, (pa.z + pb.z) * 0.5);
                overusedAt = true;
            }
        }
    }
    std::unordered_map<std::uint32_t, std::size_t> loopSize;
    std::unordered_map<std::uint32_t, std::uint32_t> loopVertex;
    for (std::uint32_t v = 0; v < n; ++v)
        if (onBorder[v] && used[v]) {
            const std::uint32_t root = loops.Of(v);
            // Sizes are counted in border vertices. A rim of 40 and a hole of 5 make two loops,
            // and the place goes to the hole. Loops that touch in a vertex count as one.
            if (loopSize[root]++ == 0)
                loopVertex[root] = v;
        }
    result.borderLoops = static_cast<int>(loopSize.size());
    if (result.pieces <= 1 && !overusedAt && result.borderLoops > 1) {
        const auto smallest = std::min_element(loopSize.begin(), loopSize.end(),
            [](const auto& a, const auto& b) { return a.second < b.second || (a.second == b.second && a.first < b.first); });
        result.at = Corner(vertices, loopVertex[smallest->first]);
    }
}

void ToothCrownCheck::FindCoveredNeighbour(const std::vector<WorkingFace>& faces,
    const std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis, const std::vector<Neighbour>& neighbours,
    Result& result)
{
    const Frame frame(axis);
    const FacesSeen seen(frame, faces, vertices);
    for (const Neighbour& neighbour : neighbours) {
        if (!neighbour.faces || !neighbour.vertices)
            continue;
        // Each face of the neighbour's surface counts by its area seen along the axis, covered
        // when a face of the crown lies over its middle.
        double total = 0.0, covered = 0.0;
        Math::PointD at;
        for (const WorkingFace& face : *neighbour.faces) {
            if (!Valid(face, neighbour.vertices->size()))
                continue;
            const Math::PointD a = Corner(*neighbour.vertices, face.face.indices[0]);
            const Math::PointD b = Corner(*neighbour.vertices, face.face.indices[1]);
            const Math::PointD c = Corner(*neighbour.vertices, face.face.indices[2]);
            const Math::VectorD ab(b.x - a.x, b.y - a.y, b.z - a.z), ac(c.x - a.x, c.y - a.y, c.z - a.z);
            // The area projected along the axis, so steep faces weigh little. With the axis along
            // z, ab = (2, 0, 0) and ac = (0, 1, 5) give 1, though the face itself measures about
            // 5.1.
            const double area = std::abs(ab.Cross(ac).Dot(frame.axis)) * 0.5;
            total += area;
            const Math::PointD middle = Centre(face, *neighbour.vertices);
            double x = 0.0, y = 0.0, h = 0.0;
            frame.Project(middle, x, y, h);
            if (seen.Covers(x, y, h, kCoverHeight)) {
                // Keeps the middle of the first covered face that has any seen area.
                if (covered == 0.0)
                    at = middle;
                covered += area;
            }
        }
        const double share = total > 0.0 ? covered / total : 0.0;
        // The neighbour with the largest share is kept, the earlier one on a tie. The place found
        // by the counts is replaced only above the threshold.
        if (share > result.neighbourShare) {
            result.neighbourShare = share;
            result.neighbour = neighbour.tooth;
            if (share > kNeighbourShare)
                result.at = at;
        }
    }
}

ToothCrownCheck::Result ToothCrownCheck::CheckCut(const std::vector<WorkingFace>& faces,
    const std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis, const std::vector<Neighbour>& neighbours)
{
    Result result;
    // Runs first, so that a covered neighbour can overwrite the place and it matches the defect
    // chosen below.
    CountPiecesAndBorder(faces, vertices, result);
    // A crown that reaches over a neighbour says why it may also have come apart there.
    FindCoveredNeighbour(faces, vertices, axis, neighbours, result);
    // A cut crown is open at its rim, so exactly one border loop is right; none at all counts as
    // Holed just like two.
    if (result.neighbourShare > kNeighbourShare)
        result.defect = Defect::HoldsNeighbour;
    else if (result.pieces > 1)
        result.defect = Defect::InPieces;
    else if (result.borderLoops != 1 || result.overusedEdges > 0)
        result.defect = Defect::Holed;
    return result;
}

// Unlike after a cut, a single open edge is already a defect here.
ToothCrownCheck::Result ToothCrownCheck::CheckClosed(
    const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices)
{
    Result result;
    CountPiecesAndBorder(faces, vertices, result);
    if (result.pieces > 1)
        result.defect = Defect::InPieces;
    else if (result.openEdges > 0 || result.overusedEdges > 0)
        result.defect = Defect::NotClosed;
    return result;
}

// One entry per place, in the same order: the tooth of the first listed neighbour with a face
// within kCoverHeight of it along the axis, or -1.
std::vector<int> ToothCrownCheck::CrownsUnder(
    const std::vector<Math::PointD>& places, const Math::VectorD& axis, const std::vector<Neighbour>& neighbours)
{
    const Frame frame(axis);
    std::vector<int> under(places.size(), -1);
    for (const Neighbour& neighbour : neighbours) {
        if (!neighbour.faces || !neighbour.vertices)
            continue;
        const FacesSeen seen(frame, *neighbour.faces, *neighbour.vertices);
        for (std::size_t k = 0; k < places.size(); ++k) {
            double x = 0.0, y = 0.0, h = 0.0;
            frame.Project(places[k], x, y, h);
            if (under[k] < 0 && seen.Covers(x, y, h, kCoverHeight))
                under[k] = neighbour.tooth;
        }
    }
    return under;
}

// A place exactly on the outline has depth 0 and counts as outside.
bool ToothCrownCheck::InsideOutline(const Math::PointD& place, const std::vector<Math::PointD>& outline, const Math::VectorD& axis)
{
    return DepthInsideOutline(place, outline, axis) > 0.0;
}

// Projects the whole outline on each call; a PlanOutline does that once for many places.
double ToothCrownCheck::DepthInsideOutline(
    const Math::PointD& place, const std::vector<Math::PointD>& outline, const Math::VectorD& axis)
{
    return PlanOutline(outline, axis).Depth(place);
}

// The plane's directions are kept so that Depth projects places exactly as the outline was.
ToothCrownCheck::PlanOutline::PlanOutline(const std::vector<Math::PointD>& outline, const Math::VectorD& axis)
{
    const Frame frame(axis);
    m_u = frame.u;
    m_v = frame.v;
    for (const Math::PointD& p : outline) {
        double x = 0.0, y = 0.0, h = 0.0;
        frame.Project(p, x, y, h);
        m_x.push_back(x);
        m_y.push_back(y);
    }
}

// Distance to the outline in the plane, positive inside and negative outside. For a square from
// (0, 0) to (4, 4), the place (1, 2) gives 1 and (6, 2) gives -2. An empty outline puts everything
// far outside.
double ToothCrownCheck::PlanOutline::Depth(const Math::PointD& place) const
{
    if (m_x.empty())
        return -1e300;
    const Math::VectorD d(place.x, place.y, place.z);
    const double x = d.Dot(m_u), y = d.Dot(m_v);
    bool inside = false;
    double nearest = 1e300;
    // Starting from the last point closes the outline, so the first point need not be repeated.
    double ax = m_x.back(), ay = m_y.back();
    for (std::size_t k = 0; k < m_x.size(); ++k) {
        const double bx = m_x[k], by = m_y[k];
        // Counts the edges crossed by a ray towards larger x; an odd number means inside.
        // Comparing with > at both ends counts a shared corner once and rules out level edges, so
        // by - ay is not zero here.
        if ((ay > y) != (by > y) && x < ax + (y - ay) * (bx - ax) / (by - ay))
            inside = !inside;
        const double dx = bx - ax, dy = by - ay, length = dx * dx + dy * dy;
        // The nearest point of the edge, held between its ends. Repeated outline points give an
        // edge of length 0, which is treated as a point.
        const double t = length > 0.0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length, 0.0, 1.0) : 0.0;
        const double ex = ax + t * dx - x, ey = ay + t * dy - y;
        nearest = std::min(nearest, ex * ex + ey * ey);
        ax = bx;
        ay = by;
    }
    return inside ? std::sqrt(nearest) : -std::sqrt(nearest);
}

} // namespace Zelk::Geometry
