/*
 * Checks that merging vertices thins out a mesh without changing its shape: first the yes-or-no
 * question for one pair, then a single merge, then whole simplification runs. The inputs are small
 * shapes whose area and outline can be worked out by hand, mostly flat grids and a tent with a
 * sharp ridge. On flat meshes the signed area shows surface lost or gained, while the border loop
 * count shows a hole torn inside. Each test builds its own meshes and shares no state with the
 * others.
 */
#include "meshlib/LogCapture.h"
#include "meshlib/MeshFixtures.h"
#include "meshlib/ShapeFixtures.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshSelect.h"
#include "zelk/meshlib/SimplifyGeometry.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using MeshLib::Mesh;
using MeshLib::Polygon;
using MeshLib::Vertex;
using MeshLibTest::AddFace;
using MeshLibTest::Grid;
using MeshLibTest::LogCapture;

namespace {

// Area of the mesh projected on the z = 0 plane, counted with the sign of the polygon's facing.
// Collapses along a straight border can leave slivers without area (and without a normal),
// which the area test cannot see; they add nothing.
double SignedAreaXY(const Mesh& mesh)
{
    // For a flat patch this sum follows from the outline alone: a triangle folded over inside it
    // counts negative and cancels the extra area it covers. Tests that must rule out folds have to
    // look at the normals as well.
    double sum = 0.0;
    for (const Polygon* polygon : mesh.GetPolygonList()) {
        if (polygon->GetArea() > 0.0)
            sum += polygon->GetArea() * polygon->GetNormal().z;
    }
    return sum;
}

// An intact open patch has its outer outline as its only loop, so a second loop means a merge left
// a gap. The size check needs the count check before it, which returns early when there is no loop
// to index.
void ExpectOneBorderLoop(const Mesh& mesh, std::size_t minimumSize)
{
    const std::vector<MeshLib::PointerLoop<Vertex>> holes = MeshLib::GetHoles(&mesh);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_GE(holes[0].Size(), minimumSize);
}

// A tent along x: the ridge y = 1 at height 1, the eaves y = 0 and y = 2 at height 0.
void BuildTent(Mesh& mesh)
{
    // Only the middle row is lifted, so both roof sides rise by 1 over a width of 1 and are
    // sqrt(2) wide along the slope.
    Grid grid(mesh, 4, 2);
    for (unsigned i = 0; i <= 4; ++i)
        grid.At(i, 1)->SetPosition({i, 1.0, 1.0});
}

TEST(SimplifyGeometryTest, CanMergeVerticesKeepsArea)
{
    Mesh flat;
    Grid g(flat, 4, 4);
    Mesh tent;
    BuildTent(tent);
    Mesh other;
    Grid o(other, 1, 1);
    Vertex* lone = flat.AddVertex(10, 10, 0);
    // The height is derived from y, so this finds tent vertices for y = 0, 1 or 2: at(2, 1) looks
    // up (2, 1, 1) and at(2, 0) looks up (2, 0, 0).
    const auto at = [&tent](double x, double y) { return tent.FindVertex({x, y, y == 1.0 ? 1.0 : 0.0}); };

    struct Row {
        const char* name;
        const Vertex* from;
        const Vertex* to;
        bool expected;
    };
    // The refused moves would alter the surface. Pulling (2, 0) inwards to (2, 1) cuts the
    // triangle (1, 0), (3, 0), (2, 1) out of the border, an area of 1; moving the corner to (1, 1)
    // loses its whole cell. Sliding along the border or the ridge keeps every point of the surface
    // covered.
    const Row rows[] = {
        {"flat interior vertex", g.At(2, 2), g.At(3, 3), true},
        {"flat interior vertex, short edge", g.At(2, 2), g.At(2, 1), true},
        {"straight border vertex along the border", g.At(2, 0), g.At(1, 0), true},
        {"straight border vertex inwards", g.At(2, 0), g.At(2, 1), false},
        {"corner", g.At(0, 0), g.At(1, 1), false},
        {"along the ridge", at(2, 1), at(3, 1), true},
        {"off the ridge", at(2, 1), at(2, 0), false},
        {"off the ridge, diagonal", at(2, 1), at(3, 2), false},
        {"vertex without polygons", lone, g.At(0, 0), false},
        {"target in another mesh", g.At(2, 2), o.At(0, 0), false},
        {"null source", nullptr, g.At(0, 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MeshLib::CanMergeVertices(row.from, row.to), row.expected);
    }
}

TEST(SimplifyGeometryTest, MergeVerticesRebuildsTheFanWithoutHoles)
{
    // A hexagonal fan around the centre, one of its faces a quad holding the centre and the target.
    Mesh mesh;
    Vertex* centre = mesh.AddVertex(0, 0, 0);
    std::vector<Vertex*> ring;
    for (int k = 0; k < 6; ++k)
        ring.push_back(mesh.AddVertex(2.0 * std::cos(k * M_PI / 3.0), 2.0 * std::sin(k * M_PI / 3.0), 0.0));
    Vertex* outer = mesh.AddVertex(2.5, 1.5, 0.0);
    ASSERT_NE(mesh.AddPolygon({centre, ring[0], outer, ring[1]}, false), nullptr);
    for (int k = 1; k < 6; ++k)
        ASSERT_NE(mesh.AddPolygon({centre, ring[k], ring[(k + 1) % 6]}, false), nullptr);
    // Two triangles share the edge between the centre and ring[2]; the direction centre to ring[2]
    // picks the one that goes on to ring[3], which is looked up again after the merge.
    Polygon* coloured = mesh.FindPolygon(centre, ring[2]);
    coloured->SetColor({0.25f, 0.5f, 0.75f, 1.0f})->SetFlat(true)->SetSelected(true);
    const double area = SignedAreaXY(mesh);

    ASSERT_TRUE(MeshLib::MergeVertices(centre, ring[0]));
    EXPECT_FALSE(mesh.ContainsVertex(centre));
    // The quad loses the centre and stays as a triangle; the triangle across the other side of
    // the collapsed edge vanishes; the other four are rebuilt on the target.
    EXPECT_EQ(mesh.GetPolygonCount(), 5u);
    EXPECT_NE(mesh.FindPolygon({ring[0], outer, ring[1]}), nullptr);
    EXPECT_NEAR(SignedAreaXY(mesh), area, 1e-12);
    // The outline has seven corners, the six of the ring and the outer one, and none of them may
    // be lost.
    ExpectOneBorderLoop(mesh, 7);
    const Polygon* rebuilt = mesh.FindPolygon({ring[0], ring[2], ring[3]});
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetColor(), (MeshLib::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(rebuilt->IsFlat());
    EXPECT_TRUE(rebuilt->IsSelected());
    // The neighbouring triangle was never made flat, so this shows that attributes are carried
    // over polygon by polygon and not spread over the fan.
    EXPECT_FALSE(mesh.FindPolygon({ring[0], ring[3], ring[4]})->IsFlat());

    Mesh other;
    Vertex* foreign = other.AddVertex(0, 0, 0);
    EXPECT_FALSE(MeshLib::MergeVertices(ring[1], foreign));
    EXPECT_FALSE(MeshLib::MergeVertices(nullptr, ring[1]));
    EXPECT_EQ(mesh.GetPolygonCount(), 5u);
}

TEST(SimplifyGeometryTest, NothingToMerge)
{
    struct Row {
        const char* name;
        std::function<void(Mesh&)> build;
        double maxEdgeLength;
        int maxSteps;
        std::vector<std::string> log;
    };
    // With no steps to run, only the heading is logged and the call still succeeds. The 0.9 limit
    // lies below the grid's shortest edge of 1, so the first step finds nothing and the remaining
    // three are not started.
    const Row rows[] = {
        {"no steps", [](Mesh& m) { Grid(m, 3, 3); }, 5.0, 0, {"SimplifyGeometry()"}},
        {"negative steps", [](Mesh& m) { Grid(m, 3, 3); }, 5.0, -2, {"SimplifyGeometry()"}},
        {"edges longer than the limit", [](Mesh& m) { Grid(m, 3, 3); }, 0.9, 4,
         {"SimplifyGeometry()", "  Step 1 / 4", "  No changes applied in this step"}},
        {"every merge changes the area", MeshLibTest::BuildTetrahedron, 5.0, 4,
         {"SimplifyGeometry()", "  Step 1 / 4", "  No changes applied in this step"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        row.build(mesh);
        const std::size_t vertices = mesh.GetVertexCount();
        const std::size_t polygons = mesh.GetPolygonCount();
        std::vector<std::string> lines;
        {
            // The capture lives only in this block, so its lines are copied out for the checks
            // below.
            LogCapture log(1);
            EXPECT_TRUE(MeshLib::SimplifyGeometry(&mesh, row.maxEdgeLength, row.maxSteps));
            lines = log.Lines();
        }
        EXPECT_EQ(mesh.GetVertexCount(), vertices);
        EXPECT_EQ(mesh.GetPolygonCount(), polygons);
        ASSERT_EQ(lines.size(), row.log.size());
        // Only the end of each line is compared, so whatever stands before the level is ignored.
        // The minimum keeps the start position from wrapping below zero when a line is shorter
        // than the expected tail; the whole line is compared then.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string tail = "DEBUG: " + row.log[i];
            EXPECT_EQ(lines[i].substr(lines[i].size() - std::min(lines[i].size(), tail.size())), tail);
        }
    }
}

TEST(SimplifyGeometryTest, FlatPatchKeepsItsOutlineAndArea)
{
    Mesh mesh;
    Grid grid(mesh, 8, 8);
    const std::size_t before = mesh.GetVertexCount();
    // The limit of 1.5 admits the cell diagonals too, at about 1.41. Of the 81 vertices at most 39
    // may remain.
    EXPECT_TRUE(MeshLib::SimplifyGeometry(&mesh, 1.5, 10));
    EXPECT_LT(mesh.GetVertexCount(), before / 2);
    EXPECT_NEAR(SignedAreaXY(mesh), 64.0, 1e-9);
    ExpectOneBorderLoop(mesh, 4);
    for (const glm::dvec3 corner : {glm::dvec3(0, 0, 0), glm::dvec3(8, 0, 0), glm::dvec3(8, 8, 0), glm::dvec3(0, 8, 0)})
        EXPECT_NE(mesh.FindVertex(corner), nullptr);
    // Signed area cannot reveal a fold inside the outline, so each polygon with area must still
    // face up.
    for (const Polygon* polygon : mesh.GetPolygonList()) {
        if (polygon->GetArea() > 0.0) {
            EXPECT_GT(polygon->GetNormal().z, 0.999);
        }
    }
}

TEST(SimplifyGeometryTest, OneStepMarksPolygonsAroundMerges)
{
    Mesh mesh;
    Grid grid(mesh, 6, 6);
    const std::size_t before = mesh.GetVertexCount();
    LogCapture log(1);
    EXPECT_TRUE(MeshLib::SimplifyGeometry(&mesh, 1.5, 1));
    // Each merge removes exactly one vertex, so the drop in vertices must equal the number logged.
    const std::size_t merged = before - mesh.GetVertexCount();
    ASSERT_GT(merged, 0u);
    EXPECT_TRUE(log.Contains("Vertices merged: " + std::to_string(merged)));

    std::size_t selected = 0;
    for (const Polygon* polygon : mesh.GetPolygonList())
        selected += polygon->IsSelected() ? 1 : 0;
    EXPECT_GT(selected, 0u);
    EXPECT_LT(selected, mesh.GetPolygonCount());
    // A merge is skipped next to an earlier one, so the unselected polygons still include
    // original cells of the grid.
    ExpectOneBorderLoop(mesh, 4);
    EXPECT_NEAR(SignedAreaXY(mesh), 36.0, 1e-9);
}

TEST(SimplifyGeometryTest, RidgeStaysSharp)
{
    Mesh mesh;
    BuildTent(mesh);
    // Edges down the slope are sqrt(2) or sqrt(3) long, both under the limit of 2, so length alone
    // would not protect the ridge.
    EXPECT_TRUE(MeshLib::SimplifyGeometry(&mesh, 2.0, 10));
    // Every vertex left is on the ridge or on an eave, and the roof area is unchanged.
    double area = 0.0;
    for (const Polygon* polygon : mesh.GetPolygonList())
        area += polygon->GetArea();
    // Two sides, each 4 long and sqrt(2) wide, give about 11.31. True area is used here because a
    // projection on z = 0 would not notice a flattened ridge.
    EXPECT_NEAR(area, 2.0 * 4.0 * std::sqrt(2.0), 1e-9);
    for (const Vertex* v : mesh.GetVertexList()) {
        const glm::dvec3& p = v->GetPosition();
        // Exact comparison works because a merge moves onto an existing vertex. A vertex placed
        // midway down the slope, such as (2, 0.5, 0.5), would fail.
        EXPECT_TRUE((p.y == 1.0 && p.z == 1.0) || (p.y != 1.0 && p.z == 0.0));
    }
}

} // namespace
