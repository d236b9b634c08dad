/*
 * Builds the ridge of one jaw from its mesh and its teeth's bracket points. It picks the teeth
 * that can be used, walks over the mesh from each to get stops, and joins the stops into a closed
 * loop around the arch. Each tooth's section plane then cuts the loop, and the cuts give the
 * midpoints and the offset contour from which the ridge is smoothed, extended and flattened. The
 * order of the teeth passed in carries through to the results, so it has to follow the arch. Along
 * the way the jaw's overlay lists are refilled.
 */
#include "zelk/components/tabs/autosetup/WallaRidge.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/Plane.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Plane.h"
#include "zelk/meshlib/TeethContouring.h"
#include "zelk/meshlib/Vertex.h"
#include "zelk/meshlib/VertexPaths.h"


#include <glm/geometric.hpp>

#include <deque>

namespace Zelk::Components {

namespace {

// Largest distance from a measurement point to a mesh vertex that may start a walk.
constexpr double kSearchRadius = 5.0;
constexpr double kFirstToothClimb = 10.0;
// Crossings farther than this from the tooth are dropped, as the section plane is unbounded and
// can also cut the loop elsewhere on the arch.
constexpr double kSectionReach = 15.0;

glm::dvec3 D(const Math::Point& p) { return glm::dvec3(p.x, p.y, p.z); }
Math::Point F(const glm::dvec3& v) { return Math::Point(float(v.x), float(v.y), float(v.z)); }

struct UsableTooth {
    int fdi = 0;
    const Brackets::ToothBracket* bracket = nullptr;
    MeshLib::Vertex* outerStart = nullptr;
    MeshLib::Vertex* innerStart = nullptr;
};

// Keeps the teeth that are in the scene, have a bracket with all its points, and lie close enough
// to the mesh, in the order given.
std::vector<UsableTooth> FindUsableTeeth(
    Geometry::Geometry& scene, const MeshLib::Mesh& mesh, const std::vector<int>& teeth, bool upper)
{
    std::vector<UsableTooth> usable;
    for (int fdi : teeth) {
        // The scene type of the tooth, with the jaw taken from the flag: 36 in the lower jaw gives
        // (36 + 256) << 8 = 0x12400.
        const int type = (upper ? fdi : fdi + 256) << 8;
        if (!Geometry::ItemsOf(scene).GetGeometryObjectOfType(type))
            continue;
        const int index = Geometry::GetToothIndexOfType(unsigned(type));
        const Brackets::ToothBracket* bracket = index == Geometry::GeometryParameters::kNoTooth
            ? nullptr
            : Geometry::AppliancesOf(scene).GetToothBracket(index);
        if (!bracket || !bracket->HasAllReferencePoints() || !bracket->HasAllMeasurementPoints())
            continue;
        UsableTooth tooth { fdi, bracket, nullptr, nullptr };
        tooth.outerStart = mesh.FindNearestVertex(D(bracket->GetMeasurementPoint(0)), kSearchRadius);
        // The inner side uses measurement point 2 on incisors and canines and point 3 on other
        // teeth.
        tooth.innerStart = mesh.FindNearestVertex(
            D(bracket->GetMeasurementPoint(bracket->IsIncisorOrCanine() ? 2 : 3)), kSearchRadius);
        // A walk needs a start: a tooth whose points lie off the mesh gives no stops.
        if (tooth.outerStart && tooth.innerStart)
            usable.push_back(tooth);
    }
    return usable;
}

} // namespace

// Result 0 is the ridge, result 1 the midpoints of the band crossings. Both lists exist even after
// an early return, so they can be indexed without a size check.
std::vector<std::vector<Math::Point>> BuildWallaRidge(
    Geometry::Geometry& scene, Geometry::GeometryObject* jaw, const std::vector<int>& teeth, double walkDistance)
{
    std::vector<std::vector<Math::Point>> result(2);
    if (!jaw)
        return result;
    // The jaw's overlay lists: 1 red points, 2 blue points, 3 green lines.
    std::vector<Math::Point>& red = jaw->GetRidgePoints(1);
    std::vector<Math::Point>& blue = jaw->GetRidgePoints(2);
    // Cleared before the exits below, so a failed build leaves no points of an earlier one on the
    // jaw.
    red.clear();
    blue.clear();
    jaw->GetRidgePoints(3).clear();
    jaw->CreateMeshLibMesh();
    const MeshLib::Mesh* mesh = jaw->GetMeshLibMesh();
    if (!mesh)
        return result;
    const bool upper = Geometry::GeometryObjectTypes::IsUpperJawType(int(jaw->GetType()));
    const std::vector<UsableTooth> usable = FindUsableTeeth(scene, *mesh, teeth, upper);
    // One tooth gives no second point, which the extension of the ridge ends needs.
    if (usable.size() < 2)
        return result;

    // Band stops: the outer walks in reverse order at the front, the first tooth's climb, then the
    // inner walks in order at the back.
    std::deque<MeshLib::Vertex*> stops;
    // For teeth A, B, C the stops end up as C, B, A outside, the climb, then A, B, C inside: one
    // round trip without crossing over.
    for (std::size_t i = 0; i < usable.size(); ++i) {
        const UsableTooth& t = usable[i];
        const glm::dvec3 o = t.outerStart->GetPosition();
        // The direction equals the position minus (0, 0, -10), so the walk heads away from that
        // point; it relies on the arch lying around the origin.
        stops.push_front(MeshLib::WalkAlongDirection(t.outerStart, glm::dvec3(o.x, o.y, o.z + 10.0), walkDistance));
        if (i == 0)
            stops.push_back(MeshLib::WalkAlongDirection(t.outerStart, glm::dvec3(0.0, 1.0, 0.0), kFirstToothClimb));
        const double k = t.bracket->IsIncisorOrCanine() ? 10.0 : 1.0;
        const glm::dvec3 n = t.innerStart->GetPosition();
        // This direction is (0, 0, k) minus the position, so the inner walk heads towards that
        // point on the z axis.
        stops.push_back(MeshLib::WalkAlongDirection(t.innerStart, glm::dvec3(-n.x, -n.y, k - n.z), walkDistance));
    }
    const MeshLib::PointerPath<MeshLib::Vertex> loop
        = MeshLib::GetPathThroughVertices(MeshLib::PointerPath<MeshLib::Vertex>(stops.begin(), stops.end()), true);
    if (loop.empty())
        return result;

    MeshLib::TeethContouring::Contour working;
    MeshLib::TeethContouring::Contour band;
    for (const UsableTooth& t : usable) {
        const Math::Point r0 = t.bracket->GetReferencePoint(0);
        const Math::Point r1 = t.bracket->GetReferencePoint(1);
        // The section plane passes through the middle of the two reference points, square to the
        // line joining them.
        const glm::dvec3 middle = D((r0 + r1) * 0.5f);
        const MeshLib::Plane section(middle, D(r0) - D(r1));
        std::vector<glm::dvec3> crossings;
        // The index wraps, so the closing edge from the last vertex to the first is cut too.
        for (std::size_t j = 0; j < loop.size(); ++j) {
            const std::optional<glm::dvec3> hit
                = section.IntersectSegment(loop[j]->GetPosition(), loop[(j + 1) % loop.size()]->GetPosition());
            if (hit && glm::distance(*hit, middle) < kSectionReach)
                crossings.push_back(*hit);
        }
        // Without two crossings the tooth still adds this middle to the contour but nothing to
        // result 1, which can therefore be shorter than the tooth list.
        glm::dvec3 p = middle;
        if (crossings.size() >= 2) {
            // The first two in loop order are used; any further ones are ignored.
            const glm::dvec3& h0 = crossings[0];
            const glm::dvec3& h1 = crossings[1];
            result[1].push_back(F((h0 + h1) * 0.5));
            // The crossing farther from the origin counts as the outer one.
            const bool secondOuter = glm::length(h1) > glm::length(h0);
            const glm::dvec3& outer = secondOuter ? h1 : h0;
            const glm::dvec3& inner = secondOuter ? h0 : h1;
            const double e = t.bracket->IsIncisorOrCanine() ? 2.5 : 1.5;
            const double distance = t.bracket->GetSettings().GetBracketOffsetDistanceToEdge();
            const double dz = upper ? -1.0 - distance : distance + 1.0;
            // Pushes the outer crossing outwards and along z. For a lower incisor with outer (0,
            // 30, 0), inner (0, 20, 0) and distance 4, p is (0, 32.5, 5); an upper one would get z
            // = -5.
            p = outer + glm::normalize(outer - inner) * e + glm::dvec3(0.0, 0.0, dz);
        }
        working.push_back(p);
        band.push_back(p);
        blue.push_back(F(p));
    }
    MeshLib::TeethContouring::ResampleContour(working);
    MeshLib::TeethContouring::SmoothContour(working, band);
    for (const glm::dvec3& p : working)
        red.push_back(F(p));

    std::vector<Math::Point>& ridge = result[0];
    // Takes the nearest contour point for each band point, bringing the reworked contour back to a
    // sparse ridge. If none is nearer than 9999, the band point itself is used.
    for (const glm::dvec3& b : band) {
        glm::dvec3 nearest = b;
        double best = 9999.0;
        for (const glm::dvec3& w : working) {
            const double d = glm::distance(w, b);
            if (d < best) {
                best = d;
                nearest = w;
            }
        }
        ridge.push_back(F(nearest));
    }
    Math::Plane plane;
    plane.SetByPoints(ridge.front(), ridge.back(), ridge[ridge.size() / 2]);
    // Extends each end by four times its last step: end points at x = 10 and 12 give a new first
    // point at 10 - 8 = 2. Both are computed before the insert, which shifts the indices.
    const Math::Point first = ridge.front() + (ridge.front() - ridge[1]) * 4.0f;
    const Math::Point last = ridge.back() + (ridge.back() - ridge[ridge.size() - 2]) * 4.0f;
    ridge.insert(ridge.begin(), first);
    ridge.push_back(last);
    for (MeshLib::Vertex* v : loop)
        red.push_back(F(v->GetPosition()));
    // Done last so that the added end points are flattened too and the whole ridge lies in one
    // plane.
    for (Math::Point& p : ridge)
        p = plane.ProjectPoint(p);
    return result;
}

} // namespace Zelk::Components
