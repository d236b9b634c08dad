/*
 * Builds polygons from corner lists in a fresh mesh and checks the triangles that Triangulate
 * returns for them. The helpers generate flat outlines, optionally tilt them into a slanted plane,
 * and add them to the mesh; each test then looks at the coverage, the winding or the exact order
 * of the result. Two side effects are checked as well: the selected flags the clipping leaves on
 * the corners, and the error line logged when nothing can be clipped. Log captures are created
 * after the polygon is built, so that only lines from the triangulation are counted.
 */
#include "meshlib/LogCapture.h"

#include "zelk/meshlib/Geometry.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Triangulate.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <cmath>

using MeshLib::Mesh;
using MeshLib::PointerPath;
using MeshLib::Polygon;
using MeshLib::Vertex;
using MeshLibTest::LogCapture;

namespace {

// Adds one new vertex for each point, in outline order, so corner i of the outline can be looked
// up as corner i of the polygon. The result of AddPolygon is passed on unchecked, so a null
// reaches the caller.
Polygon* AddOutline(Mesh& mesh, const std::vector<glm::dvec3>& outline)
{
    std::vector<Vertex*> corners;
    for (const glm::dvec3& p : outline)
        corners.push_back(mesh.AddVertex(p));
    return mesh.AddPolygon(corners, false);
}

// Signed measure: positive when the corners run counterclockwise seen from the tip of the normal,
// negative when inverted, zero when collinear. The corners (0,0), (1,0), (0,1) with normal +z give
// 1, twice the area of 0.5. The normal must have unit length for the value to be an area.
double TriangleDoubleArea(const PointerPath<Vertex>& triangle, const glm::dvec3& normal)
{
    const glm::dvec3 a = triangle[0]->GetPosition();
    return glm::dot(glm::cross(triangle[1]->GetPosition() - a, triangle[2]->GetPosition() - a), normal);
}

// Alternates between the two radii, starting on the outer one at angle 0 and running
// counterclockwise. Star(5, 0.4, 1.0) has 10 corners 36 degrees apart, and its inner corners are
// reflex.
std::vector<glm::dvec3> Star(unsigned points, double inner, double outer)
{
    std::vector<glm::dvec3> outline;
    for (unsigned i = 0; i < 2 * points; ++i) {
        const double angle = M_PI * i / points;
        const double radius = i % 2 == 0 ? outer : inner;
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.0);
    }
    return outline;
}

// A comb: a bar along the bottom with teeth standing up from it.
std::vector<glm::dvec3> Comb(unsigned teeth)
{
    // Teeth and gaps are each one unit wide, so four teeth need a bar of 2 * 4 - 1 = 7 units.
    std::vector<glm::dvec3> outline = {{0, 0, 0}, {2.0 * teeth - 1, 0, 0}};
    // Runs from the rightmost tooth to the leftmost to keep the outline counterclockwise. Testing
    // before the decrement lets the unsigned counter reach 0 inside the body without wrapping.
    for (unsigned t = teeth; t-- > 0;) {
        outline.emplace_back(2.0 * t + 1, 3, 0);
        outline.emplace_back(2.0 * t, 3, 0);
        // The floor of the gap to the left of a tooth, at height 1. The leftmost tooth has no gap
        // beside it, so Comb(4) has 2 + 4 * 2 + 3 * 2 = 16 corners.
        if (t > 0) {
            outline.emplace_back(2.0 * t, 1, 0);
            outline.emplace_back(2.0 * t - 1, 1, 0);
        }
    }
    outline.back() = {0, 3, 0};
    return outline;
}

// Maps x and y onto two perpendicular unit vectors and then shifts the result, so lengths, areas
// and the order of turns survive while the polygon leaves the xy plane. The z of the input is
// ignored.
std::vector<glm::dvec3> Tilted(std::vector<glm::dvec3> outline)
{
    const glm::dvec3 u = glm::normalize(glm::dvec3(1, 0.2, 0.4));
    const glm::dvec3 v = glm::normalize(glm::cross(glm::dvec3(0.1, 0.3, 1), u));
    for (glm::dvec3& p : outline)
        p = glm::dvec3(5, -2, 1) + p.x * u + p.y * v;
    return outline;
}

} // namespace

TEST(TriangulateTest, ConcavePolygonsAreCoveredExactlyByUprightTriangles)
{
    struct Row {
        const char* name;
        std::vector<glm::dvec3> outline;
    };
    const std::vector<glm::dvec3> arrow = {{0, 0, 0}, {4, 2, 0}, {0, 4, 0}, {1, 2, 0}};
    const Row rows[] = {
        {"arrow head", arrow},
        {"five-pointed star", Star(5, 0.4, 1.0)},
        {"comb", Comb(4)},
        {"tilted star", Tilted(Star(7, 0.5, 2.0))},
        {"tilted comb", Tilted(Comb(3))},
        {"U shape", {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        Polygon* polygon = AddOutline(mesh, row.outline);
        ASSERT_NE(polygon, nullptr);
        LogCapture capture;
        const std::vector<PointerPath<Vertex>> triangles = MeshLib::Triangulate(polygon);
        EXPECT_TRUE(capture.Lines().empty());
        // Ear clipping removes one corner per triangle, so n corners give n - 2 triangles: 14 for
        // the comb with 16 corners.
        ASSERT_EQ(triangles.size(), row.outline.size() - 2);
        double covered = 0.0;
        for (const PointerPath<Vertex>& triangle : triangles) {
            ASSERT_EQ(triangle.size(), 3u);
            // Collinear corners left after clipping a tooth give flat triangles, never inverted ones.
            const double doubleArea = TriangleDoubleArea(triangle, polygon->GetNormal());
            EXPECT_GE(doubleArea, -1e-12);
            covered += doubleArea;
        }
        // The tolerance is relative, so that it suits small and large outlines alike. No triangle
        // counts noticeably negative, so an overlap could only hide behind a gap of the same size.
        EXPECT_NEAR(covered * 0.5, polygon->GetArea(), 1e-9 * polygon->GetArea());
        // Every polygon edge is used by exactly one triangle in the same direction.
        const auto& corners = polygon->GetVertexList();
        // The direction matters: a diagonal inside the polygon is shared by two triangles that run
        // it in opposite ways, while an outline edge must keep the polygon's own direction.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vertex* from = corners[i];
            const Vertex* to = corners[(i + 1) % corners.size()];
            int uses = 0;
            for (const PointerPath<Vertex>& t : triangles) {
                for (int k = 0; k < 3; ++k)
                    uses += t[k] == from && t[(k + 1) % 3] == to ? 1 : 0;
            }
            EXPECT_EQ(uses, 1) << "edge " << i;
        }
    }
}

TEST(TriangulateTest, ClippingOrderOfConvexPolygons)
{
    Mesh mesh;
    Polygon* quad = AddOutline(mesh, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const auto q = quad->GetVertices();
    // Each triangle is written as previous corner, clipped corner, next corner. Corner 0 goes
    // first, and the remaining three corners form the last triangle. Paths are compared element by
    // element, so a rotated triangle would fail.
    const std::vector<PointerPath<Vertex>> quadExpected = {{q[3], q[0], q[1]}, {q[1], q[2], q[3]}};
    EXPECT_EQ(MeshLib::Triangulate(quad), quadExpected);

    Mesh five;
    std::vector<glm::dvec3> regular;
    for (int i = 0; i < 5; ++i)
        regular.emplace_back(std::cos(2 * M_PI * i / 5), std::sin(2 * M_PI * i / 5), 0);
    Polygon* p = AddOutline(five, regular);
    const auto c = p->GetVertices();
    // After a clip the following corner is passed over: 0 is clipped, 1 is skipped, 2 is clipped,
    // 3 is skipped, and the remainder is written around corner 4.
    const std::vector<PointerPath<Vertex>> expected = {{c[4], c[0], c[1]}, {c[1], c[2], c[3]}, {c[3], c[4], c[1]}};
    EXPECT_EQ(MeshLib::Triangulate(p), expected);
}

TEST(TriangulateTest, AReflexCornerInsideAConvexCornersTriangleBlocksThatEar)
{
    // The triangle of convex corner 0 holds the reflex corner 2, so corner 0 is not clipped first.
    Mesh mesh;
    Polygon* dart = AddOutline(mesh, {{0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {0, 4, 0}});
    const auto c = dart->GetVertices();
    const std::vector<PointerPath<Vertex>> triangles = MeshLib::Triangulate(dart);
    ASSERT_EQ(triangles.size(), 2u);
    // The middle entry of a triangle is the corner that was clipped.
    EXPECT_NE(triangles[0][1], c[0]);
    // The cut from corner 0 to corner 2 gives two triangles of double area 4. The cut from 1 to 3
    // would give 16 and -8, which this check rejects.
    for (const auto& triangle : triangles)
        EXPECT_GT(TriangleDoubleArea(triangle, dart->GetNormal()), 0.0);
}

TEST(TriangulateTest, TriangleIsReturnedAsIsAndKeepsItsMarks)
{
    Mesh mesh;
    Polygon* triangle = AddOutline(mesh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // One corner is marked and the others are not, so both a cleared and an added mark would show.
    triangle->GetVertex(1)->SetSelected(true);
    const std::vector<PointerPath<Vertex>> result = MeshLib::Triangulate(triangle);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0], triangle->GetVertices());
    EXPECT_FALSE(triangle->GetVertex(0)->IsSelected());
    EXPECT_TRUE(triangle->GetVertex(1)->IsSelected());
}

TEST(TriangulateTest, QuadrilateralCornersKeepEarMarksAfterwards)
{
    Mesh mesh;
    Polygon* quad = AddOutline(mesh, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
    // Starts from cleared flags, so that marks counted below come from the triangulation. A
    // selection on the corners of such a polygon cannot be relied on after the call.
    for (Vertex* corner : quad->GetVertexList())
        corner->SetSelected(false);
    MeshLib::Triangulate(quad);
    // The last two corners left in the loop were re-marked as ears of a two-corner loop.
    int marked = 0;
    for (const Vertex* corner : quad->GetVertexList())
        marked += corner->IsSelected() ? 1 : 0;
    EXPECT_GE(marked, 2);
}

TEST(TriangulateTest, APolygonAgainstItsNormalGivesNoTrianglesAndAnError)
{
    struct Row {
        const char* name;
        std::vector<glm::dvec3> outline;
    };
    const Row rows[] = {
        {"convex square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
        {"concave star", Star(4, 0.5, 1.0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        Polygon* polygon = AddOutline(mesh, row.outline);
        LogCapture capture;
        // The second argument replaces the polygon's own normal. With it reversed the winding no
        // longer fits, and the result is empty, not a partial list.
        EXPECT_TRUE(MeshLib::Triangulate(polygon, -polygon->GetNormal()).empty());
        ASSERT_EQ(capture.Lines().size(), 1u);
        // The count in the message is the full outline: 4 for the square and 8 for the star. Only
        // this part of the line is compared, because a position follows it.
        const std::string expected = "ERROR: Could not fully triangulate the polygon, " +
                                     std::to_string(row.outline.size()) + " vertices remaining at ";
        EXPECT_NE(capture.Lines()[0].find(expected), std::string::npos) << capture.Lines()[0];
    }
}

// The allowance for corners on an ear's edge scales with the ear: a concave hexagon a hundredth of
// a unit across is clipped as it is at a model's scale, inside its outline.
TEST(TriangulateTest, ConcavePolygonsAreClippedAtAnyScale)
{
    // Corner (1, 0.5) lies in the middle of a straight edge and corner (0.5, 0.3) is reflex.
    // Clipping the straight corner itself would give a flat triangle, which the strict area check
    // below refuses.
    const std::vector<glm::dvec3> unit = {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, {1, 1, 0}, {0.5, 0.3, 0}, {0, 1, 0}};
    for (const double scale : {0.008, 0.05, 1.0, 100.0}) {
        SCOPED_TRACE(scale);
        Mesh mesh;
        std::vector<glm::dvec3> outline;
        for (const glm::dvec3& p : unit)
            outline.push_back(p * scale);
        Polygon* hexagon = AddOutline(mesh, outline);
        const std::vector<PointerPath<Vertex>> triangles = MeshLib::Triangulate(hexagon);
        ASSERT_EQ(triangles.size(), 4u);
        double area = 0;
        // The tolerance for the sum follows the square of the scale, as the area does.
        for (const auto& triangle : triangles) {
            EXPECT_GT(TriangleDoubleArea(triangle, hexagon->GetNormal()), 0.0);
            area += TriangleDoubleArea(triangle, hexagon->GetNormal());
        }
        // Twice the shoelace area of the outline: 0.65 of the unit square.
        EXPECT_NEAR(area / 2, 0.65 * scale * scale, 1e-9 * scale * scale);
    }
}
