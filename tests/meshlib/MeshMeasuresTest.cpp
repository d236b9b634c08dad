/*
 * Checks the averages and ray queries of MeshMeasures.h on meshes small enough to work out by
 * hand. Each test builds its own Mesh, passes a pointer to it to the free functions and compares
 * the result with literal values. The two ray tests run tables of rows: SCOPED_TRACE names the
 * failing row, and an ASSERT on the number or presence of hits comes before their contents are
 * read. The shapes are picked so that a different weighting, by area or by vertex count for
 * example, gives a visibly different answer.
 */
#include "support/GlmExpectNear.h"

#include "meshlib/MeshFixtures.h"
#include "meshlib/ShapeFixtures.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshMeasures.h"

#include <gtest/gtest.h>

#include <cmath>

using MeshLib::Mesh;
using MeshLib::PointerLoop;
using MeshLib::PointerPath;
using MeshLib::Vertex;
using MeshLibTest::AddFace;
using MeshLibTest::Grid;
using ZelkTest::ExpectNear;

namespace {

// The second triangle has twice the area of the first, as the cross products are (0, -1, 1) and
// (0, 2, 2). An area-weighted sum would point along (0, 1, 3), so (0, 0, 1) comes out only when
// both normals count equally and the sum is scaled back to unit length.
TEST(MeshMeasuresTest, MeanNormalOfFoldedPair)
{
    Mesh mesh;
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(1, 1, 1);
    mesh.AddVertex(1, -2, 2);
    AddFace(mesh, {0, 1, 2});
    AddFace(mesh, {0, 3, 1});
    const glm::dvec3 normal = MeshLib::GetMeanNormal(&mesh);
    // Normals (0, -1, 1) and (0, 1, 1), each scaled to unit length.
    ExpectNear(normal, {0, 0, 1});
}

TEST(MeshMeasuresTest, MeanOriginalColorUsesOriginalVerticesOfLayerOne)
{
    Mesh mesh;
    Vertex* a = mesh.AddVertex(0, 0, 0);
    Vertex* b = mesh.AddVertex(1, 0, 0);
    Vertex* c = mesh.AddVertex(2, 0, 0);
    // No vertex is marked original yet, so there is nothing to divide by and the mean must be
    // zeros.
    EXPECT_EQ(MeshLib::GetMeanOriginalColor(&mesh), glm::dvec4(0.0));

    // Layer 0 of a differs from its layer 1 and c stays unmarked, so reading the wrong layer or
    // counting c changes the result. Blue is (0.5 + 0.25) / 2 = 0.375, but would be 0.25 over
    // three vertices.
    a->SetOriginal(true)->SetColor(1, {1.0f, 0.0f, 0.5f, 1.0f})->SetColor(0, {0.0f, 0.0f, 0.0f, 0.0f});
    b->SetOriginal(true)->SetColor(1, {0.0f, 1.0f, 0.25f, 0.5f});
    c->SetColor(1, {0.0f, 0.0f, 0.0f, 0.0f});
    const glm::dvec4 mean = MeshLib::GetMeanOriginalColor(&mesh);
    EXPECT_DOUBLE_EQ(mean.r, 0.5);
    EXPECT_DOUBLE_EQ(mean.g, 0.5);
    EXPECT_DOUBLE_EQ(mean.b, 0.375);
    EXPECT_DOUBLE_EQ(mean.a, 0.75);
}

TEST(MeshMeasuresTest, LoopCentroidIsTheWireCentre)
{
    Mesh mesh;
    // A 4 x 2 rectangle; the bottom side carries seven extra vertices, which would pull a vertex
    // mean downwards.
    PointerPath<Vertex> plain = {mesh.AddVertex(0, 0, 0), mesh.AddVertex(4, 0, 0), mesh.AddVertex(4, 2, 0),
                                 mesh.AddVertex(0, 2, 0)};
    PointerPath<Vertex> dense = {plain[0]};
    // Stops at x = 3.5, because the corner (4, 0, 0) follows from plain and must not appear twice
    // in the loop.
    for (int i = 1; i < 8; ++i)
        dense.push_back(mesh.AddVertex(i * 0.5, 0, 0));
    dense.insert(dense.end(), plain.begin() + 1, plain.end());

    // Sides count by length: y = (4 * 0 + 2 * 1 + 4 * 2 + 2 * 1) / 12 = 1. The plain mean of the
    // eleven dense vertices would be 4 / 11.
    ExpectNear(MeshLib::GetLoopCentroid(PointerLoop<Vertex>(plain)), {2, 1, 0});
    ExpectNear(MeshLib::GetLoopCentroid(PointerLoop<Vertex>(dense)), {2, 1, 0});
}

TEST(MeshMeasuresTest, AreaAndSurfaceCentroids)
{
    Mesh mesh;
    EXPECT_EQ(MeshLib::GetSurfaceCentroid(&mesh), glm::dvec4(0.0));

    // A unit right triangle.
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(0, 1, 0);
    AddFace(mesh, {0, 1, 2});
    const glm::dvec4 triangle = MeshLib::GetSurfaceCentroid(&mesh);
    ExpectNear(glm::dvec3(triangle), {1.0 / 3.0, 1.0 / 3.0, 0.0});
    // The fourth component is twice the surface area: 1.0 for this triangle of area 0.5, and 10.0
    // for the squares below with area 1 + 4.
    EXPECT_DOUBLE_EQ(triangle.w, 1.0);

    // A unit square and a 2 x 2 square (a quad, split by triangulation) far apart.
    Mesh squares;
    squares.AddVertex(0, 0, 0);
    squares.AddVertex(1, 0, 0);
    squares.AddVertex(1, 1, 0);
    squares.AddVertex(0, 1, 0);
    squares.AddVertex(10, 0, 0);
    squares.AddVertex(12, 0, 0);
    squares.AddVertex(12, 2, 0);
    squares.AddVertex(10, 2, 0);
    AddFace(squares, {0, 1, 2});
    AddFace(squares, {0, 2, 3});
    AddFace(squares, {4, 5, 6, 7});
    // Square centres (0.5, 0.5) and (11, 1) weighted by areas 1 and 4, which gives (8.9, 0.9, 0).
    const glm::dvec3 expected((0.5 + 4.0 * 11.0) / 5.0, (0.5 + 4.0 * 1.0) / 5.0, 0.0);
    const glm::dvec4 surface = MeshLib::GetSurfaceCentroid(&squares);
    ExpectNear(glm::dvec3(surface), expected);
    EXPECT_DOUBLE_EQ(surface.w, 10.0);
    // The two triangles of the unit square have centroids off its centre, but their areas are
    // equal, so the polygon-centroid mean agrees.
    ExpectNear(MeshLib::GetAreaCentroid(&squares), expected);
}

TEST(MeshMeasuresTest, RayHitsCountSharedEdgesAndCornersOnce)
{
    Mesh mesh;
    Grid grid(mesh, 2, 2);
    const glm::dvec3 down(0.0, 0.0, -1.0);
    struct Row {
        const char* name;
        glm::dvec3 origin;
        glm::dvec3 direction;
        std::size_t hits;
    };
    const Row rows[] = {
        {"inside a triangle", {0.25, 0.75, 5.0}, down, 1},
        {"through a diagonal edge", {0.5, 0.5, 5.0}, down, 1},
        {"through a cell edge", {1.0, 0.5, 5.0}, down, 1},
        {"through a vertex of six triangles", {1.0, 1.0, 5.0}, down, 1},
        {"through a border corner", {0.0, 0.0, 5.0}, down, 1},
        {"beside the mesh", {2.5, 1.0, 5.0}, down, 0},
        {"pointing away", {1.0, 1.0, 5.0}, -down, 0},
        {"parallel", {1.0, 1.0, 5.0}, {1.0, 0.0, 0.0}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<MeshLib::RayHit> hits = MeshLib::GetRayHits(&mesh, row.origin, row.direction);
        ASSERT_EQ(hits.size(), row.hits);
        for (const MeshLib::RayHit& hit : hits) {
            // Holds because the rows that expect a hit shoot straight down onto the plane z = 0,
            // so x and y stay those of the origin.
            ExpectNear(hit.point, {row.origin.x, row.origin.y, 0.0});
            ExpectNear(hit.normal, {0, 0, 1});
            EXPECT_TRUE(mesh.ContainsPolygon(hit.polygon));
        }
    }
}

TEST(MeshMeasuresTest, NearestRayHitOnCube)
{
    Mesh mesh;
    MeshLibTest::BuildCube(mesh, 2.0);
    const glm::dvec3 up(0.0, 0.0, 1.0);
    // The walls lie 3 and 5 away and the direction has length 1, so here its length does not limit
    // the reach. In GetNearestRayHit below it does: 2.5 * up ends short of the wall, and 3.0 * up
    // just touches it and counts.
    EXPECT_EQ(MeshLib::GetRayHits(&mesh, {0.5, 1.5, -3.0}, up).size(), 2u);

    struct Row {
        const char* name;
        glm::dvec3 origin;
        glm::dvec3 direction;
        bool frontFacesOnly;
        std::optional<double> hitZ;
    };
    const Row rows[] = {
        {"nearer of two walls", {0.5, 1.5, -3.0}, 10.0 * up, false, 0.0},
        {"front faces only still meets the bottom from outside", {0.5, 1.5, -3.0}, 10.0 * up, true, 0.0},
        {"range shorter than the distance", {0.5, 1.5, -3.0}, 2.5 * up, false, std::nullopt},
        {"range exactly to the wall", {0.5, 1.5, -3.0}, 3.0 * up, false, 0.0},
        {"from inside, wall seen from behind", {0.5, 1.5, 1.0}, 10.0 * up, false, 2.0},
        {"from inside, front faces only", {0.5, 1.5, 1.0}, 10.0 * up, true, std::nullopt},
        {"nothing behind the origin", {0.5, 1.5, 3.0}, 10.0 * up, false, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<MeshLib::RayHit> hit =
            MeshLib::GetNearestRayHit(&mesh, row.origin, row.direction, row.frontFacesOnly);
        ASSERT_EQ(hit.has_value(), row.hitZ.has_value());
        if (hit)
            ExpectNear(hit->point, {row.origin.x, row.origin.y, *row.hitZ});
    }
}

} // namespace
