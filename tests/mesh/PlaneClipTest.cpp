/*
 * Cuts small meshes with ClipByPlane and SectionNearPoint and compares the results with
 * hand-worked tables, with properties such as a closed rim, and with a slower reference clip. Both
 * clips change the mesh they are given, so the comparison test copies each mesh first and then
 * matches the two results slot by slot. That match covers the order in which vertices and
 * triangles are created as well as the final shape. SectionNearPoint leaves positions alone but
 * records on each vertex which side of the plane it lies on, and the section tests read that back.
 */
#include "support/ExpectNear.h"

#include "zelk/mesh/PlaneClip.h"

#include "mesh/MeshFixtures.h"
#include "zelk/mesh/BorderLoops.h"
#include "zelk/mesh/CutPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace Zelk::Mesh;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using ZelkTest::ExpectNear;

namespace {

// The clip as a plain reading gives it: new points are matched against every earlier new point.
void ReferenceClip(Mesh& mesh, const CutPlane& plane)
{
    // Starts from the kept corner whichever way the triangle is wound, so two triangles sharing an
    // edge compute the same point. The sum stays in double until the final rounding. With the
    // plane z = 0, a kept corner at z = 1 and a lost one at z = -1, along is -1 and the divisor
    // -2, so s = 0.5. The divisor is not zero, because the two corners fall on different sides of
    // the -0.0001 limit in keeps.
    const auto cut = [&](int kept, int lost) {
        const Point n = mesh.GetVertexPosition(kept);
        const Point l = mesh.GetVertexPosition(lost);
        const double ex = double(l.x) - n.x, ey = double(l.y) - n.y, ez = double(l.z) - n.z;
        const double along = (double(plane.point.x) - n.x) * plane.normal.x + (double(plane.point.y) - n.y) * plane.normal.y
            + (double(plane.point.z) - n.z) * plane.normal.z;
        const double s = along / (ex * plane.normal.x + ey * plane.normal.y + ez * plane.normal.z);
        return Point(float(n.x + ex * s), float(n.y + ey * s), float(n.z + ez * s));
    };
    // Holds only points made by this clip. Original vertices are not candidates, so a cut point
    // that lands on a kept corner still gets a vertex of its own.
    std::vector<int> created;
    // Compares each axis separately and returns the oldest match. When several points lie within
    // 0.0001, that order decides which index is reused, and ExpectSameMesh would notice a
    // different choice.
    const auto find = [&](const Point& p) {
        for (int v : created) {
            const Point q = mesh.GetVertexPosition(v);
            if (std::fabs(q.x - p.x) <= 0.0001f && std::fabs(q.y - p.y) <= 0.0001f && std::fabs(q.z - p.z) <= 0.0001f)
                return v;
        }
        return -1;
    };
    const auto add = [&](const Point& p) {
        created.push_back(mesh.AddVertex(p));
        return created.back();
    };
    // The limit is slightly below the plane, so corners lying on it, or under it by rounding
    // alone, count as kept. On a plane at z = 0 a height of -0.00009 is kept and -0.00011 is lost.
    const auto keeps = [&](int v) { return plane.Evaluate(mesh.GetVertexPosition(v)) >= -0.0001; };
    // Read once before the loop, so triangles appended while cutting are not visited themselves.
    const int count = mesh.GetTriangleArraySize();
    for (int t = 0; t < count; ++t) {
        if (!mesh.IsValidTriangle(t))
            continue;
        // The indices are copied out before anything is added, so the later steps do not lean on
        // the pointer from GetTriangle while the mesh grows.
        const int k[3] = { mesh.GetTriangle(t)->vertices[0], mesh.GetTriangle(t)->vertices[1], mesh.GetTriangle(t)->vertices[2] };
        const int survivors = keeps(k[0]) + keeps(k[1]) + keeps(k[2]);
        if (survivors == 3)
            continue;
        if (survivors == 1 || survivors == 2) {
            // Finds the corner that stands alone: the kept one if one survives, the lost one if
            // two do. Exactly one corner fits, so the loop stops within the three. For heights 1,
            // 1, -1 it stops at c = 2, making a the lost corner and b, d the kept corners 0 and 1.
            int c = 0;
            while (keeps(k[c]) != (survivors == 1))
                ++c;
            const int a = k[c], b = k[(c + 1) % 3], d = k[(c + 2) % 3];
            // Both orders follow the old winding. With one survivor the new triangle runs a, cut
            // on a-b, cut on a-d. With two, the quad runs b, d, cut on d-a, cut on b-a.
            const Point p1 = survivors == 1 ? cut(a, b) : cut(d, a);
            const Point p2 = survivors == 1 ? cut(a, d) : cut(b, a);
            // Both lookups come before either add, so two new points of one triangle are not
            // merged with each other, however close they are.
            int v1 = find(p1), v2 = find(p2);
            if (v1 == -1)
                v1 = add(p1);
            if (v2 == -1)
                v2 = add(p2);
            // Equal indices mean both cut points fell onto one earlier vertex. The kept corner
            // then has no area left and nothing is added.
            if (survivors == 1 && v1 != v2)
                mesh.AddTriangle(a, v1, v2, 1);
            // With two survivors a shared cut vertex still leaves the kept edge b-d, so the quad
            // shrinks to one triangle.
            if (survivors == 2)
                v1 != v2 ? (void)mesh.AddQuad(b, d, v1, v2, 1) : (void)mesh.AddTriangle(b, d, v1, 1);
        }
        // Reached by cut triangles and by those with no kept corner. Triangles with three kept
        // corners left the loop earlier and keep their slot.
        mesh.DeleteTriangle(t);
    }
    // Has to wait until all triangles are done, since a lost corner may still be used by a
    // neighbour that comes later.
    mesh.DeleteIsolatedVertices();
}

// Demands exact equality, with deleted slots included, so equal shapes stored in a different order
// fail. A failed ASSERT leaves only this function, and the calling loop goes on to its next row.
void ExpectSameMesh(const Mesh& a, const Mesh& b)
{
    ASSERT_EQ(a.GetVertexArraySize(), b.GetVertexArraySize());
    ASSERT_EQ(a.GetTriangleArraySize(), b.GetTriangleArraySize());
    for (int v = 0; v < a.GetVertexArraySize(); ++v) {
        ASSERT_EQ(a.IsValidVertex(v), b.IsValidVertex(v)) << "vertex " << v;
        ASSERT_EQ(a.GetVertexPosition(v).x, b.GetVertexPosition(v).x);
        ASSERT_EQ(a.GetVertexPosition(v).y, b.GetVertexPosition(v).y);
        ASSERT_EQ(a.GetVertexPosition(v).z, b.GetVertexPosition(v).z);
    }
    for (int t = 0; t < a.GetTriangleArraySize(); ++t) {
        ASSERT_EQ(a.IsValidTriangle(t), b.IsValidTriangle(t)) << "triangle " << t;
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(a.GetTriangle(t)->vertices[c], b.GetTriangle(t)->vertices[c]) << "triangle " << t;
    }
}

// Taking only the start of each edge is enough for a closed loop, where the end of one edge is the
// start of the next.
std::vector<int> LoopVertices(const std::vector<HalfEdge>& loop)
{
    std::vector<int> out;
    for (const HalfEdge& e : loop)
        out.push_back(e.from);
    return out;
}

// The corners run counterclockwise seen from +z. The z part of the cross product of the edges is 1
// whatever the heights are, so the triangle faces up in every row, which the normal check after
// clipping relies on.
Mesh MakeTriangle(float z1, float z2, float z3)
{
    Mesh mesh;
    mesh.AddVertex(0, 0, z1);
    mesh.AddVertex(1, 0, z2);
    mesh.AddVertex(0, 1, z3);
    mesh.AddTriangle(0, 1, 2, 0);
    return mesh;
}

// A cone of triangles around a tip just below the plane z = 0: all cut points lie within 0.0001.
Mesh MakeFanBelow(int spokes)
{
    // The tip at -0.00011 is just past the 0.0001 tolerance and is lost, while the ring at height
    // 1 is kept. Each cut point lies about 0.4 * 0.00011 = 0.000044 sideways from the tip, so two
    // of them are at most 0.000088 apart.
    Mesh mesh;
    mesh.AddVertex(0, 0, -0.00011f);
    for (int i = 0; i < spokes; ++i)
        mesh.AddVertex(0.4f * std::cos(6.2831853f * i / spokes), 0.4f * std::sin(6.2831853f * i / spokes), 1.0f);
    // The modulo closes the ring: with 8 spokes the last triangle joins vertex 8 to vertex 1.
    for (int i = 0; i < spokes; ++i)
        mesh.AddTriangle(0, 1 + (i + 1) % spokes, 1 + i, 0);
    return mesh;
}

// The kept side is z > 0, so the heights in the tables can be read directly as sides of the plane.
const CutPlane kFloor = CutPlane::FromPointAndNormal(Point(0, 0, 0), Vector(0, 0, 1));

} // namespace

TEST(CutPlaneTest, IntersectLine)
{
    // The plane z = 3, given by a normal of length 2. Its row goes from height 5 to height 1 and
    // expects the midpoint (2, 2, 3), so the length of the normal must not shift the crossing.
    const CutPlane tilted = CutPlane::FromPointAndNormal(Point(1, 2, 3), Vector(0, 0, 2));
    struct Row {
        const char* name;
        CutPlane plane;
        Point a, b, expected;
    } rows[] = {
        { "crossing between the points", kFloor, Point(1, 1, 1), Point(1, 1, -3), Point(1, 1, 0) },
        { "crossing beyond a", kFloor, Point(0, 0, 1), Point(0, 0, 2), Point(0, 0, 0) },
        { "unnormalised normal", tilted, Point(0, 0, 5), Point(4, 4, 1), Point(2, 2, 3) },
        // Parallel lines land 100000 steps of (a - b) away from b, towards the plane's negative
        // value of b.
        { "parallel below", kFloor, Point(1, 0, -1), Point(0, 0, -1), Point(100000, 0, -1) },
        { "parallel above", kFloor, Point(1, 0, 1), Point(0, 0, 1), Point(-100000, 0, 1) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectNear(row.plane.IntersectLine(row.a, row.b), row.expected, 1e-3f);
    }
}

TEST(PlaneClipTest, CubeAtHalfHeightLeavesOneSharedRim)
{
    Mesh cube = MeshFixtures::MakeUnitCube();
    ClipByPlane(cube, CutPlane::FromPointAndNormal(Point(0, 0, 0.5f), Vector(0, 0, 1)));

    const auto loops = BorderLoops(cube.GetBorderEdges());
    // Stops the test on a wrong count, because loops[0] is read next.
    ASSERT_EQ(loops.size(), 1u);
    const std::vector<int> rim = LoopVertices(loops[0]);
    // Four cut corner edges and one cut diagonal per side face.
    ASSERT_EQ(rim.size(), 8u);
    // Distinct indices show that the rim does not visit a vertex twice. The set of places below
    // adds that no two rim vertices share a position, which a cut point made once per neighbouring
    // triangle would break.
    EXPECT_EQ(std::set<int>(rim.begin(), rim.end()).size(), rim.size());
    std::set<std::pair<float, float>> places;
    for (int v : rim) {
        EXPECT_FLOAT_EQ(cube.GetVertexPosition(v).z, 0.5f);
        places.insert({ cube.GetVertexPosition(v).x, cube.GetVertexPosition(v).y });
    }
    EXPECT_EQ(places.size(), rim.size());

    // The open box: the top, and per side face one cut triangle with a kept corner and one with a
    // kept edge (a quad); the bottom and the lower corners are gone.
    EXPECT_EQ(cube.GetTriangleCount(), 2 + 4 * 3);
    // The four top corners plus the eight rim points.
    EXPECT_EQ(cube.GetVertexCount(), 4 + 8);
    for (int v : cube.GetVertexIndices())
        EXPECT_GE(cube.GetVertexPosition(v).z, 0.5f);
    // Winding kept: every inner edge is met once in each direction.
    for (const HalfEdge& e : cube.GetEdges())
        EXPECT_TRUE(e.twin != -1 || cube.IsBorderEdge(e.from, e.to));
    for (int t : cube.GetTriangleIndices())
        EXPECT_EQ(cube.GetTriangle(t)->flat, 1);
}

// In the last row, heights 0, -1, 1 keep corners 0 and 2, which gives a quad of two triangles. The
// cut on the edge from corner 0 lands on that corner, yet it counts as a new vertex, so four
// vertices remain. In the row with -0.00009 all three corners are within the tolerance and the
// triangle stays whole.
TEST(PlaneClipTest, SingleTriangleCases)
{
    struct Row {
        const char* name;
        float z[3];
        int triangles;
        int vertices;
        float minZ;
    } rows[] = {
        { "all above", { 1, 2, 3 }, 1, 3, 1 },
        { "all below", { -1, -2, -3 }, 0, 0, 0 },
        { "one kept", { 1, -1, -1 }, 1, 3, 0 },
        { "two kept", { 1, 1, -1 }, 2, 4, 0 },
        { "just below the plane counts as kept", { 1, -0.00009f, -0.00009f }, 1, 3, -0.00009f },
        { "on the plane is kept, the rest cut", { 0, -1, 1 }, 2, 4, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh = MakeTriangle(row.z[0], row.z[1], row.z[2]);
        ClipByPlane(mesh, kFloor);
        EXPECT_EQ(mesh.GetTriangleCount(), row.triangles);
        EXPECT_EQ(mesh.GetVertexCount(), row.vertices);
        for (int v : mesh.GetVertexIndices())
            EXPECT_GE(mesh.GetVertexPosition(v).z, row.minZ - 1e-6f);
        // A kept part faces the way the triangle did (a cut point on a kept corner of the plane
        // gives a sliver with no normal).
        for (int t : mesh.GetTriangleIndices())
            EXPECT_GE(mesh.GetTriangle(t)->normal.z, 0.0f);
    }

    Mesh empty;
    ClipByPlane(empty, kFloor);
    EXPECT_EQ(empty.GetVertexArraySize(), 0);
}

TEST(PlaneClipTest, NearCutPointsOfSeparateTrianglesShareAVertex)
{
    // Two triangles without a common edge whose cut points lie 0.00005 apart.
    Mesh mesh;
    // The first triangle is cut at (0.5, 0, 0) and (0.5, 0.5, 0), the second at (0.50005, 0, 0)
    // and (0.500025, -0.5, 0). Only the first point of each pair is close enough to merge.
    mesh.AddVertex(0, 0, 1);
    mesh.AddVertex(1, 0, -1);
    mesh.AddVertex(0, 1, 1);
    mesh.AddVertex(0.00005f, 0, 1);
    mesh.AddVertex(0, -1, 1);
    mesh.AddVertex(1.00005f, 0, -1);
    mesh.AddTriangle(0, 1, 2, 0);
    mesh.AddTriangle(3, 4, 5, 0);
    ClipByPlane(mesh, kFloor);
    // The array size also counts deleted slots, so the six original vertices stay in the sum
    // although two are lost. Four cut points need only three new vertices.
    EXPECT_EQ(mesh.GetVertexArraySize(), 6 + 3);

    // Around a tip just below the plane the first cut triangle adds both its points (they are
    // looked up before either is added, so they stay apart); every later cut point falls onto the
    // first of them, and those triangles keep one triangle each instead of a quad.
    Mesh fan = MakeFanBelow(8);
    ClipByPlane(fan, kFloor);
    EXPECT_EQ(fan.GetVertexArraySize(), 9 + 2);
    EXPECT_EQ(fan.GetTriangleCount(), 2 + 7);
    // The tip is lost, and once its triangles are replaced nothing uses it.
    EXPECT_FALSE(fan.IsValidVertex(0));
}

TEST(PlaneClipTest, SameResultAsMatchingAgainstEveryNewPoint)
{
    // The rows are not const because the clip under test works directly on the mesh they hold. The
    // plane at 5.00012 leaves the vertices at y = 5 just outside the tolerance, while the plane at
    // exactly 5 keeps them.
    struct Row {
        const char* name;
        Mesh mesh;
        CutPlane plane;
    } rows[] = {
        { "tilted plane through a bumpy sphere", MeshFixtures::MakeBlob(30, 40, 5.0f), CutPlane::FromPointAndNormal(Point(0.3f, -0.2f, 0.7f), Vector(0.3f, 0.5f, 0.8f)) },
        { "plane through a row of grid vertices", MeshFixtures::MakeGrid(12, 12, 1.0f, true), CutPlane::FromPointAndNormal(Point(0, 5, 0), Vector(0, 1, 0.0f)) },
        { "plane just off a row of grid vertices", MeshFixtures::MakeGrid(12, 12, 1.0f, true), CutPlane::FromPointAndNormal(Point(0, 5.00012f, 0), Vector(0, 1, 0)) },
        { "plane slanted across the grid's diagonals", MeshFixtures::MakeGrid(20, 20, 0.5f), CutPlane::FromPointAndNormal(Point(4, 4, 0), Vector(1, 1, 0)) },
        { "cut points of a fan merging into one", MakeFanBelow(8), kFloor },
        { "plane missing the sphere below", MeshFixtures::MakeBlob(8, 8, 1.0f), CutPlane::FromPointAndNormal(Point(0, 0, -5), Vector(0, 0, 1)) },
        { "plane missing the sphere above", MeshFixtures::MakeBlob(8, 8, 1.0f), CutPlane::FromPointAndNormal(Point(0, 0, 5), Vector(0, 0, 1)) },
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Must be copied before ClipByPlane runs, or the reference would start from a mesh already
        // cut.
        Mesh expected = row.mesh;
        ReferenceClip(expected, row.plane);
        ClipByPlane(row.mesh, row.plane);
        ExpectSameMesh(row.mesh, expected);
    }
}

TEST(PlaneClipTest, RimOfABumpySphereIsClosedAndOnThePlane)
{
    Mesh blob = MeshFixtures::MakeBlob(40, 60, 5.0f);
    const CutPlane plane = CutPlane::FromPointAndNormal(Point(0.1f, 0.2f, 0.3f), Vector(0.2f, -0.3f, 0.9f));
    // New vertices are appended, so indices from here on belong to cut points. The last loop uses
    // that to check that each one still in use lies on the border.
    const int before = blob.GetVertexArraySize();
    ClipByPlane(blob, plane);
    const auto loops = BorderLoops(blob.GetBorderEdges());
    ASSERT_FALSE(loops.empty());
    std::size_t rimEdges = 0;
    for (const auto& loop : loops) {
        rimEdges += loop.size();
        for (const HalfEdge& e : loop)
            EXPECT_NEAR(plane.Evaluate(blob.GetVertexPosition(e.from)), 0.0, 1e-4);
    }
    // Every border edge is chained into a loop: no rim vertex was duplicated.
    EXPECT_EQ(rimEdges, blob.GetBorderEdges().size());
    for (int v = before; v < blob.GetVertexArraySize(); ++v) {
        if (blob.IsValidVertex(v)) {
            EXPECT_TRUE(blob.IsBorderVertex(v));
        }
    }
}

// For kinds 4 and up, seen from +z, the part below the plane lies left of the way from start to
// end. V1 below runs (1, 0) to (0, 1) and V1 above runs back, so segments of neighbouring
// triangles join head to tail. For kinds 1 to 3 the segment follows the triangle's own corner
// order, whichever side the third corner is on.
TEST(PlaneSectionTest, SidePatternsGiveTheirSegment)
{
    // V1 = (0, 0), V2 = (2, 0), V3 = (0, 2) at the given heights; plane z = 0.
    struct Row {
        const char* name;
        float z[3];
        int kind; // 0: no segment
        Point start, end;
    } rows[] = {
        { "edge 1-2 in the plane", { 0, 0, 1 }, 1, Point(0, 0, 0), Point(2, 0, 0) },
        { "edge 1-2 in the plane, third below", { 0, 0, -1 }, 1, Point(0, 0, 0), Point(2, 0, 0) },
        { "whole triangle in the plane", { 0, 0, 0 }, 1, Point(0, 0, 0), Point(2, 0, 0) },
        { "edge 2-3 in the plane", { 1, 0, 0 }, 2, Point(2, 0, 0), Point(0, 2, 0) },
        { "edge 2-3 in the plane, first below", { -1, 0, 0 }, 2, Point(2, 0, 0), Point(0, 2, 0) },
        { "edge 3-1 in the plane", { 0, -1, 0 }, 3, Point(0, 2, 0), Point(0, 0, 0) },
        { "V1 below", { -1, 1, 1 }, 4, Point(1, 0, 0), Point(0, 1, 0) },
        { "V1 above", { 1, -1, -1 }, 7, Point(0, 1, 0), Point(1, 0, 0) },
        { "V2 below", { 1, -1, 1 }, 5, Point(1, 1, 0), Point(1, 0, 0) },
        { "V3 below", { 1, 1, -1 }, 6, Point(0, 1, 0), Point(1, 1, 0) },
        { "V1 on, V2 below, V3 above", { 0, -1, 1 }, 10, Point(1, 1, 0), Point(0, 0, 0) },
        { "V1 on, V2 above, V3 below", { 0, 1, -1 }, 11, Point(0, 0, 0), Point(1, 1, 0) },
        { "V2 on, V1 above, V3 below", { 1, 0, -1 }, 13, Point(0, 1, 0), Point(2, 0, 0) },
        { "V3 on, V1 above, V2 below", { 1, -1, 0 }, 15, Point(0, 2, 0), Point(1, 0, 0) },
        { "all above", { 1, 1, 1 }, 0, Point(), Point() },
        { "touching at one vertex", { 0, 1, 1 }, 0, Point(), Point() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        mesh.AddVertex(0, 0, row.z[0]);
        mesh.AddVertex(2, 0, row.z[1]);
        mesh.AddVertex(0, 2, row.z[2]);
        mesh.AddTriangle(0, 1, 2, 0);
        // The radius of 10 covers the whole triangle, so only the heights decide whether there is
        // a segment.
        const auto segments = SectionNearPoint(mesh, kFloor, Point(0, 0, 0), 10.0f);
        if (row.kind == 0) {
            EXPECT_TRUE(segments.empty());
            continue;
        }
        ASSERT_EQ(segments.size(), 1u);
        EXPECT_EQ(segments[0].kind, row.kind);
        ExpectNear(segments[0].start, row.start, 1e-5f);
        ExpectNear(segments[0].end, row.end, 1e-5f);
        // The call leaves the side of each vertex in its mark: 1 above, -1 below, 0 on the plane.
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(mesh.GetVertex(v)->mark, row.z[v] > 0 ? 1 : (row.z[v] < 0 ? -1 : 0));
    }
}

TEST(PlaneSectionTest, SegmentsNearThePointFormTheContour)
{
    // Two boxes side by side; the section around the first box's centre sees only its square.
    Mesh mesh = MeshFixtures::MakeBox(0, 0, 0, 1, 1, 1);
    const Mesh second = MeshFixtures::MakeBox(3, 0, 0, 4, 1, 1);
    for (int v = 0; v < second.GetVertexArraySize(); ++v)
        mesh.AddVertex(second.GetVertexPosition(v));
    for (int t = 0; t < second.GetTriangleArraySize(); ++t) {
        const auto* k = second.GetTriangle(t)->vertices;
        // The first box fills vertices 0 to 7, so each index of the second box moves up by 8.
        mesh.AddTriangle(k[0] + 8, k[1] + 8, k[2] + 8, 1);
    }
    const CutPlane plane = CutPlane::FromPointAndNormal(Point(0, 0, 0.5f), Vector(0, 0, 1));
    const std::vector<Point> before { mesh.GetVertexPosition(0), mesh.GetVertexPosition(9) };

    const auto segments = SectionNearPoint(mesh, plane, Point(0.5f, 0.5f, 0.5f), 1.0f);
    // Four side faces of two triangles each, with one segment per triangle.
    ASSERT_EQ(segments.size(), 8u);
    for (const SectionSegment& s : segments) {
        for (const Point& p : { s.start, s.end }) {
            EXPECT_NEAR(p.z, 0.5f, 1e-6f);
            const bool onSquare = std::fabs(p.x) < 1e-5f || std::fabs(p.x - 1) < 1e-5f || std::fabs(p.y) < 1e-5f || std::fabs(p.y - 1) < 1e-5f;
            EXPECT_TRUE(onSquare) << p.x << " " << p.y;
        }
        // Each segment's end starts another one: the contour is closed.
        int next = 0;
        // Exactly one follower is required: none would be a gap, and two a branch or a duplicate
        // segment.
        for (const SectionSegment& o : segments)
            next += o.start.Distance(s.end) < 1e-5f;
        EXPECT_EQ(next, 1);
    }
    EXPECT_EQ(mesh.GetVertexPosition(0).z, before[0].z);

    const auto none = SectionNearPoint(mesh, plane, Point(10, 10, 10), 1.0f);
    EXPECT_TRUE(none.empty());
    // Vertex 15 belongs to the second box, outside the radius of both calls, and still carries its
    // side. Marks are therefore not limited to the triangles near the point.
    EXPECT_EQ(mesh.GetVertex(0)->mark, -1);
    EXPECT_EQ(mesh.GetVertex(15)->mark, 1);
}
