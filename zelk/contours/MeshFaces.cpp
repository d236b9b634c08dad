// Faces appended to a working mesh with their normals, and their areas.
#include "zelk/contours/MeshFaces.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/FaceRemoval.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using Math::PointD;
using Math::VectorD;
using Math::Between;

} // namespace

// Position and normal are both blended linearly, so t = 0 gives from and t = 1 gives to: x from 2
// to 6 at t = 0.25 gives 3. The corner is only returned; the caller has to append it before a face
// can use its index.
WorkingVertexD CornerAlongEdge(const std::vector<WorkingVertexD>& vertices, unsigned from, unsigned to, double t)
{
    const PointD& pa = vertices[from].vertex.position;
    const PointD& pb = vertices[to].vertex.position;
    WorkingVertexD corner(PointD(pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t, pa.z + (pb.z - pa.z) * t));
    corner.vertex.normal = vertices[from].vertex.normal * (1.0 - t) + vertices[to].vertex.normal * t;
    // A blend of two unit normals that differ is shorter than 1, so it is brought back to unit
    // length.
    corner.vertex.normal.Normalize();
    return corner;
}

void AddFace(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, int i, int j, int k,
    bool updateNormals)
{
    WorkingFace f;
    f.face.indices[0] = static_cast<std::uint32_t>(i);
    f.face.indices[1] = static_cast<std::uint32_t>(j);
    f.face.indices[2] = static_cast<std::uint32_t>(k);
    f.face.flags = Geometry::RenderableFace::Smooth;
    faces.push_back(f);
    // The face is appended first because ComputeFaceNormal finds it by its index. Without
    // updateNormals the corners' vertex normals stay untouched as well.
    if (updateNormals)
        ComputeFaceNormal(faces, vertices, static_cast<unsigned>(faces.size() - 1));
}

// Corners (0,0,0), (1,0,0), (0,1,0) give +z, so the normal points to the side from which the
// corners run anticlockwise. A second call on a smooth face adds its share to the corners again.
void ComputeFaceNormal(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, unsigned face)
{
    WorkingFace& f = faces[face];
    const Math::Point p0(vertices[f.face.indices[0]].vertex.position);
    const Math::Point p1(vertices[f.face.indices[1]].vertex.position);
    const Math::Point p2(vertices[f.face.indices[2]].vertex.position);
    const Math::Vector a(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z);
    const Math::Vector b(p0.x - p1.x, p0.y - p1.y, p0.z - p1.z);
    Math::Vector n(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    if (f.face.flags & Geometry::RenderableFace::Smooth) {
        // Unnormalised, so larger faces weigh more in their corners' normals.
        for (std::uint32_t c : f.face.indices) {
            VectorD& normal = vertices[c].vertex.normal;
            normal += VectorD(n);
            normal.Normalize();
        }
    }
    // The length is twice the face's area. Normalising has to wait until the corners have taken
    // their weighted share, and a face without area keeps a zero normal instead of dividing by
    // zero.
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length > 0.0f)
        n = Math::Vector(n.x / length, n.y / length, n.z / length);
    f.face.normal = n;
}

double GetFaceArea(
    const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices, unsigned face)
{
    const auto& c = faces[face].face.indices;
    return GetTriangleArea(vertices, c[0], c[1], c[2]);
}

// Half the length of the cross product of the two sides from i: legs of 3 and 4 at a right angle
// give 12 / 2 = 6. The order of the corners does not change it.
double GetTriangleArea(const std::vector<WorkingVertexD>& vertices, unsigned i, unsigned j, unsigned k)
{
    const PointD& a = vertices[i].vertex.position;
    return 0.5
        * Between(a, vertices[j].vertex.position).Cross(Between(a, vertices[k].vertex.position)).Length();
}

} // namespace Zelk::Contours
