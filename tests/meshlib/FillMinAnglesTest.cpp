/*
 * Checks closing a hole by cutting triangles off its rim, sharpest corner first. A rim comes
 * either from removing polygons of a closed shape or from loose vertices linked into a
 * PointerLoop; FillMinAngles gets the mesh and that loop and returns the polygons it added. The
 * tests compare these with the mesh's own polygon list, and LogCapture shows whether an error was
 * logged on the way.
 */
#include "meshlib/LogCapture.h"
#include "meshlib/MeshFileFixtures.h"
#include "meshlib/MeshFixtures.h"

#include "zelk/meshlib/FillMinAngles.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshSelect.h"

#include <gtest/gtest.h>

#include <map>

using MeshLib::Mesh;
using MeshLib::PointerLoop;
using MeshLib::PointerPath;
using MeshLib::Polygon;
using MeshLib::Vertex;
using MeshLibTest::LogCapture;

namespace {

// Counts how many polygons use each edge. The two ends are sorted by pointer, so both directions
// of an edge share one key. On a closed surface each count is 2; a border edge would give 1.
std::map<std::pair<Vertex*, Vertex*>, int> EdgeUses(const Mesh& mesh)
{
    std::map<std::pair<Vertex*, Vertex*>, int> uses;
    for (Polygon* polygon : mesh.GetPolygonList()) {
        const std::size_t n = polygon->GetVertexCount();
        for (std::size_t k = 0; k < n; ++k) {
            Vertex* a = polygon->GetVertex(static_cast<unsigned>(k));
            // The modulo joins the last corner to the first, so the closing edge is counted too.
            Vertex* b = polygon->GetVertex(static_cast<unsigned>((k + 1) % n));
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    }
    return uses;
}

// Adds loose vertices, in the given order and without polygons, so a loop over them has no
// neighbours that could object to its direction.
std::vector<Vertex*> AddRim(Mesh& mesh, const std::vector<glm::dvec3>& points)
{
    std::vector<Vertex*> rim;
    for (const glm::dvec3& p : points)
        rim.push_back(mesh.AddVertex(p));
    return rim;
}

} // namespace

TEST(FillMinAnglesTest, ClosesAHoleSoThatEveryEdgeIsUsedTwice)
{
    struct Row {
        const char* name;
        void (*build)(Mesh&);
        std::size_t rim;
    };
    const Row rows[] = {
        {"cube without one face",
         [](Mesh& m) {
             MeshLibTest::BuildUnitCube(m);
             // The two triangles of the face z = 0.
             m.RemovePolygon(m.GetPolygon(1));
             // Polygon 1 is already gone at this point; taking the higher index first leaves index
             // 0 naming the same triangle.
             m.RemovePolygon(m.GetPolygon(0));
         },
         4},
        {"sphere without its top fan",
         [](Mesh& m) {
             MeshLibTest::BuildSphere(m, 1.0, 8, 12);
             // Vertex 0 is the top pole. Removing it takes its fan of triangles along and leaves a
             // rim of 12.
             m.RemoveVertex(m.GetVertex(0));
         },
         12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        row.build(mesh);
        const std::size_t before = mesh.GetPolygonCount();
        const PointerLoop<Vertex> hole = MeshLib::GetLargestHole(&mesh);
        ASSERT_EQ(hole.Size(), row.rim);
        // Capturing starts after the mesh is built, so only what the fill logs is counted.
        LogCapture log;
        const MeshLib::PointerSet<Polygon> filled = MeshLib::FillMinAngles(&mesh, &hole, true);
        EXPECT_TRUE(log.Lines().empty());
        // A rim of n vertices takes n - 2 triangles: 2 for the cube's square, 10 for the sphere's
        // ring.
        EXPECT_EQ(filled.size(), row.rim - 2);
        EXPECT_EQ(mesh.GetPolygonCount(), before + row.rim - 2);
        for (Polygon* polygon : filled)
            EXPECT_TRUE(polygon->IsFlat());
        // A count of 1 would mean a gap and 3 a doubled sheet, faults that the polygon count alone
        // would not show.
        for (const auto& edge : EdgeUses(mesh))
            EXPECT_EQ(edge.second, 2);
        EXPECT_TRUE(MeshLib::GetHoles(&mesh).empty());
    }
}

TEST(FillMinAnglesTest, CutsTheFirstOfEqualCornersThenClosesWithTheRest)
{
    Mesh mesh;
    const std::vector<Vertex*> square = AddRim(mesh, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const PointerLoop<Vertex> loop(square);
    // The walk starts where the loop's vertex set starts; every corner is 90 degrees.
    const std::vector<PointerPath<Vertex>> paths = MeshLib::SplitIntoPaths(loop);
    ASSERT_EQ(paths.size(), 1u);
    const PointerPath<Vertex>& p = paths[0];
    ASSERT_EQ(p.size(), 4u);
    const MeshLib::PointerSet<Polygon> filled = MeshLib::FillMinAngles(&mesh, &loop, false);
    ASSERT_EQ(filled.size(), 2u);
    ASSERT_EQ(mesh.GetPolygonCount(), 2u);
    // With all angles equal, the first cut takes corner p[1] between its neighbours p[0] and p[2].
    // That leaves p[0], p[2] and p[3], which form the closing triangle.
    EXPECT_EQ(mesh.GetPolygon(0)->GetVertices(), (PointerPath<Vertex>{p[0], p[1], p[2]}));
    EXPECT_EQ(mesh.GetPolygon(1)->GetVertices(), (PointerPath<Vertex>{p[0], p[2], p[3]}));
}

TEST(FillMinAnglesTest, CutsTheSharpestCornerFirst)
{
    Mesh mesh;
    // A house with a tall, sharp roof at D.
    const std::vector<Vertex*> rim = AddRim(mesh, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {2, 10, 0}, {0, 3, 0}});
    const PointerLoop<Vertex> loop(rim);
    EXPECT_EQ(MeshLib::FillMinAngles(&mesh, &loop, false).size(), 3u);
    Vertex* roof = rim[3];
    // Being cut first, the roof vertex leaves the rim at once and belongs to that one triangle.
    // Had another corner gone first, the roof could have ended up in several.
    ASSERT_EQ(roof->GetPolygonCount(), 1u);
    EXPECT_EQ(roof->GetPolygonList().front()->GetVertices(), (PointerPath<Vertex>{rim[2], rim[3], rim[4]}));
}

TEST(FillMinAnglesTest, SmallAndBrokenRims)
{
    struct Row {
        const char* name;
        std::size_t cycles;       // triangles around each separate cycle
        bool degenerate;          // every rim vertex at one point
        std::size_t filled;
        const char* logged;
    };
    // With two cycles in one loop the count is logged and just one of them is filled. When no
    // corner has a usable angle, nothing is added and an error is logged.
    const Row rows[] = {
        {"three vertices", 1, false, 1, nullptr},
        {"two separate cycles", 2, false, 1, "Many paths: 2"},
        {"every corner degenerate", 1, true, 0, "FillMinAngles cannot find proper index"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        std::vector<Vertex*> path;
        for (std::size_t c = 0; c < row.cycles; ++c) {
            const double x = 10.0 * c;
            // The degenerate rim has four vertices, so a corner must be chosen before only the
            // closing triangle is left.
            const std::vector<Vertex*> cycle =
                row.degenerate ? AddRim(mesh, {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}})
                               : AddRim(mesh, {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}});
            path.insert(path.end(), cycle.begin(), cycle.end());
        }
        PointerLoop<Vertex> loop(path);
        if (row.cycles == 2) {
            // Two rings in one loop; the loop has no operation that joins rings, so its map is
            // merged directly (the loop itself is not const).
            PointerLoop<Vertex> first({path[0], path[1], path[2]});
            PointerLoop<Vertex> second({path[3], path[4], path[5]});
            loop = first;
            // The two rings share no vertex, so no key of the second clashes with one of the first
            // and the insert takes over all its links.
            auto& links = const_cast<PointerLoop<Vertex>::Map&>(loop.GetLinks());
            links.insert(second.GetLinks().begin(), second.GetLinks().end());
        }
        // Moving the vertices after the loop is built keeps its links, which go by pointer, while
        // every edge shrinks to zero length and leaves no angle to compare.
        if (row.degenerate) {
            for (Vertex* vertex : path)
                vertex->SetPosition(glm::dvec3(0.0));
        }
        LogCapture log;
        EXPECT_EQ(MeshLib::FillMinAngles(&mesh, &loop, false).size(), row.filled);
        EXPECT_EQ(mesh.GetPolygonCount(), row.filled);
        if (row.logged) {
            EXPECT_TRUE(log.Contains(row.logged));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST(FillMinAnglesTest, ALoopThatRunsWithTheSurroundingPolygonsIsRefusedAtTheRim)
{
    Mesh mesh;
    MeshLibTest::BuildUnitCube(mesh);
    mesh.RemovePolygon(mesh.GetPolygon(1));
    mesh.RemovePolygon(mesh.GetPolygon(0));
    const PointerLoop<Vertex> hole = MeshLib::GetLargestHole(&mesh);
    ASSERT_EQ(hole.Size(), 4u);
    // Reverse the loop: walk it backwards into a path.
    std::vector<Vertex*> reversed;
    Vertex* start = hole.begin()->first;
    Vertex* v = start;
    // The test comes last because v equals start on entry; the walk ends once it is back there,
    // with each vertex taken once.
    do {
        reversed.push_back(v);
        v = hole.Previous(v);
    } while (v != start);
    const PointerLoop<Vertex> wrongWay(reversed);
    // Two polygons sharing an edge must run along it in opposite directions. A triangle cut from
    // this rim would run the same way as the cube's polygons, so none is added and the 12 - 2 = 10
    // triangles stay as they were.
    EXPECT_TRUE(MeshLib::FillMinAngles(&mesh, &wrongWay, false).empty());
    EXPECT_EQ(mesh.GetPolygonCount(), 10u);
}
