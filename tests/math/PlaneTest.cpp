/*
 * Checks the plane from its setters up to triangle clipping, mostly against horizontal planes
 * whose answers can be worked by hand. Point setters scale the coefficients to a unit normal;
 * explicit coefficients and Color records keep their length, so the measuring methods must cope
 * with both. Intersections report their outcome as a count or a bool and leave the output alone
 * when there is no single answer, which the cases prove by filling it with marker values first.
 * Clipping also draws on an edge map that hands out ids for new vertices, so neighbouring
 * triangles share them.
 */
#include "support/ExpectNear.h"

#include "zelk/math/Color.h"
#include "zelk/math/EdgeVertexMap.h"
#include "zelk/math/Plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Zelk::Math;
using Zelk::Geometry::Color;
using ZelkTest::ExpectNear;

namespace {

// Compares the numbers and not the plane they describe: coefficients doubled throughout mean the
// same plane but fail here, which is how the tests tell scaled from unscaled setters.
void ExpectCoefficients(const Plane& plane, double a, double b, double c, double d)
{
    EXPECT_NEAR(plane.a, a, 1e-6);
    EXPECT_NEAR(plane.b, b, 1e-6);
    EXPECT_NEAR(plane.c, c, 1e-6);
    EXPECT_NEAR(plane.d, d, 1e-6);
}

// Gives unit coefficients whatever the length of n, and makes p the origin of the plane.
Plane PlaneThrough(const Point& p, const Vector& n)
{
    Plane plane;
    plane.SetByPointAndNormal(p, n);
    return plane;
}

} // namespace

TEST(PlaneTest, SettersGiveCoefficientsAndOrientation)
{
    struct Row {
        const char* name;
        Plane plane;
        double a, b, c, d;
        Vector normal;
    } rows[4];
    rows[0].name = "three points seen clockwise from below";
    // The normal is (p2 - p0) x (p1 - p0), here (0, 1, 0) x (1, 0, 0) = (0, 0, -1). Swapping the
    // last two points would flip the plane.
    rows[0].plane.SetByPoints(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    rows[0].a = 0, rows[0].b = 0, rows[0].c = -1, rows[0].d = 0, rows[0].normal = Vector(0, 0, -1);
    rows[1].name = "large triangle is scaled to a unit normal";
    // The raw cross product is (0, 0, 16) with d = -32; dividing by 16 leaves 1 and -2. PlaneD
    // keeps the raw values for these same points.
    rows[1].plane.SetByPoints(Point(0, 0, 2), Point(0, 4, 2), Point(4, 0, 2));
    rows[1].a = 0, rows[1].b = 0, rows[1].c = 1, rows[1].d = -2, rows[1].normal = Vector(0, 0, 1);
    rows[2].name = "point and long normal";
    rows[2].plane.SetByPointAndNormal(Point(0, 0, 5), Vector(0, 0, 2));
    rows[2].a = 0, rows[2].b = 0, rows[2].c = 1, rows[2].d = -5, rows[2].normal = Vector(0, 0, 1);
    rows[3].name = "coefficients stay unscaled";
    rows[3].plane.SetByCoefficients(0, 0, 2, -2);
    rows[3].a = 0, rows[3].b = 0, rows[3].c = 2, rows[3].d = -2, rows[3].normal = Vector(0, 0, 1);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectCoefficients(row.plane, row.a, row.b, row.c, row.d);
        EXPECT_EQ(row.plane.normal, row.normal);
    }
    // The normal points down, so a point above the xy plane is on the negative side.
    EXPECT_EQ(rows[0].plane.ClassifyPoint(Point(0, 0, 1), kEpsilonD), -1);
    EXPECT_EQ(rows[1].plane.origin, Point(0, 0, 2));
    // With coefficients 2 and -2 the raw value at z = 3 is 4; dividing by the length 2 gives 2.
    EXPECT_DOUBLE_EQ(rows[3].plane.GetSignedDistance(Point(0, 0, 3)), 2.0);
    EXPECT_DOUBLE_EQ(rows[3].plane.GetDistance(Point(0, 0, -1)), 2.0);
}

TEST(PlaneTest, ColorRecordsGiveUnscaledCoefficients)
{
    Plane plane;
    // A marker: the Color overload sets coefficients and normal but leaves the origin alone,
    // unlike the Point overload, which takes its first point.
    plane.origin = Point(7, 7, 7);
    plane.SetByPoints(Color(0, 0, 0, 1), Color(0, 2, 0, 1), Color(2, 0, 0, 1));
    // r, g and b serve as x, y and z. (2, 0, 0) x (0, 2, 0) = (0, 0, 4) is kept at length 4, while
    // the normal is stored at unit length.
    ExpectCoefficients(plane, 0, 0, 4, 0);
    EXPECT_EQ(plane.normal, Vector(0, 0, 1));
    EXPECT_EQ(plane.origin, Point(7, 7, 7));

    // Signed distance of a record: the length to its foot, signed by the side.
    EXPECT_NEAR(plane.GetSignedDistance(Color(1, 1, 3, 1)), 3.0, 1e-6);
    EXPECT_NEAR(plane.GetSignedDistance(Color(1, 1, -3, 1)), -3.0, 1e-6);
    EXPECT_EQ(plane.ClassifyPoint(Color(1, 1, -3, 1), 0.5), -1);
    EXPECT_TRUE(plane.IsPointOnOrAbove(Color(1, 1, 0, 1), kEpsilonD));
}

TEST(PlaneTest, ClassifyPointTreatsTheToleranceAsOn)
{
    const Plane plane = PlaneThrough(Point(0, 0, 0), Vector(0, 0, 1));
    struct Row {
        const char* name;
        float z;
        int expected;
    } rows[] = {
        { "exactly at the tolerance above", 0.5f, 0 },
        { "exactly at the tolerance below", -0.5f, 0 },
        { "just past the tolerance above", 0.5001f, 1 },
        { "just past the tolerance below", -0.5001f, -1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plane.ClassifyPoint(Point(3, 4, row.z), 0.5), row.expected);
        // IsPointOn and IsPointOnOrAbove must agree with ClassifyPoint at the limits, otherwise
        // callers mixing them would sort one point two ways.
        EXPECT_EQ(plane.IsPointOn(Point(3, 4, row.z), 0.5), row.expected == 0);
        EXPECT_EQ(plane.IsPointOnOrAbove(Point(3, 4, row.z), 0.5), row.expected >= 0);
    }
}

TEST(PlaneTest, FitToPoints)
{
    const float h = std::sqrt(0.5f);
    struct Row {
        const char* name;
        std::vector<Point> points;
        // What FitToPoints returns. False doesn't mean untouched: collinear points still move the
        // center to their mean.
        bool fits;
        Point center;
        Vector normal;
        // For the tilted square, d = -(0.5h + 0.5h) = -h. For the rows that fail, it's the -1 of
        // the starting plane.
        double d;
    } rows[] = {
        { "two points change nothing", { { 1, 2, 3 }, { 4, 5, 6 } }, false, { 9, 9, 9 }, { 0, 1, 0 }, -1 },
        { "collinear points set only the center", { { 0, 0, 0 }, { 1, 1, 0 }, { 2, 2, 0 } }, false, { 1, 1, 0 },
            { 0, 1, 0 }, -1 },
        { "square at height 5", { { 0, 0, 5 }, { 1, 0, 5 }, { 0, 1, 5 }, { 1, 1, 5 } }, true, { 0.5f, 0.5f, 5 },
            { 0, 0, 1 }, -5 },
        { "tilted square x + z = 1, tie goes to x", { { 0, 0, 1 }, { 1, 0, 0 }, { 0, 1, 1 }, { 1, 1, 0 } }, true,
            { 0.5f, 0.5f, 0.5f }, { h, 0, h }, -h },
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts from y = 1 and a marker center, so a failed fit can be seen to keep the old
        // coefficients and normal.
        Plane plane = PlaneThrough(Point(0, 1, 0), Vector(0, 1, 0));
        plane.center = Point(9, 9, 9);
        EXPECT_EQ(plane.FitToPoints(row.points), row.fits);
        ExpectNear(plane.center, row.center, 1e-5f);
        ExpectNear(Point(plane.normal), Point(row.normal), 1e-5f);
        ExpectCoefficients(plane, row.normal.x, row.normal.y, row.normal.z, row.d);
    }
}

TEST(PlaneTest, IntersectLine)
{
    const Plane ground = PlaneThrough(Point(0, 0, 0), Vector(0, 0, 1));
    Plane unscaled;
    unscaled.SetByCoefficients(0, 0, 2, -2);
    struct Row {
        const char* name;
        // Points at one of the two local planes above, which must outlive the rows.
        const Plane* plane;
        Point p, q;
        Point expected;
    } rows[] = {
        { "crossing between the points", &ground, { 1, 2, 3 }, { 1, 2, -1 }, { 1, 2, 0 } },
        { "crossing beyond p", &ground, { 1, 1, 1 }, { 0, 0, 2 }, { 2, 2, 0 } },
        { "unscaled coefficients", &unscaled, { 0, 0, 3 }, { 0, 0, 0 }, { 0, 0, 1 } },
        { "parallel above: parameter -100000", &ground, { 1, 0, 2 }, { 0, 0, 2 }, { -100000, 0, 2 } },
        { "parallel below: parameter +100000", &ground, { 1, 0, -2 }, { 0, 0, -2 }, { 100000, 0, -2 } },
        { "parallel in the plane: parameter -100000", &ground, { 0, 1, 0 }, { 0, 0, 0 }, { 0, -100000, 0 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The parameter t counts from q towards p. For p = (1, 1, 1) and q = (0, 0, 2), z = 2 - t
        // reaches 0 at t = 2, giving (2, 2, 0), beyond p. Floats near 100000 lie further apart
        // than this tolerance, so the parallel rows must match exactly.
        ExpectNear(row.plane->IntersectLine(row.p, row.q), row.expected, 1e-5f);
    }
    ExpectNear(ground.ProjectPoint(Point(3, -4, 7)), Point(3, -4, 0), 1e-5f);
}

TEST(PlaneTest, IntersectLineOfColorRecordsUsesTheNumeratorWhenParallel)
{
    const Plane ground = PlaneThrough(Point(0, 0, 0), Vector(0, 0, 1));
    struct Row {
        const char* name;
        Color p, q;
        Point expected;
    } rows[] = {
        { "crossing", { 1, 2, 3, 0 }, { 1, 2, -1, 0 }, { 1, 2, 0 } },
        { "parallel above", { 1, 0, 2, 0 }, { 0, 0, 2, 0 }, { -2, 0, 2 } },
        { "parallel below", { 1, 0, -3, 0 }, { 0, 0, -3, 0 }, { 3, 0, -3 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // For parallel records t is the negated plane value itself, not a fixed 100000: at height
        // 2, t = -2 takes (0, 0, 2) to (-2, 0, 2).
        const Color r = ground.IntersectLine(row.p, row.q);
        ExpectNear(Point(r.r, r.g, r.b), row.expected, 1e-5f);
        // The result's alpha is 1 although the inputs carry 0.
        EXPECT_EQ(r.a, 1.0f);
    }
}

TEST(PlaneTest, IntersectPlane)
{
    Plane ground;
    ground.SetByPoints(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    const Plane wall = PlaneThrough(Point(1, 0, 0), Vector(1, 0, 0));
    Point out[2];
    ASSERT_EQ(ground.IntersectPlane(wall, out), 2);
    ExpectNear(out[0], Point(1, 0, 0), 1e-5f);
    // The second point is one unit from the first along n1 x n2 = (0, 0, -1) x (1, 0, 0) = (0, -1,
    // 0), so swapping the two planes would reverse the line.
    ExpectNear(out[1], Point(1, -1, 0), 1e-5f);

    struct Row {
        const char* name;
        Point otherOrigin;
        // 2 means a line was written, 1 the same plane, 0 parallel and apart. A nonzero result
        // alone therefore doesn't mean that the output is filled.
        int expected;
    } rows[] = {
        { "parallel apart", { 0, 0, 3 }, 0 },
        { "same plane", { 5, -2, 0 }, 1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Faces up while ground faces down, so planes with opposite normals must also be
        // recognised as parallel or identical.
        const Plane other = PlaneThrough(row.otherOrigin, Vector(0, 0, 1));
        Point untouched[2] = { Point(7, 7, 7), Point(8, 8, 8) };
        EXPECT_EQ(ground.IntersectPlane(other, untouched), row.expected);
        EXPECT_EQ(untouched[0], Point(7, 7, 7));
        EXPECT_EQ(untouched[1], Point(8, 8, 8));
    }
}

TEST(PlaneTest, IntersectPlanesMeetsInOnePoint)
{
    const Plane x = PlaneThrough(Point(1, 0, 0), Vector(1, 0, 0));
    const Plane y = PlaneThrough(Point(0, 2, 0), Vector(0, 1, 0));
    const Plane z = PlaneThrough(Point(0, 0, 3), Vector(0, 0, 1));
    Point out;
    ASSERT_TRUE(x.IntersectPlanes(y, z, out));
    ExpectNear(out, Point(1, 2, 3), 1e-4f);

    Point segment[2];
    EXPECT_TRUE(x.GetIntersectionSegment(y, segment));
    // The segment runs along x cross y, which is +z, from z = -100 to z = 101. It's a long finite
    // piece, 201 units, and not centered on z = 0.
    ExpectNear(segment[0], Point(1, 2, -100), 1e-5f);
    ExpectNear(segment[1], Point(1, 2, 101), 1e-5f);

    // The third plane parallel to the line of the first two.
    const Plane parallel = PlaneThrough(Point(5, 0, 0), Vector(1, 0, 0));
    Point untouched(9, 9, 9);
    EXPECT_FALSE(x.IntersectPlanes(y, parallel, untouched));
    EXPECT_EQ(untouched, Point(9, 9, 9));
}

TEST(PlaneTest, IntersectSegment)
{
    const Plane ground = PlaneThrough(Point(0, 0, 0), Vector(0, 0, 1));
    struct Row {
        const char* name;
        Point a, b;
        // 0 is no contact, 1 a single point, 2 a segment lying in the plane.
        int expected;
        Point crossing;
    } rows[] = {
        { "crossing", { 0, 0, -1 }, { 2, 0, 3 }, 1, { 0.5f, 0, 0 } },
        { "end on the plane", { 1, 1, 0 }, { 1, 1, 4 }, 1, { 1, 1, 0 } },
        { "crossing beyond the end", { 0, 0, 1 }, { 0, 0, 2 }, 0, {} },
        { "crossing before the start", { 0, 0, 2 }, { 0, 0, 1 }, 0, {} },
        { "lying in the plane", { 0, 0, 0 }, { 3, 4, 0 }, 2, {} },
        { "parallel apart", { 0, 0, 1 }, { 3, 4, 1 }, 0, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Point segment[2] = { row.a, row.b };
        Point out(9, 9, 9);
        EXPECT_EQ(Plane::IntersectSegment(segment, ground, out), row.expected);
        // In the first row the heights run from -1 to 3, so the plane is met a quarter of the way,
        // at x = 0.5. For results 0 and 2 the marker must survive.
        ExpectNear(out, row.expected == 1 ? row.crossing : Point(9, 9, 9), 1e-5f);
    }
}

TEST(PlaneTest, SquareCornersLieOnThePlaneAroundTheOrigin)
{
    const Plane plane = PlaneThrough(Point(1, 0, 0), Vector(0, 0, 1));
    // The argument is half the side: 2.0 gives a square of side 4 around (1, 0, 0). The corner
    // order is checked too.
    const std::vector<PointD> corners = plane.GetSquareCorners(2.0);
    const PointD expected[4] = { { -1, -2, 0 }, { 3, -2, 0 }, { 3, 2, 0 }, { -1, 2, 0 } };
    ASSERT_EQ(corners.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-9);
        EXPECT_NEAR(corners[i].z, expected[i].z, 1e-9);
    }
}

TEST(PlaneTest, SquareCornersWhenOriginLiesOnTheNormalLine)
{
    // o x n vanishes here; the square must still be a proper square in the plane around the origin.
    const struct Row {
        const char* name;
        Point origin;
        Vector normal;
    } rows[] = {
        { "origin at world origin", { 0, 0, 0 }, { 0, 0, 1 } },
        { "origin on the normal line", { 0, 0, 5 }, { 0, 0, 1 } },
        { "slanted normal through world origin", { 1, 1, 1 }, { 0.57735027f, 0.57735027f, 0.57735027f } },
        { "normal along x", { 3, 0, 0 }, { 1, 0, 0 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Plane plane = PlaneThrough(row.origin, row.normal);
        const std::vector<PointD> corners = plane.GetSquareCorners(1.0);
        ASSERT_EQ(corners.size(), 4u);
        const PointD o(row.origin);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // A direction normalised from the zero vector would give NaN corners; this ends the
            // test before they're measured.
            ASSERT_TRUE(std::isfinite(corners[i].x) && std::isfinite(corners[i].y) && std::isfinite(corners[i].z));
            // Height of the corner over the plane, measured from the origin along the unit normal.
            const double along = (corners[i].x - o.x) * row.normal.x + (corners[i].y - o.y) * row.normal.y
                + (corners[i].z - o.z) * row.normal.z;
            EXPECT_NEAR(along, 0.0, 1e-6);
            // These rows leave the square's rotation open and test its shape instead: half side 1
            // puts corners sqrt(2) from the center and neighbours 2 apart, with the modulo closing
            // the ring.
            EXPECT_NEAR(corners[i].Distance(o), std::sqrt(2.0), 1e-6);
            EXPECT_NEAR(corners[i].Distance(corners[(i + 1) % 4]), 2.0, 1e-6);
        }
    }
}

TEST(PlaneTest, ClipTriangle)
{
    const Plane ground = PlaneThrough(Point(0, 0, 0), Vector(0, 0, 1));
    struct Row {
        const char* name;
        IndexedTriangle input;
        // Order and ids matter as well as positions. One kept vertex gives (crossing before it,
        // vertex, crossing after it). Two kept vertices leave a quadrilateral, split into two
        // triangles that share a diagonal.
        std::vector<IndexedTriangle> expected;
    } rows[] = {
        { "all above is kept whole", { { 0, 0, 1 }, { 1, 0, 1 }, { 0, 1, 1 }, 0, 1, 2 },
            { { { 0, 0, 1 }, { 1, 0, 1 }, { 0, 1, 1 }, 0, 1, 2 } } },
        { "all on the plane is kept whole", { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, 0, 1, 2 },
            { { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, 0, 1, 2 } } },
        { "all below is dropped", { { 0, 0, -1 }, { 1, 0, -1 }, { 0, 1, -1 }, 0, 1, 2 }, {} },
        { "one kept", { { 0, 0, 1 }, { 2, 0, -1 }, { 0, 2, -1 }, 0, 1, 2 },
            { { { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 0 }, 101, 0, 100 } } },
        { "one kept, not the first", { { 2, 0, -1 }, { 0, 0, 1 }, { 0, 2, -1 }, 5, 6, 7 },
            { { { 1, 0, 0 }, { 0, 0, 1 }, { 0, 1, 0 }, 100, 6, 101 } } },
        { "two kept", { { 0, 0, -1 }, { 2, 0, 1 }, { 0, 2, 1 }, 0, 1, 2 },
            { { { 1, 0, 0 }, { 2, 0, 1 }, { 0, 2, 1 }, 100, 1, 2 },
                { { 0, 2, 1 }, { 0, 1, 0 }, { 1, 0, 0 }, 2, 101, 100 } } },
        { "vertex on the plane, two below: zero-area triangle with new ids",
            { { 0, 0, 0 }, { 1, 0, -1 }, { 0, 1, -1 }, 0, 1, 2 },
            { { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, 101, 0, 100 } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh map for each row makes new ids start at 100, clear of the input ids. Edges are
        // walked 0-1, 1-2, 2-0, so in "one kept" edge 0-1 gets 100 and edge 2-0 gets 101.
        EdgeVertexMap map(100);
        const std::vector<IndexedTriangle> result = ground.ClipTriangle(row.input, map);
        // Has to stop the test on a mismatch, because the loop below indexes both lists.
        ASSERT_EQ(result.size(), row.expected.size());
        for (std::size_t i = 0; i < result.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(result[i].p0, row.expected[i].p0, 1e-5f);
            ExpectNear(result[i].p1, row.expected[i].p1, 1e-5f);
            ExpectNear(result[i].p2, row.expected[i].p2, 1e-5f);
            EXPECT_EQ(result[i].id0, row.expected[i].id0);
            EXPECT_EQ(result[i].id1, row.expected[i].id1);
            EXPECT_EQ(result[i].id2, row.expected[i].id2);
        }
    }
}

TEST(PlaneTest, ClipTriangleSharesTheCrossingOfACommonEdge)
{
    const Plane ground = PlaneThrough(Point(0, 0, 0), Vector(0, 0, 1));
    // Two triangles sharing the edge between vertices 1 and 2, which the plane crosses.
    const Point v0(-1, 0, 1), v1(0, -1, 1), v2(0, 1, -1), v3(1, 0, -1);
    EdgeVertexMap map(10);
    const auto first = ground.ClipTriangle(IndexedTriangle(v0, v1, v2, 0, 1, 2), map);
    // Walks the shared edge as 2-1 where the first triangle had 1-2. Both calls need the same map,
    // or the crossing would get two ids and the mesh would split along the edge.
    const auto second = ground.ClipTriangle(IndexedTriangle(v2, v1, v3, 2, 1, 3), map);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 1u);
    // The crossing on edge 1-2 is made first, by the first triangle, and reused by the second.
    EXPECT_EQ(first[1].id1, 10);
    EXPECT_EQ(second[0].id0, 10);
    ExpectNear(first[1].p1, Point(0, 0, 0), 1e-5f);
    ExpectNear(second[0].p0, Point(0, 0, 0), 1e-5f);
    // Three ids were used: 10 for edge 1-2, 11 for edge 2-0 and 12 for edge 1-3.
    EXPECT_EQ(map.GetNextId(), 13);
}

TEST(PlaneTest, EdgeVertexMapGivesOneIdPerUndirectedEdge)
{
    EdgeVertexMap map(100);
    EXPECT_EQ(map.GetVertexId(3, 7), 100);
    // The order of the two ends doesn't matter, and a repeated lookup takes no new id, even after
    // other edges were added.
    EXPECT_EQ(map.GetVertexId(7, 3), 100);
    EXPECT_EQ(map.GetVertexId(7, 4), 101);
    EXPECT_EQ(map.GetVertexId(3, 7), 100);
    EXPECT_EQ(map.GetVertexId(0, 1), 102);
}

TEST(PlaneTest, IsWithinSegmentRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        Point p, a, b;
        bool expected;
    } rows[] = {
        { "inside along x", { 1, 50, 0 }, { 0, 0, 0 }, { 2, 0, 0 }, true },
        { "inside along x, reversed ends", { 1, 50, 0 }, { 2, 0, 0 }, { 0, 0, 0 }, true },
        { "on an end", { 2, 0, 0 }, { 0, 0, 0 }, { 2, 0, 0 }, true },
        { "outside along x", { 2.5f, 0, 0 }, { 0, 0, 0 }, { 2, 0, 0 }, false },
        { "vertical segment uses y", { 0, -1, 0 }, { 0, 0, 0 }, { 0, -2, 0 }, true },
        { "vertical segment, outside in y", { 0, 1, 0 }, { 0, 0, 0 }, { 0, -2, 0 }, false },
        { "NaN end", { 1, 0, 0 }, { nan, 0, 0 }, { 2, 0, 0 }, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Point segment[2] = { row.a, row.b };
        // Tests a range, not distance from the line: x alone decides, so (1, 50, 0) is inside.
        // When both ends share the same x, y decides instead. Ends count as inside in either
        // order, and a NaN end gives false.
        EXPECT_EQ(IsWithinSegmentRange(row.p, segment), row.expected);
    }
}
