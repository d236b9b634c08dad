/*
 * Checks what MeshLib::CutByPlane and MeshLib::IntersectMesh make of small hand-built meshes and
 * of a sphere. A cut edits the mesh in place: polygons on the positive side of the plane go, those
 * on the negative side stay, and crossing ones give way to triangles below the plane. Expected
 * counts follow from the corner heights, so changing a coordinate means recounting polygons and
 * vertices. State to be compared with the uncut mesh has to be read before the call.
 */
#include "meshlib/MeshFileFixtures.h"
#include "meshlib/MeshFixtures.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Plane.h"
#include "zelk/meshlib/PlaneCut.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

using MeshLib::Mesh;
using MeshLib::Plane;
using MeshLib::Polygon;
using MeshLib::Vertex;
using MeshLibTest::AddFace;

namespace {

// z = 0, keeping z < 0.
const Plane kFloor(glm::dvec3(0.0), glm::dvec3(0, 0, 1));

Polygon* AddTriangle(Mesh& mesh, const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c)
{
    // A braced list is evaluated left to right, so the winding, and with it the normal, follows
    // the order of the arguments. A corner at a position the mesh already holds reuses that
    // vertex, which lets two triangles share an edge.
    Polygon* polygon = mesh.AddPolygon({mesh.AddVertex(a), mesh.AddVertex(b), mesh.AddVertex(c)}, false);
    EXPECT_NE(polygon, nullptr);
    return polygon;
}

} // namespace

TEST(PlaneCutTest, KeepsTheNegativeSideAndClipsWhatCrosses)
{
    struct Row {
        const char* name;
        std::vector<std::array<glm::dvec3, 3>> triangles;
        std::size_t polygons;
        std::size_t vertices;
    };
    // One corner above leaves a four-sided rest, split in two: heights -1, -1, 1 keep two corners
    // and add crossings at (0, 0, 0) and (1, 0, 0), so 4 vertices. The last row gives 2 + 1 = 3
    // pieces; the crossing of its diagonal at (0.5, 0, 0) counts once, so 2 kept corners + 3
    // crossings = 5.
    const Row rows[] = {
        {"wholly below", {{{{0, 0, -1}, {1, 0, -1}, {0, 1, -2}}}}, 1, 3},
        {"wholly above", {{{{0, 0, 1}, {1, 0, 1}, {0, 1, 2}}}}, 0, 0},
        {"in the plane", {{{{0, 0, 0}, {1, 0, 0.00005}, {0, 1, -0.00005}}}}, 0, 0},
        {"one corner on the plane", {{{{0, 0, 0.00005}, {1, 0, -1}, {0, 1, -1}}}}, 1, 3},
        {"one corner above gives two triangles", {{{{0, 0, -1}, {2, 0, -1}, {0, 0, 1}}}}, 2, 4},
        {"two corners above give one triangle", {{{{0, 0, -1}, {2, 0, 1}, {0, 0, 1}}}}, 1, 3},
        {"two triangles across one edge share its crossing",
         {{{{0, 0, -1}, {1, 0, -1}, {1, 0, 1}}}, {{{0, 0, -1}, {1, 0, 1}, {0, 0, 1}}}},
         3,
         5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        for (const auto& t : row.triangles)
            AddTriangle(mesh, t[0], t[1], t[2]);
        // Read before the cut, since clipping replaces polygons. Triangles within a row face the
        // same way, so the first normal serves for all their pieces.
        std::vector<glm::dvec3> normals;
        for (Polygon* polygon : mesh.GetPolygonList())
            normals.push_back(polygon->GetNormal());
        // It lies on the kept side, so it can only go for want of a polygon; the expected vertex
        // counts leave it out.
        mesh.AddVertex(5, 5, -5); // used by nothing
        MeshLib::CutByPlane(&mesh, kFloor, false);
        EXPECT_EQ(mesh.GetPolygonCount(), row.polygons);
        EXPECT_EQ(mesh.GetVertexCount(), row.vertices);
        for (Vertex* vertex : mesh.GetVertexList()) {
            EXPECT_LE(vertex->GetPosition().z, 0.0001);
            EXPECT_GT(vertex->GetPolygonCount(), 0u);
            // New crossing vertices lie exactly in the plane.
            if (vertex->GetPosition().z > -0.5 && vertex->GetPosition().z <= 0.0) {
                // Corners kept at their own height fall outside the range tested above: -1 is
                // under it and 0.00005 is over it.
                EXPECT_NEAR(vertex->GetPosition().z, 0.0, 1e-12);
            }
        }
        // Clipped pieces face the way their polygon did.
        for (Polygon* polygon : mesh.GetPolygonList())
            EXPECT_GT(glm::dot(polygon->GetNormal(), normals.front()), 0.99);
    }
}

TEST(PlaneCutTest, SidesStayInTheTagsAndAttributesCarryOver)
{
    Mesh mesh;
    Polygon* crossing = AddTriangle(mesh, {0, 0, -1}, {2, 0, -1}, {0, 0.00005, 0.00005});
    crossing->SetProperties({MeshLib::Color{0.5f, 0.25f, 1.0f, 1.0f}, 1, 1});
    Polygon* clipped = AddTriangle(mesh, {5, 0, -1}, {7, 0, -1}, {5, 0, 1});
    clipped->SetProperties({MeshLib::Color{1.0f, 0.0f, 0.0f, 1.0f}, 1, 1});
    MeshLib::CutByPlane(&mesh, kFloor, false);
    // The first stays as it is: its upper corner is within the tolerance.
    EXPECT_EQ(mesh.FindVertex({0, 0.00005, 0.00005})->GetMark(), 0);
    EXPECT_EQ(mesh.FindVertex({0, 0, -1})->GetMark(), -1);
    // One triangle kept whole plus the two pieces of the clipped one.
    ASSERT_EQ(mesh.GetPolygonCount(), 3u);
    for (Polygon* polygon : mesh.GetPolygonList()) {
        EXPECT_TRUE(polygon->IsFlat());
        EXPECT_TRUE(polygon->IsSelected());
        // The source triangles span x from 0 to 2 and from 5 to 7, so any corner tells which one a
        // piece came from.
        const bool left = polygon->GetVertex(0)->GetPosition().x < 3;
        EXPECT_EQ(polygon->GetColor(), left ? (MeshLib::Color{0.5f, 0.25f, 1.0f, 1.0f}) : (MeshLib::Color{1, 0, 0, 1}));
    }
}

TEST(PlaneCutTest, SelectedOnlyLeavesOtherPolygonsAlone)
{
    Mesh mesh;
    Polygon* above = AddTriangle(mesh, {0, 0, 1}, {1, 0, 1}, {0, 1, 1});
    Polygon* selected = AddTriangle(mesh, {5, 0, 1}, {6, 0, 1}, {5, 1, 1});
    // Both triangles lie wholly above the plane, so the selection alone decides which one goes.
    selected->SetSelected(true);
    (void)above;
    MeshLib::CutByPlane(&mesh, kFloor, true);
    ASSERT_EQ(mesh.GetPolygonCount(), 1u);
    EXPECT_FALSE(mesh.GetPolygon(0)->IsSelected());
    EXPECT_EQ(mesh.GetVertexCount(), 3u);
    // Vertices of polygons that were not considered keep their mark.
    EXPECT_EQ(mesh.GetVertex(0)->GetMark(), 0);
}

TEST(PlaneCutTest, CuttingAClosedMeshLeavesARimOnThePlane)
{
    Mesh sphere;
    MeshLibTest::BuildSphere(sphere, 1.0, 10, 16);
    MeshLib::CutByPlane(&sphere, Plane(glm::dvec3(0, 0, 0.3), glm::dvec3(0, 0, 1)), false);
    for (Polygon* polygon : sphere.GetPolygonList())
        EXPECT_EQ(polygon->GetVertexCount(), 3u);
    // Every open edge lies in the cutting plane: the crossings were shared, not doubled.
    for (const MeshLib::Edge& edge : sphere.GetBorderEdges()) {
        EXPECT_NEAR(edge.first->GetPosition().z, 0.3, 1e-9);
        EXPECT_NEAR(edge.second->GetPosition().z, 0.3, 1e-9);
    }
    // Without this check, a sphere left with no open edges would pass the loop above unexamined.
    EXPECT_FALSE(sphere.GetBorderEdges().empty());
}

TEST(PlaneCutTest, IntersectMeshListsEachCrossedTriangle)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    EXPECT_TRUE(MeshLib::IntersectMesh(&mesh, Plane(glm::dvec3(0, 0, 5), glm::dvec3(0, 0, 1))).empty());
    // z = 0.5 crosses the three faces that reach the apex (0, 0, 1).
    const std::vector<MeshLib::CrossEdge> crossings =
        MeshLib::IntersectMesh(&mesh, Plane(glm::dvec3(0, 0, 0.5), glm::dvec3(0, 0, 1)));
    ASSERT_EQ(crossings.size(), 3u);
    for (const MeshLib::CrossEdge& crossing : crossings) {
        EXPECT_NEAR(crossing.first.z, 0.5, 1e-6);
        EXPECT_NEAR(crossing.second.z, 0.5, 1e-6);
        EXPECT_TRUE(crossing.polygon->Contains(mesh.GetVertex(3)));
    }
    // Crossings come in the order of the polygons in the mesh.
    EXPECT_LT(crossings[0].polygon->GetIndex(), crossings[1].polygon->GetIndex());
}
