/*
 * Runs the mesh cleaning functions on small built meshes and checks what is left through element
 * counts, flags and captured log text. BuildFan supplies open surfaces with a known number of
 * vertices and triangles, and EdgeUses recounts the polygons on each edge from the corner lists,
 * without the mesh's own edge queries. Where the log matters, the capture starts after the mesh is
 * built and just before the cleaning call.
 */
#include "meshlib/LogCapture.h"
#include "meshlib/MeshFileFixtures.h"
#include "meshlib/MeshFixtures.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshCleaning.h"

#include <gtest/gtest.h>

#include <map>

using MeshLib::Mesh;
using MeshLib::Polygon;
using MeshLib::Vertex;
using MeshLibTest::AddFace;
using MeshLibTest::LogCapture;

namespace {

// A fan of `count` triangles around vertex 0, each sharing an edge with the next; `closed`
// joins the last to the first.
void BuildFan(Mesh& mesh, unsigned count, double x = 0.0)
{
    // Indices count from the vertices already present, so a fan can be added to a mesh that holds
    // other objects. It adds count + 2 vertices: 4 for two triangles, 12 for ten.
    const unsigned base = static_cast<unsigned>(mesh.GetVertexCount());
    mesh.AddVertex(x, 0, 0);
    // Rim points lie 0.3 radians apart, so the largest fan used here, of ten triangles, ends at
    // 3.0 radians and stays open.
    for (unsigned i = 0; i <= count; ++i)
        mesh.AddVertex(x + std::cos(i * 0.3), std::sin(i * 0.3), 0);
    // Triangle i ends by running from rim vertex base + 2 + i to the centre, and the next one
    // starts by running the other way, so no directed edge is used twice.
    for (unsigned i = 0; i < count; ++i)
        AddFace(mesh, {base, base + 1 + i, base + 2 + i});
}

// Number of polygons on each undirected edge.
std::map<std::pair<Vertex*, Vertex*>, int> EdgeUses(const Mesh& mesh)
{
    std::map<std::pair<Vertex*, Vertex*>, int> uses;
    for (Polygon* polygon : mesh.GetPolygonList()) {
        const std::size_t n = polygon->GetVertexCount();
        for (std::size_t k = 0; k < n; ++k) {
            Vertex* a = polygon->GetVertex(static_cast<unsigned>(k));
            Vertex* b = polygon->GetVertex(static_cast<unsigned>((k + 1) % n));
            // Ordering the two pointers gives both directions of an edge the same key. The modulo
            // above closes the outline from the last corner to the first.
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    }
    return uses;
}

} // namespace

TEST(MeshCleaningTest, CleanEdgesRemovesWhatHangsByOnePolygon)
{
    struct Row {
        const char* name;
        void (*build)(Mesh&);
        std::size_t vertices;
        std::size_t polygons;
        const char* logged;
    };
    // The two triangles that share an edge go as well: that edge has two polygons, but the outer
    // edges have one each, and with the triangles all four vertices are left unused.
    const Row rows[] = {
        {"single triangle",
         [](Mesh& m) {
             m.AddVertex(0, 0, 0), m.AddVertex(1, 0, 0), m.AddVertex(0, 1, 0);
             AddFace(m, {0, 1, 2});
         },
         0, 0, "removed  3 vertices from  3  before"},
        {"closed tetrahedron", [](Mesh& m) { MeshLibTest::BuildTetrahedron(m); }, 4, 4,
         "removed  0 vertices from  4  before"},
        {"two triangles sharing a vertex",
         [](Mesh& m) {
             for (int i = 0; i < 5; ++i)
                 m.AddVertex(i, i * i, 0);
             AddFace(m, {0, 1, 2});
             AddFace(m, {2, 3, 4});
         },
         0, 0, "removed  5 vertices from  5  before"},
        {"two triangles sharing an edge", [](Mesh& m) { BuildFan(m, 2); }, 0, 0, "removed  4 vertices from  4  before"},
        {"closed cube with a loose vertex and a flap",
         [](Mesh& m) {
             MeshLibTest::BuildUnitCube(m);
             m.AddVertex(5, 5, 5);
             m.AddVertex(0.5, -1, 0);
             m.AddVertex(-1, -1, 0);
             // Vertex 8 is the loose one; 9 and 10 belong to the flap, which touches the cube at
             // corner 0 alone. Dropping these three leaves 11 - 3 = 8 vertices and the cube's
             // twelve triangles.
             AddFace(m, {0, 10, 9});
         },
         8, 12, "removed  3 vertices from  11  before"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        row.build(mesh);
        LogCapture log(2);
        MeshLib::CleanEdges(&mesh);
        EXPECT_EQ(mesh.GetVertexCount(), row.vertices);
        EXPECT_EQ(mesh.GetPolygonCount(), row.polygons);
        EXPECT_TRUE(log.Contains(std::string("MeshLib::CleanEdges ") + row.logged))
            << (log.Lines().empty() ? "" : log.Lines().back());
        // In the rows that empty the mesh these loops have nothing to visit, so there the counts
        // above carry the test.
        for (Vertex* vertex : mesh.GetVertexList())
            EXPECT_GE(vertex->GetPolygonCount(), 2u);
        for (const auto& edge : EdgeUses(mesh))
            EXPECT_LE(edge.second, 2);
    }
}

TEST(MeshCleaningTest, RemoveSmallObjectsDropsComponentsBelowTheMinimum)
{
    struct Row {
        std::uint64_t minimum;
        std::size_t vertices;
        std::size_t objectLines;
    };
    // A 4-vertex tetrahedron and a 12-vertex fan of ten triangles.
    const Row rows[] = {{10, 12, 2}, {0, 16, 2}, {4, 16, 2}, {5, 12, 2}, {13, 0, 2}};
    // A component exactly as large as the minimum stays: 4 keeps the tetrahedron, 5 removes it and
    // 13 removes the fan too. Both sizes are logged in each row, whether or not the component is
    // removed.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.minimum);
        Mesh mesh;
        MeshLibTest::BuildTetrahedron(mesh);
        // The fan is moved to x = 10 so that none of its vertices welds with one of the
        // tetrahedron; the count of 16 confirms it.
        BuildFan(mesh, 10, 10.0);
        ASSERT_EQ(mesh.GetVertexCount(), 16u);
        LogCapture log(1);
        MeshLib::RemoveSmallObjects(&mesh, row.minimum);
        EXPECT_EQ(mesh.GetVertexCount(), row.vertices);
        std::vector<std::string> sizes;
        for (const std::string& line : log.Lines()) {
            if (line.find("Object size:") != std::string::npos)
                sizes.push_back(line.substr(line.find("Object size:")));
        }
        // Components in discovery order: the tetrahedron holds vertex 0.
        ASSERT_EQ(sizes.size(), row.objectLines);
        EXPECT_EQ(sizes[0], "Object size: 4");
        EXPECT_EQ(sizes[1], "Object size: 12");
        EXPECT_TRUE(log.Contains("MeshLib::RemoveSmallObjects removed  " + std::to_string(16 - row.vertices) +
                                 " vertices from  16  before"));
    }
}

TEST(MeshCleaningTest, RemoveUnusedVerticesKeepsEveryUsedOne)
{
    Mesh mesh;
    // Loose vertices stand at both ends of the vertex list, so the removal has to cope with the
    // first index, which shifts the later ones, and with the last.
    mesh.AddVertex(7, 7, 7);
    MeshLibTest::BuildTetrahedron(mesh);
    mesh.AddVertex(8, 8, 8);
    MeshLib::RemoveUnusedVertices(&mesh);
    EXPECT_EQ(mesh.GetVertexCount(), 4u);
    EXPECT_EQ(mesh.GetPolygonCount(), 4u);
    for (Vertex* vertex : mesh.GetVertexList())
        EXPECT_GT(vertex->GetPolygonCount(), 0u);
}

TEST(MeshCleaningTest, BorderVerticesAreTheRimAndOneRingInside)
{
    Mesh closed;
    MeshLibTest::BuildTetrahedron(closed);
    EXPECT_TRUE(MeshLib::GetBorderVertices(&closed).empty());

    Mesh triangle;
    triangle.AddVertex(0, 0, 0), triangle.AddVertex(1, 0, 0), triangle.AddVertex(0, 1, 0);
    AddFace(triangle, {0, 1, 2});
    EXPECT_EQ(MeshLib::GetBorderVertices(&triangle).size(), 3u);

    // An annulus of 8 segments: every vertex is on a rim.
    Mesh annulus;
    MeshLibTest::BuildAnnulus(annulus, 8);
    EXPECT_EQ(MeshLib::GetBorderVertices(&annulus).size(), 16u);

    // A closed sphere with one cap triangle removed: the hole's three vertices and their ring.
    Mesh sphere;
    MeshLibTest::BuildSphere(sphere, 1.0, 8, 8);
    Polygon* cap = sphere.GetVertex(0)->GetPolygonList().front();
    // The corner list is copied because the cap itself is removed on the next line.
    const std::vector<Vertex*> rim(cap->GetVertexList().begin(), cap->GetVertexList().end());
    sphere.RemovePolygon(cap);
    MeshLib::PointerSet<Vertex> expected(rim.begin(), rim.end());
    for (Vertex* vertex : rim) {
        // The rings are read after the removal. The edges of the hole still belong to the
        // triangles around it, so the rim vertices remain neighbours of one another.
        const MeshLib::PointerSet<Vertex> ring = sphere.GetNeighbourVertices(vertex);
        expected.insert(ring.begin(), ring.end());
    }
    EXPECT_EQ(MeshLib::GetBorderVertices(&sphere), expected);
}

TEST(MeshCleaningTest, MarkAllNativeFlagsEveryElement)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    // No polygon uses this vertex, so it gets its flag only if the vertices are marked in their
    // own right and not through polygon corners.
    mesh.AddVertex(3, 3, 3);
    MeshLib::MarkAllNative(&mesh);
    for (Vertex* vertex : mesh.GetVertexList())
        EXPECT_TRUE(vertex->IsOriginal());
    for (Polygon* polygon : mesh.GetPolygonList())
        EXPECT_TRUE(polygon->IsOriginal());
}

TEST(MeshCleaningTest, CopyPolygonsWeldsByPositionAndKeepsOnlyFlat)
{
    Mesh source;
    BuildFan(source, 2);
    source.GetPolygon(0)->SetFlat(true);
    source.GetPolygon(0)->SetSelected(true);
    source.GetPolygon(1)->SetColor({1, 0, 0, 1});
    MeshLib::PointerSet<Polygon> both(source.GetPolygonList().begin(), source.GetPolygonList().end());
    Mesh target;
    MeshLib::CopyPolygons(both, &target);
    // The two triangles have six corners at four positions, and equal positions become one vertex.
    EXPECT_EQ(target.GetVertexCount(), 4u);
    ASSERT_EQ(target.GetPolygonCount(), 2u);
    int flat = 0;
    for (Polygon* polygon : target.GetPolygonList()) {
        flat += polygon->IsFlat();
        EXPECT_FALSE(polygon->IsSelected());
        EXPECT_FALSE(polygon->IsOriginal());
        EXPECT_EQ(polygon->GetColor(), MeshLib::Color{});
    }
    EXPECT_EQ(flat, 1);
    // A second copy would repeat directed edges: the target refuses both.
    MeshLib::CopyPolygons(both, &target);
    EXPECT_EQ(target.GetPolygonCount(), 2u);
}
