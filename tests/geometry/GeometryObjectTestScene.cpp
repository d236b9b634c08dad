/*
 * Builds the meshes the geometry tests run on. The cube, grid and hills builders work out
 * positions and index triples, then pass both to SetMesh, which allocates the object's arrays and
 * copies them in. Only the hills builder goes on to call UpdateAfterMeshChange; after the others
 * that is left to the test.
 */
#include "GeometryObjectTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace GeometryObjectTest {

// A failed ASSERT records the failure and returns from this function only, so the calling test
// carries on. Indices are copied unchecked and must be below positions.size().
void SetMesh(GeometryObject& object, const std::vector<Point>& positions,
    const std::vector<std::array<unsigned, 3>>& faces, std::uint8_t flags)
{
    ASSERT_TRUE(object.CreateVertices(static_cast<unsigned>(positions.size())));
    for (std::size_t i = 0; i < positions.size(); ++i)
        object.GetVertices()[i].position = positions[i];
    ASSERT_TRUE(object.CreateFaces(static_cast<unsigned>(faces.size())));
    for (std::size_t f = 0; f < faces.size(); ++f) {
        for (int k = 0; k < 3; ++k)
            object.GetFaces()[f].indices[k] = faces[f][k];
        object.GetFaces()[f].flags = flags;
    }
}

void SetCube(GeometryObject& object, const Point& a, const Point& b)
{
    // Corners 0 to 3 go round the a.z level and corner i + 4 lies above corner i. The faces point
    // outward only while b exceeds a on each axis.
    const std::vector<Point> p = {
        Point(a.x, a.y, a.z),
        Point(b.x, a.y, a.z),
        Point(b.x, b.y, a.z),
        Point(a.x, b.y, a.z),
        Point(a.x, a.y, b.z),
        Point(b.x, a.y, b.z),
        Point(b.x, b.y, b.z),
        Point(a.x, b.y, b.z),
    };
    // Counter-clockwise seen from outside.
    const std::vector<std::array<unsigned, 3>> f = {
        { 0, 2, 1 },
        { 0, 3, 2 },
        { 4, 5, 6 },
        { 4, 6, 7 },
        { 0, 1, 5 },
        { 0, 5, 4 },
        { 2, 3, 7 },
        { 2, 7, 6 },
        { 1, 2, 6 },
        { 1, 6, 5 },
        { 0, 4, 7 },
        { 0, 7, 3 },
    };
    SetMesh(object, p, f);
}

// n must be at least 1, since the step divides by it.
void SetGrid(GeometryObject& object, unsigned n, float size)
{
    std::vector<Point> p;
    const float step = size / static_cast<float>(n);
    for (unsigned j = 0; j <= n; ++j) {
        for (unsigned i = 0; i <= n; ++i)
            p.emplace_back(static_cast<float>(i) * step, static_cast<float>(j) * step, 0.0f);
    }
    std::vector<std::array<unsigned, 3>> f;
    for (unsigned j = 0; j < n; ++j) {
        for (unsigned i = 0; i < n; ++i) {
            // Vertices run row by row with n + 1 in each. For n = 2, cell (1, 1) has v = 4 and
            // gives triangles 4, 5, 8 and 4, 8, 7, both facing +z.
            const unsigned v = j * (n + 1) + i;
            f.push_back({ v, v + 1, v + n + 2 });
            f.push_back({ v, v + n + 2, v + n + 1 });
        }
    }
    SetMesh(object, p, f);
}

void SetShuffledHills(GeometryObject& object, unsigned n, float size, unsigned seed)
{
    // A seed repeats the same mesh with one standard library; std::shuffle may order things
    // differently in another.
    std::mt19937 random(seed);
    const unsigned count = (n + 1) * (n + 1);
    std::vector<unsigned> place(count);
    std::iota(place.begin(), place.end(), 0u);
    std::shuffle(place.begin(), place.end(), random);
    std::vector<Point> p(count);
    const float step = size / static_cast<float>(n);
    for (unsigned j = 0; j <= n; ++j)
        for (unsigned i = 0; i <= n; ++i) {
            const float x = static_cast<float>(i) * step, y = static_cast<float>(j) * step;
            // place is a permutation, so each slot is filled once. The faces go through it too,
            // which leaves the surface itself unchanged.
            p[place[j * (n + 1) + i]]
                = Point(x, y, 0.25f * size * std::sin(6.0f * x / size) * std::cos(5.0f * y / size));
        }
    std::vector<std::array<unsigned, 3>> f;
    for (unsigned j = 0; j < n; ++j)
        for (unsigned i = 0; i < n; ++i) {
            const unsigned v = j * (n + 1) + i;
            f.push_back({ place[v], place[v + 1], place[v + n + 2] });
            f.push_back({ place[v], place[v + n + 2], place[v + n + 1] });
        }
    std::shuffle(f.begin(), f.end(), random);
    SetMesh(object, p, f);
    object.UpdateAfterMeshChange();
}

} // namespace GeometryObjectTest
