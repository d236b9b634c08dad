// Refilling the areas of crossed faces with triangles: ear clipping in the face plane, convex and
// nearly-straight-neighboured corners first.
#include "zelk/geometry/MeshBoolean.h"

#include "zelk/utils/Log.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

// A corner of about 170 degrees or wider gets no bonus in scoring; one close enough to straight
// lends a bonus to its neighbours instead.
constexpr double kStraight = -0.9848; // cosine of about 170 degrees

// The boundary of one area as parallel arrays indexed by corner, closed into a circle by previous
// and next. A cut corner is only unlinked, so the indices of the others stay valid; walk the live
// corners from head through next, count steps, not by running over the arrays.
struct TriangulationRing {
    std::vector<Math::PointD> position;
    std::vector<std::uint32_t> vertex;
    std::vector<double> score;
    std::vector<bool> convex;
    std::vector<std::size_t> previous;
    std::vector<std::size_t> next;
    std::size_t head = 0;
    std::size_t count = 0;

    void Remove(std::size_t corner)
    {
        // Below two corners there is no neighbour to relink, so the ring just becomes empty.
        if (count <= 1) {
            count = 0;
            return;
        }
        next[previous[corner]] = next[corner];
        previous[next[corner]] = previous[corner];
        if (head == corner)
            head = next[corner];
        --count;
    }
};

Math::VectorD Direction(const Math::PointD& to, const Math::PointD& from)
{
    return Math::VectorD(to.x - from.x, to.y - from.y, to.z - from.z);
}

// Cosine of the corner at x between a and b, or -2 minus it at a reflex corner.
double CornerMeasure(const Math::PointD& a, const Math::PointD& x, const Math::PointD& b, const Math::VectorD& n,
    bool* convex = nullptr)
{
    Math::VectorD u = Direction(a, x);
    Math::VectorD w = Direction(b, x);
    u.Normalize();
    w.Normalize();
    const double c = u.Dot(w);
    // Expects the ring to run counterclockwise about n. With n along z, x at the origin, a at (0,
    // 1) and b at (1, 0), u cross n is (1, 0, 0) and its dot with w is 1: convex. Swapping a and b
    // gives -1: reflex.
    const bool reflex = u.Cross(n).Dot(w) < 0.0;
    if (convex) {
        // With unit edges this is the sine of the angle, so a straight or folded-back corner does
        // not count as convex even when the reflex test lets it through.
        const double area = u.Cross(w).Length();
        *convex = !reflex && area > 1e-9;
    }
    // One scale that falls as the interior angle grows: 60 degrees gives 0.5, 90 gives 0, 180
    // gives -1 and 270 gives -2.
    return reflex ? -2.0 - c : c;
}

void ScoreTriangulationCorner(TriangulationRing& ring, std::size_t k, const Math::VectorD& n)
{
    const std::size_t p = ring.previous[k];
    const std::size_t q = ring.next[k];
    bool convex = false;
    double s = CornerMeasure(ring.position[p], ring.position[k], ring.position[q], n, &convex);
    ring.convex[k] = convex;
    ring.score[k] = s;
    if (s <= kStraight)
        return;
    // The lower limit is the reflex form of kStraight, -2 + 0.9848, so the band spans about 170 to
    // 190 degrees.
    const auto nearlyStraight = [](double m) { return m > -1.0152 && m < kStraight; };
    // Cutting here narrows the straight neighbour into a usable corner. A right angle between two
    // straight points scores 4 and goes before a 60 degree corner at 0.5.
    if (nearlyStraight(CornerMeasure(ring.position[k], ring.position[q], ring.position[ring.next[q]], n)))
        s += 2.0;
    if (nearlyStraight(CornerMeasure(ring.position[ring.previous[p]], ring.position[p], ring.position[k], n)))
        s += 2.0;
    ring.score[k] = s;
}

} // namespace

bool MeshBoolean::PrepareFaceDataTriangulate()
{
    std::vector<std::uint32_t> loop;
    bool ok = true;
    const std::uint32_t crossedFaces = static_cast<std::uint32_t>(m_faces.size());
    for (auto& [face, data] : m_faceData) {
        if (face >= crossedFaces || m_faces[face].removed)
            continue;
        const Math::PlaneD plane = GetFacePlane(face);
        for (const auto& area : data.areas) {
            RemoveLoopSpikes(loop, area);
            // A loop emptied by spike removal is no failure. A failed area turns the result false,
            // but the remaining areas are still tried.
            if (!loop.empty() && !Triangulate2D(loop, face, plane))
                ok = false;
        }
    }
    return ok;
}

// Cuts one ear per pass until two corners are left, so five corners give three triangles.
// Triangles added before a false return are not taken back here.
bool MeshBoolean::Triangulate2D(const std::vector<std::uint32_t>& loop, std::uint32_t parent, const Math::PlaneD& plane)
{
    const std::size_t n = loop.size();
    if (n < 3)
        return true;
    TriangulationRing ring;
    ring.position.resize(n);
    ring.vertex = loop;
    ring.score.resize(n);
    ring.convex.resize(n);
    ring.previous.resize(n);
    ring.next.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        ring.position[i] = plane.ProjectPoint(Position(loop[i]));
        ring.previous[i] = (i + n - 1) % n;
        ring.next[i] = (i + 1) % n;
    }
    ring.count = n;
    const Math::VectorD normal = plane.normal;
    for (std::size_t i = 0; i < n; ++i)
        ScoreTriangulationCorner(ring, i, normal);

    std::vector<std::size_t> order;
    while (ring.count > 2) {
        order.clear();
        std::size_t c = ring.head;
        for (std::size_t i = 0; i < ring.count; ++i, c = ring.next[c])
            order.push_back(c);
        // Equal scores keep their ring order from head, which makes the choice of ear repeatable.
        std::stable_sort(order.begin(), order.end(),
            [&ring](std::size_t a, std::size_t b) { return ring.score[a] > ring.score[b]; });
        bool cut = false;
        for (std::size_t k : order) {
            // A reflex or straight corner is never an ear: its triangle would lie outside the area.
            if (!ring.convex[k])
                continue;
            const std::size_t p = ring.previous[k];
            const std::size_t q = ring.next[k];
            const std::vector<std::uint32_t> triangle { ring.vertex[p], ring.vertex[k], ring.vertex[q] };
            bool blocked = false;
            for (std::size_t other : order) {
                const std::uint32_t v = ring.vertex[other];
                // Compared by mesh vertex, not by corner: a loop may visit a vertex twice, and the
                // second visit must not block its own triangle.
                if (v == triangle[0] || v == triangle[1] || v == triangle[2])
                    continue;
                Math::PointD x = Position(v);
                if (IsPointInPolygon(x, triangle, plane)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked)
                continue;
            if (!AddFace(parent, triangle[0], triangle[1], triangle[2])) {
                Utils::Log("GeometryJobBoolean::Triangulate2D add face error");
                return false;
            }
            // Unlink before rescoring, because the scores read the links. Only p and q gain a new
            // neighbour, so the convex flags of the other corners still hold.
            ring.Remove(k);
            ScoreTriangulationCorner(ring, p, normal);
            ScoreTriangulationCorner(ring, q, normal);
            cut = true;
            break;
        }
        if (cut)
            continue;
        // What is left may be a run of points on one line: it has no area to fill.
        double area = 0.0;
        c = ring.head;
        const Math::PointD& origin = ring.position[c];
        // A fan from head sums to twice the signed area for a unit normal: a 2 by 3 rectangle
        // gives 12.
        for (std::size_t i = 0; i < ring.count; ++i, c = ring.next[c])
            area += Direction(ring.position[c], origin).Cross(Direction(ring.position[ring.next[c]], origin)).Dot(normal);
        if (std::abs(area) <= m_tolerance * m_tolerance)
            return true;
        Utils::Log("Error Can not triangulate area");
        return false;
    }
    return true;
}

} // namespace Zelk::Geometry
