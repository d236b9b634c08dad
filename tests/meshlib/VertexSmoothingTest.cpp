/*
 * Checks how smoothing moves mesh vertices for three kinds of vertex group: a closed loop, an open
 * path and an unordered set. Each test builds a small mesh, smooths some vertices in place and
 * reads the new positions back through the same vertex pointers. Expected values are worked out by
 * hand, because the three groups do not average in the same way.
 */
#include "support/GlmExpectNear.h"

#include "meshlib/ShapeFixtures.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/PointerLoop.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <cmath>

using MeshLib::Mesh;
using MeshLib::PointerLoop;
using MeshLib::PointerPath;
using MeshLib::PointerSet;
using MeshLib::Vertex;
using MeshLibTest::Grid;
using ZelkTest::ExpectNear;

namespace {

// A regular polygon of n vertices and radius 1 about the origin, as a path in order.
PointerPath<Vertex> AddRegularPolygon(Mesh& mesh, unsigned n)
{
    PointerPath<Vertex> path;
    for (unsigned i = 0; i < n; ++i) {
        const double angle = 2.0 * M_PI * i / n;
        path.push_back(mesh.AddVertex(std::cos(angle), std::sin(angle), 0.0));
    }
    return path;
}

std::vector<glm::dvec3> Positions(const Mesh& mesh)
{
    std::vector<glm::dvec3> positions;
    for (const Vertex* v : mesh.GetVertexList())
        positions.push_back(v->GetPosition());
    return positions;
}

TEST(VertexSmoothingTest, NoIterationOrNoFactorMovesNothing)
{
    struct Row {
        const char* name;
        unsigned iterations;
        double factor;
    };
    // Read as unsigned, 0x80000000 would mean over two billion passes; as a signed int it is
    // negative and has to count as none.
    const Row rows[] = {
        {"zero iterations", 0, 0.5},
        {"count that is negative as a signed number", 0x80000000u, 0.5},
        {"factor 0", 10, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        Grid grid(mesh, 3, 3);
        grid.At(1, 1)->SetPosition({1.0, 1.0, 1.0});
        const PointerPath<Vertex> zigzag = {grid.At(0, 0), grid.At(1, 1), grid.At(2, 1), grid.At(3, 3)};
        const std::vector<glm::dvec3> before = Positions(mesh);

        PointerSet<Vertex>(grid.Vertices().begin(), grid.Vertices().end())
            .Smooth(static_cast<int>(row.iterations), row.factor);
        PointerLoop<Vertex>(zigzag).Smooth(row.iterations, row.factor);
        zigzag.Smooth(row.iterations, row.factor, 1.0);
        EXPECT_EQ(Positions(mesh), before);
    }
}

TEST(VertexSmoothingTest, LoopMovesToMeanOfItselfAndNeighbours)
{
    Mesh mesh;
    const PointerPath<Vertex> square = {mesh.AddVertex(0, 0, 0), mesh.AddVertex(3, 0, 0),
                                        mesh.AddVertex(3, 3, 0), mesh.AddVertex(0, 3, 0)};
    // Corners must be averaged from the old positions. Corner 1 is ((3, 0) + (0, 0) + (3, 3)) / 3
    // = (2, 1); had corner 0 already moved to (1, 1), it would be (7/3, 4/3).
    PointerLoop<Vertex>(square).Smooth(1, 1.0);
    ExpectNear(square[0]->GetPosition(), {1, 1, 0});
    ExpectNear(square[1]->GetPosition(), {2, 1, 0});
    ExpectNear(square[2]->GetPosition(), {2, 2, 0});
    ExpectNear(square[3]->GetPosition(), {1, 2, 0});
}

TEST(VertexSmoothingTest, RegularLoopShrinksAndStaysRegular)
{
    Mesh mesh;
    const PointerPath<Vertex> polygon = AddRegularPolygon(mesh, 12);
    PointerLoop<Vertex>(polygon).Smooth(5, 0.5);
    const double radius = glm::length(polygon[0]->GetPosition());
    // A full step scales the radius by (1 + 2 cos 30°) / 3, about 0.911, so even five full steps
    // would leave about 0.626, above the lower bound.
    EXPECT_LT(radius, 0.99);
    EXPECT_GT(radius, 0.5);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(glm::length(polygon[i]->GetPosition()), radius, 1e-12);
        const double angle = 2.0 * M_PI * i / polygon.size();
        ExpectNear(polygon[i]->GetPosition(), radius * glm::dvec3(std::cos(angle), std::sin(angle), 0.0));
    }
}

TEST(VertexSmoothingTest, PathKeepsEndsAndStraightRuns)
{
    Mesh mesh;
    PointerPath<Vertex> straight;
    for (int i = 0; i < 6; ++i)
        straight.push_back(mesh.AddVertex(i * 0.5, i * 0.25, 1.0));
    const std::vector<glm::dvec3> before = Positions(mesh);
    // The points are evenly spaced, so each inner one already is the mean of its neighbours and
    // stays put. The ends must be held, or the run would shorten.
    straight.Smooth(20, 0.5, 1.0);
    for (std::size_t i = 0; i < straight.size(); ++i)
        ExpectNear(straight[i]->GetPosition(), before[i]);

    const PointerPath<Vertex> bend = {mesh.AddVertex(0, 0, 0), mesh.AddVertex(1, 4, 0), mesh.AddVertex(2, 0, 0)};
    bend.Smooth(1, 1.0, 2.0);
    ExpectNear(bend[0]->GetPosition(), {0, 0, 0});
    ExpectNear(bend[2]->GetPosition(), {2, 0, 0});
    // (2 * (1, 4) + (0, 0) + (2, 0)) / 4
    ExpectNear(bend[1]->GetPosition(), {1, 2, 0});

    // With two vertices both are ends, so nothing is left to move.
    const PointerPath<Vertex> two = {bend[0], bend[1]};
    two.Smooth(5, 1.0, 1.0);
    ExpectNear(bend[1]->GetPosition(), {1, 2, 0});
}

TEST(VertexSmoothingTest, SetPullsTowardNeighbourCentroid)
{
    struct Row {
        const char* name;
        int iterations;
        double factor;
        double expectedZ;
    };
    // The raised centre of a flat grid has six neighbours at z = 0 and, summed, at (12, 12, 0).
    const Row rows[] = {
        {"one full step divides by neighbours plus one", 1, 1.0, 0.0},
        {"half a step", 1, 0.5, 0.5},
        {"many steps reach the centroid", 200, 0.5, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        Grid grid(mesh, 4, 4);
        Vertex* centre = grid.At(2, 2);
        centre->SetPosition({2.0, 2.0, 1.0});
        PointerSet<Vertex>{centre}.Smooth(row.iterations, row.factor);
        EXPECT_NEAR(centre->GetPosition().z, row.expectedZ, 1e-9);
    }

    Mesh mesh;
    Grid grid(mesh, 4, 4);
    Vertex* centre = grid.At(2, 2);
    centre->SetPosition({2.0, 2.0, 1.0});
    // The z checks above cannot show the divisor, since the neighbours' z sum is 0. Here x becomes
    // 12 / 7: one full step leaves out the vertex's own position but still counts it in the
    // divisor.
    PointerSet<Vertex>{centre}.Smooth(1, 1.0);
    ExpectNear(centre->GetPosition(), glm::dvec3(12.0, 12.0, 0.0) / 7.0);
    // Lookup by position must find the vertex at its new place, so smoothing has to keep that
    // lookup current.
    EXPECT_EQ(mesh.FindVertex(glm::dvec3(12.0, 12.0, 0.0) / 7.0), centre);

    // Repeated half steps settle on the true centroid, 12 / 6 = 2 in x and y.
    PointerSet<Vertex>{centre}.Smooth(300, 0.5);
    ExpectNear(centre->GetPosition(), {2.0, 2.0, 0.0}, 1e-9);
}

TEST(VertexSmoothingTest, SetLeavesVertexWithoutNeighboursInPlace)
{
    Mesh mesh;
    Grid grid(mesh, 2, 2);
    Vertex* lone = mesh.AddVertex(5, 6, 7);
    Vertex* centre = grid.At(1, 1);
    centre->SetPosition({1.0, 1.0, 3.0});
    // The lone vertex has no neighbours to average; it must stay without keeping the centre in the
    // same set from being smoothed.
    PointerSet<Vertex>{lone, centre}.Smooth(50, 0.5);
    ExpectNear(lone->GetPosition(), {5, 6, 7});
    EXPECT_NEAR(centre->GetPosition().z, 0.0, 1e-9);
}

} // namespace
