#include "ContourTestScene.h"
#include "WorkingMeshChecks.h"

#include "contours/WorkingMeshFixture.h"
#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/ConeGeometry.h"
#include "zelk/contours/FindFacePieces.h"
#include "zelk/contours/MeshFaces.h"
#include "zelk/contours/ShortEdgeCollapse.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include "support/Admesh.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::AddFace;
using Zelk::Contours::CollapseShortBorderEdges;
using Zelk::Contours::ComputeFaceNormal;
using Zelk::Contours::FindBorderLoop;
using Zelk::Contours::GetFaceArea;
using Zelk::Contours::GetTriangleArea;
using Zelk::Contours::ToothContour;
using Zelk::Geometry::Edge;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;
using ZelkTest::WorkingMesh;

namespace {

constexpr int kTooth = 5;
constexpr int kType = 256;

WorkingMesh FromTestMesh(const ContourTest::TestMesh& source, const std::vector<bool>* keep = nullptr)
{
    WorkingMesh mesh;
    for (const auto& v : source.vertices)
        mesh.AddVertex(v.position.x, v.position.y, v.position.z);
    for (std::size_t f = 0; f < source.faces.size(); ++f) {
        if (keep && !(*keep)[f])
            continue;
        const auto& c = source.faces[f].indices;
        mesh.AddFace(c[0], c[1], c[2], 1);
        mesh.faces.back().face.normal = source.faces[f].normal;
    }
    return mesh;
}

// A dome: a ring of count vertices of the given radius, tilted so that it runs from tilt below its
// centre to tilt above, fanned to an apex 5 above, every face turned outward.
WorkingMesh MakeDome(int count, double radius, double tilt)
{
    WorkingMesh mesh;
    for (int k = 0; k < count; ++k) {
        const double a = 2.0 * M_PI * k / count;
        mesh.AddVertex(radius * std::cos(a), radius * std::sin(a), -tilt * std::cos(a));
    }
    const unsigned apex = mesh.AddVertex(0, 0, 5);
    for (int k = 0; k < count; ++k)
        mesh.AddFace(apex, static_cast<unsigned>(k), static_cast<unsigned>((k + 1) % count), 1);
    return mesh;
}

void ExpectClosedLoop(const std::vector<Edge>& loop)
{
    for (std::size_t i = 0; i < loop.size(); ++i)
        EXPECT_EQ(loop[i].vertices.second, loop[(i + 1) % loop.size()].vertices.first) << i;
}

// A flat sheet of n x n cells (0.1 unless given) in z = 0, two faces a cell facing +z, with their normals;
// the faces for which skip holds are left out.
WorkingMesh MakeSheet(int n, const std::function<bool(int i, int j, int half)>& skip = {}, double cell = 0.1)
{
    WorkingMesh mesh;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            mesh.AddVertex(i * cell, j * cell, 0.0);
    const auto at = [n](int i, int j) { return j * (n + 1) + i; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            if (!skip || !skip(i, j, 0))
                AddFace(mesh.faces, mesh.vertices, at(i, j), at(i + 1, j), at(i + 1, j + 1), true);
            if (!skip || !skip(i, j, 1))
                AddFace(mesh.faces, mesh.vertices, at(i, j), at(i + 1, j + 1), at(i, j + 1), true);
        }
    return mesh;
}

void AddFaceWithNormal(WorkingMesh& mesh, unsigned a, unsigned b, unsigned c)
{
    AddFace(mesh.faces, mesh.vertices, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), true);
}

// The loops of the live faces' border, or -1 where a vertex starts two border edges (the border
// touches itself there).
int CountSimpleBorderLoops(const std::vector<WorkingFace>& faces)
{
    std::set<std::pair<std::uint32_t, std::uint32_t>> directed;
    for (const WorkingFace& f : faces)
        if (!f.removed)
            for (int k = 0; k < 3; ++k)
                directed.emplace(f.face.indices[k], f.face.indices[(k + 1) % 3]);
    std::map<std::uint32_t, std::uint32_t> following;
    for (const auto& [a, b] : directed)
        if (!directed.count({ b, a }) && !following.emplace(b, a).second)
            return -1;
    int loops = 0;
    while (!following.empty()) {
        ++loops;
        for (auto at = following.begin(); at != following.end();) {
            const std::uint32_t next = at->second;
            following.erase(at);
            at = following.find(next);
        }
    }
    return loops;
}

std::size_t CountPieces(const WorkingMesh& mesh)
{
    std::vector<std::uint32_t> pieceOf, sizes;
    EXPECT_TRUE(Zelk::Contours::FindFacePieces(mesh.faces, mesh.vertices.size(), {}, pieceOf, sizes));
    return sizes.size();
}

using LogCapture = ZelkTest::LogFileCapture;

// A scene with the tooth's axis from (0, 0, 0) toward +z: the stump goes to -z.
struct ConeScene {
    Scene scene;
    ToothContour contour { &scene };

    explicit ConeScene(const PointD& firstPoint = PointD(1, 0, 0))
    {
        scene.toothAxes[kTooth] = { Point(0, 0, 0), Point(0, 0, 1) };
        GeometryObjectPoint p;
        p.position = Point(firstPoint);
        p.objectType = kType;
        contour.GetPoints().push_back(p);
    }
    void SetReferences(double half)
    {
        std::array<GeometryObjectPoint, 4> refs;
        const Point at[4] = { Point(static_cast<float>(half), 0, 0), Point(static_cast<float>(-half), 0, 0),
            Point(0, static_cast<float>(half), 0), Point(0, static_cast<float>(-half), 0) };
        for (int k = 0; k < 4; ++k)
            refs[static_cast<std::size_t>(k)].position = at[k];
        scene.references[kTooth] = refs;
    }
};

} // namespace

TEST(ToothContourCrownTest, BorderLoopOfACrown)
{
    // A closed box has no border.
    WorkingMesh box = FromTestMesh(ContourTest::MakeBox(10, 10.0));
    std::vector<Edge> loop { Edge(1, 2) };
    EXPECT_FALSE(FindBorderLoop(box.faces, box.vertices, loop));
    EXPECT_TRUE(loop.empty());

    // Two holes, of 12 and 30 edges: the longer is the loop, in either order of the holes.
    const auto cellOf = [](const ContourTest::TestMesh& mesh, std::size_t f, int axis, double side) {
        Point c(0, 0, 0);
        for (auto v : mesh.faces[f].indices) {
            const Point& p = mesh.vertices[v].position;
            c = Point(c.x + p.x / 3, c.y + p.y / 3, c.z + p.z / 3);
        }
        const float coord[3] = { c.x, c.y, c.z };
        return std::fabs(coord[axis] - side) < 1e-3 ? Point(coord[(axis + 1) % 3], coord[(axis + 2) % 3], 0) : Point(-1, -1, -1);
    };
    for (bool smallFirst : { true, false }) {
        SCOPED_TRACE(smallFirst ? "small hole on the first side" : "large hole on the first side");
        const ContourTest::TestMesh source = ContourTest::MakeBox(10, 10.0);
        std::vector<bool> keep(source.faces.size(), true);
        for (std::size_t f = 0; f < source.faces.size(); ++f) {
            const Point bottom = cellOf(source, f, 2, 0.0), top = cellOf(source, f, 2, 10.0);
            const Point& small = smallFirst ? bottom : top;
            const Point& large = smallFirst ? top : bottom;
            if (small.x > 2 && small.x < 5 && small.y > 2 && small.y < 5)
                keep[f] = false; // 3 x 3 cells
            if (large.x > 1 && large.x < 8 && large.y > 1 && large.y < 9)
                keep[f] = false; // 7 x 8 cells
        }
        WorkingMesh mesh = FromTestMesh(source, &keep);
        ASSERT_TRUE(FindBorderLoop(mesh.faces, mesh.vertices, loop));
        EXPECT_EQ(loop.size(), 30u);
        ExpectClosedLoop(loop);
    }

    // One triangle A B D: its three edges against its winding.
    WorkingMesh single;
    single.AddVertex(0, 0, 0);
    single.AddVertex(1, 0, 0);
    single.AddVertex(0, 1, 0);
    single.AddFace(0, 1, 2);
    ASSERT_TRUE(FindBorderLoop(single.faces, single.vertices, loop));
    ASSERT_EQ(loop.size(), 3u);
    ExpectClosedLoop(loop);
    std::set<std::pair<int, int>> edges;
    for (const Edge& e : loop)
        edges.emplace(e.vertices.first, e.vertices.second);
    EXPECT_EQ(edges, (std::set<std::pair<int, int>> { { 1, 0 }, { 0, 2 }, { 2, 1 } }));

    // An edge of three faces is logged for each and belongs to no border.
    WorkingMesh fin = single;
    fin.AddVertex(1, 1, 0);
    fin.AddVertex(0.5, 0.5, 1);
    fin.AddFace(2, 1, 3);
    fin.AddFace(1, 2, 4);
    LogCapture log;
    ASSERT_TRUE(FindBorderLoop(fin.faces, fin.vertices, loop));
    EXPECT_EQ(log.Count("edge connected with 3 triangles"), 3u);
    for (const Edge& e : loop)
        EXPECT_FALSE(std::min(e.vertices.first, e.vertices.second) == 1 && std::max(e.vertices.first, e.vertices.second) == 2);
}

TEST(ToothContourCrownTest, BorderLoopOfCrownsNumberedFarApart)
{
    // Two grids of 3 by 3 and 2 by 2 cells, the larger with its vertices numbered after a hundred
    // thousand unused ones: the larger border is the loop whichever comes first, and each call
    // numbers the vertices afresh, so the result does not hang on the calls before.
    const auto twoGrids = [](bool farFirst) {
        WorkingMesh mesh;
        const WorkingMesh large = ZelkTest::MakeUnitGrid(3, 3), small = ZelkTest::MakeUnitGrid(2, 2);
        const auto append = [&mesh](const WorkingMesh& part, double dx) {
            const auto base = static_cast<unsigned>(mesh.vertices.size());
            for (const auto& v : part.vertices)
                mesh.AddVertex(v.vertex.position.x + dx, v.vertex.position.y, 0);
            for (const WorkingFace& f : part.faces)
                mesh.AddFace(base + f.face.indices[0], base + f.face.indices[1], base + f.face.indices[2]);
        };
        if (!farFirst)
            append(small, 10.0);
        for (int k = 0; k < 100000; ++k)
            mesh.AddVertex(50, 50, 50);
        append(large, 0.0);
        if (farFirst)
            append(small, 10.0);
        return mesh;
    };
    for (bool farFirst : { true, false, true }) {
        SCOPED_TRACE(farFirst ? "far numbers first" : "far numbers last");
        WorkingMesh mesh = twoGrids(farFirst);
        std::vector<Edge> loop;
        ASSERT_TRUE(FindBorderLoop(mesh.faces, mesh.vertices, loop));
        ASSERT_EQ(loop.size(), 12u);
        ExpectClosedLoop(loop);
        for (const Edge& e : loop)
            EXPECT_GE(std::min(e.vertices.first, e.vertices.second), 100000);
    }

    // A face of a crown cut out before is no part of the border and comes back removed.
    WorkingMesh grid = ZelkTest::MakeUnitGrid(2, 1);
    grid.faces[2].partNumber = 1;
    std::vector<Edge> loop;
    ASSERT_TRUE(FindBorderLoop(grid.faces, grid.vertices, loop));
    EXPECT_EQ(loop.size(), 5u);
    ExpectClosedLoop(loop);
    EXPECT_TRUE(grid.faces[2].removed);
    EXPECT_FALSE(grid.faces[0].removed);

    // A corner beyond the vertices: no loop, a log line, no face marked.
    WorkingMesh broken = ZelkTest::MakeUnitGrid(1, 1);
    broken.faces[1].face.indices[2] = 99;
    broken.faces[0].partNumber = 1;
    LogCapture log;
    EXPECT_FALSE(FindBorderLoop(broken.faces, broken.vertices, loop));
    EXPECT_EQ(log.Count("has a corner beyond the vertices"), 1u);
    EXPECT_FALSE(broken.faces[0].removed);
}

TEST(ToothContourCrownTest, FacesAndNormals)
{
    WorkingMesh mesh;
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(2, 0, 0);
    mesh.AddVertex(0, 3, 0);
    mesh.AddVertex(4, 0, 0);
    AddFace(mesh.faces, mesh.vertices, 0, 1, 2, true);
    const WorkingFace& f = mesh.faces.back();
    EXPECT_EQ(f.face.flags, 1);
    EXPECT_FLOAT_EQ(f.face.normal.z, 1.0f);
    EXPECT_EQ(mesh.vertices[0].vertex.normal, VectorD(0, 0, 1));
    EXPECT_DOUBLE_EQ(GetFaceArea(mesh.faces, mesh.vertices, 0), 3.0);
    EXPECT_DOUBLE_EQ(GetTriangleArea(mesh.vertices, 0, 3, 2), 6.0);

    // A flat face adds nothing to its corners; a degenerate one keeps a zero normal.
    mesh.vertices[1].vertex.normal = VectorD(1, 0, 0);
    AddFace(mesh.faces, mesh.vertices, 1, 3, 2, false);
    mesh.faces.back().face.flags = 0;
    ComputeFaceNormal(mesh.faces, mesh.vertices, 1);
    EXPECT_EQ(mesh.vertices[1].vertex.normal, VectorD(1, 0, 0));
    AddFace(mesh.faces, mesh.vertices, 0, 1, 3, true);
    EXPECT_FLOAT_EQ(mesh.faces.back().face.normal.x, 0.0f);
    EXPECT_FLOAT_EQ(mesh.faces.back().face.normal.y, 0.0f);
    EXPECT_FLOAT_EQ(mesh.faces.back().face.normal.z, 0.0f);
}

TEST(ToothContourCrownTest, CollapseShortBorderEdges)
{
    // A strip of triangles between a bottom border at x = 0, 1, 1 + gap, 2 + gap, 3 + gap and a top
    // one at x = 0 to 4.
    const auto strip = [](double gap) {
        WorkingMesh mesh;
        for (double x : { 0.0, 1.0, 1 + gap, 2 + gap, 3 + gap })
            mesh.AddVertex(x, 0, 0);
        for (double x : { 0.0, 1.0, 2.0, 3.0, 4.0 })
            mesh.AddVertex(x, 1, 0);
        for (unsigned i = 0; i < 4; ++i) {
            mesh.AddFace(i, i + 1, i + 6, 1);
            mesh.AddFace(i, i + 6, i + 5, 1);
        }
        for (unsigned f = 0; f < mesh.faces.size(); ++f)
            mesh.faces[f].face.normal = Zelk::Math::Vector(0, 0, 1);
        return mesh;
    };
    const struct {
        const char* name;
        double gap;
        float threshold;
        std::size_t faces;
    } rows[] = {
        { "a 0.2 edge at 0.22", 0.2, 0.22f, 7 },
        { "all edges long enough", 0.2, 0.19f, 8 },
        { "a 0.3 edge at 0.22", 0.3, 0.22f, 8 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = strip(row.gap);
        std::vector<Edge> before;
        ASSERT_TRUE(FindBorderLoop(mesh.faces, mesh.vertices, before));
        CollapseShortBorderEdges(mesh.faces, mesh.vertices, row.threshold);
        EXPECT_EQ(mesh.faces.size(), row.faces);
        std::vector<Edge> after;
        ASSERT_TRUE(FindBorderLoop(mesh.faces, mesh.vertices, after));
        EXPECT_EQ(after.size() + (8 - row.faces), before.size());
        EXPECT_EQ(ContourTest::CountEdges(mesh.faces).overused, 0u);
        if (row.faces == 7) {
            // One end of the edge stays, at its middle; the other is no face's corner any more.
            std::set<unsigned> used;
            for (const WorkingFace& f : mesh.faces)
                used.insert(f.face.indices, f.face.indices + 3);
            ASSERT_NE(used.count(1) + used.count(2), 2u);
            const unsigned kept = used.count(1) ? 1 : 2;
            EXPECT_NEAR(mesh.vertices[kept].vertex.position.x, 1.1, 1e-12);
        }
    }

    // A neighbour that would turn over keeps the edge: the middle of 1-2 lies beyond the plane
    // standing on the edge 5-4 of the face (1, 5, 4).
    WorkingMesh wedge;
    wedge.AddVertex(0, 0, 0);    // 0
    wedge.AddVertex(1, 0, 0);    // 1
    wedge.AddVertex(1.2, 0, 0);  // 2
    wedge.AddVertex(2.2, 0, 0);  // 3
    wedge.AddVertex(1.15, 5, 0); // 4: far above, making the faces at 1 and 2 tall and thin
    wedge.AddVertex(1.05, 0.05, 0); // 5: just above the short edge, left of its middle
    wedge.AddFace(0, 1, 4, 1);
    wedge.AddFace(1, 5, 4, 1);
    wedge.AddFace(1, 2, 5, 1);
    wedge.AddFace(2, 4, 5, 1);
    wedge.AddFace(2, 3, 4, 1);
    for (auto& f : wedge.faces)
        f.face.normal = Zelk::Math::Vector(0, 0, 1);
    CollapseShortBorderEdges(wedge.faces, wedge.vertices, 0.22f);
    EXPECT_EQ(wedge.faces.size(), 5u);
    EXPECT_DOUBLE_EQ(wedge.vertices[1].vertex.position.x, 1.0);

    // Ends that share a corner besides the one of the face on the edge keep the edge: a small peak
    // 7 stands inside the triangle 1-2-5 over the short border edge 1-2, so 1 and 2 both reach 5.
    // Collapsing 1-2 would make 1-5 and 2-5 one edge of four faces, an open edge once closed.
    WorkingMesh peak;
    peak.AddVertex(-1, 0, 0);      // 0
    peak.AddVertex(0, 0, 0);       // 1
    peak.AddVertex(0.2, 0, 0);     // 2
    peak.AddVertex(1.2, 0, 0);     // 3
    peak.AddVertex(-1, 1, 0);      // 4
    peak.AddVertex(0.1, 1, 0);     // 5
    peak.AddVertex(1.2, 1, 0);     // 6
    peak.AddVertex(0.1, 0.3, 0.3); // 7
    for (const std::array<unsigned, 3>& f : std::vector<std::array<unsigned, 3>> {
             { 0, 1, 4 }, { 1, 5, 4 }, { 1, 2, 7 }, { 2, 5, 7 }, { 5, 1, 7 }, { 2, 3, 5 }, { 3, 6, 5 } }) {
        peak.AddFace(f[0], f[1], f[2], 1);
        ComputeFaceNormal(peak.faces, peak.vertices, static_cast<unsigned>(peak.faces.size() - 1));
    }
    CollapseShortBorderEdges(peak.faces, peak.vertices, 0.22f);
    EXPECT_EQ(peak.faces.size(), 7u);
    EXPECT_EQ(ContourTest::CountEdges(peak.faces).overused, 0u);
    EXPECT_EQ(ContourTest::CountEdges(peak.faces).border, 7u);
}

TEST(ToothContourCrownTest, ConeStumpUnderACrown)
{
    const struct {
        const char* name;
        int tooth;
        double factor;
    } factors[] = {
        { "16", 5, 0.175 }, { "14", 3, 0.1625 }, { "11", 0, 0.13 }, { "21", 8, 0.13 }, { "12", 1, 0.115 }, { "48", 31, 0.115 },
        { "35", 20, 0.175 },
    };
    for (const auto& row : factors)
        EXPECT_DOUBLE_EQ(Zelk::Contours::ConeGeometry::GetSizeFactor(row.tooth), row.factor) << row.name;

    // A dome whose border runs from 2 below its centre to 2 above; reference points 10 apart.
    ConeScene cone(PointD(0, 6, 3));
    cone.SetReferences(5.0);
    WorkingMesh mesh = MakeDome(24, 4.0, 2.0);
    const std::size_t faces = mesh.faces.size(), vertices = mesh.vertices.size();
    std::vector<Edge> stump;
    ASSERT_TRUE(cone.contour.GenerateCone(mesh.faces, mesh.vertices, stump, kTooth));
    EXPECT_EQ(mesh.faces.size(), faces + 108);
    EXPECT_EQ(mesh.vertices.size(), vertices + 73);
    ASSERT_EQ(stump.size(), 36u);
    ExpectClosedLoop(stump);
    // Radius 0.175 x 20; the upper ring 3 + 2 below the border's centre, the cap centre 6.
    const PointD& first = mesh.vertices[static_cast<std::size_t>(stump[0].vertices.first)].vertex.position;
    EXPECT_NEAR(first.z, -5.0, 1e-6);
    EXPECT_NEAR(std::hypot(first.x, first.y), 3.5, 1e-6);
    EXPECT_NEAR(mesh.vertices.back().vertex.position.z, -6.0, 1e-6);
    // Toward the first picked point, projected: +y.
    EXPECT_NEAR(first.y, 3.5, 1e-6);
    std::size_t flat = 0;
    for (std::size_t f = faces; f < mesh.faces.size(); ++f)
        flat += (mesh.faces[f].face.flags & 1) == 0 ? 1 : 0;
    EXPECT_EQ(flat, 36u);

    // Without reference points the diameters are the contour's chords.
    ConeScene chords(PointD(0, 6, 3));
    for (int k = 0; k < 16; ++k) {
        GeometryObjectPoint p;
        p.position = Point(static_cast<float>(6 * std::cos(2 * M_PI * k / 16)), static_cast<float>(6 * std::sin(2 * M_PI * k / 16)), 0);
        chords.contour.GetPoints().push_back(p);
    }
    chords.contour.GetPoints().erase(chords.contour.GetPoints().begin());
    WorkingMesh other = MakeDome(24, 4.0, 2.0);
    ASSERT_TRUE(chords.contour.GenerateCone(other.faces, other.vertices, stump, kTooth));
    // Each chord at most the circle's diameter, the first one close to it.
    const PointD& ring = other.vertices[static_cast<std::size_t>(stump[0].vertices.first)].vertex.position;
    EXPECT_GT(std::hypot(ring.x, ring.y), 0.175 * 11.5);
    EXPECT_LE(std::hypot(ring.x, ring.y), 0.175 * 24 + 1e-6);
    EXPECT_GT(std::fabs(std::hypot(ring.x, ring.y) - 3.5), 0.01) << "not the reference points' size";

    // A closed mesh has no border: nothing is added.
    WorkingMesh closed = FromTestMesh(ContourTest::MakeBox(2, 2.0));
    const std::size_t closedFaces = closed.faces.size();
    EXPECT_FALSE(cone.contour.GenerateCone(closed.faces, closed.vertices, stump, kTooth));
    EXPECT_EQ(closed.faces.size(), closedFaces);
    EXPECT_TRUE(stump.empty());
}

TEST(ToothContourCrownTest, MergeClosesTheCrown)
{
    ConeScene cone(PointD(0, 6, 3));
    cone.SetReferences(5.0);
    WorkingMesh mesh = MakeDome(24, 4.0, 2.0);
    const std::size_t faces = mesh.faces.size(), vertices = mesh.vertices.size();
    ASSERT_TRUE(cone.contour.MergeToothAndCone(mesh.faces, mesh.vertices, kTooth));
    // The stump, four rings of two faces per border edge, and the zipper.
    EXPECT_EQ(mesh.faces.size(), faces + 108 + 8 * 24 + 24 + 36);
    EXPECT_EQ(mesh.vertices.size(), vertices + 73 + 4 * 24);
    const ContourTest::EdgeCounts counts = ContourTest::CountEdges(mesh.faces);
    EXPECT_EQ(counts.border, 0u);
    EXPECT_EQ(counts.overused, 0u);
    EXPECT_EQ(counts.misoriented, 0u);

    // A tooth without an axis gets no stump, and the crown stays as it was.
    ConeScene without;
    without.scene.toothAxes.clear();
    WorkingMesh open = MakeDome(24, 4.0, 2.0);
    EXPECT_FALSE(without.contour.MergeToothAndCone(open.faces, open.vertices, kTooth));
    EXPECT_EQ(open.faces.size(), faces);
    EXPECT_EQ(open.vertices.size(), vertices);
}

TEST(ToothContourCrownTest, TheEndOfTheFemurClosedByItsStump)
{
    QTemporaryDir dir;
    if (QProcess::execute(QStringLiteral("tar"),
            { QStringLiteral("-xzf"), QStringLiteral("/usr/share/doc/libcgal-dev/data.tar.gz"), QStringLiteral("-C"),
                dir.path(), QStringLiteral("data/meshes/femur.off") })
        != 0)
        GTEST_SKIP() << "libcgal-demo's data is not installed";
    ContourTest::TestMesh femur;
    ASSERT_TRUE(ContourTest::ReadOff(dir.filePath(QStringLiteral("data/meshes/femur.off")).toStdString(), femur, 60.0));
    ASSERT_EQ(femur.faces.size(), 7798u);
    // The head end: the faces wholly above z = 21 (the bone runs from -30 to 30).
    std::vector<bool> keep(femur.faces.size());
    for (std::size_t f = 0; f < femur.faces.size(); ++f) {
        keep[f] = true;
        for (auto v : femur.faces[f].indices)
            keep[f] = keep[f] && femur.vertices[v].position.z > 21.0f;
    }
    WorkingMesh mesh = FromTestMesh(femur, &keep);
    std::vector<Edge> border;
    ASSERT_TRUE(FindBorderLoop(mesh.faces, mesh.vertices, border));
    ASSERT_GT(border.size(), 20u);
    ASSERT_EQ(ContourTest::CountEdges(mesh.faces).border, border.size()) << "one open border";

    // Its bracket: the axis up the bone, reference points across the cut.
    ConeScene cone(mesh.vertices[static_cast<std::size_t>(border[0].vertices.first)].vertex.position);
    cone.scene.toothAxes[kTooth] = { Point(0, 0, 21), Point(0, 0, 30) };
    cone.SetReferences(4.0);
    for (auto& r : cone.scene.references[kTooth])
        r.position.z = 21;
    const std::size_t faces = mesh.faces.size();
    ASSERT_TRUE(cone.contour.MergeToothAndCone(mesh.faces, mesh.vertices, kTooth));
    EXPECT_EQ(mesh.faces.size(), faces + 108 + 9 * border.size() + 36);
    const ContourTest::EdgeCounts counts = ContourTest::CountEdges(mesh.faces);
    EXPECT_EQ(counts.border, 0u);
    EXPECT_EQ(counts.overused, 0u);

    const QString path = dir.filePath(QStringLiteral("closed.stl"));
    ASSERT_TRUE(ContourTest::WriteBinaryStl(path, mesh.faces, mesh.vertices));
    const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(report.disconnected, 0);
    EXPECT_EQ(report.parts, 1);
}

TEST(ToothContourCrownTest, CleanUpStaysInTheBand)
{
    // A 3 x 3 sheet of 0.1 cells, with or without a sawtooth of 0.1 along x: creased everywhere,
    // every border vertex disagrees with its neighbourhood.
    const auto sheet = [](bool sawtooth) {
        WorkingMesh mesh;
        const int n = 30;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                mesh.AddVertex(i * 0.1, j * 0.1, sawtooth ? 0.1 * (i % 2) : 0.0);
        const auto at = [n](int i, int j) { return j * (n + 1) + i; };
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                AddFace(mesh.faces, mesh.vertices, at(i, j), at(i + 1, j), at(i + 1, j + 1), true);
                AddFace(mesh.faces, mesh.vertices, at(i, j), at(i + 1, j + 1), at(i, j + 1), true);
            }
        return mesh;
    };
    // Flat: only the two corner faces that hang on a single corner go.
    WorkingMesh flat = sheet(false);
    ASSERT_TRUE(ToothContour::CleanUpCutCrown(flat.faces, flat.vertices));
    EXPECT_EQ(flat.faces.size(), 1800u - 2u);

    WorkingMesh creased = sheet(true);
    const WorkingMesh before = creased;
    ASSERT_TRUE(ToothContour::CleanUpCutCrown(creased.faces, creased.vertices));
    EXPECT_LT(creased.faces.size(), before.faces.size());
    // Every face whose corners all lie farther than 0.5 plus one cell from the border stays.
    std::set<std::array<std::uint32_t, 3>> kept;
    for (const WorkingFace& f : creased.faces)
        kept.insert({ f.face.indices[0], f.face.indices[1], f.face.indices[2] });
    std::size_t inner = 0;
    for (const WorkingFace& f : before.faces) {
        bool deep = true;
        for (auto c : f.face.indices) {
            const PointD& p = before.vertices[c].vertex.position;
            deep = deep && std::min({ p.x, p.y, 3.0 - p.x, 3.0 - p.y }) > 0.65;
        }
        if (!deep)
            continue;
        ++inner;
        EXPECT_EQ(kept.count({ f.face.indices[0], f.face.indices[1], f.face.indices[2] }), 1u);
    }
    EXPECT_GT(inner, 400u);

    // A closed mesh has no border: false and unchanged.
    WorkingMesh closed = FromTestMesh(ContourTest::MakeBox(2, 2.0));
    const std::size_t faces = closed.faces.size();
    EXPECT_FALSE(ToothContour::CleanUpCutCrown(closed.faces, closed.vertices));
    EXPECT_EQ(closed.faces.size(), faces);
}

TEST(ToothContourCrownTest, CleanUpKeepsTheBorderTheUserDrew)
{
    // The creased sheet whose border the erosion cleans, drawn all round by hand: every face stays,
    // the two hanging on a single corner too.
    WorkingMesh creased;
    const int n = 30;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            creased.AddVertex(i * 0.1, j * 0.1, 0.1 * (i % 2));
    const auto at = [n](int i, int j) { return j * (n + 1) + i; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            AddFace(creased.faces, creased.vertices, at(i, j), at(i + 1, j), at(i + 1, j + 1), true);
            AddFace(creased.faces, creased.vertices, at(i, j), at(i + 1, j + 1), at(i, j + 1), true);
        }
    std::vector<Zelk::Math::GeometryObjectPoint> outline;
    for (const auto& [x, y] : { std::pair { 0.0f, 0.0f }, { 3.0f, 0.0f }, { 3.0f, 3.0f }, { 0.0f, 3.0f } })
        outline.emplace_back(x, y, 0.0f);
    const Zelk::Contours::HandDrawnLines drawn(outline, { true, false, true, false });
    const std::size_t faces = creased.faces.size();
    ASSERT_TRUE(ToothContour::CleanUpCutCrown(creased.faces, creased.vertices, {}, drawn));
    EXPECT_EQ(creased.faces.size(), faces);
}

TEST(ToothContourCrownTest, TheCleanUpStopsAtItsDistanceOnASteepWall)
{
    // A flat top of 0.1 cells whose front edge turns 3 mm down its own steep side, or 3 mm up a
    // neighbour's wall rising beside it, in one ring of tall faces, the border at the wall's far
    // edge: the wall bends away from the top there. Its faces reach far beyond the band. The
    // crown's own side stays, however near the neighbour's outline its foot comes; where the crown
    // was parted from a neighbour a wall on the neighbour's side of the valley, facing back over
    // the top or running from the cut on toward the neighbour's outline seen from above, is taken
    // up to its distance from the cut, 0.5 along the wall, however tall the face is; 0.6 where the
    // border lies at the neighbour's outline. Without a view nothing tells which way a wall faces:
    // 0.5 of either.
    const int n = 30;
    const double wall = std::hypot(0.3, 3.0);
    // The neighbour's outline, its edge toward the top at y (the border lies at -0.3).
    const auto outline = [](double z, double y = -0.5) {
        return std::vector<PointD> { PointD(-0.1, y, z), PointD(3.1, y, z), PointD(3.1, y - 1.0, z), PointD(-0.1, y - 1.0, z),
            PointD(-0.1, y, z) };
    };
    const struct {
        const char* name;
        double edge; // the wall's far edge, the border, this high over the top
        std::vector<std::vector<PointD>> contactLines;
        double taken; // how far along the wall from the border it goes
        VectorD view;
        double foot = -0.3; // where the border lies across the front edge
    } rows[] = {
        { "no neighbour", -3.0, {}, 0.0, VectorD(0, 0, 1) },
        { "a neighbour's contour behind the top", -3.0, { { PointD(0.0, 3.5, 0.0), PointD(3.0, 3.5, 0.0) } }, 0.0, VectorD(0, 0, 1) },
        { "a neighbour's contour 0.3 off the foot, no view", -3.0, { { PointD(-0.1, -0.6, -3.0), PointD(3.1, -0.6, -3.0) } }, 0.5,
            VectorD() },
        { "the crown's own side, the neighbour's outline 0.2 off its foot", -3.0, { outline(-3.0) }, 0.0, VectorD(0, 0, 1) },
        { "the same side, its foot 0.05 off the neighbour's outline", -3.0, { outline(-3.0, -0.35) }, 0.0, VectorD(0, 0, 1) },
        { "the side leaning out over its foot, from the cut on toward the neighbour's outline 0.1 off its top", -3.0,
            { outline(-3.0, -0.1) }, 0.6, VectorD(0, 0, 1), 0.3 },
        { "the neighbour's wall rising beside the top, its outline 0.2 off", 3.0, { outline(3.0) }, 0.6, VectorD(0, 0, 1) },
        { "a neighbour's wall, its contour 0.3 off, seen from above", 3.0, { { PointD(-0.1, -0.6, 3.0), PointD(3.1, -0.6, 3.0) } },
            0.5, VectorD(0, 0, 1) },
        { "the same wall, no view to see it along", 3.0, { outline(3.0) }, 0.5, VectorD() },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = MakeSheet(n);
        std::vector<unsigned> foot;
        for (int i = 0; i <= n; ++i)
            foot.push_back(mesh.AddVertex(i * 0.1, row.foot, row.edge));
        for (int i = 0; i < n; ++i) {
            const auto top = static_cast<unsigned>(i);
            const unsigned bottom = foot[static_cast<std::size_t>(i)];
            AddFaceWithNormal(mesh, top + 1, top, bottom);
            AddFaceWithNormal(mesh, top + 1, bottom, foot[static_cast<std::size_t>(i + 1)]);
        }
        // The wall away from its two ends, where it meets the top's own border: its area and its
        // nearest point to the border, along the wall.
        const auto side = [&mesh, &row, wall](double& area, double& nearest) {
            area = 0.0;
            nearest = wall;
            for (const WorkingFace& f : mesh.faces) {
                const PointD p[3] = { mesh.vertices[f.face.indices[0]].vertex.position,
                    mesh.vertices[f.face.indices[1]].vertex.position, mesh.vertices[f.face.indices[2]].vertex.position };
                const double x = (p[0].x + p[1].x + p[2].x) / 3.0;
                if (std::all_of(p, p + 3, [](const PointD& q) { return q.z == 0.0; }) || x < 0.9 || x > 2.1)
                    continue;
                const PointD u = p[1] - p[0], v = p[2] - p[0];
                area += 0.5 * VectorD(u.x, u.y, u.z).Cross(VectorD(v.x, v.y, v.z)).Length();
                for (const PointD& q : p)
                    nearest = std::min(nearest, std::abs(q.z - row.edge) / 3.0 * wall);
            }
        };
        double areaBefore = 0.0, nearestBefore = 0.0;
        side(areaBefore, nearestBefore);

        ASSERT_TRUE(ToothContour::CleanUpCutCrown(mesh.faces, mesh.vertices, row.contactLines, {}, row.view));
        double area = 0.0, nearest = 0.0;
        side(area, nearest);
        EXPECT_NEAR(nearest, row.taken, 0.01);
        EXPECT_NEAR(area, areaBefore * (wall - row.taken) / wall, 0.01 * areaBefore);
        // The cut keeps the surface closed round its new corners: one piece, one border.
        EXPECT_EQ(CountPieces(mesh), 1u);
        EXPECT_EQ(CountSimpleBorderLoops(mesh.faces), 1);
    }
}

TEST(ToothContourCrownTest, CleanUpLeavesTheCrownOnePiece)
{
    // Faces along a flat crown's border that its drop of faces hanging on a corner cuts loose: the
    // closing takes only the longest border and would leave them open beside the closed tooth.
    const struct {
        const char* name;
        std::function<void(WorkingMesh&)> add;
    } rows[] = {
        { "a flap whose outer face goes hangs on a corner of the border",
            [](WorkingMesh& m) {
                const unsigned s = 5, a = m.AddVertex(0.45, -0.1, 0), b = m.AddVertex(0.55, -0.1, 0),
                               w = m.AddVertex(0.5, -0.2, 0);
                AddFaceWithNormal(m, s, a, b);
                AddFaceWithNormal(m, b, a, w);
            } },
        { "two faces cut off as the faces joining them to the border go",
            [](WorkingMesh& m) {
                const unsigned a = m.AddVertex(0.4, -0.2, 0), b = m.AddVertex(0.6, -0.2, 0), c = m.AddVertex(0.6, -0.4, 0),
                               d = m.AddVertex(0.4, -0.4, 0);
                AddFaceWithNormal(m, a, d, c);
                AddFaceWithNormal(m, a, c, b);
                AddFaceWithNormal(m, b, m.AddVertex(0.8, -0.2, 0), 7);
                AddFaceWithNormal(m, d, m.AddVertex(0.4, -0.6, 0), m.AddVertex(0.5, -0.6, 0));
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = MakeSheet(10);
        row.add(mesh);
        ASSERT_TRUE(ToothContour::CleanUpCutCrown(mesh.faces, mesh.vertices));
        // The sheet as it was but for its two corner faces that hang on a single corner.
        EXPECT_EQ(mesh.faces.size(), 200u - 2u);
        EXPECT_EQ(CountPieces(mesh), 1u);
        EXPECT_EQ(CountSimpleBorderLoops(mesh.faces), 1);
    }
}

TEST(ToothContourCrownTest, OtherBorderLoopsAreFilledAndTheCrownCloses)
{
    // Flat crowns whose border comes back to a vertex, or with a hole: the loops beside the
    // longest are filled, and the stump then closes the crown whole.
    const auto at = [](int i, int j) { return static_cast<unsigned>(j * 11 + i); };
    const struct {
        const char* name;
        std::function<bool(int, int, int)> skip;
        std::function<void(WorkingMesh&)> add;
        std::size_t added; // faces
        std::size_t border; // edges left
    } rows[] = {
        { "a hole of one face touching the border at a corner",
            [](int i, int j, int half) { return i == 5 && j == 0 && half == 1; }, {}, 1, 40 },
        { "a hole touching the border at a corner",
            [](int i, int j, int half) { return (i == 5 && j == 0 && half == 1) || (i >= 4 && i <= 6 && j >= 1 && j <= 3); },
            {}, 13, 40 },
        { "a notch closed to a point",
            [](int i, int j, int) { return i >= 4 && i <= 6 && j <= 3; },
            [at](WorkingMesh& m) {
                const unsigned tip = m.AddVertex(0.55, 0.05, 0);
                AddFaceWithNormal(m, at(4, 0), tip, at(4, 1));
                AddFaceWithNormal(m, tip, at(7, 0), at(7, 1));
            },
            11, 39 },
        { "a hole apart from the border", [](int i, int j, int) { return i >= 4 && i <= 5 && j >= 4 && j <= 5; }, {}, 8, 40 },
        { "a single border loop", {}, {}, 0, 40 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = MakeSheet(10, row.skip);
        if (row.add)
            row.add(mesh);
        const std::size_t faces = mesh.faces.size();
        ASSERT_TRUE(ToothContour::FillOtherBorderLoops(mesh.faces, mesh.vertices));
        EXPECT_EQ(mesh.faces.size(), faces + row.added);
        EXPECT_EQ(CountSimpleBorderLoops(mesh.faces), 1);
        ContourTest::EdgeCounts counts = ContourTest::CountEdges(mesh.faces);
        EXPECT_EQ(counts.border, row.border);
        EXPECT_EQ(counts.misoriented, 0u);
        for (std::size_t f = faces; f < mesh.faces.size(); ++f)
            EXPECT_NEAR(mesh.faces[f].face.normal.z, 1.0f, 1e-5) << "a new face turns as the sheet";

        ConeScene cone(PointD(0.5, 0.5, 0));
        cone.SetReferences(1.0);
        ASSERT_TRUE(cone.contour.MergeToothAndCone(mesh.faces, mesh.vertices, kTooth));
        counts = ContourTest::CountEdges(mesh.faces);
        EXPECT_EQ(counts.border, 0u);
        EXPECT_EQ(counts.overused, 0u);
        EXPECT_EQ(CountPieces(mesh), 1u);
    }

    // The trim of a cut crown leaves it so: a sheet of 0.5 cells, too long to collapse, whose
    // border touches itself where a hole reaches it.
    WorkingMesh cut = MakeSheet(
        10, [](int i, int j, int half) { return (i == 5 && j == 0 && half == 1) || (i == 5 && j == 1); }, 0.5);
    ConeScene trim;
    ToothContour::CrownStepFailures failures;
    trim.contour.TrimCrown(cut.faces, cut.vertices, VectorD(0, 0, 1), failures);
    EXPECT_FALSE(failures.Any());
    EXPECT_EQ(CountSimpleBorderLoops(cut.faces), 1);
    EXPECT_EQ(CountPieces(cut), 1u);

    // Two faces running one edge alike: the border cannot be walked, and nothing changes.
    WorkingMesh twisted = MakeSheet(2);
    AddFaceWithNormal(twisted, 0, 1, twisted.AddVertex(0.05, -0.1, 0));
    const std::size_t faces = twisted.faces.size();
    EXPECT_FALSE(ToothContour::FillOtherBorderLoops(twisted.faces, twisted.vertices));
    EXPECT_EQ(twisted.faces.size(), faces);
}

TEST(ToothContourCrownTest, SmoothListedFaces)
{
    // A fan from vertex 0 at the origin over a ring of eight around (1, 0, 0): the neighbours'
    // mean lies 1 away along x.
    WorkingMesh fan;
    fan.AddVertex(0, 0, 0);
    for (int k = 0; k < 8; ++k)
        fan.AddVertex(1 + 0.5 * std::cos(2 * M_PI * k / 8), 0.5 * std::sin(2 * M_PI * k / 8), 0);
    for (unsigned k = 0; k < 8; ++k)
        fan.AddFace(0, 1 + k, 1 + (k + 1) % 8);
    const struct {
        const char* name;
        std::vector<unsigned> listed;
        double x;
        std::size_t kept = 0;
    } rows[] = {
        { "nothing listed moves nothing", {}, 0.0 },
        { "the move is held to the limit", { 0, 1, 2, 3, 4, 5, 6, 7 }, 0.4 },
        { "the kept vertices stay", { 0, 1, 2, 3, 4, 5, 6, 7 }, 0.0, 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = fan;
        ToothContour::SmoothListedFaces(mesh.faces, mesh.vertices, row.listed, 0.4f, 1, row.kept);
        EXPECT_NEAR(mesh.vertices[0].vertex.position.x, row.x, 1e-6) << "the limit is a float";
        EXPECT_NEAR(mesh.vertices[0].vertex.position.y, 0.0, 1e-12);
        if (!row.listed.empty())
            continue;
        for (std::size_t v = 0; v < mesh.vertices.size(); ++v)
            EXPECT_EQ(mesh.vertices[v].vertex.position, fan.vertices[v].vertex.position);
    }
}
