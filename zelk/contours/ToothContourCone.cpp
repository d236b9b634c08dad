// The cone stump under a crown and the skirt that closes the crown's root side onto it.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/BorderLayers.h"
#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/ConeGeometry.h"
#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/contours/MeshFaces.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <cmath>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;

using Geometry::WorkingFace;

using Geometry::WorkingVertexD;

using Math::PointD;

using Math::VectorD;

// GenerateCone steps round the rings by a fixed 10 degrees a vertex, so 36 sides make exactly one
// turn; a change here needs the step there changed with it.
constexpr int kSides = 36;

constexpr int kRings = 4;

// With four rings the skirt covers 0.2, 0.4, 0.6 and 0.8 of the way to the stump; the zipper
// closes the last fifth. kRings times this step has to stay below 1, or the last ring reaches the
// stump ring.
constexpr double kRingStep = 0.2;

using Math::Between;

// Appending may reallocate the array, so no reference to a vertex may be held across this call;
// the returned index stays valid.
std::uint32_t AppendVertex(std::vector<WorkingVertexD>& vertices, const PointD& position)
{
    vertices.emplace_back(position);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

// Each edge is measured to its own end vertex, so the closing edge of a loop counts too.
double LoopLength(const std::vector<WorkingVertexD>& vertices, const std::vector<Edge>& loop)
{
    float length = 0.0f;
    for (const Edge& e : loop)
        length += static_cast<float>(vertices[Start(e)].vertex.position.Distance(
            vertices[static_cast<std::uint32_t>(e.vertices.second)].vertex.position));
    return length;
}

// The loop position whose start, carried along the axis onto the plane, lies nearest to target;
// the first of equal ones.
std::size_t NearestAlongAxis(const std::vector<WorkingVertexD>& vertices, const std::vector<Edge>& loop,
    const Math::PlaneD& plane, const VectorD& axis, const PointD& target)
{
    // A start farther off than this is never picked; if none is nearer, position 0 is returned.
    double best = 100000.0;
    std::size_t found = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const PointD& p = vertices[Start(loop[i])].vertex.position;
        const double d = plane.IntersectLine(p, p + axis).Distance(target);
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

// For each vertex of "from", the vector to the point of "to" at the same share of the loop length,
// "to" walked against its own order from position start so that the facing loops turn alike.
void MatchLoops(std::vector<WorkingVertexD>& vertices, const std::vector<Edge>& from, const std::vector<Edge>& to,
    std::size_t start)
{
    const std::size_t nTo = to.size();
    const auto at = [&](std::size_t k) -> const PointD& { return vertices[Start(to[k])].vertex.position; };
    // Puts lengths along "to" on the scale of "from". With lengths 10 and 20 the scale is 0.5, so
    // an arc of 3 falls in a "to" segment running from 5 to 7 (2.5 to 3.5 scaled), at share 0.5.
    // Both loops must be non-empty, and "to" must have a length above zero.
    const double scale = LoopLength(vertices, from) / LoopLength(vertices, to);
    // The normal field serves as storage here: it holds the whole offset to the matched point, not
    // a unit direction.
    vertices[Start(from[0])].vertex.normal = Between(vertices[Start(from[0])].vertex.position, at(start));
    // The position and the consumed length carry over from one vertex to the next: the arc only
    // grows, so the walk never has to turn back.
    std::size_t k = start;
    float consumed = 0.0f;
    float arc = 0.0f;
    for (std::size_t j = 1; j < from.size(); ++j) {
        arc += static_cast<float>(vertices[Start(from[j - 1])].vertex.position.Distance(vertices[Start(from[j])].vertex.position));
        PointD target = at(k);
        // Bounded: past a whole turn the remainder is rounding, and the last point stands.
        for (std::size_t steps = 0; steps <= nTo; ++steps) {
            const std::size_t previous = k == 0 ? nTo - 1 : k - 1;
            const float segment = static_cast<float>(at(k).Distance(at(previous)));
            const double low = scale * consumed, high = scale * (consumed + segment);
            if (low <= arc && arc <= high) {
                // A segment without length would divide by zero; its own start point is taken
                // instead.
                const double share = high > low ? (arc - low) / (high - low) : 0.0;
                target = at(k) + Between(at(k), at(previous)) * share;
                break;
            }
            consumed += segment;
            k = previous;
            target = at(k);
        }
        vertices[Start(from[j])].vertex.normal = Between(vertices[Start(from[j])].vertex.position, target);
    }
}

} // namespace

// The loop parameter does two jobs: it first receives the crown's border, which places and sizes
// the stump, and on success returns the stump's open upper ring. On failure it is empty and no
// stump geometry has been appended. The border search has to run before the stump is added, as the
// stump brings an open border of its own.
bool ToothContour::GenerateCone(
    std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, std::vector<Edge>& loop, int toothIndex) const
{
    VectorD axis;
    if (!FindBorderLoop(faces, vertices, loop) || loop.empty()
        || !GetToothAxisVector(toothIndex, axis, AxisLength::Recorded)) {
        loop.clear();
        return false;
    }
    axis = AxisOutOfCrown(faces, vertices, loop, axis);
    // Positions are copied out, since the loop is cleared and the vertex array grows further down
    // while the border is still needed.
    std::vector<PointD> border;
    border.reserve(loop.size());
    PointD centre;
    for (const Edge& e : loop) {
        border.push_back(vertices[Start(e)].vertex.position);
        centre += border.back();
    }
    centre *= 1.0 / static_cast<double>(border.size());

    VectorD d1, d2;
    ConeGeometry::GetDiameters(*m_owner, toothIndex, m_points, centre, d1, d2);
    const double radius = ConeGeometry::GetSizeFactor(toothIndex) * (d1.Length() + d2.Length());
    Math::PlaneD across;
    across.SetByPointAndNormal(centre, axis);
    const double depth = ConeGeometry::GetDepthBelow(across, border);
    VectorD unit = axis;
    unit.Normalize();
    // The upper ring lies below the border's centre, against the axis, by the cone size plus the
    // depth measured for the border under the plane through that centre.
    const float drop = static_cast<float>(m_owner->GetConeSize()) + static_cast<float>(depth);
    const PointD stump = centre - unit * static_cast<double>(drop);
    VectorD u, v;
    // The first contour point fixes where the rings start turning; a contour without points falls
    // back on the first border vertex.
    ConeGeometry::GetFrame(stump, unit, m_points.empty() ? border.front() : PointD(m_points.front().position), u, v);
    loop.clear();

    std::uint32_t rings[2][kSides];
    // The lower ring is appended first: with n vertices before, it takes n to n+35, the upper ring
    // n+36 to n+71 and the cap's centre n+72.
    for (int ring : { 1, 0 }) {
        const PointD ringCentre = ring == 1 ? stump - unit : stump;
        for (int j = 0; j < kSides; ++j) {
            const float angle = static_cast<float>(j * 10 * Math::kPi / 180.0);
            const double c = std::cos(angle), s = std::sin(angle);
            rings[ring][j] = AppendVertex(vertices, ringCentre + u * (radius * c) + v * (radius * s));
        }
    }
    const std::uint32_t cap = AppendVertex(vertices, stump - unit);
    const std::uint32_t* upper = rings[0];
    const std::uint32_t* lower = rings[1];
    for (int j = 0; j < kSides; ++j) {
        const int next = (j + 1) % kSides;
        // The fan runs against the ring's order while the side faces run with it, so faces sharing
        // a rim edge cross it in opposite directions and the winding agrees.
        AddFace(faces, vertices, static_cast<int>(cap), static_cast<int>(lower[next]), static_cast<int>(lower[j]), true);
        // The cap is drawn flat.
        faces.back().face.flags &= static_cast<std::uint8_t>(~Geometry::RenderableFace::Smooth);
    }
    for (int j = 0; j < kSides; ++j) {
        const int next = (j + 1) % kSides;
        AddFace(faces, vertices, static_cast<int>(upper[j]), static_cast<int>(lower[j]), static_cast<int>(upper[next]), true);
        AddFace(faces, vertices, static_cast<int>(upper[next]), static_cast<int>(lower[j]), static_cast<int>(lower[next]), true);
    }
    // No face covers the upper ring: this open border is what the skirt is sewn to.
    for (int j = 0; j < kSides; ++j)
        loop.emplace_back(static_cast<std::int32_t>(upper[j]), static_cast<std::int32_t>(upper[(j + 1) % kSides]));
    return true;
}

// Adds the stump, stores on each border vertex its offset to the other loop, grows rings from the
// crown along those offsets, then zips the last ring to the stump.
bool ToothContour::MergeToothAndCone(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, int toothIndex) const
{
    // A failed merge leaves the mesh as it came, without a stump floating inside the crown.
    const std::size_t faceCount = faces.size(), vertexCount = vertices.size();
    // Cutting back to the old counts is enough because the stump's faces and vertices are only
    // appended.
    const auto giveUp = [&]() {
        faces.resize(faceCount);
        vertices.resize(vertexCount);
        return false;
    };
    std::vector<Edge> crown, stump;
    if (!FindBorderLoop(faces, vertices, crown))
        return false;
    // Taken before the stump is added, as the stump takes it.
    VectorD axis;
    // A failure needs no handling here: GenerateCone asks for the same axis and fails on it, so
    // the merge gives up before this one is used.
    if (GetToothAxisVector(toothIndex, axis, AxisLength::Recorded))
        axis = AxisOutOfCrown(faces, vertices, crown, axis);
    if (!GenerateCone(faces, vertices, stump, toothIndex))
        return giveUp();
    if (crown.size() < 2 || stump.size() < 2) {
        Utils::Log("ToothContour::MergeToothAndCone found cone and crown edges size is to small (%d, %d)",
            static_cast<int>(crown.size()), static_cast<int>(stump.size()));
        return giveUp();
    }
    const auto position = [&](std::uint32_t v) -> const PointD& { return vertices[v].vertex.position; };
    Math::PlaneD reference;
    reference.SetByPointAndNormal(position(Start(crown[0])), axis);

    const std::size_t crownStart = NearestAlongAxis(vertices, crown, reference, axis, position(Start(stump[0])));
    // No failure exit follows, so normals and newIndex are overwritten only in a merge that goes
    // through.
    MatchLoops(vertices, stump, crown, crownStart);
    const std::size_t stumpStart = NearestAlongAxis(vertices, stump, reference, axis, position(Start(crown[0])));
    MatchLoops(vertices, crown, stump, stumpStart);

    // For the rings, newIndex -1 marks a border vertex not yet copied; any other value there is
    // the index of its copy in the next ring.
    for (WorkingVertexD& v : vertices)
        v.newIndex = 0;
    for (const std::vector<Edge>* l : { &crown, &stump })
        for (const Edge& e : *l)
            vertices[Start(e)].newIndex = -1;

    // Rings: each a further share of the way from the crown border toward the stump.
    for (int ring = 0; ring < kRings; ++ring) {
        for (Edge& e : crown) {
            std::uint32_t ends[2] = { Start(e), static_cast<std::uint32_t>(e.vertices.second) };
            for (std::uint32_t end : ends) {
                // Neighbouring edges share a vertex; the second edge finds the copy already made,
                // which keeps the ring joined.
                if (vertices[end].newIndex != -1)
                    continue;
                WorkingVertexD copy = vertices[end];
                // The copy inherits the full offset unchanged, so the rings are evenly spaced: an
                // offset 5 long puts them at 1, 2, 3 and 4.
                copy.vertex.position = copy.vertex.position + copy.vertex.normal * kRingStep;
                copy.newIndex = -1;
                vertices.push_back(copy);
                vertices[end].newIndex = static_cast<std::int32_t>(vertices.size() - 1);
            }
            const std::uint32_t s = ends[0], t = ends[1];
            const std::uint32_t cs = static_cast<std::uint32_t>(vertices[s].newIndex);
            const std::uint32_t ct = static_cast<std::uint32_t>(vertices[t].newIndex);
            AddFace(faces, vertices, static_cast<int>(ct), static_cast<int>(s), static_cast<int>(t), false);
            AddFace(faces, vertices, static_cast<int>(s), static_cast<int>(ct), static_cast<int>(cs), false);
            // The loop moves onto the new ring, so the next pass grows from it and the zipper
            // finds the last ring in crown.
            e = Edge(static_cast<std::int32_t>(cs), static_cast<std::int32_t>(ct));
        }
    }

    // The zipper: the last ring and the stump ring advance by their shares of their lengths.
    const std::size_t nK = crown.size(), nS = stump.size();
    std::size_t t = 0;
    {
        double best = position(Start(stump[0])).Distance(position(Start(crown[0])));
        for (std::size_t j = 1; j < nS; ++j) {
            const double d = position(Start(stump[j])).Distance(position(Start(crown[0])));
            if (d < best) {
                best = d;
                t = j;
            }
        }
    }
    // Measured after the rings, as crown now holds the last ring and not the original border.
    const double lengthS = LoopLength(vertices, stump), lengthK = LoopLength(vertices, crown);
    std::size_t i = 0, stepsK = 0, stepsS = 0;
    float doneK = 0.0f, doneS = 0.0f;
    // Each triangle uses up one edge of one loop, so nK + nS of them close the gap exactly.
    while (stepsK + stepsS < nK + nS) {
        const std::size_t next = i + 1 == nK ? 0 : i + 1;
        const std::size_t previousS = t == 0 ? nS - 1 : t - 1;
        const float wk = static_cast<float>(position(Start(crown[i])).Distance(position(Start(crown[next]))));
        const float ws = static_cast<float>(position(Start(stump[t])).Distance(position(Start(stump[previousS]))));
        // The loop whose next edge would end at the smaller share advances, the crown on a tie;
        // once one is used up the other finishes alone. With 4 equal crown edges and 5 equal stump
        // edges, the stump goes first (0.2 < 0.25), then the crown (0.4 against 0.25), then the
        // stump (0.4 < 0.5).
        if (stepsK == nK || (stepsS < nS && (doneS + ws) / lengthS < (doneK + wk) / lengthK)) {
            AddFace(faces, vertices, static_cast<int>(Start(stump[t])), static_cast<int>(Start(crown[i])),
                static_cast<int>(Start(stump[previousS])), false);
            // The stump is walked backwards, as in MatchLoops, because the two facing loops run in
            // opposite directions.
            t = previousS;
            doneS += ws;
            ++stepsS;
        } else {
            AddFace(faces, vertices, static_cast<int>(Start(stump[t])), static_cast<int>(Start(crown[i])),
                static_cast<int>(Start(crown[next])), false);
            i = next;
            doneK += wk;
            ++stepsK;
        }
    }
    return true;
}

} // namespace Zelk::Contours
