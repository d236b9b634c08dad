/*
 * Tests the clip plane from single operations up to a full cut of a tube. Edges given to a
 * ClipPlane are chained by BuildShapes into outer contours, holes and open chains; MergeShapes
 * joins open chains and bridges holes into their outer contours; FillShapes then covers the
 * contours with pairs of faces, marked 10 for the part on or above the plane and 11 for the part
 * below. The three calls have to run in that order, since each works on what the one before left
 * in the plane. Errors are observed through the math log, which the fixture redirects into a
 * static list.
 */
#include "zelk/math/ClipPlane.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/MathLog.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

using Zelk::Geometry::Edge;
using Zelk::Geometry::IndexPair;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertex;
using namespace Zelk::Math;

namespace {

// The log sink is a free function that receives just the text, so the lines gather in a static
// list that outlives each test. Tests that loop over rows clear it themselves, or a line from one
// row would fail the next.
std::vector<std::string>& CapturedLog()
{
    static std::vector<std::string> lines;
    return lines;
}

void CaptureLine(const char* line) { CapturedLog().push_back(line); }

// Installs the capturing sink for the length of one test and removes it afterwards, so log lines
// from other tests in the same program do not end up in the list.
class ClipPlaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CapturedLog().clear();
        SetMathLogSink(&CaptureLine);
    }
    void TearDown() override { SetMathLogSink(nullptr); }
};

using Triangle = std::array<int, 3>;

// Triangles hold indices into points. CutMesh copies the points in the same order, so the indices
// stay valid for its working vertices.
struct TriMesh {
    std::vector<Point> points;
    std::vector<Triangle> triangles; // clockwise seen from outside, like the scene's meshes
};

// A closed thick-walled tube along z: radii 5 and 10, height 20, rings every 5 units.
TriMesh MakeTube(int segments)
{
    TriMesh mesh;
    const float radii[2] = { 10.0f, 5.0f };
    const int levels = 5;
    // Matches the order in which the loops below add points: wall, then level, then position
    // around the ring. The remainder joins the last segment to the first: with 24 segments,
    // index(1, 2, 24) is (1 * 5 + 2) * 24 + 0 = 168, the same point as for i = 0.
    auto index = [segments, levels](int wall, int level, int i) {
        return (wall * levels + level) * segments + (i % segments);
    };
    for (int wall = 0; wall < 2; ++wall) {
        for (int level = 0; level < levels; ++level) {
            for (int i = 0; i < segments; ++i) {
                const double angle = 2.0 * kPi * i / segments;
                mesh.points.emplace_back(float(radii[wall] * std::cos(angle)), float(radii[wall] * std::sin(angle)),
                    5.0f * level);
            }
        }
    }
    // Quads listed counter-clockwise seen from outside, stored reversed.
    auto quad = [&mesh](int a, int b, int c, int d) {
        // Both triangles share the diagonal a-c and run it in opposite directions, as Inspect
        // demands of a closed surface.
        mesh.triangles.push_back({ a, c, b });
        mesh.triangles.push_back({ a, d, c });
    };
    for (int i = 0; i < segments; ++i) {
        for (int level = 0; level + 1 < levels; ++level) {
            // The inner wall lists its corners the other way round than the outer one, because
            // outside the solid is towards the axis there. The same holds for the bottom ring
            // against the top ring further down.
            quad(index(0, level, i), index(0, level, i + 1), index(0, level + 1, i + 1), index(0, level + 1, i));
            quad(index(1, level, i), index(1, level + 1, i), index(1, level + 1, i + 1), index(1, level, i + 1));
        }
        const int top = levels - 1;
        quad(index(0, top, i), index(0, top, i + 1), index(1, top, i + 1), index(1, top, i));
        quad(index(0, 0, i), index(1, 0, i), index(1, 0, i + 1), index(0, 0, i + 1));
    }
    return mesh;
}

// The cut as a scene object runs it: classify, split the crossed faces with shared new vertices,
// hand each cut edge to the clip plane along the boundary of the part on or above, then build,
// merge and fill.
void CutMesh(const TriMesh& mesh, ClipPlane& clip, std::vector<WorkingVertex>& vertices,
    std::vector<WorkingFace>& faces)
{
    // The mesh points come first, so triangle indices work on vertices unchanged and crossing
    // points get the numbers after them. This needs vertices to be empty on entry.
    for (const Point& p : mesh.points)
        vertices.emplace_back(p);
    // One flag per vertex, decided once. Triangles that share a vertex therefore agree on its side
    // even when it lies within the tolerance of the plane.
    std::vector<bool> above;
    for (const WorkingVertex& v : vertices)
        above.push_back(clip.plane.IsPointOnOrAbove(v.vertex.position, kEpsilonD));

    std::map<std::pair<int, int>, int> crossings;
    // Returns the vertex where the edge a-b meets the plane, making it on the first request. Two
    // triangles share each edge and run it in opposite directions, so the lookup ignores
    // direction; separate vertices at one position would leave the halves open for Inspect, which
    // compares indices.
    auto crossing = [&](int a, int b) {
        // The pair from minmax refers to a and b themselves, which is fine as both live until the
        // lambda returns; the map stores its own integers.
        const auto key = std::minmax(a, b);
        const auto found = crossings.find(key);
        if (found != crossings.end())
            return found->second;
        const Point p = clip.plane.IntersectLine(vertices[key.first].vertex.position,
            vertices[key.second].vertex.position);
        vertices.emplace_back(p);
        // Keeps above as long as vertices. A crossing point lies on the plane and so belongs to
        // the part on or above.
        above.push_back(true);
        return crossings[key] = int(vertices.size()) - 1;
    };
    // Splits a convex polygon into triangles around its first corner and keeps its winding. Four
    // corners 0 1 2 3 give 0 1 2 and 0 2 3, three give one triangle, and an empty polygon gives
    // none.
    auto addFan = [&faces](const std::vector<int>& polygon, int state) {
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            WorkingFace face;
            face.face.indices[0] = std::uint32_t(polygon[0]);
            face.face.indices[1] = std::uint32_t(polygon[i]);
            face.face.indices[2] = std::uint32_t(polygon[i + 1]);
            face.mark = state;
            faces.push_back(face);
        }
    };

    // Walks the three sides and deals the corners out to two polygons, with each crossing point
    // going into both. If just corner 0 is above, with crossings m on side 0-1 and n on side 2-0,
    // upper becomes 0 m n and lower becomes m 1 2 n: one triangle above and two below.
    for (const Triangle& t : mesh.triangles) {
        std::vector<int> upper, lower;
        int exit = -1, enter = -1;
        for (int i = 0; i < 3; ++i) {
            const int p = t[i], q = t[(i + 1) % 3];
            (above[p] ? upper : lower).push_back(p);
            if (above[p] != above[q]) {
                const int m = crossing(p, q);
                upper.push_back(m);
                lower.push_back(m);
                (above[p] ? exit : enter) = m;
            }
        }
        addFan(upper, 10);
        addFan(lower, 11);
        // The edge runs from where the outline leaves the upper part to where it comes back, which
        // is the direction of that side in the upper polygon. BuildShapes chains edges by
        // direction, and the direction of the closed loop tells outer contours from holes. A
        // triangle wholly on one side leaves exit at -1 and adds no edge.
        if (exit >= 0)
            clip.AddEdge(Edge(exit, enter));
    }
    // Building has to come first, as merging works on finished shapes, and filling last, as a hole
    // has to be bridged into its outer contour before triangles can go around it. The cap faces
    // are appended to the same list as the split faces and carry the same marks.
    clip.BuildShapes(vertices);
    clip.MergeShapes(vertices);
    clip.FillShapes(vertices, faces);
}

// What Inspect finds out about one face list. An empty list also counts as closed, with volume 0,
// so a test of a half should check the volume too.
struct Half {
    bool closed = true;  // every edge used by two faces in opposite directions
    double volume = 0.0; // positive for clockwise-outward faces
};

// Counts each directed edge and sums the signed volumes of the tetrahedra between the faces and
// the origin. The sum is the enclosed volume just when the surface is closed; the origin itself
// may lie anywhere.
Half Inspect(const std::vector<WorkingVertex>& vertices, const std::vector<std::array<std::uint32_t, 3>>& faces)
{
    Half half;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
    for (const auto& f : faces) {
        for (int i = 0; i < 3; ++i)
            ++directed[{ f[i], f[(i + 1) % 3] }];
        const Point& a = vertices[f[0]].vertex.position;
        const Point& b = vertices[f[1]].vertex.position;
        const Point& c = vertices[f[2]].vertex.position;
        // The triple product is positive for faces that are counter-clockwise from outside, so it
        // is subtracted to make this file's clockwise faces count as positive.
        half.volume -= (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y)
                           + double(a.y) * (double(b.z) * c.x - double(b.x) * c.z)
                           + double(a.z) * (double(b.x) * c.y - double(b.y) * c.x))
            / 6.0;
    }
    // An edge used twice in one direction means overlapping or wrongly wound faces, and one
    // without its reverse means a gap.
    for (const auto& [edge, count] : directed) {
        const auto reverse = directed.find({ edge.second, edge.first });
        if (count != 1 || reverse == directed.end() || reverse->second != 1)
            half.closed = false;
    }
    return half;
}

std::vector<std::array<std::uint32_t, 3>> FacesOfState(const std::vector<WorkingFace>& faces, int state)
{
    std::vector<std::array<std::uint32_t, 3>> out;
    for (const WorkingFace& f : faces) {
        if (f.mark == state)
            out.push_back({ f.face.indices[0], f.face.indices[1], f.face.indices[2] });
    }
    return out;
}

// Cuts the tube with CutMesh and checks that each half, with its cap, is closed and that the two
// volumes add up to the whole. Each cap is a ring, so chaining, hole bridging and filling all take
// part.
TEST_F(ClipPlaneTest, SplitTubeGivesTwoClosedHalvesOfTheWholeVolume)
{
    struct Row {
        const char* name;
        Point p1, p2, p3;
        double upperVolume; // < 0: not known in closed form
    };
    const TriMesh tube = MakeTube(24);
    std::vector<WorkingVertex> original;
    for (const Point& p : tube.points)
        original.emplace_back(p);
    std::vector<std::array<std::uint32_t, 3>> originalFaces;
    for (const Triangle& t : tube.triangles)
        originalFaces.push_back({ std::uint32_t(t[0]), std::uint32_t(t[1]), std::uint32_t(t[2]) });
    // The uncut tube is measured first: if it were open or had the wrong volume, the comparisons
    // for the halves would mean nothing.
    const Half whole = Inspect(original, originalFaces);
    ASSERT_TRUE(whole.closed);
    // Annulus of two regular 24-gons times the height.
    const double ringArea = 0.5 * 24 * std::sin(2.0 * kPi / 24) * (100.0 - 25.0);
    ASSERT_NEAR(whole.volume, ringArea * 20.0, 1e-2);

    // The first cut is level at z = 7.3, between the rings at 5 and 10, so its upper volume is the
    // ring area times 12.7. In the third row the second and third points are swapped, which turns
    // the normal down, so the part marked 10 is the lower end of the tube.
    const Row rows[] = {
        { "across the axis", Point(0, 0, 7.3f), Point(0, 1, 7.3f), Point(1, 0, 7.3f), ringArea * (20.0 - 7.3) },
        { "tilted", Point(0, 0, 6), Point(0, 1, 6.1f), Point(1, 0, 6.05f), -1.0 },
        { "tilted, normal down", Point(0, 0, 12.2f), Point(1, 0, 12.0f), Point(0, 1, 11.7f), -1.0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CapturedLog().clear();
        ClipPlane clip;
        clip.SetPoints(row.p1, row.p2, row.p3);
        std::vector<WorkingVertex> vertices;
        std::vector<WorkingFace> faces;
        CutMesh(tube, clip, vertices, faces);

        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(CapturedLog().empty()) << CapturedLog().front();
        // The cut makes two contours, the outer wall's and the inner wall's. The latter is a hole
        // and ends up inside the one external shape.
        ASSERT_EQ(clip.externalShapes.size(), 1u);
        EXPECT_TRUE(clip.externalShapes.front().empty()); // filled completely
        EXPECT_EQ(clip.edges.size(), 1u);                 // the bridge from the outer wall to the inner one

        const Half upper = Inspect(vertices, FacesOfState(faces, 10));
        const Half lower = Inspect(vertices, FacesOfState(faces, 11));
        EXPECT_TRUE(upper.closed);
        EXPECT_TRUE(lower.closed);
        EXPECT_GT(upper.volume, 0.0);
        EXPECT_GT(lower.volume, 0.0);
        // The caps cancel out, as both halves get the same triangles with opposite winding. The
        // tolerance is relative because crossing points are rounded to single precision.
        EXPECT_NEAR(upper.volume + lower.volume, whole.volume, 1e-3 * whole.volume);
        if (row.upperVolume > 0.0) {
            EXPECT_NEAR(upper.volume, row.upperVolume, 1e-3 * row.upperVolume);
        }
    }
}

// Contours in the plane z = 0 with the normal +z: the positions, and shapes as point index lists.
struct PlanarFixture {
    // Lets a test place points by x and y and hand over contours directly, without cutting a mesh.
    // Indices returned by Add refer to vertices, which has to be the list passed to the plane's
    // methods.
    ClipPlane clip;
    std::vector<WorkingVertex> vertices;

    // The order of the points sets the normal: it is opposite to (p2 - p1) x (p3 - p1). Here that
    // product is (0, 1, 0) x (1, 0, 0) = (0, 0, -1), so the normal is +z; with the last two points
    // swapped every outer contour would become a hole.
    PlanarFixture() { clip.SetPoints(Point(0, 0, 0), Point(0, 1, 0), Point(1, 0, 0)); }
    int Add(float x, float y)
    {
        vertices.emplace_back(Point(x, y, 0));
        return int(vertices.size()) - 1;
    }
    // A closed loop of edges through the given points, in order.
    void AddLoop(const std::vector<int>& loop)
    {
        // The remainder adds the closing edge from the last point back to the first.
        for (std::size_t i = 0; i < loop.size(); ++i)
            clip.AddEdge(Edge(loop[i], loop[(i + 1) % loop.size()]));
    }
    // An axis-aligned square; clockwise seen from +z is an outer contour, counter-clockwise a hole.
    std::vector<int> Square(float x0, float y0, float x1, float y1, bool clockwise)
    {
        // The braces guarantee that the Add calls run from left to right, so the corners get
        // consecutive indices. For the other direction entries 1 and 3 change places, which
        // reverses the loop but keeps its first corner: 0 1 2 3 becomes 0 3 2 1.
        std::vector<int> loop { Add(x0, y0), Add(x0, y1), Add(x1, y1), Add(x1, y0) };
        if (!clockwise)
            std::swap(loop[1], loop[3]);
        return loop;
    }
    // Builds a shape straight from indices, with no point marked as clipped, for tests that fill
    // without calling BuildShapes.
    ClipPlane::Shape ShapeOf(const std::vector<int>& indices) const
    {
        ClipPlane::Shape shape;
        for (int i : indices)
            shape.emplace_back(i, false, kNoClipPlane);
        return shape;
    }
};

// Puts one contour at a time into externalShapes and runs just the filling. A simple contour of n
// points takes n - 2 triangles, so the L shape with 6 points gives 4 for each state. A contour
// with the wrong winding offers no ear at all, keeps its points and is logged.
TEST_F(ClipPlaneTest, FillingSingleContours)
{
    struct Row {
        const char* name;
        std::vector<std::array<float, 2>> contour;
        int faces;             // of each state
        std::size_t leftOver;  // points left in the shape
        const char* log;       // expected log line, or null
    };
    const Row rows[] = {
        { "clockwise square", { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } }, 2, 0, nullptr },
        { "triangle", { { 0, 0 }, { 0, 1 }, { 1, 0 } }, 1, 0, nullptr },
        { "counter-clockwise square", { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } }, 0, 4,
            "Error. Can not fully fill shape. Left 4 (start 4)" },
        // Every corner but one is under 3 degrees: only the relaxed pass takes it.
        { "needle", { { 0, 0 }, { 0.02f, 1 }, { 0.04f, 0 } }, 1, 0, nullptr },
        { "L shape", { { 0, 0 }, { 0, 2 }, { 1, 2 }, { 1, 1 }, { 2, 1 }, { 2, 0 } }, 4, 0, nullptr },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CapturedLog().clear();
        PlanarFixture fixture;
        std::vector<int> indices;
        for (const auto& p : row.contour)
            indices.push_back(fixture.Add(p[0], p[1]));
        fixture.clip.externalShapes.push_back(fixture.ShapeOf(indices));
        std::vector<WorkingFace> faces;
        fixture.clip.FillShapes(fixture.vertices, faces);

        ASSERT_EQ(int(faces.size()), 2 * row.faces);
        EXPECT_EQ(fixture.clip.externalShapes.front().size(), row.leftOver);
        // Faces are added in pairs, first the one for the part above and then its twin for the
        // part below, hence the step of 2. Written as i + 1 < size, the condition also holds up
        // for an empty list.
        for (std::size_t i = 0; i + 1 < faces.size(); i += 2) {
            const auto& up = faces[i].face;
            const auto& down = faces[i + 1].face;
            EXPECT_EQ(faces[i].mark, 10);
            EXPECT_EQ(faces[i + 1].mark, 11);
            // Same corners, opposite winding.
            EXPECT_EQ(up.indices[0], down.indices[0]);
            // The first index is the same and the other two are exchanged, which reverses the
            // winding. Each half thus gets a cap that faces away from it.
            EXPECT_EQ(up.indices[1], down.indices[2]);
            EXPECT_EQ(up.indices[2], down.indices[1]);
        }
        if (row.log) {
            ASSERT_EQ(CapturedLog().size(), 1u);
            EXPECT_EQ(CapturedLog().front(), row.log);
        } else {
            EXPECT_TRUE(CapturedLog().empty());
        }
    }
}

// Long contours, convex and with many reflex corners: the ear search looks only at points near each
// ear, yet no ear may hold another point, and the ears cover the contour's area exactly.
TEST_F(ClipPlaneTest, LongContoursFillWithEmptyEars)
{
    struct Row {
        const char* name;
        int waves;     // of the radius; -1 for a star alternating between two radii
        double amount; // of the radius' change
    };
    // The wavy radius runs between 18 and 22 with 50 points per wave, and the star alternates
    // between 20 and 8, so every second point of the star is a reflex corner.
    const Row rows[] = { { "circle", 0, 0.0 }, { "wavy", 40, 2.0 }, { "star", -1, 12.0 } };
    const int count = 2000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CapturedLog().clear();
        PlanarFixture fixture;
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) {
            // The angle falls with i, which makes the contour clockwise seen from +z. Filling
            // takes just that direction, as the counter-clockwise square in the test above shows.
            const double angle = -2.0 * kPi * i / count;
            const double radius = row.waves < 0 ? 20.0 - (i % 2) * row.amount : 20.0 + row.amount * std::sin(row.waves * angle);
            indices.push_back(fixture.Add(float(radius * std::cos(angle)), float(radius * std::sin(angle))));
        }
        fixture.clip.externalShapes.push_back(fixture.ShapeOf(indices));
        std::vector<WorkingFace> faces;
        fixture.clip.FillShapes(fixture.vertices, faces);
        EXPECT_TRUE(CapturedLog().empty());
        // A contour of 2000 points needs 1998 triangles, and each is stored once per state.
        ASSERT_EQ(faces.size(), 2u * (count - 2));

        // Twice the signed area of a b c, positive when counter-clockwise. Both sums below use it
        // without halving, so they can be compared directly.
        const auto cross = [](const Point& a, const Point& b, const Point& c) {
            return double(b.x - a.x) * double(c.y - a.y) - double(c.x - a.x) * double(b.y - a.y);
        };
        double contourArea = 0.0;
        for (int i = 0; i < count; ++i)
            contourArea += cross(Point(), fixture.vertices[i].vertex.position, fixture.vertices[(i + 1) % count].vertex.position);
        double earArea = 0.0;
        int holdingEars = 0;
        for (const WorkingFace& f : faces) {
            // One state is enough: the twin faces have the opposite winding and would bring the
            // area sum back to 0.
            if (f.mark != 10)
                continue;
            const Point& a = fixture.vertices[f.face.indices[0]].vertex.position;
            const Point& b = fixture.vertices[f.face.indices[1]].vertex.position;
            const Point& c = fixture.vertices[f.face.indices[2]].vertex.position;
            const double turn = cross(a, b, c);
            earArea += turn;
            for (const WorkingVertex& v : fixture.vertices) {
                const Point& p = v.vertex.position;
                // Multiplying by turn makes the signs independent of the ear's winding: all three
                // are positive just for a point strictly inside. The ear's own corners give 0 in
                // at least one product, so they need no exception, and points on a side do not
                // count either.
                const double u = cross(a, b, p) * turn, w = cross(b, c, p) * turn, z = cross(c, a, p) * turn;
                if (u > 0 && w > 0 && z > 0)
                    ++holdingEars;
            }
        }
        EXPECT_EQ(holdingEars, 0);
        // Absolute values are compared since the signs differ: the contour runs clockwise, while
        // faces of state 10 are counter-clockwise seen from +z.
        EXPECT_NEAR(std::fabs(earArea), std::fabs(contourArea), 1e-6 * std::fabs(contourArea));
    }
}

// Neither chain returns to its start and none of their ends was announced with AddClipPoint, so
// BuildShapes logs both, with their point counts, and keeps nothing. The edge list is emptied in
// any case, which other tests use to count bridges.
TEST_F(ClipPlaneTest, DanglingChainsAreReportedAndDropped)
{
    PlanarFixture fixture;
    const int a = fixture.Add(0, 0), b = fixture.Add(1, 0), c = fixture.Add(1, 1);
    const int d = fixture.Add(5, 5), e = fixture.Add(6, 5);
    fixture.clip.AddEdge(Edge(a, b));
    fixture.clip.AddEdge(Edge(b, c));
    fixture.clip.AddEdge(Edge(d, e));
    fixture.clip.BuildShapes(fixture.vertices);
    EXPECT_TRUE(fixture.clip.externalShapes.empty());
    EXPECT_TRUE(fixture.clip.openShapes.empty());
    EXPECT_TRUE(fixture.clip.edges.empty());
    EXPECT_EQ(CapturedLog(), (std::vector<std::string> { "Error. Not closed and not clipped shape! size=3",
                                 "Error. Not closed and not clipped shape! size=2" }));
}

TEST_F(ClipPlaneTest, ChainsCloseInEdgeOrderFromAnyStart)
{
    PlanarFixture fixture;
    const std::vector<int> loop = fixture.Square(0, 0, 4, 4, true);
    // Edges handed over out of order still chain into one loop in edge direction.
    fixture.clip.AddEdge(Edge(loop[2], loop[3]));
    // Together with the edge before it, the order is 2-3, 0-1, 3-0, 1-2: the second edge does not
    // touch the first, so chaining has to search for the edge that fits and cannot just append.
    fixture.clip.AddEdge(Edge(loop[0], loop[1]));
    fixture.clip.AddEdge(Edge(loop[3], loop[0]));
    fixture.clip.AddEdge(Edge(loop[1], loop[2]));
    fixture.clip.BuildShapes(fixture.vertices);
    ASSERT_EQ(fixture.clip.externalShapes.size(), 1u);
    const ClipPlane::Shape& shape = fixture.clip.externalShapes.front();
    ASSERT_EQ(shape.size(), 4u);
    auto it = shape.begin();
    const int first = it->index;
    // The shape may start at any corner, so its first index is looked up in the loop and the walk
    // goes round from there: a start at corner 2 expects 2, 3, 0, 1.
    std::size_t at = std::size_t(std::find(loop.begin(), loop.end(), first) - loop.begin());
    for (; it != shape.end(); ++it, at = (at + 1) % 4)
        EXPECT_EQ(it->index, loop[at]);
}

// A hole with no outer contour around it is logged once. Both shapes keep their four points, in
// contrast to a bridged hole, whose points move into the outer shape.
TEST_F(ClipPlaneTest, HoleOutsideEveryOuterShapeStaysUnfilled)
{
    PlanarFixture fixture;
    fixture.AddLoop(fixture.Square(0, 0, 4, 4, true));
    fixture.AddLoop(fixture.Square(10, 10, 12, 12, false));
    fixture.clip.BuildShapes(fixture.vertices);
    ASSERT_EQ(fixture.clip.internalShapes.size(), 1u);
    fixture.clip.MergeShapes(fixture.vertices);
    EXPECT_EQ(CapturedLog(), (std::vector<std::string> { "Error. External shape for internal shape not found" }));
    EXPECT_EQ(fixture.clip.externalShapes.front().size(), 4u);
    EXPECT_EQ(fixture.clip.internalShapes.front().size(), 4u);
}

// Outer square with a hole, an island in the hole and a hole in the island: each hole goes to the
// innermost outer contour around it, whatever order the contours come in.
TEST_F(ClipPlaneTest, NestedHolesGoToTheInnermostOuterContour)
{
    // The squares are created before the order is chosen, so the point indices are the same in
    // both rounds and just the order of the edges differs. The inner hole lies within both outer
    // contours and has to go to the island, the smaller one.
    for (bool islandFirst : { false, true }) {
        SCOPED_TRACE(islandFirst ? "island first" : "outer first");
        CapturedLog().clear();
        PlanarFixture fixture;
        const auto outer = fixture.Square(0, 0, 20, 20, true);
        const auto hole = fixture.Square(2, 2, 18, 18, false);
        const auto island = fixture.Square(5, 5, 15, 15, true);
        const auto islandHole = fixture.Square(8, 8, 12, 12, false);
        if (islandFirst) {
            fixture.AddLoop(island);
            fixture.AddLoop(islandHole);
        }
        fixture.AddLoop(outer);
        fixture.AddLoop(hole);
        if (!islandFirst) {
            fixture.AddLoop(island);
            fixture.AddLoop(islandHole);
        }
        fixture.clip.BuildShapes(fixture.vertices);
        ASSERT_EQ(fixture.clip.externalShapes.size(), 2u);
        ASSERT_EQ(fixture.clip.internalShapes.size(), 2u);
        fixture.clip.MergeShapes(fixture.vertices);
        EXPECT_TRUE(CapturedLog().empty());

        for (const ClipPlane::Shape& shape : fixture.clip.externalShapes) {
            // Four own points, four of its hole and the two bridge ends again.
            ASSERT_EQ(shape.size(), 10u);
            // The first index tells which outer contour this is, and with it which hole must have
            // been merged into it.
            const std::vector<int>& own = std::find(outer.begin(), outer.end(), shape.front().index) != outer.end()
                ? hole
                : islandHole;
            for (int index : own) {
                EXPECT_NE(std::find_if(shape.begin(), shape.end(),
                              [index](const ShapePoint& p) { return p.index == index; }),
                    shape.end());
            }
        }
        // Merging takes the points out of the hole's own shape. A hole still holding points here
        // would not have been bridged.
        for (const ClipPlane::Shape& shape : fixture.clip.internalShapes)
            EXPECT_TRUE(shape.empty());

        std::vector<WorkingFace> faces;
        fixture.clip.FillShapes(fixture.vertices, faces);
        EXPECT_TRUE(CapturedLog().empty());
        // Each ring of 8 points fills with 8 triangles.
        EXPECT_EQ(faces.size(), 2u * 16u);
    }
}

// Gives one outer contour two holes and checks the bridges, the number of triangles and the
// covered area.
TEST_F(ClipPlaneTest, TwoHolesGetSeparateBridges)
{
    PlanarFixture fixture;
    fixture.AddLoop(fixture.Square(0, 0, 20, 10, true));
    // No three corners on a line, so no bridge can run through a corner.
    fixture.AddLoop(fixture.Square(2, 2.5f, 8, 7, false));
    fixture.AddLoop(fixture.Square(12, 3, 18, 8.5f, false));
    fixture.clip.BuildShapes(fixture.vertices);
    fixture.clip.MergeShapes(fixture.vertices);
    EXPECT_TRUE(CapturedLog().empty());
    // BuildShapes has used up the contour edges, so what the list holds now are the bridges, one
    // per hole.
    ASSERT_EQ(fixture.clip.edges.size(), 2u);
    const Edge& first = fixture.clip.edges.front();
    const Edge& second = fixture.clip.edges.back();
    // The bridges must not share an end: the merged contour then passes each bridge end exactly
    // twice, which gives 12 + 4 = 16 points.
    for (int index : { first.vertices.first, first.vertices.second }) {
        EXPECT_NE(index, second.vertices.first);
        EXPECT_NE(index, second.vertices.second);
    }

    std::vector<WorkingFace> faces;
    fixture.clip.FillShapes(fixture.vertices, faces);
    EXPECT_TRUE(CapturedLog().empty());
    // 12 distinct points, 2 holes: 12 + 2 * 2 - 2 = 14 triangles cover the face.
    EXPECT_EQ(faces.size(), 2u * 14u);
    double area = 0.0;
    for (const WorkingFace& f : faces) {
        if (f.mark != 10)
            continue;
        const Point& a = fixture.vertices[f.face.indices[0]].vertex.position;
        const Point& b = fixture.vertices[f.face.indices[1]].vertex.position;
        const Point& c = fixture.vertices[f.face.indices[2]].vertex.position;
        area += 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    // The outer area of 200 less the holes of 27 and 33 leaves 140. The sum keeps its sign, so
    // this also checks that faces of state 10 are counter-clockwise seen from +z, that is
    // clockwise from below, where the upper part's cap faces outwards.
    EXPECT_NEAR(area, 200.0 - 6 * 4.5 - 6 * 5.5, 1e-3);
}

// Chains that end on a neighbouring clipping plane wait as open shapes and are joined there.
TEST_F(ClipPlaneTest, OpenChainsAreJoinedOnTheirClippingPlane)
{
    struct Row {
        const char* name;
        std::vector<std::vector<std::array<float, 2>>> chains;
        std::vector<std::array<int, 2>> endPlanes; // plane numbers of each chain's two ends
        std::size_t closedPoints;                  // points of the one closed shape, 0 for none
        const char* log;
    };
    const Row rows[] = {
        // Joined as bottom right to left, then top left to right: clockwise, an outer contour.
        { "two halves", { { { 9, 0 }, { 5, 1 }, { 1, 0 } }, { { 1, 4 }, { 5, 3 }, { 9, 4 } } }, { { 1, 1 }, { 1, 1 } },
            6, nullptr },
        { "too short", { { { 1, 0 }, { 2, 0 } } }, { { 1, 1 } }, 0, "To small shape size to be a closed shape: 2" },
        { "no partner", { { { 1, 0 }, { 5, 1 }, { 9, 0 } } }, { { 1, 2 } }, 0,
            "Error. Can not merge front clipping by plane 1" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CapturedLog().clear();
        PlanarFixture fixture;
        for (std::size_t c = 0; c < row.chains.size(); ++c) {
            std::vector<int> indices;
            for (const auto& p : row.chains[c])
                indices.push_back(fixture.Add(p[0], p[1]));
            // The ends are announced before BuildShapes runs. That is what makes an unclosed chain
            // wait in openShapes; without it the chain would be dropped and logged, as in the test
            // for dangling chains.
            fixture.clip.AddClipPoint(ShapePoint(indices.front(), true, row.endPlanes[c][0]));
            fixture.clip.AddClipPoint(ShapePoint(indices.back(), true, row.endPlanes[c][1]));
            for (std::size_t i = 0; i + 1 < indices.size(); ++i)
                fixture.clip.AddEdge(Edge(indices[i], indices[i + 1]));
        }
        fixture.clip.BuildShapes(fixture.vertices);
        EXPECT_EQ(fixture.clip.openShapes.size(), row.chains.size());
        fixture.clip.MergeShapes(fixture.vertices);
        // Open shapes do not outlive merging: they are either joined into a closed shape or
        // dropped with a log line.
        EXPECT_TRUE(fixture.clip.openShapes.empty());
        const std::size_t closed = fixture.clip.internalShapes.size() + fixture.clip.externalShapes.size();
        EXPECT_EQ(closed, row.closedPoints ? 1u : 0u);
        if (row.closedPoints) {
            // Chain one has the points 0 1 2 and chain two 3 4 5, and both ends of each lie on
            // plane 1. Point 2 at (1, 0) is joined to point 3 at (1, 4), and the shape closes from
            // 5 at (9, 4) back to 0 at (9, 0).
            ASSERT_EQ(fixture.clip.externalShapes.size(), 1u);
            const ClipPlane::Shape& shape = fixture.clip.externalShapes.front();
            EXPECT_EQ(shape.size(), row.closedPoints);
            // The chain nearer the front plane's end follows the other one.
            EXPECT_EQ(shape.front().index, 0);
            EXPECT_EQ(shape.back().index, 5);
        }
        if (row.log) {
            EXPECT_EQ(CapturedLog(), (std::vector<std::string> { row.log }));
        } else {
            EXPECT_TRUE(CapturedLog().empty());
        }
    }
}

// Cuts by neighbouring planes: this plane z = 0 (normal +z) between the planes x = 0 (normal +x)
// and y = 0 (normal +y); the kept region is on the side of both that holds their reference points.
struct NeighbourFixture {
    // All three planes use indices into the same vertices, so a vertex can be looked up on a
    // neighbour's cut by its number.
    ClipPlane clip, first, second;
    std::vector<WorkingVertex> vertices;

    NeighbourFixture()
    {
        clip.SetPoints(Point(0, 0, 0), Point(0, 1, 0), Point(1, 0, 0));
        first.SetPoints(Point(0, 0, 0), Point(0, 0, 1), Point(0, 1, 0));
        second.SetPoints(Point(0, 0, 0), Point(1, 0, 0), Point(0, 0, 1));
    }
    int Add(float x, float y, float z)
    {
        vertices.emplace_back(Point(x, y, z));
        return int(vertices.size()) - 1;
    }
};

// Edges survive just when both ends are within the two neighbours, here x and y above 0. The point
// at x = -1 that was announced as a clip point is exempt, so its edge stays, while the edge to the
// other point at x = -1 goes.
TEST_F(ClipPlaneTest, EdgesOutsideTheNeighbouringPlanesAreFiltered)
{
    NeighbourFixture f;
    const int inA = f.Add(1, 1, 0), inB = f.Add(2, 1, 0), out = f.Add(-1, 1, 0), clipped = f.Add(-1, 2, 0);
    f.clip.AddClipPoint(ShapePoint(clipped, true, 1));
    f.clip.AddEdge(Edge(inA, inB));
    f.clip.AddEdge(Edge(inA, out));
    f.clip.AddEdge(Edge(clipped, inB)); // the clip point's side is not asked
    f.clip.FilterEdgesByPlanes(f.vertices, f.first, f.second);
    ASSERT_EQ(f.clip.edges.size(), 2u);
    EXPECT_EQ(f.clip.edges.front().vertices.second, inB);
    EXPECT_EQ(f.clip.edges.back().vertices.first, clipped);
}

TEST_F(ClipPlaneTest, FacesAreClassifiedByTheirMarkedCorners)
{
    NeighbourFixture f;
    const int a = f.Add(1, 1, 0), b = f.Add(2, 1, 0), up = f.Add(1, 2, 1), down = f.Add(1, 2, -1);
    const int up2 = f.Add(2, 2, 1), leftUp = f.Add(-3, 2, 1), c = f.Add(3, 3, 0);
    f.clip.AddEdge(Edge(a, b));
    // An edge from c to itself marks the single vertex c as lying on the cut without bringing in a
    // second one.
    f.clip.AddEdge(Edge(c, c));
    f.first.AddEdge(Edge(c, c)); // c lies on the first neighbour's cut

    struct Row {
        const char* name;
        int v0, v1, v2;
        bool processed;
        int expected;
    };
    // A corner is marked when an edge of the plane uses it. With two marked the third corner
    // decides; with one, the middle of the opposite side does. In the last row that middle is (-1,
    // 2, 1): above this plane, but beyond the first neighbour at x = 0, and the neighbour wins,
    // which gives 11.
    const Row rows[] = {
        { "two marked, rest above", a, b, up, false, 10 },
        { "two marked, rest below", a, b, down, false, 11 },
        { "none marked", up, down, up2, false, 0 },
        { "already processed", a, b, up, true, 0 },
        { "one marked, middle above", a, up, up2, false, 10 },
        { "one marked on the first cut, middle beyond it", c, up, leftUp, false, 11 },
    };
    std::vector<WorkingFace> faces;
    for (const Row& row : rows) {
        WorkingFace face;
        face.face.indices[0] = std::uint32_t(row.v0);
        face.face.indices[1] = std::uint32_t(row.v1);
        face.face.indices[2] = std::uint32_t(row.v2);
        // A part number other than 0 means the face has been dealt with, so classification leaves
        // its mark at 0.
        face.partNumber = row.processed ? 1 : 0;
        faces.push_back(face);
    }
    // Besides marking faces this sets used on the vertices of the cut, which the checks at the end
    // compare for a marked and an unmarked one.
    f.clip.ClassifyFacesByPlanes(f.vertices, faces, f.first, f.second);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(faces[i].mark, rows[i].expected);
    }
    EXPECT_TRUE(f.vertices[a].used);
    EXPECT_FALSE(f.vertices[up].used);
}

TEST_F(ClipPlaneTest, PlaneBookkeeping)
{
    ClipPlane clip;
    // In this order the normal is -z, so Offset(1) moves the points to z = -1 and the origin then
    // has the signed distance -1. The plane itself must follow the points, or the distance would
    // still be 0.
    clip.SetPoints(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    ClipPlane copy = clip;
    clip.Offset(1.0f);
    EXPECT_TRUE(clip.points[0] == Point(0, 0, -1));
    EXPECT_TRUE(clip.points[2] == Point(0, 1, -1));
    EXPECT_NEAR(clip.plane.GetSignedDistance(Point(0, 0, 0)), -1.0, 1e-6);
    EXPECT_TRUE(copy != clip);

    // The offset is added to both ends of edges that come in later, so 1 and 2 are stored as 6 and
    // 7, and lookups take the shifted numbers.
    clip.SetIndexOffset(5);
    clip.AddEdge(Edge(1, 2));
    EXPECT_EQ(clip.edges.back().vertices.first, 6);
    EXPECT_EQ(clip.edges.back().vertices.second, 7);
    EXPECT_TRUE(clip.HasEdgeWithVertex(7));
    clip.ReverseEdges();
    EXPECT_EQ(clip.edges.back().vertices.first, 7);
}

// Splitting replaces an edge by two halves that keep its direction, whichever way round it was
// stored. The half that touches the chosen end gets the flag and the plane's number, the other
// keeps false and 0. For the edge 2-1 split at 9 and marked at 1, that is 9-1 marked and 2-9
// plain.
TEST_F(ClipPlaneTest, SplittingAnEdgeMarksTheChosenHalf)
{
    struct Row {
        const char* name;
        Edge edge;
        bool markAtA;
        IndexPair marked, other;
    };
    // Splitting (1, 2) at 9 with a = 1, b = 2.
    const Row rows[] = {
        { "forward, at a", Edge(1, 2), true, { 1, 9 }, { 9, 2 } },
        { "forward, at b", Edge(1, 2), false, { 9, 2 }, { 1, 9 } },
        { "backward, at a", Edge(2, 1), true, { 9, 1 }, { 2, 9 } },
        { "backward, at b", Edge(2, 1), false, { 2, 9 }, { 9, 1 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClipPlane clip;
        clip.AddEdge(row.edge);
        ASSERT_TRUE(clip.SplitEdgeAtPlane(3, 1, 2, 9, row.markAtA));
        ASSERT_EQ(clip.edges.size(), 2u);
        // The position of the halves in the list is left open; each one is recognised by its ends.
        for (const Edge& e : clip.edges) {
            const bool isMarked = e.vertices.first == row.marked.first && e.vertices.second == row.marked.second;
            const bool isOther = e.vertices.first == row.other.first && e.vertices.second == row.other.second;
            EXPECT_TRUE(isMarked || isOther);
            EXPECT_EQ(e.flag, isMarked);
            EXPECT_EQ(e.value, isMarked ? 3 : 0);
        }
        // The split is remembered: a second call changes nothing.
        EXPECT_TRUE(clip.SplitEdgeAtPlane(3, 2, 1, 10, row.markAtA));
        // The second call names the ends in reverse and offers vertex 10, but the edge was already
        // split at 9, so 10 is not used. Success is still returned, which lets two faces that
        // share an edge both ask for the split.
        EXPECT_EQ(clip.edges.size(), 2u);
        // The new vertex is also recorded as a clip point of plane 3, the same state that
        // AddClipPoint sets up by hand in the tests above.
        EXPECT_TRUE(clip.GetShapePoint(9).clipped);
        EXPECT_EQ(clip.GetShapePoint(9).planeNumber, 3);
        // No edge joins 4 and 5, so there is nothing to split and the call says so.
        EXPECT_FALSE(clip.SplitEdgeAtPlane(3, 4, 5, 11, true));
    }
}

} // namespace
