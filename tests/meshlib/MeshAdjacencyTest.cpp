/*
 * Builds small meshes in place and checks what they answer about which vertices and polygons
 * touch, mostly by comparing pointers. The answers rest on directed edges: a polygon runs its
 * edges along its own winding, and a border edge is the reverse of one that has no polygon running
 * back along it. The nearest-vertex search is compared with hand-worked rows and with a plain scan
 * of the vertex list. Null arguments and elements of another mesh are expected to give empty
 * results.
 */
#include "meshlib/MeshFixtures.h"

#include "zelk/meshlib/Mesh.h"

#include <gtest/gtest.h>

using MeshLib::Edge;
using MeshLib::Mesh;
using MeshLib::Polygon;
using MeshLib::PointerSet;
using MeshLib::Vertex;

TEST(MeshAdjacencyTest, FindPolygonFollowsTheWindingOnly)
{
    Mesh mesh;
    Vertex* u = mesh.AddVertex(0, 0, 0);
    Vertex* v = mesh.AddVertex(1, 0, 0);
    Vertex* w = mesh.AddVertex(0, 1, 0);
    Polygon* triangle = mesh.AddPolygon({u, v, w}, false);
    Mesh other;
    Vertex* foreign = other.AddVertex(0, 0, 0);
    struct Row {
        const char* name;
        std::vector<Vertex*> path;
        Polygon* expected;
    };
    // Paths are matched along the winding u, v, w and may wrap from w back to u. A path needs at
    // least one edge, so a single vertex finds nothing.
    const Row rows[] = {
        {"edge", {u, v}, triangle},
        {"three corners from the middle", {v, w, u}, triangle},
        {"closing edge", {w, u}, triangle},
        {"against the winding", {v, u}, nullptr},
        {"single vertex", {u}, nullptr},
        {"foreign vertex", {u, foreign}, nullptr},
        {"null vertex", {u, nullptr}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(mesh.FindPolygon(row.path), row.expected);
    }
    EXPECT_TRUE(mesh.IsBorderEdge(v, u));
    EXPECT_FALSE(mesh.IsBorderEdge(u, v));
    EXPECT_FALSE(mesh.IsBorderEdge(u, foreign));
    // The triangle runs u to v, v to w and w to u; the border holds the reverse of each in that
    // order. Comparing vectors makes the order part of the check.
    const std::vector<Edge> expected = {{v, u}, {w, v}, {u, w}};
    EXPECT_EQ(mesh.GetBorderEdges(), expected);
}

TEST(MeshAdjacencyTest, NeighboursAcrossASharedEdge)
{
    Mesh mesh;
    Vertex* u = mesh.AddVertex(0, 0, 0);
    Vertex* v = mesh.AddVertex(1, 0, 0);
    Vertex* w = mesh.AddVertex(0, 1, 0);
    Vertex* x = mesh.AddVertex(1, -1, 0);
    Polygon* first = mesh.AddPolygon({u, v, w}, false);
    Polygon* second = mesh.AddPolygon({v, u, x}, false);
    // The two triangles have six directed edges. The pair between u and v runs both ways and drops
    // out, which leaves four.
    const std::vector<Edge> border = mesh.GetBorderEdges();
    EXPECT_EQ(border.size(), 4u);
    for (const Edge& edge : border) {
        EXPECT_FALSE(edge == Edge(u, v) || edge == Edge(v, u));
    }
    EXPECT_EQ(mesh.GetNeighbourPolygons(first), PointerSet<Polygon>({second}));
    EXPECT_EQ(mesh.GetNeighbourPolygons(second), PointerSet<Polygon>({first}));
    EXPECT_EQ(mesh.GetNeighbourVertices(u), PointerSet<Vertex>({v, w, x}));
    EXPECT_EQ(mesh.GetAdjacentPolygons(first), PointerSet<Polygon>({second}));
}

TEST(MeshAdjacencyTest, ClosedTetrahedronHasNoBorderUntilAFaceIsRemoved)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    EXPECT_TRUE(mesh.GetBorderEdges().empty());
    Polygon* face = mesh.GetPolygon(1);
    // The corners are taken before RemovePolygon, so that nothing has to be read through the face
    // pointer afterwards.
    const std::vector<Vertex*> corners = face->GetVertices();
    mesh.RemovePolygon(face);
    const std::vector<Edge> border = mesh.GetBorderEdges();
    ASSERT_EQ(border.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The three neighbours run these edges backwards, so the border, being the reverse of
        // that, follows the removed face's own winding.
        const Edge faceEdge(corners[i], corners[(i + 1) % 3]);
        EXPECT_EQ(std::count(border.begin(), border.end(), faceEdge), 1);
    }
    EXPECT_EQ(mesh.GetAdjacentPolygons(mesh.GetPolygon(0)).size(), 2u);
}

TEST(MeshAdjacencyTest, FindNearestVertexIsStrictAndPrefersTheLowestIndexOnATie)
{
    struct Row {
        const char* name;
        std::vector<glm::dvec3> vertices;
        double limit;
        int expected;
    };
    // In the first row the distances are 0.5 and 0.4, so index 1 wins. In the fourth, x is 0.1
    // away but the distance is about 2.002, so closeness in x alone must not be enough.
    const Row rows[] = {
        {"nearer of two", {{0.5, 0, 0}, {0, 0.4, 0}}, 1.0, 1},
        {"exactly at the limit is too far", {{1, 0, 0}}, 1.0, -1},
        {"tie goes to the lower index", {{0, 0.3, 0}, {0.3, 0, 0}, {0, 0, -0.3}}, 1.0, 0},
        {"beyond the limit on another axis", {{0.1, 2.0, 0}}, 1.0, -1},
        {"far keys in x are not looked at but near ones are", {{-5, 0, 0}, {0.2, 0.2, 0.2}, {5, 0, 0}}, 5.0, 1},
        {"negative limit", {{0, 0, 0}}, -1.0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        mesh.SetTolerance(1e-9);
        for (const glm::dvec3& p : row.vertices)
            mesh.AddVertex(p);
        Vertex* found = mesh.FindNearestVertex({0, 0, 0}, row.limit);
        EXPECT_EQ(found ? static_cast<int>(found->GetIndex()) : -1, row.expected);
    }
}

TEST(MeshAdjacencyTest, FindNearestVertexAgreesWithABruteForceScan)
{
    Mesh mesh;
    MeshLibTest::BuildSphere(mesh, 3.0, 20, 40);
    const glm::dvec3 probes[] = {{0.1, 0.2, 3.1}, {-2.9, 0.5, 0.0}, {0, 0, 0}, {1, 1, -2.5}, {10, 0, 0}};
    for (const glm::dvec3& probe : probes) {
        for (double limit : {0.05, 0.5, 5.0}) {
            const Vertex* expected = nullptr;
            // Starting from the limit with a strict comparison gives the scan the rules of the
            // search: a vertex at the limit is refused, and the first of equals in list order is
            // kept.
            double best = limit;
            for (const Vertex* vertex : mesh.GetVertexList()) {
                const double distance = glm::length(vertex->GetPosition() - probe);
                if (distance < best) {
                    best = distance;
                    expected = vertex;
                }
            }
            EXPECT_EQ(mesh.FindNearestVertex(probe, limit), expected);
        }
    }
}

TEST(MeshAdjacencyTest, QueriesOnForeignElementsGiveEmptyResults)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    Mesh other;
    MeshLibTest::BuildTetrahedron(other);
    EXPECT_TRUE(mesh.GetNeighbourVertices(nullptr).empty());
    EXPECT_TRUE(mesh.GetNeighbourVertices(other.GetVertex(0)).empty());
    EXPECT_TRUE(mesh.GetNeighbourPolygons(other.GetPolygon(0)).empty());
    EXPECT_TRUE(mesh.GetAdjacentPolygons(nullptr).empty());
    // Both meshes come from the same builder, so the corners have equal positions in each. Finding
    // nothing here means that the lookup goes by pointer and not by position.
    EXPECT_EQ(mesh.FindPolygon({other.GetVertex(0), other.GetVertex(2)}), nullptr);
}
