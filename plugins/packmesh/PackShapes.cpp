/*
 * Generates closed meshes with prescribed numbers of points and faces. BuildRingBody samples a
 * surface function between two poles and BuildBox writes fixed corners; both end in Pad, which
 * fills the tables up to the requested counts. AddOutline stands apart and only appends points to
 * a list.
 */
#include "PackShapes.h"
#include "zelk/math/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace Zelk::PackMeshes {

namespace {

// Needs at least one point and one face to repeat. It only adds: a mesh already above a count
// keeps its surplus.
void Pad(PackMesh& mesh, int pointCount, int faceCount)
{
    // Copies of the real elements, taken in turn (never a range of the growing vector itself).
    const std::size_t realPoints = mesh.points.size() / 3;
    for (std::size_t i = 0; mesh.GetPointCount() < pointCount; i = (i + 1) % realPoints) {
        const float p[3] = { mesh.points[3 * i], mesh.points[3 * i + 1], mesh.points[3 * i + 2] };
        mesh.points.insert(mesh.points.end(), p, p + 3);
    }
    const std::size_t realFaces = mesh.faces.size() / 3;
    for (std::size_t i = 0; mesh.GetFaceCount() < faceCount; i = (i + 1) % realFaces) {
        const std::int32_t f[3] = { mesh.faces[3 * i], mesh.faces[3 * i + 1], mesh.faces[3 * i + 2] };
        mesh.faces.insert(mesh.faces.end(), f, f + 3);
    }
}

} // namespace

void BuildRingBody(PackMesh& mesh, int pointCount, int faceCount, int segments, const RingSurface& surface)
{
    // R rings of S segments take R * S + 2 points and 2 * R * S faces, so room is the largest R *
    // S both counts allow. For 3558 points and 7022 faces it is min(3556, 3511) = 3511.
    const int room = std::min(pointCount - 2, faceCount / 2);
    // Three segments are the least that enclose a volume, so the counts are met exactly only from
    // 5 points and 6 faces up.
    segments = std::max(3, std::min(segments, room));
    // With 48 segments, 3511 / 48 gives 73 rings: 3506 points and 7008 faces, leaving 52 points
    // and 14 faces to Pad.
    const int rings = std::max(1, room / segments);
    mesh.points.clear();
    mesh.faces.clear();
    mesh.points.reserve(3 * static_cast<std::size_t>(pointCount));
    mesh.faces.reserve(3 * static_cast<std::size_t>(faceCount));
    auto add = [&mesh](Vec3 p) {
        mesh.points.push_back(p.x);
        mesh.points.push_back(p.y);
        mesh.points.push_back(p.z);
    };
    add(surface(0.0f, 0.0f));
    // Rings lie strictly between the poles, at t = 1/74 to 73/74 for 73 rings. The angle stops one
    // step short of a full turn, so no seam points are doubled.
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
            add(surface(static_cast<float>(r + 1) / static_cast<float>(rings + 1),
                2.0f * Math::kPiF * static_cast<float>(s) / static_cast<float>(segments)));
    add(surface(1.0f, 0.0f));
    const int last = rings * segments + 1;
    // The remainder closes the ring: with 48 segments, ring(0, 48) is point 1 again, the same as
    // ring(0, 0).
    auto ring = [segments](int r, int s) { return 1 + r * segments + (s % segments); };
    auto face = [&mesh](int a, int b, int c) {
        mesh.faces.push_back(a);
        mesh.faces.push_back(b);
        mesh.faces.push_back(c);
    };
    // The ring corners run opposite to those at the second pole, because the two caps face
    // opposite ways; this keeps the winding the same all over the body.
    for (int s = 0; s < segments; ++s)
        face(0, ring(0, s + 1), ring(0, s));
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            face(ring(r, s), ring(r, s + 1), ring(r + 1, s + 1));
            face(ring(r + 1, s + 1), ring(r + 1, s), ring(r, s));
        }
    for (int s = 0; s < segments; ++s)
        face(last, ring(rings - 1, s), ring(rings - 1, s + 1));
    Pad(mesh, pointCount, faceCount);
}

// At t = 0 the point is centre.x - halfAxes.x, at 0.5 the cross-section is widest. Both vectors
// are captured by value, so the function may outlive the arguments.
RingSurface Ellipsoid(Vec3 centre, Vec3 halfAxes)
{
    return [centre, halfAxes](float t, float a) {
        const float theta = Math::kPiF * t;
        return Vec3 { centre.x - halfAxes.x * std::cos(theta),
            centre.y + halfAxes.y * std::sin(theta) * std::cos(a),
            centre.z + halfAxes.z * std::sin(theta) * std::sin(a) };
    };
}

void BuildBox(PackMesh& mesh, Vec3 low, Vec3 high, int pointCount, int faceCount)
{
    // Corners 0 to 3 lie at low.z and 4 to 7 at high.z. The face list below relies on this order,
    // so change both together.
    mesh.points = { low.x, high.y, low.z, low.x, low.y, low.z, high.x, low.y, low.z, high.x, high.y, low.z,
        low.x, high.y, high.z, high.x, high.y, high.z, low.x, low.y, high.z, high.x, low.y, high.z };
    mesh.faces = { 0, 1, 2, 2, 3, 0, 4, 5, 7, 7, 6, 4, 0, 4, 6, 6, 1, 0, 1, 6, 7, 7, 2, 1, 2, 7, 5, 5, 3, 2,
        4, 0, 3, 3, 5, 4 };
    Pad(mesh, pointCount, faceCount);
}

// Appends without clearing, so a caller starting a new list empties it first. A count of 0 adds
// nothing.
void AddOutline(std::vector<float>& points, int count, float x0, float ry, float rz)
{
    for (int i = 0; i < count; ++i) {
        // Seven points are about 51.4 degrees apart; the first is (x0, ry, 0) and isn't repeated
        // at the end.
        const float a = 2.0f * Math::kPiF * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(x0);
        points.push_back(ry * std::cos(a));
        points.push_back(rz * std::sin(a));
    }
}

} // namespace Zelk::PackMeshes
