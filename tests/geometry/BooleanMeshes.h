/*
 * Builds triangle meshes as plain lists of positions and index triples, without a scene. Each
 * maker appends its vertices first, in a fixed order, and then works out the face indices from
 * that order, so the two parts have to change together. Neighbouring faces share vertices instead
 * of repeating them, which keeps the surface closed.
 */
#pragma once

// Closed meshes made in code for the boolean tests and benchmark: boxes, spheres and cylinders,
// faces wound counter-clockwise seen from outside.
#include "zelk/math/PointD.h"
#include "zelk/math/RenderableFace.h"

#include <cmath>
#include <utility>
#include <vector>

namespace BooleanMeshes {

struct Mesh {
    std::vector<Zelk::Math::PointD> positions;
    std::vector<Zelk::Geometry::RenderableFace> faces;

    // The order a, b, c sets the winding. The indices are not checked against positions.
    void AddFace(unsigned a, unsigned b, unsigned c)
    {
        Zelk::Geometry::RenderableFace f;
        f.indices[0] = a;
        f.indices[1] = b;
        f.indices[2] = c;
        f.flags = Zelk::Geometry::RenderableFace::Smooth;
        faces.push_back(f);
    }
    // Swapping the first and third index reverses the winding of every face in place, which turns
    // the body inside out; a second call restores it. The mesh itself is returned so that calls
    // can be chained.
    Mesh& Flip()
    {
        for (auto& f : faces)
            std::swap(f.indices[0], f.indices[2]);
        return *this;
    }
};

inline Mesh MakeBox(const Zelk::Math::PointD& lo, const Zelk::Math::PointD& hi)
{
    Mesh m;
    // The bits of i choose the corner, 1 for x, 2 for y and 4 for z, so vertex 5 is (hi.x, lo.y,
    // hi.z). Keep lo below hi on each axis: one swapped pair would turn the faces inward.
    for (unsigned i = 0; i < 8; ++i)
        m.positions.emplace_back((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    static const unsigned kQuads[6][4]
        = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    for (const auto& q : kQuads) {
        m.AddFace(q[0], q[1], q[2]);
        m.AddFace(q[0], q[2], q[3]);
    }
    return m;
}

// Latitude-longitude sphere: 2 * slices * (stacks - 1) faces.
inline Mesh MakeSphere(const Zelk::Math::PointD& c, double r, unsigned slices, unsigned stacks)
{
    const double pi = 3.14159265358979323846;
    // Needs at least 3 slices and 2 stacks; with a single stack there is no ring for the poles to
    // join.
    Mesh m;
    m.positions.emplace_back(c.x, c.y, c.z + r);
    for (unsigned i = 1; i < stacks; ++i) {
        const double theta = pi * i / stacks;
        for (unsigned j = 0; j < slices; ++j) {
            const double phi = 2 * pi * j / slices;
            m.positions.emplace_back(c.x + r * std::sin(theta) * std::cos(phi), c.y + r * std::sin(theta) * std::sin(phi),
                c.z + r * std::cos(theta));
        }
    }
    m.positions.emplace_back(c.x, c.y, c.z - r);
    const unsigned south = static_cast<unsigned>(m.positions.size() - 1);
    // Ring i begins after the north pole at index 0, and j % slices closes it: with 8 slices
    // ring(2, 8) is 1 + 8 + 0 = 9, the same as ring(2, 0).
    const auto ring = [slices](unsigned i, unsigned j) { return 1 + (i - 1) * slices + j % slices; };
    for (unsigned j = 0; j < slices; ++j)
        m.AddFace(0, ring(1, j), ring(1, j + 1));
    for (unsigned i = 1; i + 1 < stacks; ++i)
        for (unsigned j = 0; j < slices; ++j) {
            m.AddFace(ring(i, j), ring(i + 1, j), ring(i + 1, j + 1));
            m.AddFace(ring(i, j), ring(i + 1, j + 1), ring(i, j + 1));
        }
    // The ring indices run the other way round than at the north pole, because this cap is seen
    // from below.
    for (unsigned j = 0; j < slices; ++j)
        m.AddFace(south, ring(stacks - 1, j + 1), ring(stacks - 1, j));
    return m;
}

// Cylinder along z from z0 to z1, capped by fans around the axis points.
inline Mesh MakeCylinder(double cx, double cy, double r, double z0, double z1, unsigned segments, double turn = 0.0)
{
    const double pi = 3.14159265358979323846;
    Mesh m;
    for (unsigned k = 0; k < 2; ++k)
        for (unsigned j = 0; j < segments; ++j) {
            // turn is in radians and shifts both rings alike, so the sides stay upright.
            const double phi = 2 * pi * j / segments + turn;
            m.positions.emplace_back(cx + r * std::cos(phi), cy + r * std::sin(phi), k ? z1 : z0);
        }
    m.positions.emplace_back(cx, cy, z0);
    m.positions.emplace_back(cx, cy, z1);
    // With 6 segments the ring at z0 has indices 0 to 5, the ring at z1 6 to 11, and the axis
    // points are 12 and 13. The faces point outward only if z0 is below z1.
    const unsigned bottom = 2 * segments, top = 2 * segments + 1;
    for (unsigned j = 0; j < segments; ++j) {
        const unsigned n = (j + 1) % segments;
        m.AddFace(j, n, segments + n);
        m.AddFace(j, segments + n, segments + j);
        m.AddFace(bottom, n, j);
        m.AddFace(top, segments + j, segments + n);
    }
    return m;
}

} // namespace BooleanMeshes
