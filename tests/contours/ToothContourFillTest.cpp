#include "ContourTestScene.h"
#include "WorkingMeshChecks.h"

#include "contours/WorkingMeshFixture.h"
#include "zelk/contours/MeshHoleFilling.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include "support/Admesh.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

using Zelk::Contours::BridgeAndFillLoop;
using Zelk::Contours::FillAllHoles;
using Zelk::Contours::FillLoopByRings;
using Zelk::Contours::ToothContour;
using Zelk::Geometry::Edge;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::PointD;

using ZelkTest::WorkingMesh;

namespace {

// A flat ring between radius inner and outer with n segments, counter-clockwise from above: two
// border loops of n edges.
WorkingMesh MakeRing(unsigned n, double inner, double outer, double z)
{
    WorkingMesh mesh;
    const double pi = std::acos(-1.0);
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2.0 * pi * i / n;
        mesh.AddVertex(inner * std::cos(a), inner * std::sin(a), z);
        mesh.AddVertex(outer * std::cos(a), outer * std::sin(a), z);
    }
    for (unsigned i = 0; i < n; ++i) {
        const unsigned a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
        mesh.AddFace(a, b, d);
        mesh.AddFace(a, d, c);
    }
    return mesh;
}

} // namespace

TEST(ToothContourFillTest, RingFill)
{
    // A loop 10 from the centre across and 4 above it. The rings halve its edges until two run
    // back and forth between the same vertices: the hole is closed then, and the faces the
    // rings and the fan would still add have no area or lie on faces already there.
    const struct {
        unsigned edges;
        std::size_t faces;
    } rows[] = {
        { 3, 5 },
        { 16, 24 + 12 + 6 },
        { 32, 48 + 24 + 12 + 6 },
        { 36, 54 + 27 + 14 + 8 + 3 },
    };
    const float horizontal[4] = { 0.1f, 0.3f, 0.3f, 0.2f };
    const float vertical[4] = { 0.0f, 0.6f, 0.25f, 0.1f };
    const double pi = std::acos(-1.0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.edges);
        std::vector<Edge> loop;
        WorkingMesh mesh;
        for (unsigned i = 0; i < row.edges; ++i) {
            const double a = 2.0 * pi * i / row.edges;
            mesh.AddVertex(10.0 * std::cos(a), 10.0 * std::sin(a), 4.0);
            loop.emplace_back(static_cast<int>(i), static_cast<int>((i + 1) % row.edges));
        }
        ASSERT_TRUE(
            FillLoopByRings(mesh.faces, mesh.vertices, loop, PointD(0, 0, 0), horizontal, vertical, 4));
        EXPECT_EQ(mesh.faces.size(), row.faces);
        for (const WorkingFace& f : mesh.faces) {
            EXPECT_EQ(f.face.flags, 1);
            EXPECT_EQ(f.partNumber, 0);
            EXPECT_FALSE(f.removed);
        }
        // Closed over the loop: only the loop's own edges are open, each once.
        const ContourTest::EdgeCounts counts = ContourTest::CountEdges(mesh.faces);
        EXPECT_EQ(counts.border, row.edges);
        EXPECT_EQ(counts.overused, 0u);
        EXPECT_EQ(counts.misoriented, 0u);
        if (row.edges == 32) {
            // Vertex 0 moves in all four rings: its last copy is the last vertex made.
            const PointD last = mesh.vertices.back().vertex.position;
            EXPECT_NEAR(std::hypot(last.x, last.y), 1.0, 1e-5);
            EXPECT_NEAR(last.z, 0.2, 1e-5);
        }
    }
}

TEST(ToothContourFillTest, BridgeKeepsTheShorterArc)
{
    const struct {
        const char* name;
        unsigned from, to;
        bool filled;
        std::size_t kept; // loop edges kept before the bridge
    } rows[] = {
        { "equal arcs: the first, from toward to", 0, 4, true, 4 },
        { "the shorter arc going on round", 0, 6, true, 2 },
        { "to not on the loop", 0, 40, false, 0 },
        { "from not on the loop", 40, 3, false, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The border of a 2 by 2 square, unit edges: arcs of equal length are exactly equal.
        WorkingMesh mesh;
        std::vector<Edge> loop;
        const double corners[8][2] = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 0, 2 }, { 0, 1 } };
        for (unsigned i = 0; i < 8; ++i) {
            mesh.AddVertex(corners[i][0], corners[i][1], 0.0);
            loop.emplace_back(static_cast<int>(i), static_cast<int>((i + 1) % 8));
        }
        const std::size_t vertices = mesh.vertices.size();
        const std::size_t faces = mesh.faces.size();
        EXPECT_EQ(BridgeAndFillLoop(mesh.faces, mesh.vertices, loop, row.from, row.to), row.filled);
        if (!row.filled) {
            EXPECT_EQ(mesh.faces.size(), faces);
            EXPECT_EQ(mesh.vertices.size(), vertices);
            continue;
        }
        // The bridge's four vertices on the straight line from to back to from.
        const PointD& t = mesh.vertices[row.to].vertex.position;
        const PointD& s = mesh.vertices[row.from].vertex.position;
        const PointD& b1 = mesh.vertices[vertices].vertex.position;
        const bool firstArc = row.kept == (row.to + 8 - row.from) % 8;
        const PointD& near = firstArc ? t : s;
        const PointD& far = firstArc ? s : t;
        EXPECT_NEAR(b1.x, near.x + (far.x - near.x) * 0.2, 1e-9);
        EXPECT_NEAR(b1.y, near.y + (far.y - near.y) * 0.2, 1e-9);
        EXPECT_GT(mesh.faces.size(), faces);
    }
}

TEST(ToothContourFillTest, FillAllHolesClosesARing)
{
    WorkingMesh mesh = MakeRing(16, 10.0, 12.0, 0.0);
    ASSERT_EQ(ContourTest::CountEdges(mesh.faces).border, 32u);
    ASSERT_TRUE(FillAllHoles(mesh.faces, mesh.vertices));
    const ContourTest::EdgeCounts counts = ContourTest::CountEdges(mesh.faces);
    EXPECT_EQ(counts.border, 0u);
    EXPECT_EQ(counts.overused, 0u);
    EXPECT_EQ(counts.misoriented, 0u);
    EXPECT_EQ(mesh.faces.size(), 32u + 2 * 42u);

    // A closed mesh has nothing to fill.
    const std::size_t faces = mesh.faces.size();
    ASSERT_TRUE(FillAllHoles(mesh.faces, mesh.vertices));
    EXPECT_EQ(mesh.faces.size(), faces);

    // A border loop is labelled and found from any of its vertices; the other loop is dropped.
    WorkingMesh ring = MakeRing(16, 10.0, 12.0, 0.0);
    ToothContour contour(nullptr);
    std::vector<Edge> loop;
    ASSERT_TRUE(contour.FindBoundaryLoop(ring.faces, ring.vertices, loop, 5, true));
    ASSERT_EQ(loop.size(), 16u);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        EXPECT_EQ(loop[i].vertices.second, loop[(i + 1) % loop.size()].vertices.first);
        EXPECT_EQ(loop[i].vertices.first % 2, 1) << "the outer loop";
    }
    EXPECT_EQ(contour.GetAuxiliaryPoints().size(), 32u);
    EXPECT_FALSE(contour.FindBoundaryLoop(ring.faces, ring.vertices, loop, 99, false));
}

TEST(ToothContourFillTest, FillAllHolesOnRealMeshes)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        double volumeTolerance;
    } rows[] = {
        { "mech-holes-shark.off", 0.01 },
        // One of its holes has 136 edges; two simple fills of it already differ by about 3 %.
        { "holes.off", 0.05 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (QProcess::execute(QStringLiteral("tar"),
                { QStringLiteral("-xzf"), QStringLiteral("/usr/share/doc/libcgal-dev/data.tar.gz"), QStringLiteral("-C"),
                    dir.path(), QStringLiteral("data/meshes/") + QString::fromLatin1(row.name) })
            != 0)
            GTEST_SKIP() << "libcgal-demo's data is not installed";
        ContourTest::TestMesh source;
        ASSERT_TRUE(ContourTest::ReadOff(
            dir.filePath(QStringLiteral("data/meshes/") + QString::fromLatin1(row.name)).toStdString(), source));
        WorkingMesh mesh;
        for (const auto& v : source.vertices)
            mesh.AddVertex(v.position.x, v.position.y, v.position.z);
        for (const auto& f : source.faces)
            mesh.AddFace(f.indices[0], f.indices[1], f.indices[2]);
        ASSERT_GT(ContourTest::CountEdges(mesh.faces).border, 0u);
        const QString original = dir.filePath(QStringLiteral("original.stl"));
        ASSERT_TRUE(ContourTest::WriteBinaryStl(original, mesh.faces, mesh.vertices));

        ASSERT_TRUE(FillAllHoles(mesh.faces, mesh.vertices));
        const ContourTest::EdgeCounts counts = ContourTest::CountEdges(mesh.faces);
        EXPECT_EQ(counts.border, 0u);
        EXPECT_EQ(counts.overused, 0u);
        const QString filled = dir.filePath(QStringLiteral("filled.stl"));
        ASSERT_TRUE(ContourTest::WriteBinaryStl(filled, mesh.faces, mesh.vertices));
        const ZelkTest::AdmeshReport ours = ZelkTest::RunAdmesh(filled);
        // admesh's own fill, measured as a file of its own like ours.
        const QString admeshFilled = dir.filePath(QStringLiteral("admesh.stl"));
        ASSERT_TRUE(ZelkTest::RunAdmesh(
            original, { QStringLiteral("--fill-holes"), QStringLiteral("--write-binary-stl=") + admeshFilled })
                        .ok);
        const ZelkTest::AdmeshReport theirs = ZelkTest::RunAdmesh(admeshFilled);
        ASSERT_TRUE(ours.ok);
        ASSERT_TRUE(theirs.ok);
        EXPECT_EQ(ours.disconnected, 0);
        EXPECT_NEAR(std::fabs(ours.volume), std::fabs(theirs.volume), std::fabs(theirs.volume) * row.volumeTolerance);
    }
}
