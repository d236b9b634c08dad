/*
 * Looks for contact between nerves and the safety zones of implants, and between the zones
 * themselves. Execute turns every available zone into a mesh with a box tree, then tests pairs
 * until one touches. A pair is first searched for crossing triangles by descending both box trees;
 * if none cross, a ray test decides whether one mesh encloses the other. The first contact stores
 * two names and clears the all-clear flag, while the job result stays true. The triangle test
 * works in member arrays, so calls on one job must not overlap.
 */
#include "zelk/geometry/GeometryJobCheckImplantsSafetyZones.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ImplantLayerObject.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kZoneLayer = 6;

// Lets a unique_ptr give up a mesh through ReleaseGeometryObject instead of a plain delete.
struct ObjectReleaser {
    void operator()(GeometryObject* object) const { ReleaseGeometryObject(object); }
};

// One side of a pair test. The mesh is borrowed and must outlive the party; the matrix takes it
// into world space.
struct Party {
    const GeometryObject* mesh = nullptr;
    Math::Matrix matrix;
    std::wstring name;
};

Math::Matrix Placed(const Math::Matrix& global, const Math::Matrix& model)
{
    Math::Matrix m = global;
    m.Multiply(model);
    return m;
}

// Ray-triangle crossing (Moeller-Trumbore) in double; t > 0 only.
bool RayCrosses(const Math::Point& origin, const double dir[3], const Math::Point& a, const Math::Point& b,
    const Math::Point& c)
{
    const double e1[3] = { double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z };
    const double e2[3] = { double(c.x) - a.x, double(c.y) - a.y, double(c.z) - a.z };
    const double p[3] = { dir[1] * e2[2] - dir[2] * e2[1], dir[2] * e2[0] - dir[0] * e2[2], dir[0] * e2[1] - dir[1] * e2[0] };
    const double det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
    // A determinant near zero means that the ray runs parallel to the triangle or the triangle has
    // no area; it counts as no crossing, and the division below is avoided.
    if (det > -1e-18 && det < 1e-18)
        return false;
    const double inv = 1.0 / det;
    const double s[3] = { double(origin.x) - a.x, double(origin.y) - a.y, double(origin.z) - a.z };
    // u and v are the barycentric coordinates of the hit. It lies in the triangle when both are at
    // least 0 and their sum is at most 1, borders included.
    const double u = (s[0] * p[0] + s[1] * p[1] + s[2] * p[2]) * inv;
    if (u < 0.0 || u > 1.0)
        return false;
    const double q[3] = { s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2], s[0] * e1[1] - s[1] * e1[0] };
    const double v = (dir[0] * q[0] + dir[1] * q[1] + dir[2] * q[2]) * inv;
    if (v < 0.0 || u + v > 1.0)
        return false;
    return (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) * inv > 0.0;
}

} // namespace

std::wstring GeometryJobCheckImplantsSafetyZones::GetImplantLabel(const std::wstring& name, int position, int tooth)
{
    // Example: name "A", position 2 and tooth 14 give "A (2), tooth: 14" untranslated; a negative
    // tooth leaves out the last part.
    std::wstring label = name + L" (" + std::to_wstring(position) + L")";
    if (tooth >= 0)
        label += L", "
            + QCoreApplication::translate("GeometryJobCheckImplantsSafetyZones", "tooth: ").toStdWString()
            + std::to_wstring(tooth);
    return label;
}

bool GeometryJobCheckImplantsSafetyZones::IsInside(
    const GeometryObject& mesh, const Math::Matrix& matrix, const Math::Point& point)
{
    // The point is taken into the mesh's space once, which spares transforming every vertex. A
    // matrix without an inverse or a mesh without faces contains nothing.
    Math::Matrix inverse = matrix;
    if (!inverse.Invert() || mesh.GetFaceCount() == 0)
        return false;
    const Math::Point local = point * inverse;
    // Directions off every axis and diagonal, so rays rarely graze an edge of a turned or boxy mesh;
    // an open end of a tube can fool one ray, not the majority.
    static const double kRays[3][3] = { { 0.5773, 0.5829, 0.5717 }, { -0.6311, 0.4703, 0.6169 }, { 0.3089, -0.8423, 0.4418 } };
    const RenderableVertex* vertices = mesh.GetVertices();
    const RenderableFace* faces = mesh.GetFaces();
    int inside = 0;
    for (const auto& ray : kRays) {
        unsigned crossings = 0;
        for (unsigned f = 0; f < mesh.GetFaceCount(); ++f) {
            const auto& c = faces[f].indices;
            crossings += RayCrosses(local, ray, vertices[c[0]].position, vertices[c[1]].position, vertices[c[2]].position)
                ? 1u
                : 0u;
        }
        // An odd number of crossings means that the ray started inside. Example: counts of 1, 3
        // and 2 give two votes, enough for inside.
        inside += (crossings & 1u) ? 1 : 0;
    }
    return inside >= 2;
}

bool GeometryJobCheckImplantsSafetyZones::TrianglesMeet(const Math::Point* p, const Math::Point* q)
{
    // Each triangle's edges against the other's plane; a crossing inside the other's edge planes
    // is a contact. Coplanar pairs never count.
    for (int pass = 0; pass < 2; ++pass) {
        // Both passes are needed: when one triangle pierces the middle of the other, the edges of
        // the pierced one may miss the piercing one altogether.
        const Math::Point* own = pass == 0 ? p : q;
        const Math::Point* other = pass == 0 ? q : p;
        Math::Plane* planes = m_aPlanes + (pass == 0 ? 0 : 1);
        Math::Plane& plane = planes[0];
        plane.SetByPoints(own[0], own[1], own[2]);
        const Math::Vector n = plane.normal;
        // Planes 0 and 1 hold the two triangle planes, 2 to 4 the edge planes of the first pass
        // and 5 to 7 those of the second.
        Math::Plane* edges = m_aPlanes + (pass == 0 ? 2 : 5);
        for (int k = 0; k < 3; ++k) {
            const Math::Point& e0 = own[k];
            const Math::Point& e1 = own[(k + 1) % 3];
            // Adding the normal to an edge point makes a plane that stands upright on the triangle
            // along that edge.
            edges[k].SetByPoints(e0, e1, e1 + n);
        }
        bool side[3];
        for (int k = 0; k < 3; ++k)
            side[k] = plane.IsPointOnOrAbove(other[k], Math::kEpsilonD);
        for (int k = 0; k < 3; ++k) {
            const int j = (k + 1) % 3;
            // Both ends on the same side: this edge does not cross the plane, and there is no
            // intersection point to compute.
            if (side[k] == side[j])
                continue;
            const Math::Point x = plane.IntersectLine(other[k], other[j]);
            const bool s0 = edges[0].IsPointOnOrAbove(x, Math::kEpsilonD);
            // The point is within the triangle when it is on the same side of all three edge
            // planes. Comparing them with each other, not with a fixed side, makes the direction
            // of the corners irrelevant.
            if (edges[1].IsPointOnOrAbove(x, Math::kEpsilonD) == s0 && edges[2].IsPointOnOrAbove(x, Math::kEpsilonD) == s0)
                return true;
        }
    }
    return false;
}

bool GeometryJobCheckImplantsSafetyZones::CheckObjectAgainstZone(const GeometryObject& a, const Math::BoundingBox& nodeA,
    const Math::Matrix& matrixA, const GeometryObject& b, const Math::BoundingBox& nodeB, const Math::Matrix& matrixB)
{
    const Math::BoundingBox boxA(nodeA.min, nodeA.max, 0);
    const Math::BoundingBox boxB(nodeB.min, nodeB.max, 0);
    // Boxes that do not overlap rule out contact for everything below them; this early exit saves
    // most of the triangle tests when the meshes are apart.
    if (!boxA.Intersects(matrixA, boxB, matrixB))
        return true;
    // The first tree is descended down to its leaves before the second is opened, so the triangle
    // loops below see two leaves. A false from any child ends the whole search.
    if (!nodeA.children.empty()) {
        for (const Math::BoundingBox& child : nodeA.children)
            if (!CheckObjectAgainstZone(a, child, matrixA, b, nodeB, matrixB))
                return false;
        return true;
    }
    if (!nodeB.children.empty()) {
        for (const Math::BoundingBox& child : nodeB.children)
            if (!CheckObjectAgainstZone(a, nodeA, matrixA, b, child, matrixB))
                return false;
        return true;
    }
    const RenderableVertex* va = a.GetVertices();
    const RenderableVertex* vb = b.GetVertices();
    for (int fa : nodeA.faces) {
        const auto& ca = a.GetFaces()[fa].indices;
        // The corners of the outer triangle are placed once and reused for every triangle of the
        // other leaf; slots 3 to 5 are refilled for each of those.
        for (int k = 0; k < 3; ++k)
            m_aCorners[k] = va[ca[k]].position * matrixA;
        for (int fb : nodeB.faces) {
            const auto& cb = b.GetFaces()[fb].indices;
            for (int k = 0; k < 3; ++k)
                m_aCorners[3 + k] = vb[cb[k]].position * matrixB;
            if (TrianglesMeet(m_aCorners, m_aCorners + 3))
                return false;
        }
    }
    return true;
}

bool GeometryJobCheckImplantsSafetyZones::Execute()
{
    // Results of an earlier run are cleared first, so the names stay empty unless this run finds a
    // contact.
    m_bAllClear = true;
    m_sFirstName.clear();
    m_sSecondName.clear();
    Geometry* scene = GetScene();
    if (!scene)
        return true;
    const Math::Matrix global = ItemsOf(*scene).GetGlobalMatrix();
    std::vector<GeometryObject*> nerves;
    for (Moveable* item : ItemsOf(*scene).GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item); object && object->IsNerve())
            nerves.push_back(object);
    const std::vector<Moveable*>& implants = ItemsOf(*scene).GetImplants();
    // The range counts all implants, though some may yield no zone; the guard fills the remainder
    // when the run ends.
    const auto guard = StartProgress(static_cast<int>(nerves.size() + implants.size()));

    // Each zone as a mesh of its own with its box tree, in the implant's frame.
    std::vector<std::unique_ptr<GeometryObject, ObjectReleaser>> zoneMeshes;
    // Holds bare pointers to the meshes owned by the list above, which must therefore live as long
    // as this one.
    std::vector<Party> zones;
    for (std::size_t i = 0; i < implants.size(); ++i) {
        const SceneImplant* implant = ItemsOf(*scene).GetSceneImplant(static_cast<int>(i));
        std::vector<Math::Point> triangles;
        // An implant that supplies no triangles for this layer gets no zone and takes part in no
        // test.
        if (!implant || !implant->GetLayerTriangles(kZoneLayer, triangles))
            continue;
        GeometryObject* mesh = CreateImplantLayerObject(nullptr, triangles, Math::Matrix());
        if (!mesh)
            continue;
        // The box tree must exist before the pair tests, which start from GetBoundBox.
        mesh->CalculateBoundBox();
        zoneMeshes.emplace_back(mesh);
        // The number in the label comes from the implant's place in the scene, not from the zone
        // list, so skipped implants do not shift it: index 2 is shown as 3.
        zones.push_back({ mesh, Placed(global, implants[i]->GetModelMatrix()),
            GetImplantLabel(implant->GetImplantName(), static_cast<int>(i) + 1, implant->GetToothNumber()) });
    }
    const auto touches = [this](const Party& a, const Party& b) {
        const GeometryObject* meshA = a.mesh;
        const GeometryObject* meshB = b.mesh;
        if (!CheckObjectAgainstZone(*meshA, meshA->GetBoundBox(), a.matrix, *meshB, meshB->GetBoundBox(), b.matrix))
            return true;
        // No crossing: one may still lie wholly inside the other.
        if (meshA->GetVertexCount() == 0 || meshB->GetVertexCount() == 0)
            return false;
        // One vertex is enough, because without a crossing a connected mesh is either wholly
        // inside or wholly outside. Both directions are tried, since either mesh may be the
        // larger.
        return IsInside(*meshB, b.matrix, meshA->GetVertices()[0].position * a.matrix)
            || IsInside(*meshA, a.matrix, meshB->GetVertices()[0].position * b.matrix);
    };
    // Returns true so that Execute can end with it: a contact is a finding, not a failed job, and
    // callers learn of it through IsAllClear.
    const auto report = [this](const std::wstring& first, const std::wstring& second) {
        m_sFirstName = first;
        m_sSecondName = second;
        m_bAllClear = false;
        return true;
    };
    // Nerves are compared with zones but not with one another. They come first, so a nerve contact
    // is reported ahead of one between two implants.
    for (GeometryObject* nerve : nerves) {
        nerve->CalculateBoundBox();
        const Party party { nerve, Placed(global, nerve->GetModelMatrix()), nerve->GetDisplayName() };
        for (const Party& zone : zones)
            if (touches(party, zone))
                return report(party.name, zone.name);
        StepProgress();
    }
    for (std::size_t i = 0; i < zones.size(); ++i) {
        // Starting at i + 1 tests each pair once and no zone against itself: three zones give 0-1,
        // 0-2 and 1-2.
        for (std::size_t j = i + 1; j < zones.size(); ++j)
            if (touches(zones[i], zones[j]))
                return report(zones[i].name, zones[j].name);
        StepProgress();
    }
    return true;
}

} // namespace Zelk::Geometry
