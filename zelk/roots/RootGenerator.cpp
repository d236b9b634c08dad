// A root for a segmented crown: the template placed on the long axis, bridged to the crown's open
// border, the gaps filled and the seam smoothed.
#include "zelk/roots/RootGenerator.h"

#include "zelk/meshlib/FillMinAngles.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshMeasures.h"
#include "zelk/meshlib/MeshSelect.h"
#include "zelk/meshlib/Plane.h"
#include "zelk/meshlib/PlaneCut.h"
#include "zelk/meshlib/VertexSets.h"
#include "zelk/roots/RootTemplates.h"
#include "zelk/utils/Log.h"

#include <QDebug>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace Zelk::Roots {

namespace {

using MeshLib::Mesh;
using MeshLib::PointerLoop;
using MeshLib::Vertex;

// Distance handed to the plane side tests, within which a vertex counts as lying on the plane.
constexpr double kSideTolerance = 0.0001;
// How far Create moves the first axis point towards the second.
constexpr double kAxisShift = 5.0;
// Distance beyond the shifted axis point at which the template is cut. Create uses it again to
// tell the root's border from the crown's, so both must keep the same value.
constexpr double kRootSide = 2.0;
// Points between the two ends of a bridging column; nine of them divide it into ten equal parts.
constexpr int kBridgePoints = 9;
constexpr std::size_t kStitchStep = 15;

// A zero vector comes back unchanged, which avoids a division by zero; callers then get a zero
// direction, not a unit one.
glm::dvec3 Unit(const glm::dvec3& v)
{
    const double length = glm::length(v);
    return length > 0.0 ? v / length : v;
}

glm::dmat4 Translation(const glm::dvec3& t)
{
    // glm stores matrices by column, so the offset belongs in column 3.
    glm::dmat4 m(1.0);
    m[3] = glm::dvec4(t, 1.0);
    return m;
}

void AddTriangle(Mesh* mesh, Vertex* a, Vertex* b, Vertex* c)
{
    // A triangle the mesh refuses (a repeated corner, a directed edge it has) is left out; the
    // hole filling closes what stays open.
    Vertex* corners[3] = { a, b, c };
    if (a && b && c)
        mesh->AddPolygon(corners, 3, false);
}

// Mean distance of the loop's projected vertices from its projected centroid.
double ProjectedRadius(const std::vector<Vertex*>& path, const glm::dvec3& centre, const MeshLib::Plane& plane)
{
    if (path.empty())
        return 0.0;
    // Measuring inside the plane keeps the border's waves along the axis out of the radius: with
    // the axis along z, points (3, 0, 1) and (-3, 0, 7) around (0, 0, 4) give 3.
    const glm::dvec3 c = plane.ProjectPoint(centre);
    double sum = 0.0;
    for (const Vertex* v : path)
        sum += glm::length(plane.ProjectPoint(v->GetPosition()) - c);
    return sum / static_cast<double>(path.size());
}

} // namespace

// The axis points are copied because Create moves the first one; the caller's longAxis stays as
// given. The mesh pointers may be null here, as Create checks them.
RootGenerator::RootGenerator(const RootToothAxis& tooth, Mesh* mesh, Mesh* original)
    : m_tooth(tooth)
    , m_mesh(mesh)
    , m_original(original)
    , m_axis { tooth.longAxis[0], tooth.longAxis[1] }
{
}

// Found on first use and kept until m_crownLoopKnown is cleared, which must happen whenever the
// crown's border changes. The reference points into this cache, so a caller that clears the flag
// and still needs the old loop has to copy it.
const PointerLoop<Vertex>& RootGenerator::GetCrownLoop() const
{
    if (!m_crownLoopKnown) {
        m_crownLoop = MeshLib::GetLargestHole(m_mesh);
        m_crownLoopKnown = true;
    }
    return m_crownLoop;
}

// The lowest vertex index gives a start that does not depend on the order in which the loop's
// links are iterated. Null for an empty loop.
Vertex* RootGenerator::GetFirst(const PointerLoop<Vertex>& loop)
{
    Vertex* first = nullptr;
    for (const auto& link : loop)
        if (!first || link.first->GetIndex() < first->GetIndex())
            first = link.first;
    return first;
}

std::vector<Vertex*> RootGenerator::GetPath(const PointerLoop<Vertex>& loop)
{
    Vertex* first = GetFirst(loop);
    if (!first)
        return {};
    // From the first vertex to the one before it is exactly one round, with no vertex repeated.
    return loop.Path(first, loop.Previous(first));
}

// Returns false for a missing mesh, a nested call or a crown without an open border. A missing
// template root is no failure: the result is then the crown with its notches treated and true is
// returned. m_original is changed too, as it loses its vertices not marked original.
bool RootGenerator::Create()
{
    if (!m_mesh || !m_original)
        return false;
    if (m_busy) {
        qDebug() << "Return because working";
        return false;
    }
    m_busy = true;
    // Every run starts from the crown alone, whatever an earlier run added. A crown no run has
    // touched yet may carry no original marks at all: then all of it is the crown.
    const auto& kept = m_original->GetVertexList();
    if (std::none_of(kept.begin(), kept.end(), [](const Vertex* v) { return v->IsOriginal(); }))
        MeshLib::MarkAllOriginal(m_original);
    m_original->RemoveNotOriginal();
    m_mesh->Empty();
    // Room for the crown, the root and the seam at once, so no run regrows the lists.
    m_mesh->Reserve(2 * m_original->GetVertexCount() + 20000, 2 * m_original->GetPolygonCount() + 40000);
    m_original->CopyTo(m_mesh);
    // Marked before anything is added, so the colouring at the end can tell the crown from the new
    // vertices.
    MeshLib::MarkAllOriginal(m_mesh);
    m_crownLoopKnown = false;

    if (GetCrownLoop().IsEmpty()) {
        qDebug() << "Tooth" << m_tooth.toothIndex << "No tooth side edges!";
        m_busy = false;
        return false;
    }

    // Moves the point towards m_axis[1]: from z = 10 with the other point at z = 0 it goes to z =
    // 5. The member itself changes, so CloseBoundaryNotches works with the shifted point as well.
    m_axis[0] -= kAxisShift * Unit(m_axis[0] - m_axis[1]);
    const glm::dvec3 p0 = m_axis[0], p1 = m_axis[1];
    // Built before the notches are closed, so the root's width and place are measured on the
    // crown's border as it was found.
    std::unique_ptr<Mesh> root = BuildRootMesh(p0, p1);
    CloseBoundaryNotches();
    if (root && root->GetPolygonCount() > 0) {
        m_mesh->Append(root.get());
        root.reset();

        // Searched after the append, so both borders consist of m_mesh's own vertices, the ones
        // the bridge triangles must join.
        std::vector<PointerLoop<Vertex>> loops = MeshLib::GetHoles(m_mesh);
        if (loops.size() >= 2) {
            std::size_t large = 0;
            for (std::size_t i = 1; i < loops.size(); ++i)
                if (loops[i].Size() > loops[large].Size())
                    large = i;
            // Starts on an index other than large, so the two cannot coincide. Loops of 90, 12 and
            // 40 vertices give large = 0, then small = 1, which the scan moves to 2.
            std::size_t small = large == 0 ? 1 : 0;
            for (std::size_t i = 0; i < loops.size(); ++i)
                if (i != large && loops[i].Size() > loops[small].Size())
                    small = i;
            const glm::dvec3 q = p0 + kRootSide * Unit(p0 - p1);
            const auto meanDistance = [&](const PointerLoop<Vertex>& loop) {
                const std::vector<Vertex*> path = GetPath(loop);
                double sum = 0.0;
                for (const Vertex* v : path)
                    sum += glm::length(v->GetPosition() - q);
                return path.empty() ? 0.0 : sum / static_cast<double>(path.size());
            };
            // The root's border is the one nearer to the cut beyond the shifted axis point.
            const bool largeIsCrown = meanDistance(loops[large]) > meanDistance(loops[small]);
            const PointerLoop<Vertex>& crown = largeIsCrown ? loops[large] : loops[small];
            const PointerLoop<Vertex>& rootLoop = largeIsCrown ? loops[small] : loops[large];
            if (!loops[small].IsEmpty())
                BridgeRootToCrown(crown, rootLoop, p0, Unit(p1 - p0));
        }
    }

    // The new vertices take the crown's average colour, so the root and the seam match it.
    const glm::dvec4 mean = MeshLib::GetMeanOriginalColor(m_mesh);
    const MeshLib::Color colour { static_cast<float>(mean.r), static_cast<float>(mean.g), static_cast<float>(mean.b),
        static_cast<float>(mean.a) };
    for (Vertex* v : m_mesh->GetVertexList())
        if (!v->IsOriginal())
            v->SetColor(1, colour);
    m_busy = false;
    return true;
}

// p is the shifted axis point and q the other one. The template is turned into the tooth's frame,
// cut, widened or narrowed to the crown and centred under its border. The result is an empty mesh,
// not null, when there is no template or no open border after the cut.
std::unique_ptr<Mesh> RootGenerator::BuildRootMesh(const glm::dvec3& p, const glm::dvec3& q) const
{
    const glm::dvec3 d = Unit(p - q);
    const glm::dvec3 k = p + kRootSide * d;
    const glm::dvec3& r0 = m_tooth.references[0];
    const glm::dvec3& r1 = m_tooth.references[1];
    // y is perpendicular to the plane through the axis and a reference point. As it is also
    // perpendicular to r0 - p, the test below gives the same value for r0 as for p; a positive one
    // switches to the plane through the second reference.
    glm::dvec3 y = Unit(glm::cross(q - p, r0 - p));
    if (glm::dot(r0, y) > 0.0)
        y = Unit(glm::cross(q - p, r1 - p));
    // The template's z axis points away from q for an upper tooth and towards q for a lower one; x
    // then completes a right-handed frame.
    const glm::dvec3 z = m_tooth.upperJaw ? d : -d;
    const glm::dvec3 x = Unit(glm::cross(y, z));
    // A template point (tx, ty, tz) goes to tx x + ty y + tz z: the inverse of the matrix whose
    // rows are x, y and z, formed in single precision and widened.
    const glm::mat3 rows = glm::transpose(glm::mat3(glm::vec3(x), glm::vec3(y), glm::vec3(z)));
    const glm::dmat3 rotation(glm::inverse(rows));

    // Only what the cut below keeps is copied: the cut plane taken into the template's frame, with
    // a margin for the rounding of the frame.
    const std::string name = RootTemplates::GetTemplateFileName(m_tooth.toothIndex);
    // The transpose undoes the rotation up to rounding. For an upper tooth the cut point becomes
    // about (0, 0, 2) with normal (0, 0, -1), for a lower one (0, 0, -2) with normal (0, 0, 1).
    const glm::dmat3 back = glm::transpose(rotation);
    std::unique_ptr<Mesh> mesh = RootTemplates::LoadTemplateBelow(name, back * (k - p), back * -d, 0.01);
    mesh->SetTolerance(Mesh::kDefaultTolerance);
    if (mesh->GetPolygonCount() == 0) {
        Utils::Log("RootGenerator: tooth %u has no template root", m_tooth.toothIndex);
        return std::make_unique<Mesh>();
    }
    // The rotation applies first and the move second, so the template's origin lands on p.
    mesh->Transform(Translation(p) * glm::dmat4(rotation));

    // The template's crown goes: only the part more than 2 beyond p, away from q, stays.
    MeshLib::CutByPlane(mesh.get(), MeshLib::Plane(k, -d), false);
    const PointerLoop<Vertex> templateLoop = MeshLib::GetLargestHole(mesh.get());
    if (templateLoop.IsEmpty()) {
        Utils::Log("RootGenerator: the template root of tooth %u has no open border after its cut", m_tooth.toothIndex);
        return std::make_unique<Mesh>();
    }

    const MeshLib::Plane across(p, d);
    const PointerLoop<Vertex>& crownLoop = GetCrownLoop();
    if (!crownLoop.IsEmpty()) {
        // Both radii are measured in the same plane across the axis, otherwise their ratio would
        // not be the scale needed there.
        const double crownRadius = ProjectedRadius(GetPath(crownLoop), MeshLib::GetLoopCentroid(crownLoop), across);
        const double templateRadius
            = ProjectedRadius(GetPath(templateLoop), MeshLib::GetLoopCentroid(templateLoop), across);
        if (templateRadius > 0.0) {
            // Scaled across the tooth's axis, in its own frame, so a tilted tooth is not sheared.
            const double j = RootTemplates::GetWidthFactor(m_tooth.toothIndex) * crownRadius / templateRadius;
            // Along d the factors add up to j + (1 - j) = 1, across it j remains. A crown radius
            // of 4, a template radius of 5 and a width factor of 1 give j = 0.8: 10 across the
            // axis becomes 8, while the root's length is unchanged.
            const glm::dmat3 scale = glm::dmat3(j) + (1.0 - j) * glm::outerProduct(d, d);
            // Moving p to the origin and back makes p the fixed point of the scale.
            mesh->Transform(Translation(p) * glm::dmat4(scale) * Translation(-p));
        }
        // The scale moved the template's vertices, not its border: the loop still holds.
        const glm::dvec3 shift = across.ProjectPoint(MeshLib::GetLoopCentroid(crownLoop))
            - across.ProjectPoint(MeshLib::GetLoopCentroid(templateLoop));
        // Both centroids were projected onto the plane across the axis, so the shift has no part
        // along it and the cut stays at its distance from p.
        mesh->Transform(Translation(shift));
    }
    return mesh;
}

// Looks for a border that dips across a plane in two places and zips both openings shut, each from
// its ends towards its middle. A border with any other number of crossings gets no zips.
void RootGenerator::CloseBoundaryNotches()
{
    // A copy, because the walk below needs the old border's order while the zips change the mesh.
    const PointerLoop<Vertex> crown = GetCrownLoop();
    // The zips below change the crown's border.
    m_crownLoopKnown = false;
    MeshLib::PointerPath<Vertex> path(GetPath(crown));
    path.Smooth(20, 0.5, 1.0);
    if (crown.IsEmpty())
        return;
    const glm::dvec3& p0 = m_axis[0];
    const glm::dvec3& p1 = m_axis[1];
    // The plane stands six tenths of the way from p0 to p1: with p0 at z = 5 and p1 at z = 0 it
    // lies at z = 2.
    const MeshLib::Plane notch(0.4 * p0 + 0.6 * p1, Unit(p0 - p1));

    std::vector<Vertex*> transitions;
    // Judges the edge from v to its successor: both ends must pass, so an edge that crosses the
    // plane counts as not above.
    const auto above = [&](Vertex* v) {
        return notch.Side(v->GetPosition(), kSideTolerance) >= 0 && notch.Side(crown.Next(v)->GetPosition(), kSideTolerance) >= 0;
    };
    Vertex* first = GetFirst(crown);
    bool before = above(first);
    for (Vertex* v = crown.Next(first); v && v != first; v = crown.Next(v)) {
        const bool flag = above(v);
        if (flag != before)
            transitions.push_back(v);
        before = flag;
    }
    // Four changes split the border into two stretches above the plane and two that are not; just
    // this case gives two pairs to zip.
    if (transitions.size() != 4)
        return;

    const glm::dvec3 middle = 0.5 * (m_tooth.references[0] + m_tooth.references[1]);
    const MeshLib::Plane side(m_tooth.references[3], m_tooth.references[2], middle);
    // Each pair to be zipped should lie on one side of this plane. If the first two do not,
    // turning the list by one pairs 1 with 2 and 3 with 0 instead of 0 with 1 and 2 with 3.
    if (side.Side(transitions[0]->GetPosition(), kSideTolerance) != side.Side(transitions[1]->GetPosition(), kSideTolerance))
        std::rotate(transitions.begin(), transitions.begin() + 1, transitions.end());

    for (int k = 0; k < 2; ++k) {
        // u and v walk forward from one end of the stretch while w and a walk backward from the
        // other, so edge u-v always faces edge w-a.
        Vertex* u = transitions[static_cast<std::size_t>(2 * k)];
        Vertex* v = crown.Next(u);
        Vertex* w = transitions[static_cast<std::size_t>(2 * k + 1)];
        Vertex* a = crown.Previous(w);
        MeshLib::PointerSet<Vertex> zipped;
        // Each pass bridges two facing border edges by a strip of ten quads; at most once around.
        for (std::size_t step = 0; step < crown.Size() && u && v && w && a; ++step) {
            Vertex* left[kBridgePoints + 2];
            Vertex* right[kBridgePoints + 2];
            left[0] = u;
            right[0] = v;
            left[kBridgePoints + 1] = w;
            right[kBridgePoints + 1] = a;
            for (int i = 1; i <= kBridgePoints; ++i) {
                // The points stand at tenths of the way across: between z = 0 and z = 10 the third
                // is at z = 3. The right column runs from v to a in the same way.
                left[i] = m_mesh->AddVertex(u->GetPosition() + (w->GetPosition() - u->GetPosition()) * (0.1 * i));
                right[i] = m_mesh->AddVertex(v->GetPosition() + (a->GetPosition() - v->GetPosition()) * (0.1 * i));
            }
            for (int i = 0; i < kBridgePoints + 2; ++i) {
                zipped.insert(left[i]);
                zipped.insert(right[i]);
            }
            for (int i = 0; i <= kBridgePoints; ++i) {
                AddTriangle(m_mesh, left[i], right[i], left[i + 1]);
                AddTriangle(m_mesh, left[i + 1], right[i], right[i + 1]);
            }
            u = v;
            v = crown.Next(v);
            w = a;
            a = crown.Previous(a);
            // Stops once the two walks meet. On a stretch of vertices 1 to 6 the passes bridge 1-2
            // with 6-5 and 2-3 with 5-4; then v and w are both 4.
            if (u == w || v == w || a == u)
                break;
        }
        // The strips are straight, so they are smoothed together with the surface within 1.0 of
        // them to blend in.
        MeshLib::GrowByDistance(m_mesh, zipped, 1.0).Smooth(50, 0.5);
    }
}

// Grows a column of points from each root border vertex towards the crown vertex in the same
// direction, joins neighbouring columns by triangles, and leaves the last tenth to the crown open.
// That gap is stitched at intervals, filled and smoothed at the end. n points from p0 along the
// axis.
void RootGenerator::BridgeRootToCrown(
    const PointerLoop<Vertex>& crown, const PointerLoop<Vertex>& root, const glm::dvec3& p0, const glm::dvec3& n)
{
    // Two points on the axis, which together with a root vertex span the plane used to find its
    // partner on the crown.
    const glm::dvec3 a = p0 + 12.0 * n, b = p0 - 12.0 * n;
    // Used for lookup by vertex and not iterated, so pointer order has no influence on the result.
    std::map<Vertex*, std::vector<Vertex*>> columns;
    MeshLib::PointerSet<Vertex> bridge;
    Vertex* crownFirst = GetFirst(crown);
    Vertex* rootFirst = GetFirst(root);
    if (!crownFirst || !rootFirst)
        return;

    // Walked with indices in the order the vertices were met, so equal meshes give equal columns.
    Vertex* d = rootFirst;
    for (std::size_t step = 0; step < root.Size() && d; ++step, d = root.Next(d)) {
        Vertex* e = root.Next(d);
        if (!e)
            break;
        const MeshLib::Plane pd(a, b, d->GetPosition());
        // Perpendicular to the border edge and the axis, this tells the two sides of the axis
        // apart, since the plane cuts the crown's border on both. With the axis towards +z, p0 at
        // the origin, d at (5, 0, 0) and e at (5, 1, 0) it is (1, 0, 0): a crossing at x = 6
        // passes, one at x = -6 is skipped.
        const glm::dvec3 ne = Unit(glm::cross(e->GetPosition() - d->GetPosition(), b - a));
        Vertex* match = nullptr;
        Vertex* h = crownFirst;
        Vertex* l = crown.Previous(h);
        for (std::size_t edge = 0; edge < crown.Size() && h && l; ++edge, h = l, l = crown.Previous(l)) {
            // Ends on the same side mean that this edge does not cross the plane.
            if (pd.Side(h->GetPosition(), kSideTolerance) == pd.Side(l->GetPosition(), kSideTolerance))
                continue;
            if (glm::dot(h->GetPosition() - p0, ne) <= 0.0)
                continue;
            // Of the crossing edge's two ends the one closer to the plane is taken, which keeps
            // the column close to straight up the axis.
            match = std::fabs(pd.SignedDistance(h->GetPosition())) < std::fabs(pd.SignedDistance(l->GetPosition())) ? h : l;
            break;
        }
        // Without a partner d gets no column; the joining below leaves that place open for the
        // hole filling.
        if (!match)
            continue;
        std::vector<Vertex*>& column = columns[d];
        column.push_back(d);
        bridge.insert(d);
        const glm::dvec3 m = match->GetPosition();
        const glm::dvec3 from = d->GetPosition();
        const double reach = glm::length(m - from);
        // An aim point half a unit beyond the match, away from p0. The column starts towards it
        // and turns to the match step by step, so it bulges slightly instead of running straight.
        const glm::dvec3 o = m + 0.5 * Unit(m - p0);
        for (int i = 1; i <= kBridgePoints; ++i) {
            const float f = static_cast<float>(i - 1) / 10.0f;
            const glm::dvec3 t(glm::vec3(o) * (1.0f - f) + glm::vec3(m) * f);
            // Point i stands i tenths of the reach from d. With a reach of 10 the first is 1 away
            // and aims at o, the ninth is 9 away and aims at 0.2 o + 0.8 m, so no point lands on
            // the crown itself.
            Vertex* added = m_mesh->AddVertex(from + Unit(t - from) * (reach / 10.0 * i));
            column.push_back(added);
            bridge.insert(added);
        }
    }

    std::vector<Vertex*> lastRing;
    Vertex* l = rootFirst;
    Vertex* m = root.Previous(l);
    for (std::size_t step = 0; step < root.Size() && l && m; ++step) {
        const auto cl = columns.find(l), cm = columns.find(m);
        if (cl != columns.end() && cm != columns.end()) {
            const std::vector<Vertex*>& left = cl->second;
            const std::vector<Vertex*>& right = cm->second;
            // A column holds d and nine points, indices 0 to 9, so j + 1 stays inside it.
            for (int j = 0; j < kBridgePoints; ++j) {
                AddTriangle(m_mesh, left[static_cast<std::size_t>(j)], left[static_cast<std::size_t>(j + 1)], right[static_cast<std::size_t>(j)]);
                AddTriangle(m_mesh, left[static_cast<std::size_t>(j + 1)], right[static_cast<std::size_t>(j + 1)], right[static_cast<std::size_t>(j)]);
            }
            // Collects the upper ends in walking order, so neighbours in this list are neighbours
            // on the bridge's rim wherever no column is missing.
            lastRing.push_back(left[kBridgePoints]);
        }
        l = m;
        m = root.Previous(m);
        if (l == rootFirst)
            break;
    }

    // Comes before the filling, so that the long gap between bridge and crown is already tied
    // together when its holes are looked up.
    StitchBridgeToCrown(crown, lastRing);

    MeshLib::PointerSet<Vertex> filled;
    for (const PointerLoop<Vertex>& hole : MeshLib::GetHoles(m_mesh)) {
        // The border vertices are noted before the hole is closed; afterwards they could no longer
        // be told from the rest.
        for (const auto& link : hole)
            filled.insert(link.first);
        MeshLib::FillMinAngles(m_mesh, &hole, false);
    }
    // The smoothing covers the bridge, the surface within 2.0 of it and the borders of the filled
    // holes, wherever these lie.
    MeshLib::PointerSet<Vertex> region = MeshLib::GrowByDistance(m_mesh, bridge, 2.0);
    region.insert(filled.begin(), filled.end());
    region.Smooth(50, 0.5);
}

// Ties the crown's border to the bridge's rim with pairs of triangles, one pair at every fifteenth
// crown vertex where a match is found, and so breaks the gap into shorter pieces. An empty rim
// adds nothing.
void RootGenerator::StitchBridgeToCrown(const PointerLoop<Vertex>& crown, const std::vector<Vertex*>& lastRing)
{
    const std::vector<Vertex*> path = GetPath(crown);
    const std::size_t count = path.size();
    if (lastRing.empty())
        return;
    // The first condition keeps count - kStitchStep from wrapping below zero. A border of 100
    // vertices is tied at 0, 15, 30, 45, 60 and 75; one of 15 or fewer is not tied.
    for (std::size_t at = 0; count > kStitchStep && at < count - kStitchStep; at += kStitchStep) {
        Vertex* x = path[at];
        Vertex* y = path[(at + 1) % count];
        // Also the limit of the search: a rim vertex at this distance or farther is no match.
        double best = 9999.0;
        std::size_t k = 0;
        bool found = false;
        for (std::size_t i = 0; i < lastRing.size(); ++i) {
            const double distance = glm::length(lastRing[i]->GetPosition() - x->GetPosition());
            if (distance < best) {
                best = distance;
                k = i;
                found = true;
            }
        }
        // A nearest vertex at the ring's start counts as no match.
        if (!found || k == 0)
            continue;
        // The two triangles form a quad between the crown edge x-y and the rim edge from k to its
        // successor, which wraps to the start after the last rim vertex.
        AddTriangle(m_mesh, x, y, lastRing[k]);
        AddTriangle(m_mesh, y, lastRing[(k + 1) % lastRing.size()], lastRing[k]);
    }
}

} // namespace Zelk::Roots
