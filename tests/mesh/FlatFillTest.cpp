#include "zelk/mesh/FlatFill.h"

#include "mesh/MeshFixtures.h"
#include "zelk/mesh/BorderLoops.h"
#include "zelk/mesh/MeshGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelk::Mesh;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Adds the points as a loop of new vertices.
std::vector<int> AddLoop(Mesh& mesh, const std::vector<Point>& points)
{
    std::vector<int> loop;
    for (const Point& p : points)
        loop.push_back(mesh.AddVertex(p));
    return loop;
}

// Regular n-gon of radius r in the plane through the origin spanned by u and v (counter-clockwise
// about u x v).
std::vector<Point> Polygon(int n, float r, const Vector& u, const Vector& v)
{
    std::vector<Point> points;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * float(M_PI) * i / n;
        points.push_back(Point(u * (r * std::cos(a)) + v * (r * std::sin(a))));
    }
    return points;
}

float TotalArea(const Mesh& mesh)
{
    float area = 0;
    for (int t : mesh.GetTriangleIndices()) {
        const auto* k = mesh.GetTriangle(t)->vertices;
        area += TriangleArea(mesh.GetVertexPosition(k[0]), mesh.GetVertexPosition(k[1]), mesh.GetVertexPosition(k[2]));
    }
    return area;
}

} // namespace

TEST(FlatFillTest, ConvexPolygonGivesNMinusTwoTriangles)
{
    const Vector tilted(0.6f, 0.0f, 0.8f);
    const struct {
        const char* name;
        int n;
        Vector u, v;
    } rows[] = {
        { "triangle", 3, { 1, 0, 0 }, { 0, 1, 0 } },
        { "square", 4, { 1, 0, 0 }, { 0, 1, 0 } },
        { "hexagon turning clockwise", 6, { 0, 1, 0 }, { 1, 0, 0 } },
        { "12-gon with a tilted normal", 12, { 0, 1, 0 }, tilted.Cross(Vector(0, 1, 0)) },
        { "40-gon in the y-z plane", 40, { 0, 1, 0 }, { 0, 0, 1 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        const std::vector<Point> points = Polygon(row.n, 5.0f, row.u, row.v);
        std::vector<int> loop = AddLoop(mesh, points);
        const Vector normal = NormalizeVector(row.u.Cross(row.v));
        const Vector loopNormal = LoopNormal(mesh, loop);
        EXPECT_NEAR(loopNormal.Dot(normal), 1.0f, 1e-5f);

        EXPECT_EQ(FlatFill(mesh, loop, false, 0.0f), FlatFillStatus::Completed);
        EXPECT_EQ(loop.size(), 2u);
        EXPECT_EQ(mesh.GetTriangleCount(), row.n - 2);
        EXPECT_EQ(mesh.GetVertexCount(), row.n);
        const float polygonArea = 0.5f * row.n * 25.0f * std::sin(2.0f * float(M_PI) / row.n);
        EXPECT_NEAR(TotalArea(mesh), polygonArea, 1e-3f * polygonArea);
        for (int t : mesh.GetTriangleIndices()) {
            EXPECT_NEAR(mesh.GetTriangle(t)->normal.Dot(normal), -1.0f, 1e-4f);
            EXPECT_EQ(mesh.GetTriangle(t)->flat, 1);
        }
    }
}

TEST(FlatFillTest, NonConvexLoopStaysInside)
{
    // Counter-clockwise in the x-y plane: clipping a reflex corner would add area outside the
    // outline or fold a triangle over.
    const struct {
        const char* name;
        std::vector<Point> points;
        float area;
    } rows[] = {
        { "L", { { 0, 0, 0 }, { 2, 0, 0 }, { 2, 1, 0 }, { 1, 1, 0 }, { 1, 2, 0 }, { 0, 2, 0 } }, 3.0f },
        { "dart", { { 0, 0, 0 }, { 4, 0, 0 }, { 2, 1, 0 }, { 4, 4, 0 }, { 0, 4, 0 } }, 12.0f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        std::vector<int> loop = AddLoop(mesh, row.points);
        EXPECT_EQ(FlatFill(mesh, loop, false, 0.0f), FlatFillStatus::Completed);
        EXPECT_EQ(mesh.GetTriangleCount(), static_cast<int>(row.points.size()) - 2);
        EXPECT_NEAR(TotalArea(mesh), row.area, 1e-4f);
        for (int t : mesh.GetTriangleIndices())
            EXPECT_NEAR(mesh.GetTriangle(t)->normal.z, -1.0f, 1e-5f);
    }
}

TEST(FlatFillTest, ClosesTheHoleOfAnOpenBox)
{
    Mesh box = MeshFixtures::MakeBox(0, 0, 0, 2, 3, 1);
    // Remove the top face (z = 1), a quad of two triangles.
    for (int t = 0; t < box.GetTriangleArraySize(); ++t) {
        if (box.GetTriangle(t)->normal.z > 0.5f)
            box.DeleteTriangle(t);
    }
    const auto loops = BorderLoops(box.GetBorderEdges());
    ASSERT_EQ(loops.size(), 1u);
    std::vector<int> loop;
    for (const HalfEdge& e : loops[0])
        loop.push_back(e.from);
    EXPECT_EQ(FlatFillRange(box, loop.begin(), loop.end(), false, 0.0f), FlatFillStatus::Completed);
    // The fill faces outward like the walls: no edge is left without its reverse.
    EXPECT_TRUE(box.GetBorderEdges().empty());
    EXPECT_EQ(box.GetTriangleCount(), 12);
}

TEST(FlatFillTest, Refinement)
{
    // A square whose mean edge is 10: with factor 1.2 only the first ear's diagonal (14.1) is long
    // enough, so one midpoint vertex is added and the fill still covers the square exactly.
    Mesh mesh;
    std::vector<int> loop = AddLoop(mesh, { { 0, 0, 0 }, { 10, 0, 0 }, { 10, 10, 0 }, { 0, 10, 0 } });
    EXPECT_EQ(FlatFill(mesh, loop, true, 1.2f), FlatFillStatus::Completed);
    EXPECT_EQ(mesh.GetVertexCount(), 5);
    EXPECT_EQ(mesh.GetVertexPosition(4), Point(5, 5, 0));
    EXPECT_NEAR(TotalArea(mesh), 100.0f, 1e-3f);

    // A large factor refines nothing.
    Mesh plain;
    std::vector<int> hexagon = AddLoop(plain, Polygon(6, 1.0f, Vector(1, 0, 0), Vector(0, 1, 0)));
    EXPECT_EQ(FlatFill(plain, hexagon, true, 32.0f), FlatFillStatus::Completed);
    EXPECT_EQ(plain.GetTriangleCount(), 4);
    EXPECT_EQ(plain.GetVertexCount(), 6);
}

TEST(FlatFillTest, RunawayRefinementIsInterrupted)
{
    // With factor 0 every diagonal is long enough, so refinement never shortens the loop.
    Mesh mesh;
    std::vector<int> loop = AddLoop(mesh, Polygon(5, 1.0f, Vector(1, 0, 0), Vector(0, 1, 0)));
    EXPECT_EQ(FlatFill(mesh, loop, true, 0.0f, 200), FlatFillStatus::Interrupted);
    EXPECT_EQ(loop.size(), 5u);
    // What was added so far stays.
    EXPECT_GT(mesh.GetTriangleCount(), 0);
    EXPECT_STREQ(kFlatFillStuckMessage, "Flat fill probably got stuck and had to be interrupted. Check model for geometry problems.");
}

TEST(FlatFillTest, DegenerateLoops)
{
    Mesh mesh;
    std::vector<int> two = AddLoop(mesh, { { 0, 0, 0 }, { 1, 0, 0 } });
    EXPECT_EQ(FlatFill(mesh, two, false, 0.0f), FlatFillStatus::Completed);
    EXPECT_EQ(mesh.GetTriangleCount(), 0);
    EXPECT_EQ(two.size(), 2u);

    std::vector<int> line = AddLoop(mesh, { { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 3, 0, 0 } });
    EXPECT_EQ(LoopNormal(mesh, line), Vector(0, 0, 0));
    // Without a normal no ear exists; the forced clipping still ends.
    EXPECT_EQ(FlatFill(mesh, line, false, 0.0f), FlatFillStatus::Completed);
    EXPECT_EQ(mesh.GetTriangleCount(), 2);
}

TEST(FlatFillTest, EarTests)
{
    Mesh mesh;
    // A dart: position 2 is a reflex corner; (2, 1) lies inside the triangle of corner 0; (4, 0)
    // lies outside the triangle of corner 3 but within its band, and blocks it all the same.
    std::vector<int> loop = AddLoop(mesh, { { 0, 0, 0 }, { 4, 0, 0 }, { 2, 1, 0 }, { 4, 4, 0 }, { 0, 4, 0 } });
    std::vector<Zelk::Math::GenericPoint<2, float>> outline;
    for (int v : loop) {
        Zelk::Math::GenericPoint<2, float> p;
        p[0] = mesh.GetVertexPosition(v).x;
        p[1] = mesh.GetVertexPosition(v).y;
        outline.push_back(p);
    }
    EXPECT_FALSE(IsEar(mesh, 2, loop, outline));
    EXPECT_TRUE(IsEar(mesh, 1, loop, outline));
    EXPECT_FALSE(IsEar(mesh, 3, loop, outline));
    EXPECT_FALSE(IsEar(mesh, 0, loop, outline));

    // Vertex 3 lies more than 0.001 outside the edge 0 -> 1 of the counter-clockwise triangle.
    Mesh flat;
    const std::vector<int> v = AddLoop(flat, { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 0.5f, -0.1f, 0 }, { 0.5f, 0.2f, 0 } });
    EXPECT_FALSE(IsInsideEdgePlane(flat, v[0], v[1], v[2], { v[3], v[4] }));
    EXPECT_TRUE(IsInsideEdgePlane(flat, v[0], v[1], v[2], { v[0], v[4] }));
}
