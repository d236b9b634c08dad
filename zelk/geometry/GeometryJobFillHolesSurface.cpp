/*
 * Fills the half of a border loop that two picked faces mark out. The loop is cut between the
 * picks into two closed halves, and the chosen half is lengthened by a bridge of helper edges
 * beyond the gap. A grid laid over that half takes its heights from curves spanned between
 * opposite border edges, row by row and then column by column, and is smoothed and meshed. The
 * grid's own outline is then stitched to the border in small polygons. The stages share m_gridRows
 * and the vertex and face arrays and must run in this order, since each reads what the one before
 * stored.
 */
#include "zelk/geometry/GeometryJobFillHoles.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/MemoryPool.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kPoolBlockSize = 10000000;
// Tied to the divisor 30 in AddShapeBridge: 28 steps of one thirtieth stop each leg short of its
// target, so the next leg starts before the corner and cuts it.
constexpr int kBridgeLegPoints = 28;
constexpr int kGridSmoothing = 50;
// The factor 2 in the row and column counts of CreateSurfaceGrid is the inverse of this spacing;
// change both together or the grid no longer matches the extent of the loop.
constexpr float kGridSpacing = 0.5f;
// Cosine of about 3 degrees. Compared with the absolute dot product of two unit sides, it turns
// down corners narrower than about 3 degrees or wider than about 177.
constexpr double kStrictParallel = 0.9986295104026794;

using Math::Between;

using EdgeLoop = GeometryJobFillHoles::EdgeLoop;

std::uint32_t Start(const Edge& edge) { return static_cast<std::uint32_t>(edge.vertices.first); }
std::uint32_t End(const Edge& edge) { return static_cast<std::uint32_t>(edge.vertices.second); }

// Treats the list as a ring: forward from the last edge gives the first, backward from the first
// gives the last. The loop must not be empty, because there would be no edge to wrap to.
EdgeLoop::iterator Step(EdgeLoop& loop, EdgeLoop::iterator it, bool forward)
{
    if (forward) {
        ++it;
        return it == loop.end() ? loop.begin() : it;
    }
    if (it == loop.begin())
        it = loop.end();
    return --it;
}

} // namespace

// Finds the border vertices nearest to the centroids of the two picked faces, cuts the loop there
// and passes one half on to be bridged and filled. The passed size selects the loop; when the
// picks share a vertex or do not both lie on that loop, it returns with the shapes unchanged.
void GeometryJobFillHoles::SplitLargestShape(EdgeLoops& shapes, std::size_t largest)
{
    const Math::Point pick1 = Centroid(m_pickedFaces[0]);
    const Math::Point pick2 = Centroid(m_pickedFaces[1]);
    std::uint32_t e = 0, f = 0;
    float bestE = 1e30f, bestF = 1e30f;
    EdgeLoop* shape = nullptr;
    for (EdgeLoop& candidate : shapes) {
        // Several shapes may have this size. The first becomes the one to cut, yet the nearest
        // vertices are sought over all of them, so e and f can belong to another shape; the two
        // walks below catch that.
        if (candidate.size() != largest)
            continue;
        if (!shape)
            shape = &candidate;
        for (const Edge& edge : candidate) {
            const Math::Point& p = Position(Start(edge));
            const float de = p.Distance(pick1);
            const float df = p.Distance(pick2);
            if (de < bestE) {
                bestE = de;
                e = Start(edge);
            }
            if (df < bestF) {
                bestF = df;
                f = Start(edge);
            }
        }
    }
    if (!shape || e == f) {
        Utils::Log("GeometryJobFillHoles::FillClosedShapes picked points meet one border vertex");
        return;
    }
    // Stops at whichever picked vertex comes first in the list, so x may be e or f, and y is the
    // other one.
    auto xEdge = shape->begin();
    while (xEdge != shape->end() && Start(*xEdge) != e && Start(*xEdge) != f)
        ++xEdge;
    if (xEdge == shape->end())
        return;
    const std::uint32_t x = Start(*xEdge);
    const std::uint32_t y = x == e ? f : e;
    auto yEdge = xEdge;
    // Coming back to xEdge means the whole ring was passed without meeting y.
    do {
        yEdge = Step(*shape, yEdge, true);
    } while (yEdge != xEdge && Start(*yEdge) != y);
    if (yEdge == xEdge) {
        Utils::Log("GeometryJobFillHoles::FillClosedShapes border loop does not pass both picked points");
        return;
    }
    // Both halves become closed rings with the added edge last, which nearestCrossing and
    // AddShapeBridge rely on. With a ring of vertices 0 to 7, x = 2 and y = 5, loop1 runs 2-3-4-5
    // and closes 5-2, while loop2 runs 5-6-7-0-1-2 and closes 2-5.
    EdgeLoop loop1, loop2;
    for (auto it = xEdge; it != yEdge; it = Step(*shape, it, true))
        loop1.push_back(*it);
    Edge closing = *yEdge;
    closing.vertices.second = static_cast<std::int32_t>(x);
    loop1.push_back(closing);
    for (auto it = yEdge; it != xEdge; it = Step(*shape, it, true))
        loop2.push_back(*it);
    Edge chord = *xEdge;
    chord.vertices.second = static_cast<std::int32_t>(y);
    loop2.push_back(chord);

    const Math::Vector& d = m_pickDirection;
    const Math::Vector& n = m_pickPlane.normal;
    const Math::Point o = (Position(e) + Position(f)) * 0.5f;
    Math::Plane front, mid;
    front.SetByPointAndNormal(o, d);
    // This plane holds the midpoint of the two picks and both the pick direction and the pick
    // normal, so it cuts across the gap halfway between them.
    mid.SetByPoints(o, o + d, o + n);
    auto nearestCrossing = [&](const EdgeLoop& loop, double& distance) {
        bool found = false;
        distance = 1e30;
        std::size_t index = 0;
        for (const Edge& edge : loop) {
            // The last edge is the added one, running straight between the picks. It is left out
            // because it would cross the middle plane right at the midpoint and hide the distance
            // to the real border.
            if (++index == loop.size())
                break;
            const Math::Point& a = Position(Start(edge));
            const Math::Point& b = Position(End(edge));
            if (mid.IsPointOnOrAbove(a, Math::kEpsilonD) == mid.IsPointOnOrAbove(b, Math::kEpsilonD))
                continue;
            const double dist = front.GetDistance(mid.IntersectLine(a, b));
            if (dist < distance) {
                distance = dist;
                found = true;
            }
        }
        return found;
    };
    double d1 = 0.0, d2 = 0.0;
    const bool has1 = nearestCrossing(loop1, d1);
    const bool has2 = nearestCrossing(loop2, d2);
    // The first half is the default; the second replaces it when both halves cross the middle
    // plane and its crossing is strictly nearer, so a tie keeps the first.
    EdgeLoop* chosen = &loop1;
    if (has1 && has2) {
        Utils::Log("Shape and AddShape points found %.4f %.4f", d2, d1);
        if (d2 < d1)
            chosen = &loop2;
    }
    AddShapeBridge(*chosen);
    CreateSurfaceGrid(*chosen, mid, front);
}

// Replaces the straight closing edge of the loop by a detour of three legs: out past the farthest
// loop vertex, across, and back. The closing edge must be the last in the list and must end where
// the first edge starts. The new edges are flagged, which later tells ConnectShapes where the real
// border ends.
void GeometryJobFillHoles::AddShapeBridge(EdgeLoop& loop)
{
    const Math::Vector& d = m_pickDirection;
    const std::uint32_t a = Start(loop.back());
    const std::uint32_t b = End(loop.back());
    Math::Plane base;
    base.SetByPointAndNormal(Math::Point(), d);
    double farthest = -1e30;
    for (const Edge& edge : loop)
        farthest = std::max(farthest, base.GetSignedDistance(Position(Start(edge))));
    // With a unit pick direction the far side lies 30 units past the farthest vertex: if that one
    // is at 12, E and F are placed at 42. Each is then moved 5 units outward, making the far side
    // 10 units wider than the gap.
    const Math::Vector out = d * static_cast<float>(farthest + 30.0);
    Math::Point E = base.ProjectPoint(Position(a)) + out;
    Math::Point F = base.ProjectPoint(Position(b)) + out;
    const Math::Vector along = Math::Unit(Between(E, F));
    E -= along * 5.0f;
    F += along * 5.0f;

    std::vector<Math::Point> points;
    points.reserve(3 * kBridgeLegPoints);
    Math::Point current = Position(a);
    for (const Math::Point& target : { E, F, Position(b) }) {
        // The step is measured from where the previous leg stopped, not from its target. A first
        // leg of 30 units places points at 1 to 28 and leaves 2 units that the next leg rounds
        // off.
        const Math::Point step = (target - current) / 30.0f;
        for (int i = 0; i < kBridgeLegPoints; ++i) {
            current += step;
            points.push_back(current);
        }
    }
    for (const Math::Point& point : points) {
        const std::uint32_t vertex = AddVertex(point);
        // The end vertex has to be set before the support face is built, since that reads both
        // ends. The edge appended next carries 0 as a placeholder end until the following pass, or
        // the closing line after the loop, fills it in.
        loop.back().vertices.second = static_cast<std::int32_t>(vertex);
        AddSupportFace(loop.back());
        loop.emplace_back(static_cast<std::int32_t>(vertex), 0);
    }
    loop.back().vertices.second = loop.front().vertices.first;
    AddSupportFace(loop.back());
}

// Gives a bridge edge a face of its own, a triangle whose third corner is offset from the edge
// start at right angles to both the edge and the pick normal. The edge is flagged and its value is
// set to what AddFace returns, replacing whatever the copied closing edge carried.
void GeometryJobFillHoles::AddSupportFace(Edge& edge)
{
    const Math::Point& s = Position(Start(edge));
    const Math::Point& t = Position(End(edge));
    const Math::Vector side = Between(s, t).Cross(-m_pickPlane.normal);
    const std::uint32_t vertex = AddVertex(s + side);
    edge.flag = true;
    edge.value = static_cast<std::int32_t>(AddFace(Start(edge), End(edge), vertex, kSupportFace, true));
}

void GeometryJobFillHoles::PrepareSurfacePointsForRow(const EdgeLoop& loop, const Math::Plane& across,
    const Math::Plane& row, int index)
{
    PrepareSurfacePoints(loop, across, row, index, true);
}

// Takes the column plane before the across plane, the reverse of the row variant. Both have the
// same type, so swapped arguments would still compile.
void GeometryJobFillHoles::PrepareSurfacePointsForCol(const EdgeLoop& loop, const Math::Plane& column,
    const Math::Plane& across, int index)
{
    PrepareSurfacePoints(loop, across, column, index, false);
}

// Cuts the loop with one grid line's plane, pairs the cuts along that line and spans a cubic curve
// between the two of each pair. Where the curve passes over a grid point, it gives that point its
// row or column height. The points must still have their flat positions here, because distances
// and dividing planes are taken from them.
void GeometryJobFillHoles::PrepareSurfacePoints(const EdgeLoop& loop, const Math::Plane& across,
    const Math::Plane& line, int index, bool rows)
{
    std::vector<SurfaceClipPoint> clips;
    for (auto it = loop.begin(); it != loop.end(); ++it) {
        const Math::Point& a = Position(Start(*it));
        const Math::Point& b = Position(End(*it));
        if (line.IsPointOnOrAbove(a, Math::kEpsilonD) == line.IsPointOnOrAbove(b, Math::kEpsilonD))
            continue;
        SurfaceClipPoint clip;
        clip.crossing = line.IntersectLine(a, b);
        const Math::Vector q = CalculateFrontNormal(loop, it);
        // Keeps the part of the edge's front normal that lies in the cutting plane, so the curve
        // built from it stays in that plane.
        clip.direction = Math::Unit(Between(clip.crossing, line.ProjectPoint(clip.crossing + q)));
        clip.start = Start(*it);
        clip.end = End(*it);
        clips.push_back(clip);
    }
    // A closed loop changes sides of a plane an even number of times. With an odd count the pairs
    // would join the wrong cuts, so the line is skipped and its points get no height from this
    // pass.
    if (clips.size() % 2 != 0) {
        Utils::Log(rows ? "GeometryJobFillHoles::PrepareSurfacePointsForRow odd clip points!"
                        : "GeometryJobFillHoles::PrepareSurfacePointsForCol odd clip points!");
        return;
    }
    // After sorting along the line, cuts 0 and 1 bound the first stretch inside the loop, 2 and 3
    // the next, and so on.
    std::stable_sort(clips.begin(), clips.end(), [&across](const SurfaceClipPoint& a, const SurfaceClipPoint& b) {
        return across.GetSignedDistance(a.crossing) < across.GetSignedDistance(b.crossing);
    });

    const std::size_t count = rows ? m_gridRows[static_cast<std::size_t>(index)].size() : m_gridRows.size();
    for (std::size_t j = 0; j < count; ++j) {
        const std::size_t r = rows ? static_cast<std::size_t>(index) : j;
        const std::size_t c = rows ? j : static_cast<std::size_t>(index);
        SurfaceGridPoint& point = m_gridRows[r][c];
        Math::Plane g;
        g.SetByPointAndNormal(point.position, across.normal);
        for (std::size_t m = 0; m + 1 < clips.size(); m += 2) {
            SurfaceClipPoint& c0 = clips[m];
            SurfaceClipPoint& c3 = clips[m + 1];
            // Both cuts on the same side of the dividing plane mean that the point lies outside
            // this stretch.
            if (g.IsPointOnOrAbove(c0.crossing, Math::kEpsilonD) == g.IsPointOnOrAbove(c3.crossing, Math::kEpsilonD))
                continue;
            for (SurfaceClipPoint* clip : { &c0, &c3 }) {
                const float distance = clip->crossing.Distance(point.position);
                if (distance < clip->bestDistance) {
                    clip->bestDistance = distance;
                    clip->found = true;
                    clip->row = static_cast<int>(r);
                    clip->column = static_cast<int>(c);
                }
                // Near the border the weight falls in proportion to distance, so smoothing moves
                // these points less: 2 units from a cut gives 0.4, and a point on the cut gives 0.
                // The minimum keeps the effect of the nearest cut.
                if (distance < 5.0f) {
                    float& weight = rows ? point.rowWeight : point.columnWeight;
                    weight = std::min(weight, distance / 5.0f);
                }
            }
            const Math::Point& p0 = c0.crossing;
            const Math::Point& p3 = c3.crossing;
            const float length = p0.Distance(p3);
            // The inner control points lie a quarter of the span from the ends, against the stored
            // directions, so the curve leaves the border along the surface there. A span of 60 is
            // sampled 20 times and one of 12 the minimum 10 times; the last sample has t = 1 and
            // lands on p3.
            const Math::Point p1 = p0 - Math::Unit(c0.direction) * (0.25f * length);
            const Math::Point p2 = p3 - Math::Unit(c3.direction) * (0.25f * length);
            const int samples = std::max(10, static_cast<int>(length / 3.0f));
            Math::Point previous = p0;
            for (int s = 1; s < samples; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(samples - 1);
                const float u = 1.0f - t;
                const Math::Point sample = p0 * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * t * t * u)
                    + p3 * (t * t * t);
                if (g.IsPointOnOrAbove(previous, Math::kEpsilonD) != g.IsPointOnOrAbove(sample, Math::kEpsilonD)) {
                    const Math::Point height = g.IntersectLine(previous, sample);
                    if (rows) {
                        point.rowHeight = height;
                        point.rowHeightFound = true;
                    } else {
                        point.columnHeight = height;
                        point.columnHeightFound = true;
                    }
                    break;
                }
                previous = sample;
            }
        }
    }
    // Each cut edge is recorded at the grid point that came nearest to it. ConnectShapes later
    // uses these sets to know which border vertices belong opposite an outline vertex.
    for (const SurfaceClipPoint& clip : clips) {
        if (!clip.found)
            continue;
        auto& vertices = m_gridRows[static_cast<std::size_t>(clip.row)][static_cast<std::size_t>(clip.column)].loopVertices;
        vertices.insert(clip.start);
        vertices.insert(clip.end);
    }
}

// Builds the grid in the frame of pick direction and side vector, lifts it to the curve heights,
// smooths and triangulates it, then joins its longest outline to the loop. The bridge must already
// be in the loop, as its vertices count towards the extent.
void GeometryJobFillHoles::CreateSurfaceGrid(EdgeLoop& loop, const Math::Plane& mid, const Math::Plane& front)
{
    (void)front;
    const Math::Vector& d = m_pickDirection;
    const Math::Vector& n = m_pickPlane.normal;
    const Math::Vector side = n.Cross(d);
    Math::Plane sPlane, tPlane;
    sPlane.SetByPointAndNormal(Math::Point(), d);
    tPlane.SetByPointAndNormal(Math::Point(), side);
    double sMin = 1e30, sMax = -1e30, tMin = 1e30, tMax = -1e30;
    for (const Edge& edge : loop) {
        const double s = sPlane.GetSignedDistance(Position(Start(edge)));
        const double t = tPlane.GetSignedDistance(Position(Start(edge)));
        sMin = std::min(sMin, s);
        sMax = std::max(sMax, s);
        tMin = std::min(tMin, t);
        tMax = std::max(tMax, t);
    }
    const Math::Point origin = Math::Point(d * static_cast<float>(sMin)) + side * static_cast<float>(tMin);
    sPlane.SetByPointAndNormal(origin, d);
    tPlane.SetByPointAndNormal(origin, side);
    // An extent of 10.3 truncates to 10 and gives (10 + 1) * 2 = 22 columns, at offsets 0 to 10.5.
    // Even a zero extent yields 2, so the first row and column exist.
    const int columns = (static_cast<int>(static_cast<float>(tMax - tMin)) + 1) * 2;
    const int rows = (static_cast<int>(static_cast<float>(sMax - sMin)) + 1) * 2;

    m_gridRows.clear();
    m_gridRows.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        m_gridRows.emplace_back(static_cast<std::size_t>(columns));
        auto& row = m_gridRows.back();
        for (int k = 0; k < columns; ++k)
            row[static_cast<std::size_t>(k)].position =
                origin + d * (kGridSpacing * static_cast<float>(i)) + side * (kGridSpacing * static_cast<float>(k));
        Math::Plane rowPlane;
        rowPlane.SetByPointAndNormal(row.front().position, d);
        PrepareSurfacePointsForRow(loop, tPlane, rowPlane, i);
    }
    // Needs the complete grid, since a column pass visits all rows, whereas a row pass can run as
    // soon as its own row is added.
    for (int k = 0; k < columns; ++k) {
        Math::Plane columnPlane;
        columnPlane.SetByPointAndNormal(m_gridRows[0][static_cast<std::size_t>(k)].position, side);
        PrepareSurfacePointsForCol(loop, columnPlane, sPlane, k);
    }
    for (auto& row : m_gridRows)
        for (SurfaceGridPoint& point : row)
            if (point.rowHeightFound && point.columnHeightFound) {
                // Both heights lie on the line where the point's row and column planes meet, so
                // their mean changes the height and keeps the grid place. Points with just one
                // height stay flat and out of the mesh.
                point.position = (point.rowHeight + point.columnHeight) / 2.0f;
                point.inside = true;
            }

    auto both = [](const SurfaceGridPoint& p) { return p.rowHeightFound && p.columnHeightFound; };
    // Each round first computes all averages and then moves the points, so the result does not
    // depend on visiting order. The count is at least 1 because a point is its own neighbour in
    // the 3 by 3 window.
    for (int iteration = 0; iteration < kGridSmoothing; ++iteration) {
        for (int r = 1; r + 1 < rows; ++r)
            for (int k = 1; k + 1 < columns; ++k) {
                SurfaceGridPoint& point = m_gridRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
                if (!both(point))
                    continue;
                Math::Point sum;
                int count = 0;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dk = -1; dk <= 1; ++dk) {
                        const SurfaceGridPoint& other =
                            m_gridRows[static_cast<std::size_t>(r + dr)][static_cast<std::size_t>(k + dk)];
                        if (both(other)) {
                            sum += other.position;
                            ++count;
                        }
                    }
                point.averaged = sum / static_cast<float>(count);
            }
        for (int r = 1; r + 1 < rows; ++r)
            for (int k = 1; k + 1 < columns; ++k) {
                SurfaceGridPoint& point = m_gridRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
                if (!both(point))
                    continue;
                const double lift =
                    m_pickPlane.GetSignedDistance(point.averaged) - m_pickPlane.GetSignedDistance(point.position);
                // Moves along the pick normal alone, scaled by both weights: with 0.4 and 0.5 a
                // point covers a fifth of the way to its neighbours' average.
                point.position += n * static_cast<float>(point.rowWeight * point.columnWeight * lift);
            }
    }

    for (auto& row : m_gridRows)
        for (SurfaceGridPoint& point : row)
            if (point.inside)
                point.vertexIndex = AddVertex(point.position);
    auto at = [this](int r, int k) -> const SurfaceGridPoint& {
        return m_gridRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
    };
    for (int r = 0; r + 1 < rows; ++r)
        for (int k = 1; k < columns; ++k) {
            // A cell needs all four corners. Its two triangles share the diagonal and run along it
            // in opposite directions, which gives them the same facing.
            if (!at(r, k - 1).inside || !at(r, k).inside || !at(r + 1, k - 1).inside || !at(r + 1, k).inside)
                continue;
            AddFace(at(r + 1, k - 1).vertexIndex, at(r, k).vertexIndex, at(r, k - 1).vertexIndex, kMeshFace, false);
            AddFace(at(r + 1, k - 1).vertexIndex, at(r + 1, k).vertexIndex, at(r, k).vertexIndex, kMeshFace, false);
        }

    // The lists draw on this pool, so it is declared first and outlives them. The table is sized
    // after all grid vertices were added; stitching adds faces but no vertices, so its indices
    // stay in range.
    auto pool = std::make_unique<Utils::MemoryPool>(kPoolBlockSize);
    Connections connections(m_vertices.size());
    for (VertexConnections& list : connections)
        list.SetMemoryPool(pool.get());
    if (!BuildConnections(connections)) {
        Utils::Log("GeometryJobFillHoles::CreateSurfaceGrid memory error");
        connections.clear();
        return;
    }

    auto inside = [&](int r, int k) { return r >= 0 && k >= 0 && r < rows && k < columns && at(r, k).inside; };
    std::vector<Edge> outline;
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < columns; ++k) {
            if (!inside(r, k))
                continue;
            const auto p = static_cast<std::int32_t>(at(r, k).vertexIndex);
            // A grid edge belongs to the outline on each side where the neighbouring cell is
            // incomplete, and it is stored against the winding of the triangle on its other side.
            // An edge without a full cell on either side is therefore stored twice, once in each
            // direction.
            if (inside(r + 1, k)) {
                const auto down = static_cast<std::int32_t>(at(r + 1, k).vertexIndex);
                if (!inside(r, k - 1) || !inside(r + 1, k - 1))
                    outline.emplace_back(down, p);
                if (!inside(r, k + 1) || !inside(r + 1, k + 1))
                    outline.emplace_back(p, down);
            }
            if (inside(r, k + 1)) {
                const auto right = static_cast<std::int32_t>(at(r, k + 1).vertexIndex);
                if (!inside(r - 1, k) || !inside(r - 1, k + 1))
                    outline.emplace_back(p, right);
                if (!inside(r + 1, k) || !inside(r + 1, k + 1))
                    outline.emplace_back(right, p);
            }
        }
    EdgeLoops outlines;
    FindClosedShapes(outline, outlines);
    Utils::Log("Found %d shapes surface outlines", static_cast<int>(outlines.size()));
    // Holes in the grid give outlines as well; the one with the most edges is taken as the outer
    // border.
    EdgeLoop* largest = nullptr;
    for (EdgeLoop& shape : outlines) {
        Utils::Log("%d", static_cast<int>(shape.size()));
        if (!largest || shape.size() > largest->size())
            largest = &shape;
    }
    if (largest)
        ConnectShapes(connections, loop, *largest, mid);
    connections.clear();
}

// Stitches the grid outline to the real border, starting from the pair of vertices nearest the
// middle and working outward both ways until the flagged bridge is reached. The part of the grid
// along the bridge is thus left unjoined. Without a start vertex on either side within 10000 units
// nothing is joined.
void GeometryJobFillHoles::ConnectShapes(Connections& connections, EdgeLoop& loop, EdgeLoop& outline,
    const Math::Plane& mid)
{
    auto middle = loop.end();
    float best = 10000.0f;
    for (auto it = loop.end(); it != loop.begin();) {
        --it;
        if (it->flag)
            continue;
        const auto distance = static_cast<float>(mid.GetDistance(Position(Start(*it))));
        if (distance < best) {
            best = distance;
            middle = it;
        }
    }
    if (middle == loop.end()) {
        Utils::Log("Middle edge not found");
        return;
    }
    auto middleOutline = outline.end();
    best = 10000.0f;
    for (auto it = outline.end(); it != outline.begin();) {
        --it;
        const float distance = Position(Start(*it)).Distance(Position(Start(*middle)));
        if (distance < best) {
            best = distance;
            middleOutline = it;
        }
    }
    if (middleOutline == outline.end()) {
        Utils::Log("Middle surface edge not found");
        return;
    }
    // Holds pointers into m_gridRows, so the grid must not be rebuilt or resized while this map is
    // in use.
    std::map<std::uint32_t, const std::set<std::uint32_t>*> assigned;
    for (const auto& row : m_gridRows)
        for (const SurfaceGridPoint& point : row)
            if (point.inside && !point.loopVertices.empty())
                assigned[point.vertexIndex] = &point.loopVertices;

    const std::size_t quarter = loop.size() / 4;
    for (bool forward : { false, true }) {
        auto outlineCursor = middleOutline;
        auto loopCursor = middle;
        std::vector<std::uint32_t> outlinePart, loopPart;
        std::size_t steps = 0;
        for (;;) {
            outlinePart.push_back(Start(*outlineCursor));
            // Ends the pass after one full turn of the outline, in case the bridge is never met.
            if (++steps == outline.size()) {
                Utils::Log("GeometryJobFillHoles::ConnectShapes never ending loop error...");
                break;
            }
            loopPart.clear();
            outlineCursor = Step(outline, outlineCursor, forward);
            const std::uint32_t a = Start(*outlineCursor);
            auto found = assigned.find(a);
            if (found != assigned.end()) {
                const std::set<std::uint32_t>& targets = *found->second;
                auto search = loopCursor;
                bool match = false;
                // Walks along the border to the first vertex recorded for this outline vertex,
                // gathering what it passes in reverse. It may match at once; one border vertex and
                // two outline vertices then make a single triangle.
                for (std::size_t taken = 0; taken < loop.size() && !search->flag; ++taken) {
                    loopPart.insert(loopPart.begin(), Start(*search));
                    if (targets.count(Start(*search))) {
                        match = true;
                        break;
                    }
                    search = Step(loop, search, forward);
                }
                if (match) {
                    outlinePart.push_back(a);
                    // The reversed border part followed by the outline part forms a closed ring.
                    // The forward pass yields the opposite winding, so it is turned round to give
                    // strips of both passes the same facing.
                    std::vector<std::uint32_t> polygon = loopPart;
                    polygon.insert(polygon.end(), outlinePart.begin(), outlinePart.end());
                    if (forward)
                        std::reverse(polygon.begin(), polygon.end());
                    FillShapeStrip(connections, polygon);
                    outlinePart.clear();
                    // The next strip starts at the border vertex just matched, and the outline
                    // vertex is pushed again at the top of the loop, so neighbouring strips share
                    // that edge.
                    loopCursor = search;
                } else if (search->flag) {
                    // The bridge came before a match. If a recorded vertex lies up to a quarter of
                    // the loop behind, 50 steps for 200 edges, this outline vertex belongs to
                    // border already joined and the cursor stays. Otherwise the cursor moves onto
                    // the bridge, which ends the pass.
                    bool behind = false;
                    if (quarter >= 1) {
                        auto back = loopCursor;
                        for (std::size_t i = 0; i < quarter && !behind; ++i) {
                            back = Step(loop, back, !forward);
                            behind = targets.count(Start(*back)) != 0;
                        }
                    }
                    if (!behind)
                        loopCursor = search;
                }
            }
            if (loopCursor->flag)
                break;
        }
    }
    Utils::Log("Connect shapes finished");
}

// Fills a polygon by cutting off one ear x, y, z at a time until two vertices remain. The tests
// loosen with each fruitless lap: the first also checks corner angles, the second drops that, the
// third keeps just the test for enclosed vertices. After the third lap the rest stays open and is
// logged.
void GeometryJobFillHoles::FillShapeStrip(Connections& connections, std::vector<std::uint32_t> polygon)
{
    int failures = 0;
    int laps = 0;
    std::size_t i = 0;
    while (polygon.size() > 2) {
        const std::size_t size = polygon.size();
        i %= size;
        const std::size_t yi = (i + 1) % size;
        const std::size_t zi = (i + 2) % size;
        const std::uint32_t x = polygon[i], y = polygon[yi], z = polygon[zi];
        const Math::Point& px = Position(x);
        const Math::Point& py = Position(y);
        const Math::Point& pz = Position(z);
        Math::Plane ear;
        ear.SetByPoints(px, py, pz);
        const Math::Vector& m = ear.normal;
        bool accepted = true;
        if (laps < 2) {
            Math::Vector sum;
            bool any = false;
            // The ear must face the same way as the faces already on its three sides. Without such
            // a face there is nothing to compare with and the ear is turned down; filling grows
            // from the existing mesh, as each new face is registered for later ears.
            for (auto [a, b] : { std::pair(x, y), std::pair(y, z), std::pair(z, x) })
                for (std::uint32_t face : GetEdgeFaces(connections, a, b)) {
                    sum += m_faces[face].face.normal;
                    any = true;
                }
            if (!any) {
                Utils::Log("No faces connected found");
                accepted = false;
            } else {
                sum.Normalize();
                accepted = sum.Dot(m) > 0.01f;
            }
        }
        if (accepted && laps < 1) {
            const Math::Point* corners[3] = { &px, &py, &pz };
            for (int k = 0; k < 3 && accepted; ++k) {
                const Math::Point& c = *corners[k];
                const Math::Vector toNext = Math::Unit(Between(c, *corners[(k + 1) % 3]));
                const Math::Vector toPrevious = Math::Unit(Between(c, *corners[(k + 2) % 3]));
                if (std::fabs(static_cast<double>(toNext.Dot(toPrevious))) > kStrictParallel)
                    accepted = false;
            }
        }
        if (accepted) {
            // Three planes stand on the sides of the ear along its normal. Another polygon vertex
            // within or on all three would be covered by the triangle, so the ear is refused.
            Math::Plane walls[3];
            walls[0].SetByPoints(px, py, py - m);
            walls[1].SetByPoints(py, pz, pz - m);
            walls[2].SetByPoints(pz, px, px - m);
            for (std::size_t k = 0; k < size && accepted; ++k) {
                const std::uint32_t v = polygon[k];
                if (v == x || v == y || v == z)
                    continue;
                const Math::Point& p = Position(v);
                if (walls[0].IsPointOnOrAbove(p, Math::kEpsilonD) && walls[1].IsPointOnOrAbove(p, Math::kEpsilonD)
                    && walls[2].IsPointOnOrAbove(p, Math::kEpsilonD))
                    accepted = false;
            }
        }
        if (accepted) {
            AddFaceConnections(connections, AddFace(z, y, x, kMeshFace, false));
            // Dropping the middle vertex leaves x as the start of the next ear. When y had wrapped
            // to the front, the erase shifts x down: with 5 vertices, i = 4 and yi = 0, x is then
            // at 3.
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(yi));
            if (yi < i)
                --i;
            failures = 0;
            continue;
        }
        ++i;
        // A lap is as many refusals in a row as there are vertices. An accepted ear restarts this
        // count but does not bring back the stricter tests.
        if (++failures >= static_cast<int>(size)) {
            failures = 0;
            if (++laps >= 3) {
                Utils::Log("Error. Can not fully fill shape. Left %d ", static_cast<int>(polygon.size()));
                return;
            }
        }
    }
}

} // namespace Zelk::Geometry
