// A jaw's faces found round a place across its axis: every face that reaches the place is found,
// whatever the faces' order, the axis's tilt, a scan's large base faces or a stray far corner, and
// most of the jaw far away is not.
#include "zelk/geometry/FacesInPlan.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Zelk::Geometry::FacesInPlan;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;

constexpr int kCrown = 21;

struct Mesh {
    std::vector<WorkingFace> faces;
    std::vector<WorkingVertexD> vertices;
    void Add(std::uint32_t a, std::uint32_t b, std::uint32_t c, int mark)
    {
        WorkingFace face;
        face.face.indices[0] = a;
        face.face.indices[1] = b;
        face.face.indices[2] = c;
        face.mark = mark;
        faces.push_back(face);
    }
};

struct Shape {
    std::string name;
    VectorD axis;
    bool shuffled = false;
    bool base = false; // a level sheet of two faces under the whole grid
    bool strayCorner = false; // one face reaching a corner 5 m away
    bool outOfRange = false; // one face naming a corner the vertices lack
};

// A 40 by 30 mm wavy grid of 0.3 mm cells seen along the axis, tilted with it; the cells of a
// 6 mm square marked as a crown.
Mesh MakeMesh(const Shape& shape)
{
    VectorD axis = shape.axis;
    axis.Normalize();
    VectorD u = std::abs(axis.x) < 0.9 ? VectorD(1, 0, 0).Cross(axis) : VectorD(0, 1, 0).Cross(axis);
    u.Normalize();
    const VectorD v = axis.Cross(u);
    const auto place = [&](double x, double y, double h) {
        const VectorD p = u * x + v * y + axis * h;
        return PointD(p.x, p.y, p.z);
    };
    Mesh mesh;
    constexpr double cell = 0.3;
    const int nx = 133, ny = 100;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            mesh.vertices.emplace_back(place(i * cell, j * cell, std::sin(0.4 * i * cell) * std::cos(0.3 * j * cell) * 2.0));
    const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * (nx + 1) + i); };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double x = (i + 0.5) * cell, y = (j + 0.5) * cell;
            const int mark = x > 17 && x < 23 && y > 12 && y < 18 ? kCrown : 0;
            mesh.Add(at(i, j), at(i + 1, j), at(i + 1, j + 1), mark);
            mesh.Add(at(i, j), at(i + 1, j + 1), at(i, j + 1), mark);
        }
    if (shape.base) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const PointD& p : { place(0, 0, -5), place(40, 0, -5), place(40, 30, -5), place(0, 30, -5) })
            mesh.vertices.emplace_back(p);
        mesh.Add(first, first + 2, first + 1, 0);
        mesh.Add(first, first + 3, first + 2, 0);
    }
    if (shape.strayCorner) {
        mesh.vertices.emplace_back(place(5000, 5000, 0));
        mesh.Add(at(10, 10), at(11, 10), static_cast<std::uint32_t>(mesh.vertices.size() - 1), 0);
    }
    if (shape.outOfRange)
        mesh.Add(at(60, 50), at(61, 50), static_cast<std::uint32_t>(mesh.vertices.size() + 7), 0);
    if (shape.shuffled) {
        std::mt19937 random(7);
        std::shuffle(mesh.faces.begin(), mesh.faces.end(), random);
    }
    return mesh;
}

// How far the face reaches from the place across the axis at the nearest of its middle's reach.
double PlanReachGap(const Mesh& mesh, const WorkingFace& face, const PointD& place, const VectorD& axis)
{
    const auto across = [&](const PointD& p, const PointD& from) {
        const VectorD d(p.x - from.x, p.y - from.y, p.z - from.z);
        return (d - axis * d.Dot(axis)).Length();
    };
    PointD middle;
    for (int k = 0; k < 3; ++k) {
        const PointD& p = mesh.vertices[face.face.indices[k]].vertex.position;
        middle = PointD(middle.x + p.x / 3, middle.y + p.y / 3, middle.z + p.z / 3);
    }
    double reach = 0.0;
    for (int k = 0; k < 3; ++k)
        reach = std::max(reach, across(mesh.vertices[face.face.indices[k]].vertex.position, middle));
    return across(middle, place) - reach;
}

TEST(FacesInPlanTest, EveryFaceReachingThePlaceIsFoundAndFewFarAway)
{
    const Shape shapes[] = {
        { "level", VectorD(0, 0, 1) },
        { "shuffled, tilted 30 degrees", VectorD(0.5, 0, 0.866), true },
        { "upside down, a base under it", VectorD(0, 0, -1), false, true },
        { "along x, a stray corner, a corner missing", VectorD(1, 0, 0), true, false, true, true },
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const Mesh mesh = MakeMesh(shape);
        VectorD axis = shape.axis;
        axis.Normalize();
        const FacesInPlan plan(mesh.faces, mesh.vertices, shape.axis);
        std::size_t marked = 0;
        for (const WorkingFace& face : mesh.faces)
            marked += face.mark == kCrown ? 1 : 0;
        EXPECT_EQ(plan.Marked(kCrown).size(), marked);
        EXPECT_TRUE(plan.Marked(99).empty());
        // Round the crown, at a corner of the grid and off it.
        const VectorD u = std::abs(axis.x) < 0.9 ? VectorD(1, 0, 0).Cross(axis) : VectorD(0, 1, 0).Cross(axis);
        const std::vector<std::pair<PointD, double>> queries = {
            { mesh.vertices[50 * 134 + 66].vertex.position, 6.0 },
            { mesh.vertices[0].vertex.position, 2.5 },
            { PointD(mesh.vertices[0].vertex.position) + u * -8.0, 3.0 },
            { mesh.vertices[30 * 134 + 100].vertex.position, 0.0 },
        };
        for (const auto& [place, radius] : queries) {
            const std::vector<std::uint32_t> near = plan.Near(place, radius, kCrown);
            EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
            EXPECT_EQ(std::adjacent_find(near.begin(), near.end()), near.end());
            std::size_t reaching = 0;
            for (std::uint32_t f = 0; f < mesh.faces.size(); ++f) {
                const WorkingFace& face = mesh.faces[f];
                if (std::any_of(std::begin(face.face.indices), std::end(face.face.indices),
                        [&](std::uint32_t c) { return c >= mesh.vertices.size(); })) {
                    EXPECT_FALSE(std::binary_search(near.begin(), near.end(), f)) << "a face with a missing corner";
                    continue;
                }
                const bool wanted = face.mark == kCrown || PlanReachGap(mesh, face, place, axis) <= radius;
                reaching += wanted ? 1 : 0;
                if (wanted) {
                    EXPECT_TRUE(std::binary_search(near.begin(), near.end(), f)) << "face " << f << " radius " << radius;
                }
            }
            // Beside those, no more than the faces of a band of a few cells round the circle.
            const double band = 3.1415926 * ((radius + 3.0) * (radius + 3.0)) / (0.3 * 0.3 / 2.0);
            EXPECT_LT(near.size(), reaching + static_cast<std::size_t>(band) + 4) << radius;
            EXPECT_LT(near.size(), mesh.faces.size() / 4) << radius;
        }
    }
}

} // namespace
