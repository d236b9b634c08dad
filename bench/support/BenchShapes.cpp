/*
 * Builds triangle meshes from formulas, so that benchmarks get geometry of a chosen size without
 * reading files. AddObject puts an empty object into a scene, and a Fill function then sizes its
 * vertex array, writes the positions, sizes the face array and writes three vertex indices per
 * face. The derived data is worked out last, since it depends on both arrays. ShuffleMesh reorders
 * a finished mesh, and FillScanLikeTorus reworks what FillTorus made, normals included. The random
 * orders come from seeded generators, so a run can be repeated with the same mesh.
 */
#include "bench/support/BenchShapes.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace ZelkBench {

Zelk::Geometry::GeometryObject* AddObject(Zelk::Geometry::Geometry& scene, int type)
{
    auto* object = new Zelk::Geometry::GeometryObject(&scene, false, Zelk::Geometry::NamedMatricesOf(&scene));
    object->SetType(static_cast<unsigned>(type));
    Zelk::Geometry::ItemsOf(scene).AdoptObject(object);
    // The scene has adopted the object by now, so the caller gets a pointer to use and must not
    // delete it.
    return object;
}

void FillSheet(Zelk::Geometry::GeometryObject& object, unsigned n, const SheetShape& shape)
{
    // A row of n squares has n + 1 corners: n = 2 gives 3 x 3 = 9 vertices and 8 triangles.
    const unsigned side = n + 1;
    object.CreateVertices(side * side);
    auto* v = object.GetVertices();
    for (unsigned j = 0; j < side; ++j)
        for (unsigned i = 0; i < side; ++i) {
            const float x = shape.x0 + shape.step * static_cast<float>(i);
            const float y = shape.y0 + shape.step * static_cast<float>(j);
            // Without a ripple the sheet lies at exactly shape.z, and the sine and cosine are not
            // computed for each vertex.
            const float z = shape.ripple != 0.0f
                ? shape.z + shape.ripple * std::sin(x * shape.waveX) * std::cos(y * shape.waveY)
                : shape.z;
            v[j * side + i].position = Zelk::Math::Point(x, y, z);
        }
    object.CreateFaces(2 * n * n);
    auto* f = object.GetFaces();
    unsigned k = 0;
    for (unsigned j = 0; j < n; ++j)
        for (unsigned i = 0; i < n; ++i) {
            // Vertices are numbered row by row, so the one above is side further on. With n = 2,
            // side is 3, and the square i = 1, j = 0 has a = 1, b = 2, c = 4, d = 5.
            const std::uint32_t a = j * side + i, b = a + 1, c = a + side, d = c + 1;
            // Both triangles share the diagonal from a to d. The order a, b, d runs
            // counter-clockwise seen from above for a positive step; swapping the last two corners
            // turns the face over.
            const std::uint32_t first[3] = { a, shape.up ? b : d, shape.up ? d : b };
            const std::uint32_t second[3] = { a, shape.up ? d : c, shape.up ? c : d };
            for (const std::uint32_t* corners : { first, second }) {
                for (int e = 0; e < 3; ++e)
                    f[k].indices[e] = corners[e];
                f[k++].flags = shape.faceFlags;
            }
        }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

void FillSphere(Zelk::Geometry::GeometryObject& object, unsigned rings, unsigned segments, float r,
    const Zelk::Math::Point& centre)
{
    const double pi = Zelk::Math::kPiTo14Places;
    object.CreateVertices((rings + 1) * segments);
    auto* v = object.GetVertices();
    // The loop includes j = rings, which gives the extra ring of vertices. The first and last
    // rings gather at the poles, so one of the two triangles of each square there has practically
    // no area.
    for (unsigned j = 0; j <= rings; ++j) {
        const double theta = pi * j / rings;
        for (unsigned i = 0; i < segments; ++i) {
            const double phi = 2 * pi * i / segments;
            v[j * segments + i].position = Zelk::Math::Point(
                centre.x + r * static_cast<float>(std::sin(theta) * std::cos(phi)),
                centre.y + r * static_cast<float>(std::sin(theta) * std::sin(phi)),
                centre.z + r * static_cast<float>(std::cos(theta)));
        }
    }
    object.CreateFaces(2 * rings * segments);
    auto* f = object.GetFaces();
    unsigned k = 0;
    for (unsigned j = 0; j < rings; ++j)
        for (unsigned i = 0; i < segments; ++i) {
            // The remainder closes the seam without a second column of vertices: with 8 segments,
            // i = 7 has i = 0 as its neighbour. Only the segment index wraps, as the rings end at
            // the poles.
            const std::uint32_t a = j * segments + i, b = j * segments + (i + 1) % segments;
            const std::uint32_t c = a + segments, d = b + segments;
            f[k].indices[0] = a, f[k].indices[1] = c, f[k].indices[2] = d, ++k;
            f[k].indices[0] = a, f[k].indices[1] = d, f[k].indices[2] = b, ++k;
        }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

void FillTorus(Zelk::Geometry::GeometryObject& object, unsigned rings, unsigned segments, const TorusShape& shape)
{
    object.CreateVertices(rings * segments);
    object.CreateFaces(rings * segments * 2);
    auto* vertices = object.GetVertices();
    for (unsigned i = 0; i < rings; ++i) {
        const double u = 2.0 * Zelk::Math::kPi * i / rings;
        for (unsigned j = 0; j < segments; ++j) {
            const double v = 2.0 * Zelk::Math::kPi * j / segments;
            // Distance of the vertex from the torus's axis: with the default radius 20 and tube 6
            // it runs from 26 on the outer side (v = 0) to 14 on the inner side (v = pi).
            const double r = shape.radius + shape.tube * std::cos(v);
            vertices[i * segments + j].position = Zelk::Math::Point(float(shape.cx + r * std::cos(u)),
                float(shape.cy + r * std::sin(u)), float(shape.tube * std::sin(v)));
        }
    }
    auto* faces = object.GetFaces();
    unsigned f = 0;
    for (unsigned i = 0; i < rings; ++i)
        for (unsigned j = 0; j < segments; ++j) {
            const unsigned a = i * segments + j;
            // Rings and segments both wrap, so the last ring joins the first and no vertex is
            // stored twice. With 4 rings, i = 3 takes b and c from ring 0.
            const unsigned b = ((i + 1) % rings) * segments + j;
            const unsigned c = ((i + 1) % rings) * segments + (j + 1) % segments;
            const unsigned d = i * segments + (j + 1) % segments;
            const unsigned counter[2][3] = { { a, b, c }, { a, c, d } };
            const unsigned clockwise[2][3] = { { a, c, b }, { a, d, c } };
            // Both tables split the quad along a to c and differ only in the order of the last two
            // corners, so the flag changes the facing and not the surface.
            for (const auto& q : shape.clockwiseOutside ? clockwise : counter) {
                for (int k = 0; k < 3; ++k)
                    faces[f].indices[k] = q[k];
                ++f;
            }
        }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

void FillTooth(Zelk::Geometry::GeometryObject& tooth, unsigned n)
{
    tooth.CreateVertices(n * (n + 1));
    tooth.CreateFaces(2 * n * n);
    for (unsigned ring = 0; ring <= n; ++ring)
        for (unsigned k = 0; k < n; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
            // Ring 0 lies at z = -10 and ring n at z = 0. The product is a float before the
            // division, so nothing is cut to a whole number: n = 4, ring = 1 gives -7.5.
            tooth.GetVertices()[ring * n + k].position
                = Zelk::Math::Point(4.0f * std::cos(a), 4.0f * std::sin(a), 10.0f * static_cast<float>(ring) / n - 10.0f);
        }
    unsigned f = 0;
    for (unsigned ring = 0; ring < n; ++ring)
        for (unsigned k = 0; k < n; ++k) {
            // Around the ring k wraps to 0, while ring + 1 is at most n and still names a stored
            // ring. The order a, b, d and a, d, c faces away from the axis.
            const unsigned a = ring * n + k, b = ring * n + (k + 1) % n, c = a + n, d = b + n;
            auto* faces = tooth.GetFaces();
            faces[f].indices[0] = a, faces[f].indices[1] = b, faces[f].indices[2] = d, faces[f++].flags = 1;
            faces[f].indices[0] = a, faces[f].indices[1] = d, faces[f].indices[2] = c, faces[f++].flags = 1;
        }
    tooth.UpdateAfterMeshChange();
}

void ShuffleMesh(Zelk::Geometry::GeometryObject& object, unsigned seed)
{
    std::mt19937 random(seed);
    auto* v = object.GetVertices();
    auto* f = object.GetFaces();
    // place[i] is the new index of the vertex that was at i, a permutation, so each slot is filled
    // exactly once.
    std::vector<unsigned> place(object.GetVertexCount());
    std::iota(place.begin(), place.end(), 0u);
    std::shuffle(place.begin(), place.end(), random);
    // The copy is needed because writing straight into v would overwrite vertices that have not
    // been moved yet.
    const std::vector<Zelk::Geometry::RenderableVertex> moved(v, v + object.GetVertexCount());
    for (unsigned i = 0; i < object.GetVertexCount(); ++i)
        v[place[i]] = moved[i];
    // The corners go through the same map as the vertices. With place = {2, 0, 1}, the face 0, 1,
    // 2 becomes 2, 0, 1 and still joins the same points, in the same turning direction.
    for (unsigned i = 0; i < object.GetFaceCount(); ++i)
        for (auto& corner : f[i].indices)
            corner = place[corner];
    std::shuffle(f, f + object.GetFaceCount(), random);
}

void FillArch(Zelk::Geometry::GeometryObject& object, unsigned rings, unsigned segments)
{
    const double pi = Zelk::Math::kPiTo14Places;
    object.CreateVertices(rings * segments + 2);
    auto* v = object.GetVertices();
    constexpr double kReach = 1.35; // radians each side of the front
    // Middle line of the arch: t = 0 is the front at (0, 35), and t = -1.35 and 1.35 are the ends
    // near (-29.3, 7.7) and (29.3, 7.7).
    auto centre = [&](double t) { return Zelk::Math::Point(float(30.0 * std::sin(t)), float(35.0 * std::cos(t)), 0.0f); };
    for (unsigned j = 0; j < rings; ++j) {
        // u stays strictly between 0 and 1, so no ring falls on an end, where its vertices would
        // all coincide. Three rings get u = 0.25, 0.5 and 0.75. It also keeps the sine under the
        // square root below positive.
        const double u = double(j + 1) / double(rings + 1);
        const double t = kReach * (2.0 * u - 1.0);
        // Across the arch in the plane, and up; the section shrinks to nothing at both ends.
        const double nx = std::sin(t), ny = std::cos(t);
        const double shrink = std::sqrt(std::sin(pi * u));
        const Zelk::Math::Point c = centre(t);
        for (unsigned i = 0; i < segments; ++i) {
            const double phi = 2.0 * pi * i / segments;
            // Zero on the lower half of the section, so only the upper half gets cusps.
            const double top = std::max(0.0, std::sin(phi));
            // The factor runs from 1 to 1.25 and peaks each pi / 14 radians of t. Without the
            // absolute value every second cusp would become a dent.
            const double cusps = 1.0 + 0.25 * top * top * std::pow(std::fabs(std::sin(14.0 * t)), 3.0);
            const double across = 5.0 * shrink * std::cos(phi);
            const double up = 8.0 * shrink * std::sin(phi) * cusps;
            v[j * segments + i].position
                = Zelk::Math::Point(c.x + float(across * nx), c.y + float(across * ny), float(up));
        }
    }
    // The two end points are stored after all the rings, so ring vertices keep the plain index j *
    // segments + i.
    const unsigned first = rings * segments;
    v[first].position = centre(-kReach);
    v[first + 1].position = centre(kReach);
    // The rings - 1 bands between rings take 2 * segments faces each and the two end fans take
    // segments each: 3 rings of 8 give 32 + 16 = 48.
    object.CreateFaces(2 * segments * rings);
    auto* f = object.GetFaces();
    unsigned k = 0;
    // Listed as seen from inside; stored the other way round, to face outwards.
    auto face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        f[k].indices[0] = a, f[k].indices[1] = c, f[k].indices[2] = b, ++k;
    };
    for (unsigned j = 0; j + 1 < rings; ++j)
        for (unsigned i = 0; i < segments; ++i) {
            const std::uint32_t a = j * segments + i, b = j * segments + (i + 1) % segments;
            face(a, a + segments, b + segments);
            face(a, b + segments, b);
        }
    // Each fan joins an end point to its nearest ring. The second lists next before i because it
    // closes the tube from the opposite side.
    for (unsigned i = 0; i < segments; ++i) {
        const std::uint32_t next = (i + 1) % segments;
        face(first, i, next);
        face(first + 1, (rings - 1) * segments + next, (rings - 1) * segments + i);
    }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

void FillScanLikeTorus(Zelk::Geometry::GeometryObject& object, unsigned rings, unsigned segments)
{
    TorusShape shape;
    // The default shape is centred on the origin, and the angles below are recovered from the
    // positions on that basis.
    FillTorus(object, rings, segments, shape);
    auto* vertices = object.GetVertices();
    for (unsigned i = 0; i < object.GetVertexCount(); ++i) {
        auto& vertex = vertices[i];
        const float u = std::atan2(vertex.position.y, vertex.position.x);
        // Less the radius, the distance from the axis is tube * cos(v), and z is tube * sin(v), so
        // atan2 gives back the angle around the tube.
        const float v
            = std::atan2(vertex.position.z, std::hypot(vertex.position.x, vertex.position.y) - shape.radius);
        // The factors of u and v are whole numbers, so the bumps meet where atan2 jumps from pi to
        // -pi. The sum stays within 0.55 of zero.
        const float bump
            = 0.4f * std::sin(37.0f * u) * std::sin(11.0f * v) + 0.15f * std::sin(113.0f * u + 29.0f * v);
        vertex.position = vertex.position + vertex.normal * bump;
    }
    constexpr unsigned kBlock = 4096;
    auto* faces = object.GetFaces();
    const unsigned faceCount = object.GetFaceCount();
    // Rounded up, so a last, shorter block is kept: 10000 faces make 3 blocks, the last with 1808
    // faces.
    std::vector<unsigned> blocks((faceCount + kBlock - 1) / kBlock);
    std::iota(blocks.begin(), blocks.end(), 0u);
    std::shuffle(blocks.begin(), blocks.end(), std::mt19937(189));
    // Blocks are read from this copy, as the writes to faces may land on a block that is still to
    // be moved.
    const std::vector<Zelk::Geometry::RenderableFace> before(faces, faces + faceCount);
    unsigned to = 0;
    for (unsigned block : blocks)
        for (unsigned i = block * kBlock; i < std::min(faceCount, (block + 1) * kBlock); ++i)
            faces[to++] = before[i];
    // The normals FillTorus left belong to the smooth surface, so they are worked out again from
    // the moved vertices.
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

} // namespace ZelkBench
