#include "contours/WorkingMeshFixture.h"
#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/GrowingMeshEdges.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/utils/VertexConnections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

using Zelk::Contours::BuildEdgeFaceConnections;
using Zelk::Contours::ConnectionPool;
using Zelk::Contours::FindBorderLoop;
using Zelk::Contours::GrowingMeshEdges;
using Zelk::Contours::KeepLongestBorderLoop;
using Zelk::Geometry::Edge;

using ZelkTest::WorkingMesh;

namespace {

std::vector<std::pair<int, int>> Ends(const std::vector<Edge>& loop)
{
    std::vector<std::pair<int, int>> ends;
    for (const Edge& e : loop)
        ends.emplace_back(e.vertices.first, e.vertices.second);
    return ends;
}

// The grown edges read as the full build and scan of the same faces read them.
void ExpectAsRebuilt(WorkingMesh& mesh, const GrowingMeshEdges& edges, std::size_t step)
{
    SCOPED_TRACE(testing::Message() << "after " << step << " faces added");
    std::vector<Edge> scanned;
    const bool found = FindBorderLoop(mesh.faces, mesh.vertices, scanned);
    std::vector<Edge> grown = edges.GetBorder();
    KeepLongestBorderLoop(grown);
    EXPECT_EQ(found, !grown.empty());
    EXPECT_EQ(Ends(grown), Ends(scanned));

    ConnectionPool pool(mesh.vertices.size());
    ASSERT_TRUE(BuildEdgeFaceConnections(mesh.faces, pool.lists, true));
    for (std::uint32_t v = 0; v < mesh.vertices.size(); ++v) {
        const Zelk::Geometry::VertexConnections& list = pool.lists[v];
        const std::vector<std::uint32_t> built(list.GetItems(), list.GetItems() + list.GetCount());
        EXPECT_EQ(edges.GetPairs(v), built) << "vertex " << v;
    }
}

struct Growth {
    const char* name;
    WorkingMesh start;
    std::vector<std::array<double, 3>> newVertices; // appended before the new faces
    std::vector<std::array<unsigned, 3>> newFaces; // added one at a time
};

// A flat ring of n segments between radius 1 and 2: two borders of n edges each.
WorkingMesh Ring(unsigned n)
{
    WorkingMesh mesh;
    const double pi = std::acos(-1.0);
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2.0 * pi * i / n;
        mesh.AddVertex(std::cos(a), std::sin(a), 0.0);
        mesh.AddVertex(2.0 * std::cos(a), 2.0 * std::sin(a), 0.0);
    }
    for (unsigned i = 0; i < n; ++i) {
        const unsigned a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
        mesh.AddFace(a, b, d);
        mesh.AddFace(a, d, c);
    }
    return mesh;
}

std::vector<Growth> Growths()
{
    std::vector<Growth> growths;
    {
        // A fan round a centre closing into a disc: each face shares one edge with the one before
        // and the last two with the first and the one before.
        Growth g { "fan closing into a disc", {}, {}, {} };
        g.start.AddVertex(0, 0, 0);
        for (int i = 0; i < 6; ++i)
            g.start.AddVertex(std::cos(i * 1.0471975512), std::sin(i * 1.0471975512), 0);
        g.start.AddFace(0, 1, 2);
        for (unsigned i = 2; i <= 6; ++i)
            g.newFaces.push_back({ 0, i, i % 6 + 1 });
        growths.push_back(g);
    }
    {
        // Two borders of equal length, then the inner one closed by a fan to a new centre: the
        // longest border changes from the first of two equal ones to the outer one.
        Growth g { "ring whose inner hole fills", Ring(8), { { 0, 0, 0.1 } }, {} };
        for (unsigned i = 0; i < 8; ++i)
            g.newFaces.push_back({ 16, 2 * ((i + 1) % 8), 2 * i });
        growths.push_back(g);
    }
    {
        // A third face on an edge shared already, and faces against the border's direction: the
        // crowded edge is no border, and a face that turns the wrong way still closes its edges.
        Growth g { "crowded and turned faces", {}, { { 0.5, -1, 0 }, { 0.5, 0.5, 1 } }, {} };
        g.start.AddVertex(0, 0, 0);
        g.start.AddVertex(1, 0, 0);
        g.start.AddVertex(0, 1, 0);
        g.start.AddVertex(1, 1, 0);
        g.start.AddFace(0, 1, 2);
        g.start.AddFace(1, 3, 2);
        g.newFaces = { { 1, 0, 4 }, { 1, 2, 5 }, { 0, 2, 4 } };
        growths.push_back(g);
    }
    {
        // A crown's face already cut out is no part of the mesh and is marked removed.
        Growth g { "face of a cut piece", Ring(5), {}, { { 0, 3, 1 } } };
        g.start.faces[3].partNumber = 12;
        growths.push_back(g);
    }
    return growths;
}

} // namespace

TEST(GrowingMeshEdgesTest, ReadsAsTheFullBuildWhileFacesAreAdded)
{
    for (Growth& g : Growths()) {
        SCOPED_TRACE(g.name);
        WorkingMesh& mesh = g.start;
        GrowingMeshEdges edges(GrowingMeshEdges::Kept::BorderAndPairs);
        // Without its pairs, the border reads the same.
        GrowingMeshEdges border(GrowingMeshEdges::Kept::Border);
        ASSERT_TRUE(edges.Reset(mesh.faces, mesh.vertices.size()));
        ExpectAsRebuilt(mesh, edges, 0);
        for (const auto& v : g.newVertices)
            mesh.AddVertex(v[0], v[1], v[2]);
        for (std::size_t n = 0; n < g.newFaces.size(); ++n) {
            mesh.AddFace(g.newFaces[n][0], g.newFaces[n][1], g.newFaces[n][2]);
            ASSERT_TRUE(edges.Update(mesh.faces, mesh.vertices.size()));
            ExpectAsRebuilt(mesh, edges, n + 1);
            ASSERT_TRUE(border.Update(mesh.faces, mesh.vertices.size()));
            EXPECT_EQ(Ends(border.GetBorder()), Ends(edges.GetBorder()));
        }
        for (const auto& f : mesh.faces)
            EXPECT_EQ(f.removed, f.partNumber != 0);
    }
}

TEST(GrowingMeshEdgesTest, FailsOnACornerBeyondTheVertices)
{
    WorkingMesh mesh = Ring(4);
    GrowingMeshEdges edges(GrowingMeshEdges::Kept::BorderAndPairs);
    ASSERT_TRUE(edges.Reset(mesh.faces, mesh.vertices.size()));
    mesh.AddFace(0, 2, 9);
    EXPECT_FALSE(edges.Update(mesh.faces, mesh.vertices.size()));
    EXPECT_FALSE(edges.Reset(mesh.faces, mesh.vertices.size()));
}

// The longest border comes out as one chain, each edge running on from the one before and the last
// into the first, whatever order the border's edges are listed in; a shorter border beside it goes.
TEST(KeepLongestBorderLoopTest, ChainsTheLongestBorderFromEdgesInAnyOrder)
{
    constexpr int kLong = 400, kShort = 5;
    std::vector<Edge> listed;
    for (int i = 0; i < kLong; ++i)
        listed.emplace_back(i, (i + 1) % kLong);
    for (int i = 0; i < kShort; ++i)
        listed.emplace_back(1000 + i, 1000 + (i + 1) % kShort);
    const struct {
        const char* name;
        std::vector<Edge> edges;
    } orders[] = {
        { "along the loop", listed },
        { "against it", std::vector<Edge>(listed.rbegin(), listed.rend()) },
        { "scrambled", [&listed] {
             std::vector<Edge> edges = listed;
             for (std::size_t k = edges.size(); k > 1; --k)
                 std::swap(edges[k - 1], edges[(k * 7919u) % k]);
             return edges;
         }() },
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        std::vector<Edge> loop = order.edges;
        KeepLongestBorderLoop(loop);
        ASSERT_EQ(loop.size(), static_cast<std::size_t>(kLong));
        std::vector<int> seen(kLong, 0);
        for (std::size_t k = 0; k < loop.size(); ++k) {
            EXPECT_EQ(loop[k].vertices.second, loop[(k + 1) % loop.size()].vertices.first) << "at " << k;
            ASSERT_LT(loop[k].vertices.first, kLong);
            ++seen[static_cast<std::size_t>(loop[k].vertices.first)];
            EXPECT_EQ(loop[k].value, 0);
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kLong);
    }
}
