/*
 * Exercises the Mesh container: welding of vertices by position, addition and removal of polygons,
 * the position index, attributes, copying and triangulation. Most tests build a small mesh, change
 * it, then check counts, identities and lookups. ExpectConsistent is the common closing check,
 * comparing indices, the polygon lists of the vertices and the directed edges with each other. Two
 * rules recur: a directed edge belongs to at most one polygon, and a removed element's place is
 * taken by the last one, so indices change while pointers to the remaining elements stay valid.
 */
#include "support/GlmExpectNear.h"

#include "meshlib/LogCapture.h"
#include "meshlib/MeshFixtures.h"

#include "zelk/meshlib/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <tuple>

using MeshLib::Mesh;
using MeshLib::Polygon;
using MeshLib::Vertex;
using MeshLibTest::AddFace;
using MeshLibTest::LogCapture;
using ZelkTest::ExpectNear;

namespace {

// Every index equals the place in its list, every vertex lists exactly the polygons using it, and
// no directed edge belongs to two polygons.
void ExpectConsistent(const Mesh& mesh)
{
    for (std::size_t i = 0; i < mesh.GetVertexCount(); ++i)
        ASSERT_EQ(mesh.GetVertex(static_cast<std::uint32_t>(i))->GetIndex(), i);
    std::set<std::pair<const Vertex*, const Vertex*>> edges;
    std::size_t uses = 0;
    for (std::size_t j = 0; j < mesh.GetPolygonCount(); ++j) {
        const Polygon* polygon = mesh.GetPolygon(static_cast<std::uint32_t>(j));
        ASSERT_EQ(polygon->GetIndex(), j);
        const auto& corners = polygon->GetVertexList();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            ASSERT_TRUE(mesh.ContainsVertex(corners[i]));
            const auto list = corners[i]->GetPolygonList();
            ASSERT_EQ(std::count(list.begin(), list.end(), polygon), 1);
            // The edge set takes each corner with its successor, the last one wrapping to the
            // first. A failed insertion means that two polygons run the same edge in the same
            // direction; opposite directions are different pairs.
            ASSERT_TRUE(edges.insert({corners[i], corners[(i + 1) % corners.size()]}).second);
        }
        uses += corners.size();
    }
    // The loop above shows that each use is listed. Equal totals then rule out leftover entries,
    // such as a vertex still listing a removed polygon.
    std::size_t listed = 0;
    for (const Vertex* vertex : mesh.GetVertexList())
        listed += vertex->GetPolygonCount();
    EXPECT_EQ(listed, uses);
}

} // namespace

// The default tolerance is 0.0001 per axis, compared strictly. The last row lies 0.00009 *
// sqrt(3), about 0.000156, from the origin and still welds, since no single axis reaches the
// limit.
TEST(MeshTest, AddVertexWeldsStrictlyWithinTheToleranceOnEveryAxis)
{
    struct Row {
        const char* name;
        glm::dvec3 second;
        bool same;
    };
    const Row rows[] = {
        {"inside on all axes", {0.00005, 0.00005, 0.00005}, true},
        {"negative side", {-0.00009, 0.0, -0.00009}, true},
        {"exactly the tolerance is apart", {0.0001, 0.0, 0.0}, false},
        {"one axis out", {0.0, 0.0, 0.00011}, false},
        {"diagonal beyond a Euclidean tolerance still welds", {0.00009, 0.00009, 0.00009}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        Vertex* first = mesh.AddVertex(0.0, 0.0, 0.0);
        Vertex* second = mesh.AddVertex(row.second);
        EXPECT_EQ(first == second, row.same);
        EXPECT_EQ(mesh.GetVertexCount(), row.same ? 1u : 2u);
    }
}

TEST(MeshTest, ZeroToleranceStillWeldsIdenticalPositions)
{
    Mesh mesh;
    mesh.SetTolerance(0.0);
    Vertex* first = mesh.AddVertex(1.5, -2.0, 0.25);
    EXPECT_EQ(mesh.AddVertex(1.5, -2.0, 0.25), first);
    // The next double above 1.5 is the smallest possible step, and with zero tolerance it already
    // makes a separate vertex.
    EXPECT_NE(mesh.AddVertex(std::nextafter(1.5, 2.0), -2.0, 0.25), first);
    EXPECT_EQ(mesh.GetVertexCount(), 2u);
}

TEST(MeshTest, NonFinitePositionsNeverWeldAndDoNotDisturbLookups)
{
    Mesh mesh;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Vertex* origin = mesh.AddVertex(0, 0, 0);
    Vertex* nanX = mesh.AddVertex(nan, 0, 0);
    // NaN compares unequal to everything, itself included, so the same NaN position gives a second
    // vertex.
    EXPECT_NE(mesh.AddVertex(nan, 0, 0), nanX);
    mesh.AddVertex(0, nan, 0);
    mesh.AddVertex(0, 0, nan);
    Vertex* far = mesh.AddVertex(inf, 0, 0);
    // Infinity equals itself, so this position is found again. A test on the difference alone
    // would fail here, because inf - inf is NaN.
    EXPECT_EQ(mesh.AddVertex(inf, 0, 0), far);
    EXPECT_EQ(mesh.AddVertex(0.00001, 0, 0), origin);
    EXPECT_EQ(mesh.FindNearestVertex({0.1, 0, 0}, 1.0), origin);
    // The origin, four vertices with a NaN coordinate and the one at infinity. The repeated
    // infinity and the point at 0.00001 added none.
    EXPECT_EQ(mesh.GetVertexCount(), 6u);
    // Moving a vertex from a NaN position to a finite one must make it findable like any other.
    nanX->SetPosition({2, 0, 0});
    EXPECT_EQ(mesh.FindVertex({2, 0, 0}), nanX);
}

TEST(MeshTest, WeldingFindsNeighboursThatATolerantOrderingWouldMiss)
{
    // Clusters share nearly the same x but lie far apart in y and z; each cluster's points are
    // jittered well inside the tolerance. Any inconsistent ordering loses some of them.
    std::mt19937 random(7);
    // Two points of a cluster differ by at most 0.00004 on an axis, below the tolerance of 0.0001.
    std::uniform_real_distribution<double> jitter(-0.00002, 0.00002);
    std::uniform_real_distribution<double> spread(-5.0, 5.0);
    std::vector<glm::dvec3> centres;
    // Only seven x values occur, 0 to 0.006, so some 57 clusters share each of them and a lookup
    // has to separate them by y and z.
    for (int i = 0; i < 400; ++i)
        centres.emplace_back(0.001 * (i % 7), spread(random), spread(random));
    Mesh mesh;
    std::vector<Vertex*> firstOfCluster(centres.size(), nullptr);
    for (int round = 0; round < 5; ++round) {
        for (std::size_t c = 0; c < centres.size(); ++c) {
            const glm::dvec3 p = centres[c] + glm::dvec3(jitter(random), jitter(random), jitter(random));
            Vertex* vertex = mesh.AddVertex(p);
            // The first round records the vertex of each cluster; the four later rounds must get
            // the same pointer back.
            if (!firstOfCluster[c])
                firstOfCluster[c] = vertex;
            ASSERT_EQ(vertex, firstOfCluster[c]) << "cluster " << c << " round " << round;
        }
    }
    EXPECT_EQ(mesh.GetVertexCount(), centres.size());
}

TEST(MeshTest, WeldingTheCornersOfABinaryStlGivesOneVertexPerDistinctPosition)
{
    std::vector<MeshLibTest::Facet> facets;
    ASSERT_TRUE(MeshLibTest::ReadBinaryStl(MeshLibTest::MakeBinaryStl(24, 48), facets));
    std::set<std::tuple<float, float, float>> distinct;
    Mesh mesh;
    std::size_t refused = 0;
    for (const MeshLibTest::Facet& facet : facets) {
        std::vector<Vertex*> corners;
        for (const glm::vec3& corner : facet.corners) {
            distinct.insert({corner.x, corner.y, corner.z});
            // Widening a float to double is exact, so equal corners in the file stay equal here.
            // The count below matches only if equal corners merge and distinct ones do not.
            corners.push_back(mesh.AddVertex(glm::dvec3(corner)));
        }
        if (!mesh.AddPolygon(corners, false))
            ++refused;
    }
    EXPECT_EQ(mesh.GetVertexCount(), distinct.size());
    EXPECT_EQ(refused, 0u);
    EXPECT_EQ(mesh.GetPolygonCount(), facets.size());
    // With the corners welded, each edge of the closed shape has a polygon on both sides. A missed
    // weld would show up as border edges.
    EXPECT_TRUE(mesh.GetBorderEdges().empty());
    ExpectConsistent(mesh);
}

TEST(MeshTest, AddPolygonRefusesBadCornerListsAndLeavesTheMeshUnchanged)
{
    Mesh other;
    Vertex* foreign = other.AddVertex(9, 9, 9);
    struct Row {
        const char* name;
        std::vector<int> corners; // indices into u, v, w, x; -1 foreign, -2 null
        const char* logged;
    };
    // Several rows break more than one rule, which fixes the order of the checks. The rows with
    // two corners, a repeated corner or a foreign corner {0, 1, -1} also run the taken edge 0 ->
    // 1, yet the expected message is about the corners. The edge is reported only when the corners
    // themselves are in order.
    const Row rows[] = {
        {"two corners", {0, 1}, "WARNING: Less than 3 vertices provided for new polygon"},
        {"repeated corner", {0, 1, 0, 2}, "DEBUG: Repeated vertex found in new polygon: 0x"},
        {"corner of another mesh", {0, 1, -1}, "ERROR: Vertex not found in the mesh is used in new polygon at "},
        {"null corner", {0, -2, 1}, "ERROR: Vertex not found in the mesh is used in new polygon"},
        {"repeated first corner is reported before a foreign second",
         {0, -1, 0},
         "DEBUG: Repeated vertex found in new polygon:"},
        {"existing directed edge", {1, 2, 3}, "DEBUG: Edge already exists"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        Vertex* corners[4] = {mesh.AddVertex(0, 0, 0), mesh.AddVertex(1, 0, 0), mesh.AddVertex(0, 1, 0),
                              mesh.AddVertex(1, 1, 0)};
        // Takes the directed edges 0 -> 1, 1 -> 2 and 2 -> 0. The last row runs into the second of
        // them.
        ASSERT_NE(mesh.AddPolygon({corners[0], corners[1], corners[2]}, false), nullptr);
        std::vector<Vertex*> path;
        for (int index : row.corners)
            path.push_back(index == -1 ? foreign : index == -2 ? nullptr : corners[index]);
        // Starts after the setup, so a message found here comes from the refused call.
        LogCapture capture(1);
        EXPECT_EQ(mesh.AddPolygon(path, false), nullptr);
        EXPECT_TRUE(capture.Contains(row.logged));
        EXPECT_EQ(mesh.GetPolygonCount(), 1u);
        // The fourth corner belongs to no accepted polygon, so a count above zero would mean that
        // a refused polygon had already been linked to some of its corners.
        EXPECT_EQ(corners[3]->GetPolygonCount(), 0u);
    }
}

TEST(MeshTest, PolygonsOfOppositeDirectionShareEdgesAndVerticesListTheNewestFirst)
{
    Mesh mesh;
    Vertex* u = mesh.AddVertex(0, 0, 0);
    Vertex* v = mesh.AddVertex(1, 0, 0);
    Vertex* w = mesh.AddVertex(0, 1, 0);
    Vertex* x = mesh.AddVertex(1, -1, 0);
    Polygon* first = mesh.AddPolygon({u, v, w}, false);
    EXPECT_EQ(mesh.AddPolygon({u, v, w}, false), nullptr);
    // The same three corners in reverse use the edges w -> v, v -> u and u -> w, none of which
    // first holds, so the polygon is accepted.
    Polygon* reversed = mesh.AddPolygon({w, v, u}, true);
    ASSERT_NE(reversed, nullptr);
    EXPECT_TRUE(reversed->IsFlat());
    // Has to go before second is added, because both run the edge v -> u. That second is accepted
    // also shows that removal frees the edges.
    mesh.RemovePolygon(reversed);
    Polygon* second = mesh.AddPolygon({v, u, x}, false);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(u->GetPolygonCount(), 2u);
    EXPECT_EQ(u->GetPolygonList()[0], second);
    EXPECT_EQ(u->GetPolygonList()[1], first);
    ExpectConsistent(mesh);
}

// The triangle a, b, c runs anticlockwise seen from +z, and the square a, c, d, b clockwise, so
// their normals are opposite. At a the weighted sum is 0.5 * (+1) + 1.0 * (-1) = -0.5 along z,
// which points down once scaled to unit length; equal weights would cancel to zero.
TEST(MeshTest, NormalAndAreaFollowTheCornerOrder)
{
    Mesh mesh;
    Vertex* a = mesh.AddVertex(0, 0, 0);
    Vertex* b = mesh.AddVertex(1, 0, 0);
    Vertex* c = mesh.AddVertex(0, 1, 0);
    Vertex* d = mesh.AddVertex(1, 1, 0);
    Polygon* up = mesh.AddPolygon({a, b, c}, false);
    Polygon* down = mesh.AddPolygon({a, c, d, b}, false);
    ExpectNear(up->GetNormal(), {0, 0, 1});
    EXPECT_DOUBLE_EQ(up->GetArea(), 0.5);
    ExpectNear(down->GetNormal(), {0, 0, -1});
    EXPECT_DOUBLE_EQ(down->GetArea(), 1.0);
    ExpectNear(up->GetCentroid(), {1.0 / 3.0, 1.0 / 3.0, 0});
    // Area-weighted: the square counts twice as much as the triangle.
    ExpectNear(a->ComputeNormal(), {0, 0, -1});
}

TEST(MeshTest, RemovalMovesTheLastElementIntoTheGap)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    Mesh three;
    // Points on the parabola y = x * x, no three of which are on a line, so no face has zero area.
    for (int i = 0; i < 5; ++i)
        three.AddVertex(i, i * i, 0);
    Polygon* p0 = AddFace(three, {0, 1, 2});
    AddFace(three, {1, 3, 2});
    Polygon* p2 = AddFace(three, {2, 3, 4});
    EXPECT_TRUE(three.RemovePolygon(p0));
    // The list had p0, a middle face and p2. The last one takes place 0 and its index follows,
    // while the pointer to it stays valid.
    EXPECT_EQ(three.GetPolygon(0), p2);
    EXPECT_EQ(p2->GetIndex(), 0u);
    EXPECT_FALSE(three.RemovePolygon(nullptr));
    // A polygon of another mesh is refused even though its index, 0, also exists in this one.
    EXPECT_FALSE(three.RemovePolygon(mesh.GetPolygon(0)));
    ExpectConsistent(three);

    Vertex* last = mesh.GetVertex(3);
    // Taken by value, since the vertex is gone when the position is looked up again.
    const glm::dvec3 removedAt = mesh.GetVertex(0)->GetPosition();
    // Removing a vertex removes its polygons too. Three of the four faces meet at a corner of a
    // tetrahedron, so one remains.
    EXPECT_TRUE(mesh.RemoveVertex(mesh.GetVertex(0)));
    EXPECT_EQ(mesh.GetVertexCount(), 3u);
    EXPECT_EQ(mesh.GetPolygonCount(), 1u);
    EXPECT_EQ(mesh.GetVertex(0), last);
    EXPECT_EQ(last->GetIndex(), 0u);
    EXPECT_EQ(mesh.FindVertex(removedAt), nullptr);
    EXPECT_EQ(mesh.FindVertex(last->GetPosition()), last);
    EXPECT_FALSE(mesh.RemoveVertex(three.GetVertex(0)));
    ExpectConsistent(mesh);
}

TEST(MeshTest, PositionIndexStaysExactPerVertexThroughMovesAndRemovals)
{
    Mesh mesh;
    Vertex* a = mesh.AddVertex(0, 0, 0);
    Vertex* b = mesh.AddVertex(5, 0, 0);
    Vertex* c = mesh.AddVertex(9, 0, 0);

    // Moving onto another vertex keeps both indexed; the mover is never merged.
    b->SetPosition({0, 0, 0});
    EXPECT_EQ(mesh.GetVertexCount(), 3u);
    EXPECT_EQ(mesh.FindVertex({5, 0, 0}), nullptr);
    Vertex* foundAtOrigin = mesh.FindVertex({0, 0, 0});
    // Two vertices are at the same place now, and a lookup may return either.
    EXPECT_TRUE(foundAtOrigin == a || foundAtOrigin == b);

    // Removing one of two vertices at the same place keeps the other findable.
    mesh.RemoveVertex(a);
    // The index entry must be removed for this very vertex. Removing by position alone could drop
    // the entry of b instead.
    EXPECT_EQ(mesh.FindVertex({0, 0, 0}), b);
    b->SetPosition({3, 3, 3});
    EXPECT_EQ(mesh.FindVertex({3, 3, 3}), b);
    EXPECT_EQ(mesh.FindVertex({0, 0, 0}), nullptr);

    // A transform that brings two vertices together keeps both indexed at the new place.
    mesh.Transform(glm::translate(glm::dmat4(1.0), glm::dvec3(-3.0, -3.0, -3.0)));
    // The shift brings b from (3, 3, 3) to the origin, and the index has to follow the transform.
    EXPECT_EQ(mesh.FindVertex({0, 0, 0}), b);
    c->SetPosition({0, 0, 0});
    mesh.RemoveVertex(b);
    EXPECT_EQ(mesh.FindVertex({0, 0, 0}), c);
    // A new vertex at an occupied place welds onto the one that is left there, so the index also
    // serves additions correctly after these changes.
    EXPECT_EQ(mesh.AddVertex(0, 0, 0), c);
}

TEST(MeshTest, TransformMovesVerticesAndKeepsNormalsAndAreas)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    std::vector<glm::dvec3> before;
    for (const Vertex* vertex : mesh.GetVertexList())
        before.push_back(vertex->GetPosition());
    // Normal and area are stored as values before the transform, because the polygon itself is
    // changed in place.
    const glm::dvec3 normal = mesh.GetPolygon(2)->GetNormal();
    const double area = mesh.GetPolygon(2)->GetArea();
    mesh.Transform(glm::translate(glm::dmat4(1.0), glm::dvec3(10.0, 0.0, 0.0)));
    for (std::size_t i = 0; i < before.size(); ++i) {
        Vertex* vertex = mesh.GetVertex(static_cast<std::uint32_t>(i));
        ExpectNear(vertex->GetPosition(), before[i] + glm::dvec3(10, 0, 0));
        EXPECT_EQ(mesh.FindVertex(before[i] + glm::dvec3(10, 0, 0)), vertex);
        // The shift of 10 is larger than the tetrahedron, so an old position can be found only if
        // a stale index entry was left behind.
        EXPECT_EQ(mesh.FindVertex(before[i]), nullptr);
    }
    ExpectNear(mesh.GetPolygon(2)->GetNormal(), normal);
    EXPECT_DOUBLE_EQ(mesh.GetPolygon(2)->GetArea(), area);
}

TEST(MeshTest, SetPositionUpdatesTheNormalsOfItsPolygons)
{
    Mesh mesh;
    Vertex* a = mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(0, 1, 0);
    Polygon* triangle = AddFace(mesh, {0, 1, 2});
    // Raises one corner, so the edge vectors become (1, 0, -1) and (0, 1, -1). Their cross product
    // is (1, 1, 1), which gives the area sqrt(3) / 2, about 0.87, instead of 0.5.
    a->SetPosition({0, 0, 1});
    EXPECT_GT(triangle->GetArea(), 0.5);
    ExpectNear(triangle->GetNormal(), glm::normalize(glm::dvec3(1, 1, 1)));
}

TEST(MeshTest, CopyToReproducesPolygonsAndASecondCopyAddsNothing)
{
    Mesh source;
    MeshLibTest::BuildTetrahedron(source);
    source.AddVertex(7, 7, 7); // unused, not copied
    // Sets attributes of both kinds. Label, original flag and colour layer 1 must arrive in the
    // copy; colour layer 0, mark and selection must keep their defaults. For the polygon, the
    // original and flat flags are carried over and the tag is not.
    source.GetVertex(1)->SetLabel(42)->SetOriginal(true)->SetColor(1, {0.5f, 0.25f, 0.0f, 1.0f});
    source.GetVertex(1)->SetColor(0, {0.1f, 0.1f, 0.1f, 1.0f})->SetMark(9)->SetSelected(true);
    source.GetPolygon(0)->SetOriginal(true)->SetFlat(true)->SetTag(3);

    Mesh target;
    // The return value is the number of polygons that the target refused.
    EXPECT_EQ(source.CopyTo(&target), 0u);
    ASSERT_EQ(target.GetVertexCount(), 4u);
    ASSERT_EQ(target.GetPolygonCount(), 4u);
    for (std::size_t j = 0; j < 4; ++j) {
        const Polygon* from = source.GetPolygon(static_cast<std::uint32_t>(j));
        const Polygon* to = target.GetPolygon(static_cast<std::uint32_t>(j));
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_EQ(to->GetVertex(i)->GetPosition(), from->GetVertex(i)->GetPosition());
    }
    // Looked up by position rather than by index, so the check does not depend on the order of the
    // copied vertices.
    Vertex* copied = target.FindVertex(source.GetVertex(1)->GetPosition());
    EXPECT_EQ(copied->GetLabel(), 42);
    EXPECT_TRUE(copied->IsOriginal());
    EXPECT_EQ(copied->GetColor(1), (MeshLib::Color{0.5f, 0.25f, 0.0f, 1.0f}));
    EXPECT_EQ(copied->GetColor(0), MeshLib::Color{});
    EXPECT_EQ(copied->GetMark(), 0);
    EXPECT_FALSE(copied->IsSelected());
    EXPECT_TRUE(target.GetPolygon(0)->IsOriginal());
    EXPECT_TRUE(target.GetPolygon(0)->IsFlat());
    EXPECT_EQ(target.GetPolygon(0)->GetTag(), 0);

    // The vertices weld onto the first copy, so the directed edges of all four faces are already
    // taken and each face is refused.
    EXPECT_EQ(source.CopyTo(&target), 4u);
    EXPECT_EQ(target.GetPolygonCount(), 4u);
    // Copying a mesh into itself must end and change nothing: again four refusals.
    EXPECT_EQ(target.CopyTo(&target), 4u);
    ExpectConsistent(target);
}

TEST(MeshTest, AppendWeldsSharedPositionsAndReportsRefusedPolygons)
{
    Mesh source;
    MeshLibTest::BuildTetrahedron(source);
    source.AddVertex(0.00001, 0, 0); // welds onto vertex 0 in the target
    Mesh target;
    // Append pulls from the mesh it is given, the other way round from CopyTo, and likewise
    // returns the number of refused polygons.
    EXPECT_EQ(target.Append(&source), 0u);
    EXPECT_EQ(target.GetVertexCount(), 4u);
    EXPECT_EQ(target.GetPolygonCount(), 4u);
    EXPECT_EQ(target.Append(&source), 4u);
    EXPECT_EQ(target.GetPolygonCount(), 4u);
}

TEST(MeshTest, RemoveNotOriginalAndClear)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    LogCapture capture(1);
    // Without any vertex marked original the whole mesh goes. The result counts vertices, and the
    // polygons disappear with their corners.
    EXPECT_EQ(mesh.RemoveNotOriginal(), 4u);
    EXPECT_EQ(mesh.GetVertexCount(), 0u);
    EXPECT_EQ(mesh.GetPolygonCount(), 0u);
    EXPECT_TRUE(capture.Contains("DEBUG: RemoveNotOriginal removed: 4"));

    MeshLibTest::BuildTetrahedron(mesh);
    mesh.GetVertex(0)->SetOriginal(true);
    mesh.GetVertex(1)->SetOriginal(true);
    // Two of the four vertices remain. Each face has three corners and so loses at least one,
    // which leaves no polygon.
    EXPECT_EQ(mesh.RemoveNotOriginal(), 2u);
    EXPECT_EQ(mesh.GetVertexCount(), 2u);
    EXPECT_EQ(mesh.GetPolygonCount(), 0u);

    mesh.Clear();
    EXPECT_EQ(mesh.GetVertexCount(), 0u);
    EXPECT_EQ(mesh.FindVertex({0, 0, 0}), nullptr);
    // Building again after Clear shows that no old edge or position entry gets in the way of the
    // new elements.
    MeshLibTest::BuildTetrahedron(mesh);
    ExpectConsistent(mesh);
}

TEST(MeshTest, ColorLayersAndPropertyGroups)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    const MeshLib::Color red{1, 0, 0, 1};
    // The layer has to be chosen first, because SetColor on the mesh paints the current layer of
    // the vertices. It sets the colour of the polygons as well.
    mesh.SetColorLayer(1);
    mesh.SetColor(red);
    Vertex* vertex = mesh.GetVertex(2);
    EXPECT_EQ(vertex->GetColor(1), red);
    EXPECT_EQ(vertex->GetColor(0), MeshLib::Color{});
    EXPECT_EQ(vertex->GetCurrentColor(), red);
    EXPECT_EQ(mesh.GetPolygon(3)->GetColor(), red);

    MeshLib::VertexProperties properties = vertex->GetProperties();
    properties.mark = 5;
    properties.selected = 1;
    // Writes the whole group at once: the colour layers come along with the mark and the selection
    // changed above.
    mesh.GetVertex(0)->SetProperties(properties);
    EXPECT_EQ(mesh.GetVertex(0)->GetColor(1), red);
    EXPECT_EQ(mesh.GetVertex(0)->GetMark(), 5);
    EXPECT_TRUE(mesh.GetVertex(0)->IsSelected());

    MeshLib::PolygonProperties polygonProperties{red, 1, 1};
    mesh.GetPolygon(0)->SetProperties(polygonProperties);
    EXPECT_TRUE(mesh.GetPolygon(0)->IsFlat());
    EXPECT_TRUE(mesh.GetPolygon(0)->IsSelected());
}

TEST(MeshTest, TriangulatePolygonsReplacesLargerPolygonsAndKeepsFlat)
{
    Mesh mesh;
    for (int i = 0; i < 6; ++i)
        mesh.AddVertex(std::cos(i * M_PI / 3), std::sin(i * M_PI / 3), 0);
    mesh.AddVertex(0, 0, -1);
    // The first six vertices only. The seventh, below the plane, serves the extra triangle.
    const std::vector<Vertex*> ring(mesh.GetVertexList().begin(), mesh.GetVertexList().begin() + 6);
    Polygon* hexagon = mesh.AddPolygon(ring, true);
    ASSERT_NE(hexagon, nullptr);
    // Uses the hexagon's edge 0 -> 1 in reverse, so triangulation has to keep that edge free for
    // its neighbour's direction.
    AddFace(mesh, {1, 0, 6});
    EXPECT_EQ(mesh.TriangulatePolygons(), 0u);
    // A polygon of n corners gives n - 2 triangles, so the hexagon gives four, and the triangle
    // that was there stays as it is.
    ASSERT_EQ(mesh.GetPolygonCount(), 5u);
    double area = 0.0;
    for (const Polygon* polygon : mesh.GetPolygonList()) {
        EXPECT_EQ(polygon->GetVertexCount(), 3u);
        // The flat flag picks out the pieces of the hexagon. Their areas must add up to that of a
        // regular hexagon with side 1, 1.5 * sqrt(3), and each must still face upwards.
        if (polygon->IsFlat()) {
            area += polygon->GetArea();
            EXPECT_GT(polygon->GetNormal().z, 0.0);
        }
    }
    EXPECT_NEAR(area, 1.5 * std::sqrt(3.0), 1e-12);
    ExpectConsistent(mesh);
}

TEST(MeshTest, TriangulatePolygonsReportsTrianglesTheMeshRefuses)
{
    // The quad's first ear (3, 0, 1) runs the diagonal 1 -> 3, which the triangle (1, 3, 4)
    // already has, so the mesh refuses it.
    Mesh mesh;
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(1, 1, 0);
    mesh.AddVertex(0, 1, 0);
    mesh.AddVertex(0.5, 0.5, 1);
    AddFace(mesh, {0, 1, 2, 3});
    AddFace(mesh, {1, 3, 4});
    LogCapture capture;
    EXPECT_EQ(mesh.TriangulatePolygons(), 1u);
    EXPECT_TRUE(capture.Contains("ERROR: Mesh::TriangulatePolygons - triangles refused by the mesh: 1"));
    // The extra triangle and the quad's other half, (1, 2, 3), which runs 3 -> 1 and so does not
    // clash. The quad itself is gone although one of its pieces was refused.
    EXPECT_EQ(mesh.GetPolygonCount(), 2u);
    ExpectConsistent(mesh);
}

TEST(MeshTest, LookupsOfForeignOrNullElementsGiveNothing)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    Mesh other;
    MeshLibTest::BuildTetrahedron(other);
    // Valid indices are 0 to 3. The first one past the end gives null rather than an error.
    EXPECT_EQ(mesh.GetVertex(4), nullptr);
    EXPECT_EQ(mesh.GetPolygon(4), nullptr);
    // The foreign vertex has index 0, which is valid here too, so belonging must be decided by
    // identity and not by index.
    EXPECT_FALSE(mesh.ContainsVertex(other.GetVertex(0)));
    EXPECT_FALSE(mesh.ContainsPolygon(other.GetPolygon(0)));
    EXPECT_FALSE(mesh.HasEdge(nullptr, mesh.GetVertex(0)));
}

TEST(MeshTest, LongVertexListsKeepTheirOrderAndOptionalValuesFollowTheirElements)
{
    // A fan of twelve triangles: the centre's list outgrows the few polygons a vertex keeps in
    // place, then shrinks back through that size while polygons go in a scrambled order.
    Mesh mesh;
    Vertex* centre = mesh.AddVertex(0, 0, 0);
    std::vector<Vertex*> rim;
    for (int i = 0; i < 12; ++i) {
        const double angle = 2.0 * M_PI * i / 12.0;
        rim.push_back(mesh.AddVertex(std::cos(angle), std::sin(angle), 0.1 * i));
        rim.back()->SetLabel(100 + i)->SetColor(1, MeshLib::Color{0.0f, float(i) / 12.0f, 0.5f, 1.0f});
    }
    std::vector<Polygon*> newestFirst;
    std::map<const Polygon*, int> tags;
    for (int i = 0; i < 12; ++i) {
        Polygon* polygon = mesh.AddPolygon({centre, rim[i], rim[(i + 1) % 12]}, false);
        ASSERT_NE(polygon, nullptr);
        polygon->SetTag(i)->SetColor(MeshLib::Color{float(i) / 12.0f, 0.0f, 0.0f, 1.0f});
        tags[polygon] = i;
        // Inserting at the front mirrors the order in which a vertex lists its polygons, the
        // newest first.
        newestFirst.insert(newestFirst.begin(), polygon);
    }
    EXPECT_EQ(centre->GetPolygonList().ToVector(), newestFirst);

    const std::vector<glm::dvec3> normals = mesh.ComputeVertexNormals();
    for (const Vertex* vertex : mesh.GetVertexList()) {
        const glm::dvec3 single = vertex->ComputeNormal();
        // Compares for exact equality, so computing the normals in bulk must add the contributions
        // in the same order as the single call does. The result is indexed by vertex index.
        EXPECT_EQ(normals[vertex->GetIndex()], single);
    }

    std::mt19937 random(11);
    std::vector<Polygon*> order = newestFirst;
    std::shuffle(order.begin(), order.end(), random);
    // Stops after nine of the twelve removals, so three polygons are left at the centre.
    for (std::size_t k = 0; k + 3 < order.size(); ++k) {
        ASSERT_TRUE(mesh.RemovePolygon(order[k]));
        // After the removal order[k] is used only as a key and for comparison; it no longer points
        // to a polygon of the mesh.
        tags.erase(order[k]);
        newestFirst.erase(std::find(newestFirst.begin(), newestFirst.end(), order[k]));
        ExpectConsistent(mesh);
        ASSERT_EQ(centre->GetPolygonList().ToVector(), newestFirst);
        for (const Polygon* polygon : mesh.GetPolygonList()) {
            // Each removal may move the last polygon into the gap, and its tag and colour must
            // move with it. The map, keyed by polygon, holds the values given at the start.
            EXPECT_EQ(polygon->GetTag(), tags.at(polygon));
            EXPECT_EQ(polygon->GetColor().red, float(tags.at(polygon)) / 12.0f);
        }
    }

    // Removing a rim vertex moves the last vertex into its place with its label and colour.
    Vertex* last = mesh.GetVertex(static_cast<std::uint32_t>(mesh.GetVertexCount() - 1));
    ASSERT_EQ(last, rim[11]);
    // The centre has index 0 and rim[i] has i + 1, so rim[2] leaves place 3 free for rim[11].
    ASSERT_TRUE(mesh.RemoveVertex(rim[2]));
    ExpectConsistent(mesh);
    EXPECT_EQ(last->GetIndex(), 3u);
    EXPECT_EQ(last->GetLabel(), 111);
    EXPECT_EQ(last->GetColor(1).green, 11.0f / 12.0f);
    EXPECT_EQ(rim[1]->GetLabel(), 101);

    mesh.Clear();
    EXPECT_EQ(mesh.GetVertexCount(), 0u);
    Vertex* fresh = mesh.AddVertex(0, 0, 0);
    // The new vertex must have default values, not the label or colour of an earlier one.
    EXPECT_EQ(fresh->GetLabel(), 0);
    EXPECT_EQ(fresh->GetColor(1), MeshLib::Color());
    EXPECT_EQ(fresh->GetPolygonCount(), 0u);
}

TEST(MeshTest, EmptyKeepsItsRoomAndAMeshBuiltAgainIsAsNew)
{
    // A fan whose centre's polygon list lives on the heap, with colours and labels set; each
    // round empties the mesh and builds the same fan again in the room the last one left.
    Mesh mesh;
    // Only compared with later pointers. An equal address in the next rounds shows that Empty kept
    // the storage for reuse.
    const Vertex* firstVertex = nullptr;
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(mesh.GetVertexCount(), 0u);
        // The centre of the round before was here, so a hit would mean that the position index was
        // not emptied.
        ASSERT_EQ(mesh.FindVertex({0, 0, 0}), nullptr);
        Vertex* centre = mesh.AddVertex(0, 0, 0);
        EXPECT_EQ(centre->GetLabel(), 0);
        EXPECT_EQ(centre->GetColor(1), MeshLib::Color());
        if (round == 0)
            firstVertex = centre;
        else
            EXPECT_EQ(centre, firstVertex) << "the first slot is used again";
        std::vector<Vertex*> rim;
        for (int i = 0; i < 12; ++i) {
            const double angle = 2.0 * M_PI * i / 12.0;
            rim.push_back(mesh.AddVertex(std::cos(angle), std::sin(angle), 0.0));
            rim.back()->SetLabel(100 + i)->SetColor(1, MeshLib::Color{0.0f, 0.5f, 0.5f, 1.0f});
        }
        // Fails in the second round if any directed edge of the fan before is still registered.
        for (int i = 0; i < 12; ++i)
            ASSERT_NE(mesh.AddPolygon({centre, rim[i], rim[(i + 1) % 12]}, false), nullptr);
        ExpectConsistent(mesh);
        EXPECT_EQ(centre->GetPolygonCount(), 12u);
        EXPECT_EQ(mesh.FindVertex(rim[5]->GetPosition()), rim[5]);
        EXPECT_EQ(rim[11]->GetLabel(), 111);
        mesh.Empty();
    }
}

TEST(MeshTest, DistinctPolygonsCopyAMeshAsTheCheckedAdditionDoes)
{
    // The source's own additions refuse a repeated directed edge, a repeated corner and a face of
    // two corners, and keep a fin (an edge's third face, against the direction of the second), a
    // vertex where two fans touch, a quad and a heptagon whose corner list lives on the heap.
    LogCapture log;
    Mesh source;
    std::vector<Vertex*> v;
    for (int i = 0; i < 12; ++i)
        v.push_back(source.AddVertex(double(i % 4), double(i / 4), double(i % 3) * 0.5));
    const std::vector<std::vector<int>> faces = {
        {0, 1, 5}, {1, 0, 4}, {0, 1, 6}, {5, 1, 0, 4}, {4, 5, 9}, {5, 5, 9}, {2, 3}, {1, 5, 2},
        {2, 5, 6, 7, 11, 10, 3}, {5, 4, 8}, {8, 9, 10}, {9, 8, 4},
    };
    for (const std::vector<int>& face : faces) {
        std::vector<Vertex*> corners;
        for (int i : face)
            corners.push_back(v[std::size_t(i)]);
        source.AddPolygon(corners, false);
    }
    // Among the listed faces {0, 1, 6} repeats the edge 0 -> 1 of the first one, {5, 5, 9} repeats
    // a corner and {2, 3} is too short. The bounds make sure that the source has both accepted and
    // refused faces behind it.
    ASSERT_GT(source.GetPolygonCount(), 5u);
    ASSERT_LT(source.GetPolygonCount(), faces.size());
    // Copies the source's vertices in list order, so copies[index] is the counterpart of a source
    // corner. Polygons go in the source's order on both routes, which makes indices and list
    // orders comparable. An ASSERT leaves the lambda only; the comparison of polygon counts after
    // the calls notices a copy that stopped early.
    const auto copy = [&](Mesh& target, bool checked) {
        std::vector<Vertex*> copies;
        for (const Vertex* vertex : source.GetVertexList())
            copies.push_back(target.AddDistinctVertex(vertex->GetPosition()));
        std::vector<Vertex*> corners;
        for (const Polygon* polygon : source.GetPolygonList()) {
            corners.clear();
            for (const Vertex* corner : polygon->GetVertexList())
                corners.push_back(copies[corner->GetIndex()]);
            if (checked)
                ASSERT_NE(target.AddPolygon(corners, polygon->IsFlat()), nullptr);
            else
                ASSERT_NE(target.AddDistinctPolygon(corners.data(), corners.size(), polygon->IsFlat()), nullptr);
        }
    };
    Mesh checked;
    Mesh distinct;
    copy(checked, true);
    copy(distinct, false);
    ASSERT_EQ(distinct.GetPolygonCount(), checked.GetPolygonCount());
    for (std::uint32_t p = 0; p < checked.GetPolygonCount(); ++p) {
        const MeshLib::CornerList& a = checked.GetPolygon(p)->GetVertexList();
        const MeshLib::CornerList& b = distinct.GetPolygon(p)->GetVertexList();
        ASSERT_EQ(a.size(), b.size());
        // The vertices belong to different meshes, so their indices are compared and not their
        // addresses.
        for (std::size_t k = 0; k < a.size(); ++k)
            EXPECT_EQ(a[k]->GetIndex(), b[k]->GetIndex());
    }
    // Each vertex lists the same polygons, most recent first, and the adjacency queries agree.
    for (std::uint32_t i = 0; i < checked.GetVertexCount(); ++i) {
        std::vector<std::uint32_t> a, b;
        for (const Polygon* polygon : checked.GetVertex(i)->GetPolygonList())
            a.push_back(polygon->GetIndex());
        for (const Polygon* polygon : distinct.GetVertex(i)->GetPolygonList())
            b.push_back(polygon->GetIndex());
        EXPECT_EQ(a, b) << i;
        // Goes through the ordered pairs, because HasEdge depends on direction: i -> j and j -> i
        // are separate questions.
        for (std::uint32_t j = 0; j < checked.GetVertexCount(); ++j)
            EXPECT_EQ(checked.HasEdge(checked.GetVertex(i), checked.GetVertex(j)),
                      distinct.HasEdge(distinct.GetVertex(i), distinct.GetVertex(j)));
    }
    EXPECT_EQ(distinct.GetBorderEdges().size(), checked.GetBorderEdges().size());
    // A copy's polygons run their edges, so the checked addition refuses them again.
    std::vector<Vertex*> again;
    // The corners must be vertices of distinct itself. They are fetched again by index because the
    // loop sees them as const.
    for (const Vertex* corner : distinct.GetPolygon(0)->GetVertexList())
        again.push_back(distinct.GetVertex(corner->GetIndex()));
    // Polygons added without the checks still register their directed edges, so a later AddPolygon
    // can refuse a repeat.
    EXPECT_EQ(distinct.AddPolygon(again, false), nullptr);
    distinct.Clear();
    EXPECT_EQ(distinct.GetPolygonCount(), 0u);
}
