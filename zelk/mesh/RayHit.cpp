/*
 * Finds a ray's nearest hit by testing one triangle after another. Each live triangle's plane is
 * cut by the ray, and cuts behind the origin or outside the triangle are dropped. Of the rest, the
 * nearest one within reach is kept.
 */
#include "zelk/mesh/RayHit.h"

#include "zelk/mesh/Mesh.h"
#include "zelk/mesh/MeshGeometry.h"

namespace Zelk::Mesh {

RayHitResult RayHit(const Mesh& mesh, const Math::Point& origin, const Math::Vector& direction, float maxDistance, bool bothSides)
{
    RayHitResult result;
    const Math::Vector d = NormalizeVector(direction);
    const Math::Vector o(origin);
    const float dDotOrigin = d.Dot(o);
    float best = 10.0f * maxDistance;

    const int count = mesh.GetTriangleArraySize();
    for (int t = 0; t < count; ++t) {
        const Triangle* tri = mesh.GetTriangle(t);
        if (tri->deleted)
            continue;
        const Math::Point p = mesh.GetVertexPosition(tri->vertices[0]);
        const Math::Point q = mesh.GetVertexPosition(tri->vertices[1]);
        const Math::Point r = mesh.GetVertexPosition(tri->vertices[2]);
        const Math::Vector n = TriangleNormal(p, q, r);
        const Math::Vector pv(p);
        const float nDotP = n.Dot(pv);
        if (!bothSides && n.Dot(o) - nDotP > 0.0001f)
            continue;

        // d has unit length, so s is the distance along the ray to the plane, negative when the
        // plane lies behind the origin.
        const float s = (pv - o).Dot(n) / d.Dot(n);
        const Math::Point h = origin + d * s;
        // A ray parallel to the plane gives an infinite or NaN s, which fails every test below.
        if (!(d.Dot(Math::Vector(h)) - dDotOrigin >= -0.0001f))
            continue;
        // A point inside splits the triangle into three parts whose areas add up to the whole;
        // outside, the sum is larger. For corners (0,0), (1,0), (0,1) the point (1,1) gives 1.5
        // against 0.5.
        if (!(TriangleArea(p, q, h) + TriangleArea(q, r, h) + TriangleArea(r, p, h) <= TriangleArea(p, q, r) + 0.001f))
            continue;
        const float z = origin.Distance(h);
        if (z <= maxDistance && z < best) {
            result.point = h;
            result.found = true;
            best = z;
        }
    }
    return result;
}

} // namespace Zelk::Mesh
