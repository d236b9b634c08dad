/*
 * Checks the indexed triangle mesh: adding and deleting records, compaction, border and neighbour
 * queries, vertex search, normals and copying, plus the copy rules of section segments. Vertices
 * and triangles refer to each other, since a triangle names its corners and a vertex keeps the set
 * of its triangles, so edits must update both sides. Deleting leaves a dead slot and keeps the
 * other indices valid until compaction renumbers them. A shared helper recounts live records and
 * verifies the references in both directions after such edits.
 */
#include "support/ExpectNear.h"

#include "zelk/mesh/Mesh.h"

#include "mesh/MeshFixtures.h"
#include "zelk/mesh/BorderLoops.h"
#include "zelk/mesh/HalfEdge.h"
#include "zelk/mesh/SectionSegment.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Zelk::Mesh;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using ZelkTest::ExpectNear;

namespace {

// Every invariant the operations must keep: counters, triangle sets both ways, live corners.
void ExpectConsistent(const Mesh& mesh)
{
    // Counts live records by hand, to compare with the counters the mesh maintains itself.
    int liveVertices = 0, liveTriangles = 0;
    for (int v = 0; v < mesh.GetVertexArraySize(); ++v) {
        if (!mesh.IsValidVertex(v))
            continue;
        ++liveVertices;
        for (int t : mesh.GetVertex(v)->triangles) {
            // An ASSERT leaves only this helper, not the calling test; it stops here before a dead
            // triangle is examined further.
            ASSERT_TRUE(mesh.IsValidTriangle(t)) << "vertex " << v << " lists dead triangle " << t;
            const auto* k = mesh.GetTriangle(t)->vertices;
            EXPECT_TRUE(k[0] == v || k[1] == v || k[2] == v);
        }
    }
    for (int t = 0; t < mesh.GetTriangleArraySize(); ++t) {
        if (!mesh.IsValidTriangle(t))
            continue;
        ++liveTriangles;
        for (int k : mesh.GetTriangle(t)->vertices) {
            ASSERT_TRUE(mesh.IsValidVertex(k)) << "triangle " << t << " names dead vertex " << k;
            // The reverse of the check above: a live triangle must also be listed by its three
            // corners.
            EXPECT_TRUE(mesh.GetVertex(k)->triangles.Contains(t));
        }
    }
    EXPECT_EQ(mesh.GetVertexCount(), liveVertices);
    EXPECT_EQ(mesh.GetTriangleCount(), liveTriangles);
}

} // namespace

TEST(MeshTest, CubeMinusOneTriangleHasOneBorderLoopAndCompacts)
{
    Mesh mesh = MeshFixtures::MakeUnitCube();
    ASSERT_TRUE(mesh.GetBorderEdges().empty());
    for (int v = 0; v < 8; ++v)
        EXPECT_FALSE(mesh.IsBorderVertex(v));

    // A flag on a triangle behind the one deleted next shows that per-triangle state follows its
    // record when the index changes.
    mesh.GetTriangle(7)->selected = 1;
    ASSERT_TRUE(mesh.DeleteTriangle(3));
    const std::vector<HalfEdge> border = mesh.GetBorderEdges();
    ASSERT_EQ(border.size(), 3u);
    for (const HalfEdge& e : border) {
        // A twin of -1 means that no triangle lies across the edge.
        EXPECT_EQ(e.twin, -1);
        EXPECT_TRUE(mesh.IsBorderEdge(e.from, e.to));
        // Border edges are directed: only the direction used by the remaining triangle counts, not
        // the one the deleted triangle had.
        EXPECT_FALSE(mesh.IsBorderEdge(e.to, e.from));
    }
    const auto loops = BorderLoops(border);
    ASSERT_EQ(loops.size(), 1u);
    ASSERT_EQ(loops[0].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(loops[0][i].to, loops[0][(i + 1) % 3].from);
    // The deleted triangle's corners are the loop's vertices, walked against its winding.
    const auto* k = mesh.GetTriangle(3)->vertices;
    // The deleted record can still be read. Triangle 3 was (4, 7, 6), so its neighbours leave the
    // border edges 7 -> 4, 6 -> 7 and 4 -> 6.
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(std::count_if(border.begin(), border.end(), [&](const HalfEdge& e) { return e.from == k[(c + 1) % 3] && e.to == k[c]; }));

    // Remember each live triangle by its corner positions to compare after renumbering.
    struct Snapshot {
        Point corners[3];
        Vector normal;
        int flat, selected;
    };
    std::vector<Snapshot> before;
    for (int t : mesh.GetTriangleIndices()) {
        const Triangle* tri = mesh.GetTriangle(t);
        before.push_back({ { mesh.GetVertexPosition(tri->vertices[0]), mesh.GetVertexPosition(tri->vertices[1]), mesh.GetVertexPosition(tri->vertices[2]) },
            tri->normal, tri->flat, tri->selected });
    }
    // Creates a dead vertex slot for Compact to drop. It is the last one, index 8, so vertices 0
    // to 7 keep their numbers and the mark can be looked up at 6 again.
    mesh.DeleteVertex(mesh.AddVertex(5, 5, 5));
    mesh.GetVertex(6)->mark = -1;
    mesh.Compact();
    // Scratch values survive compaction along with the geometry.
    EXPECT_EQ(mesh.GetVertex(6)->mark, -1);
    EXPECT_EQ(mesh.GetVertexArraySize(), mesh.GetVertexCount());
    EXPECT_EQ(mesh.GetTriangleArraySize(), mesh.GetTriangleCount());
    EXPECT_EQ(mesh.GetTriangleCount(), 11);
    EXPECT_EQ(mesh.GetVertexCount(), 8);
    ExpectConsistent(mesh);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(mesh.GetTriangleArraySize()));
    // Comparing by position in the list also requires that compaction keeps the order of the
    // survivors: old triangles 4 to 11 become 3 to 10, and the selected one moves from 7 to 6.
    for (int t = 0; t < mesh.GetTriangleArraySize(); ++t) {
        const Triangle* tri = mesh.GetTriangle(t);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(mesh.GetVertexPosition(tri->vertices[c]), before[static_cast<std::size_t>(t)].corners[c]);
        EXPECT_EQ(tri->normal, before[static_cast<std::size_t>(t)].normal);
        EXPECT_EQ(tri->flat, before[static_cast<std::size_t>(t)].flat);
        EXPECT_EQ(tri->selected, before[static_cast<std::size_t>(t)].selected);
    }
    EXPECT_EQ(mesh.GetBorderEdges().size(), 3u);
}

TEST(MeshTest, AddTriangleRefusesInvalidCorners)
{
    Mesh mesh;
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(0, 1, 0);
    // Takes slot 3 and leaves it dead, so the array size is 4 and index 4 is the first one past
    // the end.
    const int dead = mesh.AddVertex(1, 1, 0);
    mesh.DeleteVertex(dead);

    const struct {
        const char* name;
        int a, b, c;
    } rows[] = {
        { "index equal to the array size", 0, 1, 4 },
        { "deleted vertex", 0, dead, 2 },
        { "minus one", -1, 1, 2 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(mesh.AddTriangle(row.a, row.b, row.c, 1), -1);
        EXPECT_FALSE(mesh.AddQuad(row.a, row.b, row.c, 0, 1));
        // A refusal must leave no trace: no record, no half of the quad, and no entry in the set
        // of a valid corner.
        EXPECT_EQ(mesh.GetTriangleArraySize(), 0);
        EXPECT_EQ(mesh.GetTriangleCount(), 0);
        EXPECT_TRUE(mesh.GetVertex(0)->triangles.IsEmpty());
    }
}

TEST(MeshTest, AddQuadSplitsAlongTheShorterDiagonal)
{
    // The squared diagonals i0-i2 and i1-i3 are 2 and 2 for the square, 1 and 4 in the second row,
    // 16 and 1 in the third.
    const struct {
        const char* name;
        Point p[4];
        int first[3], second[3];
    } rows[] = {
        { "square: a tie splits along i1-i3", { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } }, { 1, 2, 3 }, { 3, 0, 1 } },
        { "i0-i2 shorter", { { 0, 0, 0 }, { 2, -1, 0 }, { 1, 0, 0 }, { 2, 1, 0 } }, { 0, 1, 2 }, { 2, 3, 0 } },
        { "i1-i3 shorter", { { -2, 0, 0 }, { 0, -0.5f, 0 }, { 2, 0, 0 }, { 0, 0.5f, 0 } }, { 1, 2, 3 }, { 3, 0, 1 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        for (const Point& p : row.p)
            mesh.AddVertex(p);
        ASSERT_TRUE(mesh.AddQuad(0, 1, 2, 3, 0));
        ASSERT_EQ(mesh.GetTriangleCount(), 2);
        // The corner order is compared exactly, since both halves must keep the winding of the
        // quad.
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(mesh.GetTriangle(0)->vertices[c], row.first[c]);
            EXPECT_EQ(mesh.GetTriangle(1)->vertices[c], row.second[c]);
        }
        EXPECT_EQ(mesh.GetTriangle(0)->flat, 0);
    }
}

TEST(MeshTest, DeletingKeepsIndicesAndSets)
{
    Mesh mesh = MeshFixtures::MakeGrid(3, 3);
    ASSERT_EQ(mesh.GetTriangleCount(), 8);

    ASSERT_TRUE(mesh.DeleteTriangle(3));
    // A second deletion reports false and must not lower the counter again.
    EXPECT_FALSE(mesh.DeleteTriangle(3));
    EXPECT_FALSE(mesh.IsValidTriangle(3));
    EXPECT_EQ(mesh.GetTriangleCount(), 7);
    EXPECT_EQ(mesh.GetTriangleArraySize(), 8);
    ExpectConsistent(mesh);

    // The centre vertex carries six triangles, one already gone.
    ASSERT_TRUE(mesh.DeleteVertex(4));
    EXPECT_FALSE(mesh.DeleteVertex(4));
    EXPECT_EQ(mesh.GetVertexCount(), 8);
    EXPECT_EQ(mesh.GetVertexArraySize(), 9);
    // Vertex 4 takes its five remaining triangles with it, 7 - 5 = 2. Triangles 2 (1, 2, 5) and 5
    // (3, 7, 6) are left.
    EXPECT_EQ(mesh.GetTriangleCount(), 2);
    EXPECT_TRUE(mesh.GetVertex(4)->triangles.IsEmpty());
    ExpectConsistent(mesh);
    // Corners left without triangles stay until asked.
    EXPECT_TRUE(mesh.IsValidVertex(0));
    EXPECT_TRUE(mesh.GetVertex(0)->triangles.IsEmpty());
    const std::vector<int> kept { 0, 1, 2, 3, 5, 6, 7, 8 };
    EXPECT_EQ(mesh.GetVertexIndices(), kept);

    // The two remaining triangles use six vertices, so only the corners 0 and 8 are removed.
    mesh.DeleteIsolatedVertices();
    ExpectConsistent(mesh);
    for (int v : mesh.GetVertexIndices())
        EXPECT_FALSE(mesh.GetVertex(v)->triangles.IsEmpty());
    EXPECT_EQ(mesh.GetVertexCount(), 6);
    EXPECT_FALSE(mesh.IsValidVertex(-1));
    EXPECT_FALSE(mesh.IsValidVertex(9));
}

TEST(MeshTest, TwoTrianglesSharingAnEdge)
{
    Mesh mesh;
    const int a = mesh.AddVertex(0, 0, 0), b = mesh.AddVertex(1, 0, 0), c = mesh.AddVertex(0, 1, 0), d = mesh.AddVertex(1, 1, 0);
    const int t0 = mesh.AddTriangle(a, b, c, 1);
    // The shared edge runs b -> c in the first triangle and c -> b in this one, as it must when
    // neighbours are wound alike.
    const int t1 = mesh.AddTriangle(c, b, d, 1);

    EXPECT_FALSE(mesh.IsBorderEdge(b, c));
    EXPECT_FALSE(mesh.IsBorderEdge(c, b));
    // The lookup is directed, so each direction of the shared edge finds its own triangle.
    EXPECT_EQ(mesh.FindTriangleByEdge(b, c), t0);
    EXPECT_EQ(mesh.FindTriangleByEdge(c, b), t1);
    EXPECT_EQ(mesh.FindTriangleByEdge(a, d), -1);
    EXPECT_EQ(mesh.FindTriangleByEdge(a, a), -1);
    EXPECT_EQ(mesh.GetNeighbourTriangles(t0), std::vector<int> { t1 });
    EXPECT_EQ(mesh.GetNeighbourTriangles(t1), std::vector<int> { t0 });
    EXPECT_TRUE(mesh.GetNeighbourTriangles(5).empty());

    const std::vector<HalfEdge> border = mesh.GetBorderEdges();
    // Listed triangle by triangle in corner order. The entries name only the end points, so the
    // owning triangle is checked separately below.
    const std::vector<HalfEdge> expected { { a, b }, { c, a }, { b, d }, { d, c } };
    EXPECT_EQ(border, expected);
    EXPECT_EQ(border[2].triangle, t1);

    const std::vector<HalfEdge> edges = mesh.GetEdges();
    // Three half-edges per triangle: the shared edge is listed twice, once in each direction.
    ASSERT_EQ(edges.size(), 6u);
    for (const HalfEdge& e : edges)
        EXPECT_EQ(e.twin, mesh.IsBorderEdge(e.from, e.to) ? -1 : (e.triangle == t0 ? t1 : t0));

    std::vector<int> around = mesh.GetNeighbourVertices(b);
    // Sorted so that the test does not depend on the order in which neighbours are collected.
    std::sort(around.begin(), around.end());
    EXPECT_EQ(around, (std::vector<int> { a, c, d }));
    const std::vector<HalfEdge> leaving = mesh.GetVertexEdges(b);
    // Only edges leaving b are returned, one from each triangle; a -> b and c -> b arrive there
    // and are left out.
    EXPECT_EQ(leaving, (std::vector<HalfEdge> { { b, c }, { b, d } }));
    EXPECT_TRUE(mesh.GetVertexEdges(-3).empty());
    EXPECT_TRUE(mesh.IsBorderTriangle(t0));
    EXPECT_TRUE(mesh.IsBorderVertex(b));
}

TEST(MeshTest, NearestAndToleranceSearch)
{
    Mesh mesh;
    mesh.AddVertex(2000000, 0, 0);
    // The search has a limited reach: a live vertex two million units away is not reported.
    EXPECT_EQ(mesh.FindNearestVertex(0, 0, 0), -1);

    const int gone = mesh.AddVertex(0, 0, 0);
    const int tieLow = mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(-1, 0, 0);
    mesh.DeleteVertex(gone);
    // The deleted vertex lies exactly at the query point and must be skipped. The two live ones at
    // x = 1 and x = -1 are equally far, and the lower index wins.
    EXPECT_EQ(mesh.FindNearestVertex(Point(0, 0, 0)), tieLow);
    EXPECT_EQ(mesh.FindNearestVertex(-0.9f, 0, 0), tieLow + 1);

    EXPECT_EQ(mesh.FindVertex(1.05f, 0.05f, -0.05f, 0.1f), tieLow);
    EXPECT_EQ(mesh.FindVertex(1.2f, 0, 0, 0.1f), -1);
    // Here too the deleted vertex at the origin is ignored, and the nearest live one is 1 away,
    // beyond the tolerance of 0.5.
    EXPECT_EQ(mesh.FindVertex(Point(0, 0, 0), 0.5f), -1);
}

TEST(MeshTest, Normals)
{
    Mesh mesh;
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(0, 1, 0);
    const int t = mesh.AddTriangle(0, 1, 2, 1);
    ExpectNear(mesh.GetTriangle(t)->normal, Vector(0, 0, 1), 1e-6f);
    // Repeated corners are accepted, unlike invalid ones. The normal becomes zero instead of a
    // division by zero length, and vertex 0 lists the triangle once although it is named three
    // times.
    const int degenerate = mesh.AddTriangle(0, 0, 0, 1);
    ExpectNear(mesh.GetTriangle(degenerate)->normal, Vector(0, 0, 0), 1e-6f);
    EXPECT_EQ(mesh.GetVertex(0)->triangles.Size(), 2);

    Mesh cube = MeshFixtures::MakeUnitCube();
    cube.GetVertex(7)->position = Point(2, 2, 2);
    // Writing a position directly does not touch the stored normals, so they have to be
    // recalculated afterwards.
    cube.RecalculateNormals();
    // The corner at the origin touches only unmoved faces: three at 90 degrees, two triangles on
    // two of them.
    const Vector n0 = cube.GetVertex(0)->normal;
    EXPECT_NEAR(n0.Length(), 1.0, 1e-6);
    EXPECT_LT(n0.x, 0);
    EXPECT_LT(n0.y, 0);
    EXPECT_LT(n0.z, 0);
    for (int f : cube.GetVertex(7)->triangles) {
        const auto* k = cube.GetTriangle(f)->vertices;
        // The normal follows the winding. For the triangle (4, 5, 7) the edges are (1, 0, 0) and
        // (2, 2, 1), their cross product is (0, -1, 2), and the unit normal about (0, -0.447,
        // 0.894).
        const Vector expected = Vector(cube.GetVertexPosition(k[1]) - cube.GetVertexPosition(k[0]))
                                    .Cross(Vector(cube.GetVertexPosition(k[2]) - cube.GetVertexPosition(k[0])));
        Vector unit = expected;
        unit.Normalize();
        ExpectNear(cube.GetTriangle(f)->normal, unit, 1e-5f);
    }
}

TEST(MeshTest, RecordsSurviveArrayGrowthAndCopies)
{
    Mesh mesh;
    // Deliberately small: the test goes on to 503 vertices and 501 triangles, so both arrays must
    // grow past what was reserved.
    mesh.Reserve(4, 2);
    for (int i = 0; i < 3; ++i)
        mesh.AddVertex(static_cast<float>(i), static_cast<float>(i * i), 0);
    mesh.GetVertex(1)->mark = -1;
    const int first = mesh.AddTriangle(0, 1, 2, 0);
    mesh.GetTriangle(first)->selected = 1;
    // Kept by value, and the records are fetched again by index below, so nothing relies on an
    // address surviving the growth.
    const Vector normal = mesh.GetTriangle(first)->normal;
    for (int i = 0; i < 500; ++i) {
        mesh.AddVertex(static_cast<float>(i), 5, 1);
        mesh.AddTriangle(0, 2, 1, 1);
    }
    EXPECT_EQ(mesh.GetTriangle(first)->normal, normal);
    EXPECT_EQ(mesh.GetTriangle(first)->flat, 0);
    EXPECT_EQ(mesh.GetTriangle(first)->selected, 1);
    EXPECT_EQ(mesh.GetTriangle(first)->deleted, 0);
    EXPECT_EQ(mesh.GetVertex(1)->mark, -1);
    ExpectConsistent(mesh);

    // Copies of the mesh are independent.
    Mesh copy = mesh;
    // All 501 triangles use vertex 1, so deleting it empties the copy while the original keeps
    // them.
    copy.DeleteVertex(1);
    EXPECT_TRUE(mesh.IsValidVertex(1));
    EXPECT_EQ(mesh.GetVertex(0)->triangles.Size(), 501);
    EXPECT_TRUE(copy.GetVertex(0)->triangles.IsEmpty());

    // Adding a record copies its geometry and colour but not its place in another mesh.
    Vertex record = *mesh.GetVertex(1);
    record.color[0] = 0.25f;
    record.normal = Vector(0, 1, 0);
    const int added = mesh.AddVertex(record);
    EXPECT_TRUE(mesh.GetVertex(added)->triangles.IsEmpty());
    // The source vertex is marked -1 and belongs to 501 triangles; the added one starts with mark
    // 0 and no triangles, since it is a corner of nothing yet.
    EXPECT_EQ(mesh.GetVertex(added)->mark, 0);
    EXPECT_EQ(mesh.GetVertex(added)->color[0], 0.25f);
    EXPECT_EQ(mesh.GetVertex(added)->normal, Vector(0, 1, 0));

    Vertex moved = std::move(record);
    // Moving a record, in contrast, hands over the triangle set and leaves the source's set empty.
    EXPECT_TRUE(record.triangles.IsEmpty());
    EXPECT_EQ(moved.triangles.Size(), 501);
}

TEST(MeshTest, SectionSegmentCopyKeepsOnlyGeometry)
{
    SectionSegment chained(Point(0, 0, 0), Point(1, 0, 0), 4);
    chained.link = 7;
    chained.points.push_back(Point(0.5f, 0, 0));

    const SectionSegment copy(chained);
    // Copy construction resets the chaining state: link goes back to -1 and the collected points
    // are dropped.
    EXPECT_EQ(copy.link, -1);
    EXPECT_TRUE(copy.points.empty());
    EXPECT_EQ(copy.kind, 4);

    SectionSegment target(Point(9, 9, 9), Point(8, 8, 8), 1);
    target.link = 3;
    target = chained;
    // Assignment differs from construction: the target keeps its own link of 3 and takes over only
    // the end points and the kind.
    EXPECT_EQ(target.link, 3);
    EXPECT_TRUE(target.points.empty());
    EXPECT_EQ(target.kind, 4);
    EXPECT_EQ(target.end, Point(1, 0, 0));

    // Arrays of segments keep their chaining state when they grow.
    std::vector<SectionSegment> outline;
    // Has to be a move, because a copy would lose the link and the points. The same holds when the
    // vector reallocates in the loop below: it must move its elements and not fall back to copying
    // them.
    outline.push_back(std::move(chained));
    for (int i = 0; i < 100; ++i)
        outline.emplace_back(Point(0, 0, 0), Point(0, 1, 0), 1);
    EXPECT_EQ(outline[0].link, 7);
    EXPECT_EQ(outline[0].points.size(), 1u);

    const struct {
        const char* name;
        SectionSegment other;
        bool equal;
    } rows[] = {
        { "off by 0.00005", SectionSegment(Point(0.00005f, 0, 0), Point(1, 0, 0), 9), true },
        { "off by 0.0002", SectionSegment(Point(0, 0, 0), Point(1, 0.0002f, 0), 4), false },
        { "reversed", SectionSegment(Point(1, 0, 0), Point(0, 0, 0), 4), false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(copy == row.other, row.equal);
    }
}
