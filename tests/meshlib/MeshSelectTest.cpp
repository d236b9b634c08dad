/*
 * Checks how border loops are found in a mesh and how the segments of a plane cut are joined into
 * chains. The hole tests build a mesh, call GetHoles and pass the loops to ExpectBorderLoop, which
 * walks them against the mesh's own directed edges. Small builder functions with a common
 * signature let tables of rows pair a mesh with its expected hole or contour sizes. Where log
 * output matters, a LogCapture is created after the mesh is built and just before the call, so it
 * covers the call alone. The cut tests intersect polygons one by one and chain the results by end
 * point.
 */
#include "meshlib/LogCapture.h"
#include "meshlib/MeshFixtures.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshSelect.h"
#include "zelk/meshlib/Plane.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using MeshLib::CrossEdge;
using MeshLib::Mesh;
using MeshLib::PointerLoop;
using MeshLib::Polygon;
using MeshLib::Vertex;
using MeshLibTest::AddFace;
using MeshLibTest::LogCapture;

namespace {

// Every loop must be one cycle through all its elements, and each step v -> next must be the
// reverse of a border edge of the mesh.
void ExpectBorderLoop(const Mesh& mesh, const PointerLoop<Vertex>& loop)
{
    // An ASSERT here leaves only this helper, so the calling test carries on with its next loop.
    ASSERT_GE(loop.Size(), 3u);
    Vertex* start = loop.begin()->first;
    Vertex* current = start;
    for (std::size_t i = 0; i < loop.Size(); ++i) {
        Vertex* next = loop.Next(current);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(loop.Previous(next), current);
        // A border edge has a polygon on one side only: some polygon runs next -> current and none
        // runs current -> next. The loop therefore runs against the polygons around the hole.
        EXPECT_NE(mesh.FindPolygon(next, current), nullptr);
        EXPECT_EQ(mesh.FindPolygon(current, next), nullptr);
        current = next;
    }
    EXPECT_EQ(current, start);
}

// Sorting makes the comparison independent of the order in which the holes were found.
std::vector<std::size_t> SortedSizes(const std::vector<PointerLoop<Vertex>>& loops)
{
    std::vector<std::size_t> sizes;
    for (const auto& loop : loops)
        sizes.push_back(loop.Size());
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

void BuildTetrahedronWithoutAFace(Mesh& mesh)
{
    MeshLibTest::BuildTetrahedron(mesh);
    mesh.RemovePolygon(mesh.GetPolygon(0));
}

// The tables hold pointers to functions that take a mesh alone, so this wrapper and the next one
// fix the remaining arguments.
void BuildClosedSphere(Mesh& mesh)
{
    MeshLibTest::BuildSphere(mesh, 2.0, 10, 16);
}

void BuildAnnulus(Mesh& mesh)
{
    MeshLibTest::BuildAnnulus(mesh, 12);
}

void BuildSingleTriangle(Mesh& mesh)
{
    mesh.AddPolygon({mesh.AddVertex(0, 0, 0), mesh.AddVertex(1, 0, 0), mesh.AddVertex(0, 1, 0)}, false);
}

// The bow-tie at the pole plus a second one around a vertex of the third ring, away from it.
void BuildTwoBowTies(Mesh& mesh)
{
    MeshLibTest::BuildBowTie(mesh);
    // Vertex 0 is the pole and each ring has 8 vertices, so 1 + 2 * 8 + 4 = 21 is the fifth vertex
    // of the third ring.
    Vertex* centre = mesh.GetVertex(1 + 2 * 8 + 4);
    // A copy, so that it does not depend on the vertex's own list, which changes when polygons are
    // removed below.
    std::vector<Polygon*> around = centre->GetPolygonList().ToVector();
    ASSERT_EQ(around.size(), 6u);
    Polygon* first = around[0];
    for (Polygon* other : around) {
        int shared = 0;
        for (Vertex* corner : other->GetVertexList())
            shared += first->Contains(corner) ? 1 : 0;
        // Counts the corners in common with first: three for first itself, two for a neighbour
        // across an edge, and one for a face that meets it at the centre only. Removing such a
        // face together with first leaves two triangular holes that touch at the centre.
        if (shared == 1) {
            mesh.RemovePolygon(other);
            break;
        }
    }
    // Removed after the loop, because the loop keeps asking it for its corners.
    mesh.RemovePolygon(first);
}

} // namespace

TEST(MeshSelectTest, HolesOfTypicalMeshes)
{
    struct Row {
        const char* name;
        void (*build)(Mesh&);
        std::vector<std::size_t> sizes;
    };
    const Row rows[] = {
        {"closed sphere", BuildClosedSphere, {}},
        {"closed tetrahedron", MeshLibTest::BuildTetrahedron, {}},
        {"tetrahedron minus a face", BuildTetrahedronWithoutAFace, {3}},
        {"single triangle", BuildSingleTriangle, {3}},
        {"annulus", BuildAnnulus, {12, 12}},
        {"bow-tie of two holes at one vertex", MeshLibTest::BuildBowTie, {3, 3}},
        {"two bow-ties", BuildTwoBowTies, {3, 3, 3, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        row.build(mesh);
        LogCapture capture(1);
        const std::vector<PointerLoop<Vertex>> holes = MeshLib::GetHoles(&mesh);
        // None of these meshes, the bow-ties included, may cause a log message.
        EXPECT_TRUE(capture.Lines().empty());
        EXPECT_EQ(SortedSizes(holes), row.sizes);
        for (const auto& hole : holes)
            ExpectBorderLoop(mesh, hole);
    }
}

// The triangle runs u -> v -> w -> u, so the loop must run v -> u -> w -> v. A polygon added along
// the loop would then use directed edges that are still free.
TEST(MeshSelectTest, ASingleTrianglesLoopRunsAgainstItsWinding)
{
    Mesh mesh;
    Vertex* u = mesh.AddVertex(0, 0, 0);
    Vertex* v = mesh.AddVertex(1, 0, 0);
    Vertex* w = mesh.AddVertex(0, 1, 0);
    mesh.AddPolygon({u, v, w}, false);
    const std::vector<PointerLoop<Vertex>> holes = MeshLib::GetHoles(&mesh);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0].Next(v), u);
    EXPECT_EQ(holes[0].Next(u), w);
    EXPECT_EQ(holes[0].Next(w), v);
}

TEST(MeshSelectTest, BowTieLoopsPassTheSharedVertexOnceEach)
{
    Mesh mesh;
    MeshLibTest::BuildBowTie(mesh);
    Vertex* top = mesh.GetVertex(0);
    const std::vector<PointerLoop<Vertex>> holes = MeshLib::GetHoles(&mesh);
    ASSERT_EQ(holes.size(), 2u);
    for (const auto& hole : holes) {
        EXPECT_TRUE(hole.Contains(top));
        // Each loop stays on one side of the junction: its other corners are consecutive ring vertices.
        std::vector<std::uint32_t> ring;
        // Collects the corners other than the shared one. Sorting them keeps the unsigned
        // difference below from wrapping, and a loop that crossed from one hole into the other
        // would mix corners that are not neighbours.
        for (const auto& entry : hole) {
            if (entry.first != top)
                ring.push_back(entry.first->GetIndex());
        }
        std::sort(ring.begin(), ring.end());
        ASSERT_EQ(ring.size(), 2u);
        EXPECT_EQ(ring[1] - ring[0], 1u);
    }
}

TEST(MeshSelectTest, VerticesWithThreeBorderPredecessorsAreDroppedWithAWarning)
{
    // Three separate quads (a, x, b, y) share the vertices a and b, which therefore have three
    // incoming border edges each; every trace between them stops. A separate triangle is still
    // found.
    Mesh mesh;
    Vertex* a = mesh.AddVertex(0, 0, 0);
    Vertex* b = mesh.AddVertex(0, 0, 2);
    for (int i = 0; i < 3; ++i) {
        const double angle = 2.0 * M_PI * i / 3;
        Vertex* x = mesh.AddVertex(std::cos(angle), std::sin(angle), 1);
        // The offset of 0.4 is well below the 2.09 between two quads, so the six outer vertices
        // stay distinct and the quads have no edge in common, only a and b.
        Vertex* y = mesh.AddVertex(std::cos(angle + 0.4), std::sin(angle + 0.4), 1);
        ASSERT_NE(mesh.AddPolygon({a, x, b, y}, false), nullptr);
    }
    mesh.AddPolygon({mesh.AddVertex(5, 0, 0), mesh.AddVertex(6, 0, 0), mesh.AddVertex(5, 1, 0)}, false);
    LogCapture capture(1);
    const std::vector<PointerLoop<Vertex>> holes = MeshLib::GetHoles(&mesh);
    EXPECT_TRUE(capture.Contains("WARNING: Could not resolve all intersecting holes"));
    // Giving up on such vertices is an expected outcome: it is logged as a warning, and the loops
    // that could be traced are still returned.
    EXPECT_FALSE(capture.Contains("ERROR"));
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_FALSE(holes[0].Contains(a));
    ExpectBorderLoop(mesh, holes[0]);
}

TEST(MeshSelectTest, TraceStopsOpenAtAVertexWithoutPredecessors)
{
    Mesh mesh;
    Vertex* a = mesh.AddVertex(0, 0, 0);
    Vertex* b = mesh.AddVertex(1, 0, 0);
    Vertex* c = mesh.AddVertex(0, 1, 0);
    // Maps a vertex to those that precede it on the border. The trace starts with a and b and
    // keeps appending the predecessor of the last vertex; c has no entry, so the path ends there
    // with its last vertex unlike its first.
    const MeshLib::BorderPredecessors predecessors = {{a, {b}}, {b, {c}}};
    const MeshLib::PointerPath<Vertex> path = MeshLib::TraceBorderLoop(predecessors, a, b);
    EXPECT_EQ(path, (MeshLib::PointerPath<Vertex>{a, b, c}));
    const MeshLib::BorderPredecessors cycle = {{a, {b}}, {b, {c}}, {c, {a}}};
    // A closed trace repeats its start at the end, which is how a caller can tell it from an open
    // one: a, b, c, a against a, b, c.
    EXPECT_EQ(MeshLib::TraceBorderLoop(cycle, a, b), (MeshLib::PointerPath<Vertex>{a, b, c, a}));
}

TEST(MeshSelectTest, LargestHoleIsTheFirstOfTheGreatestSize)
{
    Mesh none;
    MeshLibTest::BuildTetrahedron(none);
    // With no hole at all the result is an empty loop.
    EXPECT_TRUE(MeshLib::GetLargestHole(&none).IsEmpty());

    Mesh mesh;
    MeshLibTest::BuildSphere(mesh, 1.0, 6, 8);
    // A three-corner hole at the top and a four-corner one (two neighbouring faces) lower down.
    mesh.RemovePolygon(mesh.FindPolygon(mesh.GetVertex(0), mesh.GetVertex(1)));
    // The second ring starts at 1 + 8 = 9 and the third at 17, so this edge joins the two rings
    // below the cap.
    Polygon* band = mesh.FindPolygon(mesh.GetVertex(9), mesh.GetVertex(17));
    ASSERT_NE(band, nullptr);
    // The neighbour must be looked up while band is still part of the mesh. Two triangles that
    // share an edge leave a hole of 3 + 3 - 2 = 4 border edges.
    Polygon* neighbour = *mesh.GetNeighbourPolygons(band).begin();
    mesh.RemovePolygon(band);
    mesh.RemovePolygon(neighbour);
    const std::vector<PointerLoop<Vertex>> holes = MeshLib::GetHoles(&mesh);
    ASSERT_EQ(holes.size(), 2u);
    const PointerLoop<Vertex> largest = MeshLib::GetLargestHole(&mesh);
    EXPECT_EQ(largest.Size(), 4u);

    Mesh annulus;
    MeshLibTest::BuildAnnulus(annulus, 6);
    const std::vector<PointerLoop<Vertex>> equal = MeshLib::GetHoles(&annulus);
    ASSERT_EQ(equal.size(), 2u);
    // Both rims have six vertices, so the tie goes to the one that GetHoles lists first. The rims
    // share no vertex, so comparing sets is enough to tell them apart.
    EXPECT_EQ(MeshLib::GetLargestHole(&annulus).ToSet(), equal[0].ToSet());
}

TEST(MeshSelectTest, BorderVertices)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    Vertex* isolated = mesh.AddVertex(9, 9, 9);
    // A vertex without polygons has no border edge, so it does not count as a border vertex and
    // must stay out of the set below as well.
    EXPECT_FALSE(MeshLib::IsBorderVertex(isolated));
    EXPECT_FALSE(MeshLib::IsBorderVertex(mesh.GetVertex(0)));
    EXPECT_TRUE(MeshLib::GetOpenBorderVertices(&mesh).empty());
    Polygon* face = mesh.GetPolygon(2);
    // Copied before the removal, since the corner list belongs to the face.
    const MeshLib::PointerSet<Vertex> corners(face->GetVertexList().begin(), face->GetVertexList().end());
    mesh.RemovePolygon(face);
    EXPECT_EQ(MeshLib::GetOpenBorderVertices(&mesh), corners);
    EXPECT_TRUE(MeshLib::GetOpenBorderVertices(nullptr).empty());
    EXPECT_FALSE(MeshLib::IsBorderVertex(nullptr));
}

TEST(MeshSelectTest, ChainCrossEdges)
{
    // The third member stays null because these cases compare end points and counts only.
    const auto segment = [](glm::dvec3 a, glm::dvec3 b) { return CrossEdge{a, b, nullptr}; };
    EXPECT_TRUE(MeshLib::ChainCrossEdges({}).empty());

    // An open polyline 0-1-2-3-4 given back to front with mixed directions.
    const std::vector<CrossEdge> polyline = {segment({3, 0, 0}, {4, 0, 0}), segment({3, 0, 0}, {2, 0, 0}),
                                             segment({1, 0, 0}, {2, 0, 0}), segment({1, 0, 0}, {0, 0, 0})};
    const auto chains = MeshLib::ChainCrossEdges(polyline);
    ASSERT_EQ(chains.size(), 1u);
    ASSERT_EQ(chains[0].size(), 4u);
    // Consecutive segments must meet end to start. The input holds 3 -> 4 and 3 -> 2, so at least
    // one has to be turned round.
    for (std::size_t k = 0; k + 1 < 4; ++k)
        EXPECT_LT(glm::length(chains[0][k].second - chains[0][k + 1].first), 1e-6);
    const double ends[2] = {chains[0].front().first.x, chains[0].back().second.x};
    // Either direction along the polyline is accepted.
    EXPECT_TRUE((ends[0] == 0 && ends[1] == 4) || (ends[0] == 4 && ends[1] == 0));

    // Two polylines apart; the first chain holds the input's first segment.
    const std::vector<CrossEdge> two = {segment({10, 0, 0}, {11, 0, 0}), segment({0, 0, 0}, {1, 0, 0}),
                                        segment({11, 0, 0}, {12, 0, 0})};
    const auto twoChains = MeshLib::ChainCrossEdges(two);
    ASSERT_EQ(twoChains.size(), 2u);
    // The segments 10 - 11 and 11 - 12 are joined although an unrelated one stands between them in
    // the input.
    EXPECT_EQ(twoChains[0].size(), 2u);
    EXPECT_EQ(twoChains[0][0].first.x, 10.0);

    struct Row {
        const char* name;
        double gap;
        std::size_t chains;
    };
    // The limit is strict: ends exactly 1e-6 apart stay separate, while 0.9e-6 is close enough.
    const Row rows[] = {{"gap of 1e-6 does not join", 1e-6, 2}, {"gap below 1e-6 joins", 0.9e-6, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MeshLib::ChainCrossEdges({segment({-1, 0, 0}, {0, 0, 0}), segment({row.gap, 0, 0}, {1, 0, 0})})
                      .size(),
                  row.chains);
    }
}

namespace {

void BuildTwoSpheres(Mesh& mesh)
{
    MeshLibTest::BuildSphere(mesh, 1.0, 8, 12);
    Mesh moved;
    MeshLibTest::BuildSphere(moved, 1.0, 8, 12);
    // The shift of 5 along x exceeds the two radii together, so no vertices weld and the spheres
    // stay separate surfaces. The small y and z parts keep the copies from lying symmetrically
    // about the plane.
    moved.Transform(glm::translate(glm::dmat4(1.0), glm::dvec3(5.0, 0.3, 0.1)));
    moved.CopyTo(&mesh);
}

void BuildLargeSphere(Mesh& mesh)
{
    MeshLibTest::BuildSphere(mesh, 2.0, 12, 24);
}

} // namespace

TEST(MeshSelectTest, APlaneCutOfAClosedMeshChainsIntoClosedContoursOnThePlane)
{
    struct Row {
        const char* name;
        void (*build)(Mesh&);
        MeshLib::Plane plane;
        std::size_t contours;
    };
    const Row rows[] = {
        {"oblique through a sphere", BuildLargeSphere, MeshLib::Plane({0.1, -0.2, 0.3}, {0.3, 0.5, 1.0}), 1},
        {"near the poles of a sphere", BuildLargeSphere, MeshLib::Plane({0.013, 0, 0}, {1, 1, 0}), 1},
        {"across a crown", MeshLibTest::BuildCrown, MeshLib::Plane({12.0, -3.0, 8.0}, {0.2, -0.1, 1.0}), 1},
        {"through two spheres", BuildTwoSpheres, MeshLib::Plane({0, 0, 0.05}, {0, 0.01, 1}), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        row.build(mesh);
        // Closed contours can be expected only of a mesh without border edges; at a border the cut
        // would end.
        ASSERT_TRUE(mesh.GetBorderEdges().empty());
        std::vector<CrossEdge> edges;
        for (Polygon* polygon : mesh.GetPolygonList()) {
            // A polygon that the plane does not cut gives no segment.
            if (auto edge = row.plane.IntersectPolygon(polygon))
                edges.push_back(*edge);
        }
        const auto chains = MeshLib::ChainCrossEdges(edges);
        ASSERT_EQ(chains.size(), row.contours);
        std::size_t chained = 0;
        for (const auto& chain : chains) {
            ASSERT_GE(chain.size(), 3u);
            // The end of the last segment meets the start of the first, which closes the contour.
            EXPECT_LT(glm::length(chain.front().first - chain.back().second), 1e-6);
            for (std::size_t k = 0; k < chain.size(); ++k) {
                const CrossEdge& edge = chain[k];
                // The dot product is zero for a point on the plane, so both ends are checked to
                // lie on it.
                EXPECT_LT(std::abs(glm::dot(edge.first - row.plane.GetOrigin(), row.plane.GetNormal())), 1e-9);
                EXPECT_LT(std::abs(glm::dot(edge.second - row.plane.GetOrigin(), row.plane.GetNormal())), 1e-9);
                if (k + 1 < chain.size()) {
                    EXPECT_LT(glm::length(edge.second - chain[k + 1].first), 1e-6);
                }
            }
            chained += chain.size();
        }
        // Equal totals show that chaining dropped no segment and used none twice.
        EXPECT_EQ(chained, edges.size());
    }
}
