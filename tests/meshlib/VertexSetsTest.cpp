/*
 * Checks the functions that grow, shrink, invert, select and copy sets of vertices, mostly on a
 * mesh made of two grids that share no vertex. The second grid shows whether an operation stays on
 * the connected piece or covers the whole mesh. Expected sets are built from grid coordinates and
 * compared as sets, so the order of vertices plays no part. Growth by rings counts edges, while
 * growth by distance adds up edge lengths, and the expected values rest on each cell being split
 * along (1, 1).
 */
#include "meshlib/ShapeFixtures.h"
#include "meshlib/MeshFixtures.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Plane.h"
#include "zelk/meshlib/VertexSets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using MeshLib::Mesh;
using MeshLib::PointerSet;
using MeshLib::Vertex;
using MeshLibTest::Grid;

namespace {

// A 4 x 4 grid at the origin and a separate 2 x 2 grid far away.
struct TwoPieces {
    // Must stay the first member: members are initialized in the order of declaration, and both
    // grids add their vertices to this mesh.
    Mesh mesh;
    // The numbers count cells, so this grid has 5 x 5 = 25 vertices and the other 3 x 3 = 9.
    Grid near{mesh, 4, 4};
    Grid far{mesh, 2, 2, 1.0, {100.0, 0.0, 0.0}};
};

// Order and duplicates are lost, which makes the result comparable with the sets returned by the
// functions under test.
PointerSet<Vertex> SetOf(const std::vector<Vertex*>& vertices)
{
    return PointerSet<Vertex>(vertices.begin(), vertices.end());
}

// The grid vertices for which the predicate on (i, j) holds.
PointerSet<Vertex> GridWhere(const Grid& grid, const std::function<bool(unsigned, unsigned)>& take)
{
    // Both loops include the upper bound, because a row of Nx cells has Nx + 1 vertices.
    PointerSet<Vertex> set;
    for (unsigned j = 0; j <= grid.Ny(); ++j) {
        for (unsigned i = 0; i <= grid.Nx(); ++i) {
            if (take(i, j))
                set.insert(grid.At(i, j));
        }
    }
    return set;
}

TEST(VertexSetsTest, ConnectedGrowthStaysOnItsPieceAndUnderItsValue)
{
    TwoPieces pieces;
    // Columns 0 and 1 carry mark 1 and are selected; the rest mark 0.
    for (unsigned j = 0; j <= 4; ++j) {
        // Marks and selection cover the same ten vertices, so growth by either property expects
        // the same left part.
        for (unsigned i = 0; i <= 1; ++i)
            pieces.near.At(i, j)->SetMark(1)->SetSelected(true);
    }
    const PointerSet<Vertex> near = SetOf(pieces.near.Vertices());
    const PointerSet<Vertex> left = GridWhere(pieces.near, [](unsigned i, unsigned) { return i <= 1; });
    const PointerSet<Vertex> right = GridWhere(pieces.near, [](unsigned i, unsigned) { return i >= 2; });

    // The three growth functions have the same signature, so a row can hold any of them as a plain
    // function pointer.
    struct Row {
        const char* name;
        PointerSet<Vertex> (*grow)(const PointerSet<Vertex>&);
        PointerSet<Vertex> seeds;
        PointerSet<Vertex> expected;
    };
    // Growth by mark compares with the value at the seed: a left seed gathers the 10 vertices with
    // mark 1, a right seed the 15 with mark 0. With one seed on each side each spreads under its
    // own value, and together they cover the piece.
    const Row rows[] = {
        {"any vertex: its whole piece", MeshLib::GetConnectedVertices, {pieces.near.At(3, 3)}, near},
        {"other piece", MeshLib::GetConnectedVertices, {pieces.far.At(1, 1)}, SetOf(pieces.far.Vertices())},
        {"same mark, left seed", MeshLib::GetConnectedSameMark, {pieces.near.At(0, 2)}, left},
        {"same mark, right seed", MeshLib::GetConnectedSameMark, {pieces.near.At(4, 4)}, right},
        {"same mark, one seed each side", MeshLib::GetConnectedSameMark,
         {pieces.near.At(0, 0), pieces.near.At(4, 0)}, near},
        {"same selection, left seed", MeshLib::GetConnectedSameSelection, {pieces.near.At(1, 4)}, left},
        {"empty seeds", MeshLib::GetConnectedVertices, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.grow(row.seeds), row.expected);
    }
}

TEST(VertexSetsTest, RingsGrowAndShrink)
{
    TwoPieces pieces;
    const Grid& g = pieces.near;
    const PointerSet<Vertex> centre = {g.At(2, 2)};
    const PointerSet<Vertex> whole = SetOf(g.Vertices());
    const PointerSet<Vertex> interior =
        GridWhere(g, [](unsigned i, unsigned j) { return i >= 1 && i <= 3 && j >= 1 && j <= 3; });

    // Growing and shrinking take the same arguments, which lets one loop run both. The mesh is
    // passed in by the loop, since it is the same for each row.
    struct Row {
        const char* name;
        PointerSet<Vertex> (*op)(const Mesh*, const PointerSet<Vertex>&, std::uint64_t);
        PointerSet<Vertex> set;
        std::uint64_t rings;
        PointerSet<Vertex> expected;
    };
    // Shrinking drops vertices that have a neighbour outside the set. In the 3 x 3 interior only
    // (2, 2) has all six neighbours inside, so one ring leaves the centre and a second leaves
    // nothing. The whole grid has no neighbour outside and keeps its vertices. With the largest
    // ring count, growth has to end once nothing new is found instead of counting all rings.
    const Row rows[] = {
        {"grow by 0 copies", MeshLib::GrowByRings, centre, 0, centre},
        // An interior vertex of the grid has six neighbours: (i +- 1, j), (i, j +- 1),
        // (i + 1, j + 1), (i - 1, j - 1).
        {"grow by 1", MeshLib::GrowByRings, centre, 1,
         {g.At(2, 2), g.At(1, 2), g.At(3, 2), g.At(2, 1), g.At(2, 3), g.At(3, 3), g.At(1, 1)}},
        {"grow by many stops at the piece", MeshLib::GrowByRings, centre,
         std::numeric_limits<std::uint64_t>::max(), whole},
        {"grow empty", MeshLib::GrowByRings, {}, 3, {}},
        {"shrink by 0 copies", MeshLib::ShrinkByRings, interior, 0, interior},
        // The border is that of the set, not of the mesh.
        {"shrink whole piece keeps it", MeshLib::ShrinkByRings, whole, 2, whole},
        {"shrink by 1 drops the set's border", MeshLib::ShrinkByRings, interior, 1, centre},
        {"shrink to nothing", MeshLib::ShrinkByRings, interior, 2, {}},
        {"shrink after grow gives back the seed", MeshLib::ShrinkByRings,
         MeshLib::GrowByRings(&pieces.mesh, centre, 1), 1, centre},
        {"shrink empty", MeshLib::ShrinkByRings, {}, 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.op(&pieces.mesh, row.set, row.rings), row.expected);
    }
}

TEST(VertexSetsTest, ShrinkKeepsVertexWithoutNeighbours)
{
    Mesh mesh;
    Grid grid(mesh, 1, 1);
    Vertex* lone = mesh.AddVertex(10, 10, 10);
    // The lone vertex has no neighbour that could lie outside the set, so it survives three rings,
    // while the grid corner is dropped in the first.
    EXPECT_EQ(MeshLib::ShrinkByRings(&mesh, {grid.At(0, 0), lone}, 3), PointerSet<Vertex>{lone});
}

TEST(VertexSetsTest, GrowByDistanceFollowsEdgePaths)
{
    TwoPieces pieces;
    const Grid& g = pieces.near;
    const PointerSet<Vertex> corner = {g.At(0, 0)};
    // Edge-path length from (0, 0) to (i, j): the diagonal runs (i, j)-(i + 1, j + 1).
    const auto within = [&](double limit) {
        // Gives the expected set from a closed formula, independently of the search under test.
        return GridWhere(g, [limit](unsigned i, unsigned j) {
            const unsigned d = std::min(i, j);
            // The smaller coordinate is covered by diagonals and the rest by unit edges. For a
            // limit of 3.5, (3, 1) is in with sqrt(2) + 2 = 3.41 and (3, 2) is out with 2 *
            // sqrt(2) + 1 = 3.83.
            return d * std::sqrt(2.0) + (std::max(i, j) - d) < limit;
        });
    };
    // Holds the vertices of both grids, including the one that no edge path from the corner
    // reaches.
    PointerSet<Vertex> everything = SetOf(pieces.mesh.GetVertices());

    struct Row {
        const char* name;
        double limit;
        PointerSet<Vertex> expected;
    };
    // The comparison is strict: with limit 2, (1, 1) at 1.41 is in and (2, 0) at exactly 2 is out.
    // With limit 0 even the seeds, at distance 0, are left out. Unreached vertices carry a large
    // finite distance, so a limit above it takes in the separate piece too.
    const Row rows[] = {
        {"limit 0 gives nothing, not the seeds", 0.0, {}},
        {"negative limit", -1.0, {}},
        {"distance equal to the limit is out", 2.0, {g.At(0, 0), g.At(1, 0), g.At(0, 1), g.At(1, 1)}},
        {"shortest of several paths", 3.5, within(3.5)},
        {"above the unreached distance takes every vertex", 2000000.0, everything},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MeshLib::GrowByDistance(&pieces.mesh, corner, row.limit), row.expected);
    }
    EXPECT_TRUE(MeshLib::GrowByDistance(&pieces.mesh, {}, 10.0).empty());
}

TEST(VertexSetsTest, ShrinkAndCloseByDistance)
{
    TwoPieces pieces;
    const Grid& g = pieces.near;
    PointerSet<Vertex> all = SetOf(pieces.mesh.GetVertices());
    PointerSet<Vertex> allButCorner = all;
    allButCorner.erase(g.At(0, 0));

    // A limit of zero or less returns every vertex, not the set passed in. This fits shrinking as
    // the complement of growth: the outside grows to nothing, and the complement of nothing is the
    // whole mesh.
    EXPECT_EQ(MeshLib::ShrinkByDistance(&pieces.mesh, {g.At(1, 1)}, 0.0), all);
    EXPECT_EQ(MeshLib::ShrinkByDistance(&pieces.mesh, {g.At(1, 1)}, -2.0), all);

    // The only vertex outside the set is (0, 0). Within 1.5 of it lie itself, two neighbours at 1
    // and (1, 1) at 1.41, and these four are lost. The far grid cannot be reached from it and
    // stays.
    PointerSet<Vertex> shrunk = all;
    for (Vertex* v : {g.At(0, 0), g.At(1, 0), g.At(0, 1), g.At(1, 1)})
        shrunk.erase(v);
    EXPECT_EQ(MeshLib::ShrinkByDistance(&pieces.mesh, allButCorner, 1.5), shrunk);

    // Closing a region with a one-vertex gap fills the gap and gives back the outer border.
    PointerSet<Vertex> ring = SetOf(g.Vertices());
    ring.erase(g.At(2, 2));
    // Growing by 1.1 reaches the gap, which is 1 away from its neighbours. Shrinking by 0.5 then
    // starts from the far grid, the only vertices outside, and removes nothing here.
    const PointerSet<Vertex> closed = MeshLib::CloseByDistance(&pieces.mesh, ring, 1.1, 0.5);
    EXPECT_EQ(closed, SetOf(g.Vertices()));
}

TEST(VertexSetsTest, InvertAndSelectAll)
{
    TwoPieces pieces;
    const PointerSet<Vertex> all = SetOf(pieces.mesh.GetVertices());
    EXPECT_EQ(MeshLib::SelectAll(&pieces.mesh), all);
    EXPECT_EQ(MeshLib::InvertSelection(&pieces.mesh, {}), all);
    EXPECT_TRUE(MeshLib::InvertSelection(&pieces.mesh, all).empty());
    // The inverse is taken over the whole mesh and not over one piece, so inverting the near grid
    // gives the far one.
    EXPECT_EQ(MeshLib::InvertSelection(&pieces.mesh, SetOf(pieces.near.Vertices())),
              SetOf(pieces.far.Vertices()));
    EXPECT_TRUE(MeshLib::SelectAll(nullptr).empty());
}

TEST(VertexSetsTest, SelectOnSideAndClear)
{
    Mesh mesh;
    Grid g(mesh, 3, 1);
    // Lies on the side that is not asked for, so it shows that selecting by side only adds to the
    // selection and does not clear it first.
    g.At(0, 0)->SetSelected(true);
    // Polygons carry a flag of their own; it is set here so that clearing can be checked on both
    // kinds.
    mesh.GetPolygon(0)->SetSelected(true);
    // The plane x = 1 with its normal towards +x. It passes exactly through two grid vertices,
    // which tests the border case.
    const MeshLib::Plane plane({1.0, 0.0, 0.0}, {1.0, 0.0, 0.0});

    MeshLib::SelectVerticesOnSide(mesh.GetVertices(), plane, +1);
    for (Vertex* v : mesh.GetVertexList()) {
        const double x = v->GetPosition().x;
        SCOPED_TRACE(x);
        // Side +1 is strict: the vertices at x = 1 stay out until side 0 asks for them below.
        EXPECT_EQ(v->IsSelected(), x > 1.0 || v == g.At(0, 0));
    }
    MeshLib::SelectVerticesOnSide(mesh.GetVertices(), plane, 0);
    EXPECT_TRUE(g.At(1, 0)->IsSelected());
    EXPECT_TRUE(g.At(1, 1)->IsSelected());

    MeshLib::ClearSelection(&mesh);
    for (Vertex* v : mesh.GetVertexList())
        EXPECT_FALSE(v->IsSelected());
    for (MeshLib::Polygon* p : mesh.GetPolygonList())
        EXPECT_FALSE(p->IsSelected());
}

TEST(VertexSetsTest, CopyPartTakesPolygonsWhollyInsideTheIndices)
{
    Mesh source;
    Grid g(source, 3, 3);
    // The triangle (1,1)-(2,1)-(2,2) in the middle: every neighbouring triangle has a corner
    // outside these three.
    Vertex* a = g.At(1, 1);
    Vertex* b = g.At(2, 1);
    Vertex* c = g.At(2, 2);
    // Gives the vertex a colour of its own, so that the later comparison shows whether colours
    // travel with the copy.
    a->SetColor(1, {0.5f, 0.25f, 0.125f, 1.0f});
    // The indices -1 and 1000 name no vertex of this 16-vertex grid and must be ignored without
    // disturbing the copy.
    const std::unordered_set<int> indices = {int(a->GetIndex()), int(b->GetIndex()), int(c->GetIndex()),
                                             -1, 1000};
    const std::size_t sourcePolygons = source.GetPolygonCount();
    const std::size_t sourceVertices = source.GetVertexCount();

    Mesh target;
    // Placed where one copied corner will land. The copy has to join this vertex by position, so
    // the target ends with 3 vertices and not 4.
    Vertex* existing = target.AddVertex(b->GetPosition());
    MeshLib::CopyPart(&source, &target, indices, false);
    EXPECT_EQ(target.GetVertexCount(), 3u);
    ASSERT_EQ(target.GetPolygonCount(), 1u);
    EXPECT_TRUE(target.GetPolygon(0)->Contains(existing));
    EXPECT_FALSE(target.GetPolygon(0)->IsFlat());
    EXPECT_EQ(target.FindVertex(a->GetPosition())->GetColor(1), a->GetColor(1));
    EXPECT_EQ(source.GetPolygonCount(), sourcePolygons);

    Mesh moved;
    // With true as the last argument the part is moved: its polygon leaves the source, while the
    // source keeps its vertices, including those no longer needed by that polygon.
    MeshLib::CopyPart(&source, &moved, indices, true);
    EXPECT_EQ(moved.GetPolygonCount(), 1u);
    EXPECT_EQ(source.GetPolygonCount(), sourcePolygons - 1);
    EXPECT_EQ(source.GetVertexCount(), sourceVertices);
    EXPECT_EQ(source.FindPolygon({a, b, c}), nullptr);
}

TEST(VertexSetsTest, CopyPartCopiesPolygonsWhole)
{
    Mesh source;
    // Steps of 1.2566 radians, about 72 degrees, give a regular pentagon. The vertices are added
    // to an empty mesh, so their indices are 0 to 4, as used below.
    for (int i = 0; i < 5; ++i)
        source.AddVertex(std::cos(i * 1.2566), std::sin(i * 1.2566), 0.0);
    MeshLibTest::AddFace(source, {0, 1, 2, 3, 4});
    Mesh target;
    MeshLib::CopyPart(&source, &target, {0, 1, 2, 3, 4}, false);
    ASSERT_EQ(target.GetPolygonCount(), 1u);
    // A polygon with more than three corners arrives as one polygon and is not split into
    // triangles on the way.
    EXPECT_EQ(target.GetPolygon(0)->GetVertexCount(), 5u);
}

} // namespace
