/*
 * Slices tooth meshes with a vertical plane through the origin and stores the line segments by
 * tooth type in the scene's treatment state. UpdateCutPreview sets the plane from the arch curve,
 * classifies the vertices by side, then lets CutFaceWithPlane turn each nearby face into at most
 * one segment. The same segments are copied into the tooth's cross section for drawing, while
 * GetCutPreviewSection reads the stored ones. The plane has no offset term, so vertices must be in
 * world coordinates before they are classified or cut.
 */
#include "zelk/geometry/CutTeethPreview.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/math/Vector.h"

#include <cmath>

namespace Zelk::Geometry {

namespace {

// Distances from the plane up to this size count as lying on it, so a corner at 0.00005 gets mark
// 0 and is used as a segment end itself.
constexpr float kSideTolerance = 0.0001f;
constexpr float kPreviewRadius = 20.0f;

// Where the edge from b to a crosses the plane.
Math::Point PlaneCrossing(const Math::Point& a, const Math::Point& b, const Math::Vector& n)
{
    const Math::Point d = a - b;
    const double denominator = n.x * d.x + n.y * d.y + n.z * d.z;
    const double numerator = -n.Dot(Math::Vector(b));
    double t;
    // An edge almost parallel to the plane would divide by nearly zero, so its crossing is put
    // 100000 edge lengths away from b instead.
    if (std::fabs(denominator) <= Math::kEpsilonD)
        t = numerator >= 0.0 ? 100000.0 : -100000.0;
    else
        t = numerator / denominator;
    return b + d * static_cast<float>(t);
}

int SideOf(float distance) { return distance > kSideTolerance ? 1 : (distance < -kSideTolerance ? -1 : 0); }

} // namespace

// The first three tests take an edge lying in the plane, whatever the third corner's side; a face
// wholly in the plane stops at code 1. Codes 4 to 9 need all corners off the plane, 10 to 15
// exactly one on it. From code 4 on, swapping the two sides reverses the segment: marks (-1, 1, 1)
// run from edge uv to edge uw, marks (1, -1, -1) from uw to uv.
bool CutFaceWithPlane(const Math::Point& u, const Math::Point& v, const Math::Point& w, int sU, int sV, int sW,
    const Math::Vector& n, Mesh::SectionSegment& out)
{
    const auto set = [&out](const Math::Point& a, const Math::Point& b, int code) {
        out = Mesh::SectionSegment(a, b, code);
        return true;
    };
    if (sU == 0 && sV == 0)
        return set(u, v, 1);
    if (sV == 0 && sW == 0)
        return set(v, w, 2);
    if (sW == 0 && sU == 0)
        return set(w, u, 3);
    if (sU < 0 && sV > 0 && sW > 0)
        return set(PlaneCrossing(u, v, n), PlaneCrossing(u, w, n), 4);
    if (sV < 0 && sU > 0 && sW > 0)
        return set(PlaneCrossing(v, w, n), PlaneCrossing(v, u, n), 5);
    if (sW < 0 && sU > 0 && sV > 0)
        return set(PlaneCrossing(w, u, n), PlaneCrossing(w, v, n), 6);
    if (sU > 0 && sV < 0 && sW < 0)
        return set(PlaneCrossing(u, w, n), PlaneCrossing(u, v, n), 7);
    if (sV > 0 && sU < 0 && sW < 0)
        return set(PlaneCrossing(v, u, n), PlaneCrossing(v, w, n), 8);
    if (sW > 0 && sU < 0 && sV < 0)
        return set(PlaneCrossing(w, v, n), PlaneCrossing(w, u, n), 9);
    if (sU == 0 && sV < 0 && sW > 0)
        return set(PlaneCrossing(v, w, n), u, 10);
    if (sU == 0 && sV > 0 && sW < 0)
        return set(u, PlaneCrossing(v, w, n), 11);
    if (sV == 0 && sU < 0 && sW > 0)
        return set(v, PlaneCrossing(u, w, n), 12);
    if (sV == 0 && sU > 0 && sW < 0)
        return set(PlaneCrossing(u, w, n), v, 13);
    if (sW == 0 && sU < 0 && sV > 0)
        return set(PlaneCrossing(u, v, n), w, 14);
    if (sW == 0 && sU > 0 && sV < 0)
        return set(w, PlaneCrossing(v, u, n), 15);
    // What is left has all corners on one side, or one corner touching the plane with the other
    // two on the same side.
    return false;
}

void SetCutPreviewShown(Geometry& scene, bool shown) { scene.GetTreatmentState().cutPreviewOn = shown; }

void UpdateCutPreview(Geometry& scene)
{
    SceneTreatmentState& state = scene.GetTreatmentState();
    Arches::ArchCurve* curve = scene.GetUpperArchCurve();
    if (!state.cutPreviewOn || !curve)
        return;
    const Math::Point p = curve->GetPointAtPermille(scene.GetCutPermille());
    scene.SetCutPosition(p);
    // This is perpendicular to both p and the z axis, so p and the axis lie in the plane: p = (3,
    // 4, z) gives (4, -3, 0), normalized to (0.8, -0.6, 0). Unit length makes the dot products
    // below true distances, as kSideTolerance expects.
    Math::Vector n(p.y, -p.x, 0.0f);
    n.Normalize();

    for (Moveable* item : scene.GetObjects()) {
        auto* tooth = dynamic_cast<GeometryObject*>(item);
        if (!tooth || !GeometryObjectTypes::IsToothType(tooth->GetType()))
            continue;
        const int type = tooth->GetType();
        std::vector<Mesh::SectionSegment>& segments = state.sectionSegments[type];
        segments.clear();
        const Math::Matrix m = scene.GetGeometryObjectMatrix(type);
        const unsigned vertexCount = tooth->GetVertexCount();
        const RenderableVertex* vertices = tooth->GetVertices();
        std::vector<Math::Point> world(vertexCount);
        std::vector<std::int8_t>& marks = state.sideMarks[type];
        marks.resize(vertexCount);
        // Marks are worked out once per vertex, so faces sharing a vertex agree on its side.
        for (unsigned i = 0; i < vertexCount; ++i) {
            world[i] = vertices[i].position * m;
            marks[i] = static_cast<std::int8_t>(SideOf(n.Dot(Math::Vector(world[i]))));
        }
        const RenderableFace* faces = tooth->GetFaces();
        for (unsigned f = 0; f < tooth->GetFaceCount(); ++f) {
            const std::uint32_t* k = faces[f].indices;
            // World positions and marks hold vertexCount entries, so a face with an index beyond
            // them is passed over.
            if (k[0] >= vertexCount || k[1] >= vertexCount || k[2] >= vertexCount)
                continue;
            const Math::Point& u = world[k[0]];
            const Math::Point& v = world[k[1]];
            const Math::Point& w = world[k[2]];
            // The plane also passes through the far side of the arch; the radius around p keeps
            // only the part near the cut. One corner beyond it drops the whole face.
            if (u.Distance(p) > kPreviewRadius || v.Distance(p) > kPreviewRadius || w.Distance(p) > kPreviewRadius)
                continue;
            Mesh::SectionSegment segment;
            if (CutFaceWithPlane(u, v, w, marks[k[0]], marks[k[1]], marks[k[2]], n, segment))
                segments.push_back(std::move(segment));
        }
        // The section-only views draw the tooth's outline from here.
        auto& outline = tooth->GetCrossSection();
        outline.clear();
        outline.reserve(segments.size());
        for (const Mesh::SectionSegment& segment : segments)
            outline.emplace_back(segment.start, segment.end);
    }
}

// The lookup uses find so that asking for an uncut type adds no entry. The returned reference
// points into the scene's state, and the next UpdateCutPreview refills that list.
const std::vector<Mesh::SectionSegment>& GetCutPreviewSection(const Geometry& scene, int type)
{
    static const std::vector<Mesh::SectionSegment> kNone;
    const auto& sections = scene.GetTreatmentState().sectionSegments;
    const auto found = sections.find(type);
    return found == sections.end() ? kNone : found->second;
}

} // namespace Zelk::Geometry
