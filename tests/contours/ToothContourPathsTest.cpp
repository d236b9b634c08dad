#include "zelk/contours/ClickCorridor.h"
#include "zelk/contours/GeometryObjectHelperData.h"
#include "zelk/contours/ToothContour.h"

#include "ContourTestScene.h"

#include "zelk/contours/ContourMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::GeometryObjectHelperData;
using Zelk::Contours::ToothContour;
using Zelk::Math::GeometryObjectPoint;

namespace {

constexpr int kJaw = 65536;

// The search as first written: every vertex settled by scanning the whole candidate list for the
// least distance, the lower index winning ties. The heap search must give the same paths.
std::vector<int> ScanSearch(const ContourTest::TestMesh& mesh, const GeometryObjectHelperData& data, int s, int t)
{
    const auto& graph = data.GetNeighbours();
    const std::size_t n = mesh.vertices.size();
    std::vector<float> distance(n, 100000.0f);
    std::vector<int> previous(n, -1);
    std::vector<char> settled(n, 0);
    const auto cost = [&](std::uint32_t u, std::uint32_t v) {
        return GeometryObjectHelperData::PathWeight(mesh.concavity[v])
            * Zelk::Math::PointD(mesh.vertices[v].position).Distance(Zelk::Math::PointD(mesh.vertices[u].position));
    };
    settled[static_cast<std::size_t>(s)] = 1;
    distance[static_cast<std::size_t>(s)] = 0.0f;
    for (std::uint32_t k = graph.start[s]; k < graph.start[s + 1]; ++k) {
        const std::uint32_t v = graph.neighbours[k];
        previous[v] = s;
        distance[v] = static_cast<float>(cost(static_cast<std::uint32_t>(s), v));
    }
    for (;;) {
        int best = -1;
        for (std::size_t v = 0; v < n; ++v)
            if (!settled[v] && distance[v] < 99999.0f && (best < 0 || distance[v] < distance[static_cast<std::size_t>(best)]))
                best = static_cast<int>(v);
        if (best < 0)
            break;
        const auto u = static_cast<std::uint32_t>(best);
        for (std::uint32_t k = graph.start[u]; k < graph.start[u + 1]; ++k) {
            const std::uint32_t v = graph.neighbours[k];
            const double d = cost(u, v) + distance[u];
            if (d < distance[v]) {
                previous[v] = static_cast<int>(u);
                distance[v] = static_cast<float>(d);
            }
        }
        settled[u] = 1;
    }
    std::vector<int> path;
    for (int v = t; v != s && v >= 0; v = previous[static_cast<std::size_t>(v)])
        path.insert(path.begin(), v);
    return path;
}

std::vector<unsigned> AllFaces(const ContourTest::TestMesh& mesh)
{
    std::vector<unsigned> faces(mesh.faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f)
        faces[f] = static_cast<unsigned>(f);
    return faces;
}

int VertexAt(const ContourTest::TestMesh& mesh, const GeometryObjectPoint& p)
{
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v)
        if (mesh.vertices[v].position == p.position)
            return static_cast<int>(v);
    return -1;
}

// The two faces of each cell of a grid of across x along vertices laid row by row, facing +z, or
// -z upside down.
void AddGridFaces(ContourTest::TestMesh& mesh, int across, int along, bool upsideDown)
{
    const auto at = [across](int i, int j) { return static_cast<unsigned>(j * across + i); };
    for (int j = 0; j + 1 < along; ++j)
        for (int i = 0; i + 1 < across; ++i) {
            if (upsideDown) {
                mesh.AddFace(at(i, j), at(i + 1, j + 1), at(i + 1, j));
                mesh.AddFace(at(i, j), at(i, j + 1), at(i + 1, j + 1));
            } else {
                mesh.AddFace(at(i, j), at(i + 1, j), at(i + 1, j + 1));
                mesh.AddFace(at(i, j), at(i + 1, j + 1), at(i, j + 1));
            }
        }
}

} // namespace

TEST(ToothContourPathsTest, NeighbourListsHoldEveryVertexSharingAFaceOnce)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(3, 1.0);
    GeometryObjectHelperData data(&scene, kJaw);
    const auto& graph = data.GetNeighbours();
    ASSERT_EQ(graph.start.size(), 17u);
    // Corner 0 shares faces with 1, 5 (the diagonal) and 4; an inner vertex has six neighbours.
    EXPECT_EQ(graph.start[1] - graph.start[0], 3u);
    EXPECT_EQ(graph.start[6] - graph.start[5], 6u);
    GeometryObjectHelperData none(&scene, 7);
    EXPECT_TRUE(none.GetNeighbours().start.empty());
    EXPECT_FALSE(none.ClearShortestPathVertexData({ 0 }));
}

TEST(ToothContourPathsTest, ClearingMarksTheCornersOfTheRegionOnly)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(3, 1.0);
    GeometryObjectHelperData data(&scene, kJaw);
    ASSERT_TRUE(data.ClearShortestPathVertexData({ 0 }));
    int marked = 0;
    for (const auto& r : data.GetRecords()) {
        marked += r.inRegion;
        EXPECT_EQ(r.previous, -1);
        EXPECT_EQ(r.distance, 100000.0f);
    }
    EXPECT_EQ(marked, 3);
    ASSERT_TRUE(data.ClearShortestPathVertexData({}));
    for (const auto& r : data.GetRecords())
        EXPECT_EQ(r.inRegion, 0);
}

TEST(ToothContourPathsTest, PathsHoldTheVerticesAfterTheStartUpToTheTarget)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(10, 1.0);
    const auto& mesh = scene.meshes.at(kJaw);
    ToothContour contour(&scene);
    GeometryObjectPoint first(0.2f, 0.2f, 0.0f);
    first.objectType = kJaw;
    contour.GetPoints().push_back(first);
    GeometryObjectHelperData data(&scene, kJaw);

    // Neighbours: the path is the end vertex alone, with triangle 0 and the contour's type code.
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    std::vector<GeometryObjectPoint> path;
    ASSERT_TRUE(contour.FindPathOnRegion(path, &data, 0, 1));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].position, mesh.Position(1));
    EXPECT_EQ(path[0].elementIndex, 0);
    EXPECT_EQ(path[0].objectType, kJaw);

    // A straight row: every vertex after the start, in order, appended to what was there.
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    ASSERT_TRUE(contour.FindPathOnRegion(path, &data, 0, 5));
    ASSERT_EQ(path.size(), 6u);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(path[static_cast<std::size_t>(i)].position, mesh.Position(static_cast<unsigned>(i)));

    // The start itself, a vertex out of range or no data: nothing.
    path.clear();
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    EXPECT_FALSE(contour.FindPathOnRegion(path, &data, 3, 3));
    EXPECT_FALSE(contour.FindPathOnRegion(path, &data, 3, -1));
    EXPECT_FALSE(contour.FindPathOnRegion(path, &data, 3, 100000));
    EXPECT_FALSE(contour.FindPathOnRegion(path, nullptr, 3, 4));
    EXPECT_TRUE(path.empty());
}

// The concavity values come as the analysis gives them, high on a concave crease (up to 6), 0.5 flat,
// low on a convex ridge (down to 0); the path weighs a crease light and a ridge heavy.
TEST(ToothContourPathsTest, APathKeepsToACreaseAndOffARidge)
{
    const struct {
        double value, weight;
    } weights[] = { { 6.0, 0.0 }, { 0.5, 0.5 }, { 0.0, 6.0 }, { 1.0, 0.4258342613 } };
    for (const auto& w : weights)
        EXPECT_NEAR(GeometryObjectHelperData::PathWeight(w.value), w.weight, 1e-9) << w.value;
    for (double v = 0.0; v < 6.0; v += 0.25)
        EXPECT_GT(GeometryObjectHelperData::PathWeight(v), GeometryObjectHelperData::PathWeight(v + 0.25)) << v;

    // A ridge straight from the start to the target, a crease beside it one row over: the path
    // goes along the crease.
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(10, 1.0);
    auto& mesh = scene.meshes.at(kJaw);
    mesh.concavity.assign(mesh.vertices.size(), 0.5);
    int start = -1, target = -1;
    for (unsigned v = 0; v < mesh.vertices.size(); ++v) {
        const auto& p = mesh.vertices[v].position;
        if (p.x > 0.5f && p.x < 5.5f && p.y > 2.5f && p.y < 3.5f)
            mesh.concavity[v] = 0.0;
        if (p.x > -0.5f && p.x < 6.5f && p.y > 3.5f && p.y < 4.5f)
            mesh.concavity[v] = 6.0;
        if (p == Zelk::Math::Point(0.0f, 3.0f, 0.0f))
            start = static_cast<int>(v);
        if (p == Zelk::Math::Point(6.0f, 3.0f, 0.0f))
            target = static_cast<int>(v);
    }
    ASSERT_GE(start, 0);
    ASSERT_GE(target, 0);
    ToothContour contour(&scene);
    GeometryObjectHelperData data(&scene, kJaw);
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    std::vector<GeometryObjectPoint> path;
    ASSERT_TRUE(contour.FindPathOnRegion(path, &data, start, target));
    ASSERT_GE(path.size(), 6u);
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        EXPECT_EQ(path[i].position.y, 4.0f) << i;
}

// The corridor between two clicks: half the chord wide either side of it seen along the view (at
// least the floor), round at the clicks; the height along the view does not count.
TEST(ToothContourPathsTest, TheCorridorBetweenTwoClicksIsHalfTheirChordWide)
{
    const Zelk::Contours::ClickCorridor corridor(Zelk::Math::PointD(0, 0, 0), Zelk::Math::PointD(4, 0, 0), Zelk::Math::VectorD(0, 0, 2), 0.5);
    const struct {
        Zelk::Math::PointD p;
        double excess;
    } rows[] = { { { 2, 0, 0 }, -2.0 }, { { 2, 2, 0 }, 0.0 }, { { 2, 3, 5 }, 1.0 }, { { -1, 0, -3 }, -1.0 }, { { 7, 4, 0 }, 3.0 },
        { { 1, -2.5, 0 }, 0.5 } };
    for (const auto& row : rows)
        EXPECT_NEAR(corridor.Excess(row.p), row.excess, 1e-12) << row.p.x << " " << row.p.y;
    const Zelk::Contours::ClickCorridor close(Zelk::Math::PointD(0, 0, 0), Zelk::Math::PointD(0.4, 0, 0), Zelk::Math::VectorD(0, 0, 1), 0.5);
    EXPECT_NEAR(close.Excess(Zelk::Math::PointD(0.2, 0.5, 0)), 0.0, 1e-12) << "the floor, not 0.2";
}

// A crease that runs off the chord between two clicks, out beyond half their distance and back: the
// path, free, takes the crease all the way; kept to the corridor, it stays within it.
TEST(ToothContourPathsTest, APathBetweenTwoClicksKeepsToTheirCorridor)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(12, 0.5);
    auto& mesh = scene.meshes.at(kJaw);
    mesh.concavity.assign(mesh.vertices.size(), 0.5);
    int start = -1, target = -1;
    // From (1, 1) to (5, 1): a crease up x = 1 to y = 5, along y = 5 and down x = 5, a U 4 mm out
    // where the corridor is 2 mm wide.
    for (unsigned v = 0; v < mesh.vertices.size(); ++v) {
        const auto& p = mesh.vertices[v].position;
        const bool up = (std::abs(p.x - 1.0f) < 0.1f || std::abs(p.x - 5.0f) < 0.1f) && p.y > 0.9f && p.y < 5.1f;
        const bool across = std::abs(p.y - 5.0f) < 0.1f && p.x > 0.9f && p.x < 5.1f;
        if (up || across)
            mesh.concavity[v] = 6.0;
        if (p == Zelk::Math::Point(1.0f, 1.0f, 0.0f))
            start = static_cast<int>(v);
        if (p == Zelk::Math::Point(5.0f, 1.0f, 0.0f))
            target = static_cast<int>(v);
    }
    ASSERT_GE(start, 0);
    ASSERT_GE(target, 0);
    ToothContour contour(&scene);
    GeometryObjectHelperData data(&scene, kJaw);
    const Zelk::Contours::ClickCorridor corridor(
        Zelk::Math::PointD(1, 1, 0), Zelk::Math::PointD(5, 1, 0), Zelk::Math::VectorD(0, 0, 1), 0.5);
    // Without the corridor the crease, all of it free, wins.
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    std::vector<GeometryObjectPoint> path;
    ASSERT_TRUE(contour.FindPathOnRegion(path, &data, start, target));
    double farthest = 0.0;
    for (const GeometryObjectPoint& p : path)
        farthest = std::max(farthest, static_cast<double>(p.position.y));
    EXPECT_FLOAT_EQ(farthest, 5.0f);
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    data.KeepToCorridor(corridor);
    path.clear();
    ASSERT_TRUE(contour.FindPathOnRegion(path, &data, start, target));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back().position, Zelk::Math::Point(5.0f, 1.0f, 0.0f));
    for (const GeometryObjectPoint& p : path)
        EXPECT_LE(corridor.Excess(Zelk::Math::PointD(p.position)), 1e-9) << p.position.x << " " << p.position.y;

    // A traced line that swings out of the corridor loses the points past it.
    std::vector<GeometryObjectPoint> traced;
    for (const Zelk::Math::Point& p : { Zelk::Math::Point(1, 1, 0), Zelk::Math::Point(2, 2.5f, 0), Zelk::Math::Point(3, 4, 0),
             Zelk::Math::Point(4, 2, 0), Zelk::Math::Point(5, 1, 0), Zelk::Math::Point(3, 0, 0) })
        traced.emplace_back(p.x, p.y, p.z);
    std::vector<GeometryObjectPoint> clicks { traced[0], traced[4] };
    EXPECT_EQ(Zelk::Contours::RemovePointsPastClickCorridors(traced, clicks, Zelk::Math::VectorD(0, 0, 1), 0.5), 1u);
    ASSERT_EQ(traced.size(), 5u);
    EXPECT_EQ(traced[2].position, Zelk::Math::Point(4, 2, 0));
}

TEST(ToothContourPathsTest, ATargetOutsideTheRegionIsFoundOverTheWholeObject)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(10, 1.0);
    const auto& mesh = scene.meshes.at(kJaw);
    ToothContour contour(&scene);
    GeometryObjectHelperData data(&scene, kJaw);
    ASSERT_TRUE(data.ClearShortestPathVertexData({ 0, 1 }));
    std::vector<GeometryObjectPoint> path;
    EXPECT_FALSE(contour.FindPathOnRegion(path, &data, 0, 60));
    EXPECT_TRUE(path.empty());

    // From inside face 0 to inside the far corner's face: joined over the whole object.
    const GeometryObjectPoint a = ContourTest::PointOnFace(mesh, kJaw, 0, 0.8f, 0.1f);
    const GeometryObjectPoint b = ContourTest::PointOnFace(mesh, kJaw, 199, 0.1f, 0.1f);
    ASSERT_TRUE(data.ClearShortestPathVertexData({ 0, 1 }));
    contour.FindPathBetweenPoints({ 0, 1 }, path, &data, a, b);
    ASSERT_FALSE(path.empty());
    // Face 199 is the second half of the far cell; its corner (9, 10) is nearest.
    EXPECT_EQ(VertexAt(mesh, path.back()), 119);
    for (const auto& r : data.GetRecords())
        EXPECT_EQ(r.inRegion, 1);
}

TEST(ToothContourPathsTest, HeapSearchGivesThePathsOfTheListScan)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeJaw().mesh;
    const auto& mesh = scene.meshes.at(kJaw);
    ToothContour contour(&scene);
    GeometryObjectHelperData data(&scene, kJaw);
    const int count = static_cast<int>(mesh.vertices.size());
    const int pairs[][2] = { { 0, count - 1 }, { 9000, 9500 } };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[0]);
        ASSERT_TRUE(data.MarkWholeObject());
        std::vector<GeometryObjectPoint> path;
        ASSERT_TRUE(contour.FindPathOnRegion(path, &data, pair[0], pair[1]));
        ASSERT_TRUE(data.MarkWholeObject());
        const std::vector<int> reference = ScanSearch(mesh, data, pair[0], pair[1]);
        ASSERT_EQ(path.size(), reference.size());
        for (std::size_t i = 0; i < path.size(); ++i)
            EXPECT_EQ(path[i].position, mesh.Position(static_cast<unsigned>(reference[i])));
    }
}

TEST(ToothContourPathsTest, ExclusionsLeaveOnlyOneSideAndSpareThinZones)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(20, 1.0);
    GeometryObjectHelperData data(&scene, kJaw);
    const auto& mesh = scene.meshes.at(kJaw);
    using Zelk::Math::Point;
    auto inRegion = [&]() {
        int n = 0;
        for (const auto& r : data.GetRecords())
            n += r.inRegion;
        return n;
    };
    // The segment along y = 10 with the axis point above it: the plane is vertical, the side below
    // (y < 10 - 1.5) leaves.
    ASSERT_TRUE(data.MarkWholeObject());
    data.ExcludeBelowSegmentPlane(Point(10, 10, 5), Point(10, 10, 5), Point(5, 10, 0), Point(15, 10, 0));
    int expected = 0;
    for (const auto& v : mesh.vertices)
        expected += v.position.y >= 8.5f;
    const int afterPlane = inRegion();
    EXPECT_TRUE(afterPlane == expected || afterPlane == 441 - expected);

    // Reference points 0 and 1 two apart: the zone has no width and nothing is taken.
    ASSERT_TRUE(data.MarkWholeObject());
    data.ExcludeMeasurementZone(Point(10, 10, 5), Point(10, 10, -5), Point(9, 10, 0), Point(11, 10, 0),
        Point(10, 5, 0), Point(10, 15, 0));
    EXPECT_EQ(inRegion(), 441);
    // A wide zone takes the middle of the tooth.
    data.ExcludeMeasurementZone(Point(10, 10, 5), Point(10, 10, -5), Point(4, 10, 0), Point(16, 10, 0),
        Point(10, 4, 0), Point(10, 16, 0));
    EXPECT_LT(inRegion(), 441);
    EXPECT_EQ(data.GetRecords()[0].inRegion, 1);
}

namespace {

// A crown's side meeting the gum, drawn as a profile across x (outside towards +x) and run along y:
// the gum, the foot's crease at x = 0.2, the side up to its widest at lipX and 1.5 mm up, and the
// crown's top. With lipX past the crease the side hangs over it, as a crown bulging over its foot.
// Upside down (an upper jaw) the heights turn over. Concavity 3 on the crease (strongly concave),
// 0.1 at the lip (convex), 0.5 elsewhere (flat). The side's two stretches, crease to lip and lip to
// top, are each one face high, or split into parts as a scanner meshes a steep side evenly.
struct SideProfile {
    ContourTest::TestMesh mesh;
    int segments = 0;
    int lip = 3; // the lip's point in the profile
    int FaceOf(int segment, int row) const { return 2 * (row * segments + segment); }
    unsigned Vertex(int point, int row) const { return static_cast<unsigned>(row * (segments + 1) + point); }
};

SideProfile MakeSideProfile(float lipX, double creaseConcavity, bool upsideDown, int parts = 1)
{
    std::vector<float> xs = { 3.0f, 1.0f, 0.2f };
    std::vector<float> zs = { 0.0f, 0.0f, 0.0f };
    std::vector<double> concavity = { 0.5, 0.5, creaseConcavity };
    const float ends[][2] = { { 0.2f, 0.0f }, { lipX, 1.5f }, { -1.0f, 3.0f } };
    for (int stretch = 0; stretch < 2; ++stretch)
        for (int k = 1; k <= parts; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(parts);
            xs.push_back(ends[stretch][0] + t * (ends[stretch + 1][0] - ends[stretch][0]));
            zs.push_back(ends[stretch][1] + t * (ends[stretch + 1][1] - ends[stretch][1]));
            concavity.push_back(k < parts ? 0.5 : stretch == 0 ? 0.1 : 0.5);
        }
    xs.push_back(-3.0f);
    zs.push_back(3.0f);
    concavity.push_back(0.5);
    SideProfile profile;
    profile.segments = static_cast<int>(xs.size()) - 1;
    profile.lip = 2 + parts;
    for (int row = 0; row < 5; ++row)
        for (std::size_t i = 0; i < xs.size(); ++i) {
            profile.mesh.AddVertex(xs[i], static_cast<float>(row), upsideDown ? -zs[i] : zs[i]);
            profile.mesh.concavity.push_back(concavity[i]);
        }
    SideProfile& side = profile;
    for (int row = 0; row + 1 < 5; ++row)
        for (int i = 0; i < side.segments; ++i) {
            const unsigned a = side.Vertex(i, row), b = side.Vertex(i + 1, row), c = side.Vertex(i + 1, row + 1),
                           d = side.Vertex(i, row + 1);
            if (upsideDown) {
                side.mesh.AddFace(a, c, b);
                side.mesh.AddFace(a, d, c);
            } else {
                side.mesh.AddFace(a, b, c);
                side.mesh.AddFace(a, c, d);
            }
        }
    return profile;
}

} // namespace

// A click seen from above lands on a crown's side; the path to and from it starts at the crease
// hidden under it where the side hangs over its foot, and at the click's own nearest corner where
// the crease lies open to the view (the foot of a plain wall), is no crease, or lies too far across.
TEST(ToothContourPathsTest, APathStartsAtTheCreaseHiddenUnderTheClick)
{
    const struct {
        const char* name;
        float lipX;
        double creaseConcavity;
        bool upsideDown;
        float across; // where the click lies on the side's top face, from the lip (0) to the top (1)
        bool toTheCrease;
    } cases[] = {
        { "under a bulge", 0.5f, 3.0, false, 0.15f, true },
        { "under a bulge, upside down", 0.5f, 3.0, true, 0.15f, true },
        { "at the foot of a plain wall", 0.0f, 3.0, false, 0.15f, false },
        { "under a bulge, no crease", 0.5f, 0.5, false, 0.15f, false },
        { "under a bulge, clicked far up", 0.5f, 3.0, false, 0.9f, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SideProfile side = MakeSideProfile(c.lipX, c.creaseConcavity, c.upsideDown);
        scene.meshes[kJaw] = side.mesh;
        const auto& mesh = scene.meshes.at(kJaw);
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        // On the top face between the lip (point 3) and the top (point 4) of row 2: the first face
        // of the cell holds rows 2's lip and top and row 3's top.
        const int face = side.FaceOf(3, 2);
        const GeometryObjectPoint click = c.upsideDown
            ? ContourTest::PointOnFace(mesh, kJaw, face, 1.0f - c.across - 0.05f, 0.05f)
            : ContourTest::PointOnFace(mesh, kJaw, face, 1.0f - c.across - 0.05f, c.across);
        const Zelk::Math::VectorD view(0.0, 0.0, c.upsideDown ? -1.0 : 1.0);
        const int corner = contour.PathCornerAt(AllFaces(mesh), &data, click, view);
        ASSERT_GE(corner, 0);
        const Zelk::Math::Point at = mesh.Position(static_cast<unsigned>(corner));
        if (c.toTheCrease) {
            EXPECT_EQ(static_cast<unsigned>(corner), side.Vertex(2, 2)) << at.x << " " << at.y << " " << at.z;
        } else {
            EXPECT_NEAR(at.x, c.across < 0.5f ? c.lipX : -1.0f, 1e-6) << at.x << " " << at.y << " " << at.z;
        }
    }
    // A click on no face has no corner.
    Scene scene;
    scene.meshes[kJaw] = MakeSideProfile(0.5f, 3.0, false).mesh;
    ToothContour contour(&scene);
    GeometryObjectHelperData data(&scene, kJaw);
    GeometryObjectPoint nowhere(0.0f, 0.0f, 0.0f);
    nowhere.objectType = kJaw;
    nowhere.elementIndex = -1;
    EXPECT_EQ(contour.PathCornerAt(AllFaces(scene.meshes.at(kJaw)), &data, nowhere, Zelk::Math::VectorD(0, 0, 1)), -1);
}

// Two crowns' sides meeting in a valley that runs down steeply along y, as where neighbours touch,
// seen from above: z = 3 - 2.5 y along the valley (x = 0, concavity 3) and 5 mm up for each mm
// across, on a grid of 0.1 mm, upside down for an upper jaw. A click on the valley, or up one side
// of it, lies on the foot the user means: the path starts at its own corner, not 1.2 mm lower
// down the valley half a millimetre on, which lies no more under the click than the valley beside it.
TEST(ToothContourPathsTest, AClickInTheValleyWhereTwoCrownsMeetKeepsItsOwnCorner)
{
    const struct {
        const char* name;
        double x; // across the valley
        bool upsideDown;
    } cases[] = {
        { "on the valley", 0.0, false },
        { "0.3 mm up one side", 0.3, false },
        { "0.3 mm up the other side", -0.3, false },
        { "on the valley, upside down", 0.0, true },
        { "0.3 mm up one side, upside down", 0.3, true },
    };
    constexpr int kAcross = 13, kAlong = 21;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double flip = c.upsideDown ? -1.0 : 1.0;
        const auto height = [](double x, double y) { return 3.0 - 2.5 * y + 5.0 * std::abs(x); };
        ContourTest::TestMesh mesh;
        for (int j = 0; j < kAlong; ++j)
            for (int i = 0; i < kAcross; ++i) {
                const double x = 0.1 * (i - kAcross / 2), y = 0.1 * (j - 5);
                mesh.AddVertex(x, y, flip * height(x, y));
                mesh.concavity.push_back(i == kAcross / 2 ? 3.0 : 0.5);
            }
        AddGridFaces(mesh, kAcross, kAlong, c.upsideDown);
        Scene scene;
        scene.meshes[kJaw] = mesh;
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        // At y = 0.22, a little off the grid's lines, on the face of cell (i, 7) that holds it.
        const double y = 0.22;
        GeometryObjectPoint click(float(c.x + 0.01), float(y), float(flip * height(c.x + 0.01, y)));
        click.objectType = kJaw;
        const int i = static_cast<int>(std::floor((c.x + 0.01) / 0.1)) + kAcross / 2;
        // The cell's second face, over its diagonal, holds the points farther along y than across.
        click.elementIndex = 2 * (7 * (kAcross - 1) + i) + 1;
        const std::uint32_t* own = scene.meshes.at(kJaw).faces[static_cast<std::size_t>(click.elementIndex)].indices;
        // Whichever crown the click is taken to lie on: up its own wall the foot below is the
        // valley, which falls on steeply.
        for (const double middleX : { 0.0, 4.0, -4.0 }) {
            SCOPED_TRACE(middleX);
            const Zelk::Math::PointD middle(middleX, 0.22, flip * 8.0);
            const int corner = contour.PathCornerAt(AllFaces(scene.meshes.at(kJaw)), &data, click,
                Zelk::Math::VectorD(0, 0, flip), middleX != 0.0 ? &middle : nullptr);
            ASSERT_GE(corner, 0);
            const Zelk::Math::Point p = scene.meshes.at(kJaw).Position(static_cast<unsigned>(corner));
            EXPECT_TRUE(static_cast<std::uint32_t>(corner) == own[0] || static_cast<std::uint32_t>(corner) == own[1]
                || static_cast<std::uint32_t>(corner) == own[2])
                << p.x << " " << p.y << " " << p.z;
        }
    }
}

// A crown's wall rising 4 mm for each mm in from its foot (a crease along y at x = 0, concavity 3)
// from flat gum to a flat top 6 mm up, on a grid of 0.1 mm, the crown's middle at x = 4 (upside
// down for an upper jaw). A click by eye up the crown's own wall, as an ellipse round it cuts
// inside its corners, starts its paths at the foot straight across from it; a click elsewhere keeps
// its own corner: with no middle to tell the crown's side by, on a neighbour's wall facing the
// tooth, on the crown's top, farther than a millimetre up, or where the foot is no crease.
TEST(ToothContourPathsTest, AClickUpItsCrownsWallStartsAtTheFootBelowIt)
{
    const struct {
        const char* name;
        int cell; // the cell across (x from 0.1 * (cell - 10)) whose first face holds the click
        double crease; // the foot's concavity
        double middleX; // where the middle of the tooth's clicks lies across; 0: none given
        bool upsideDown;
        bool toTheFoot;
    } cases[] = {
        { "0.76 mm up its own wall", 17, 3.0, 4.0, false, true },
        { "0.76 mm up its own wall, upside down", 17, 3.0, 4.0, true, true },
        { "0.96 mm up its own wall", 19, 3.0, 4.0, false, true },
        { "no middle given", 17, 3.0, 0.0, false, false },
        { "up a neighbour's wall facing the tooth", 17, 3.0, -4.0, false, false },
        { "1.26 mm up its own wall", 22, 3.0, 4.0, false, false },
        { "on the crown's top", 26, 3.0, 4.0, false, false },
        { "no crease at the foot", 17, 0.5, 4.0, false, false },
    };
    constexpr int kAcross = 31, kAlong = 21, kFoot = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double flip = c.upsideDown ? -1.0 : 1.0;
        const auto height = [](double x) { return std::clamp(4.0 * x, 0.0, 6.0); };
        ContourTest::TestMesh mesh;
        for (int j = 0; j < kAlong; ++j)
            for (int i = 0; i < kAcross; ++i) {
                const double x = 0.1 * (i - kFoot);
                mesh.AddVertex(x, 0.1 * j, flip * height(x));
                mesh.concavity.push_back(i == kFoot ? c.crease : 0.5);
            }
        // Facing out of the jaw: up, or down upside down.
        AddGridFaces(mesh, kAcross, kAlong, c.upsideDown);
        Scene scene;
        scene.meshes[kJaw] = mesh;
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        // On the cell's first face in row 10, 0.06 mm on from its first corner across and 0.03 along.
        const int face = 2 * (10 * (kAcross - 1) + c.cell);
        const GeometryObjectPoint click = ContourTest::PointOnFace(scene.meshes.at(kJaw), kJaw, face, 0.4f, 0.3f);
        const Zelk::Math::PointD middle(c.middleX, 1.0, flip * 6.0);
        const int corner = contour.PathCornerAt(AllFaces(scene.meshes.at(kJaw)), &data, click, Zelk::Math::VectorD(0, 0, flip),
            c.middleX != 0.0 ? &middle : nullptr);
        ASSERT_GE(corner, 0);
        const Zelk::Math::Point p = scene.meshes.at(kJaw).Position(static_cast<unsigned>(corner));
        if (c.toTheFoot) {
            EXPECT_EQ(static_cast<unsigned>(corner), static_cast<unsigned>(10 * kAcross + kFoot)) << p.x << " " << p.y << " " << p.z;
        } else {
            const std::uint32_t* own = scene.meshes.at(kJaw).faces[static_cast<std::size_t>(click.elementIndex)].indices;
            EXPECT_TRUE(static_cast<std::uint32_t>(corner) == own[0] || static_cast<std::uint32_t>(corner) == own[1]
                || static_cast<std::uint32_t>(corner) == own[2])
                << p.x << " " << p.y << " " << p.z;
        }
    }
}

// A crown's side seen from above with its foot along y at x = 0 (concavity 3) and the tooth's
// middle at x = 4, on a grid of 0.1 mm: the side of a valley where it meets its neighbour, falling
// on steeply along y (z = 3 - 2.5 y + 5 |x|), or a side rising at 35 degrees over a steep foot
// (1.5 mm up its first 0.3 mm). A click 0.6 mm up it, among clicks of the tooth lying on its foot,
// starts at the foot beside it: on the valley, or below the gentle face. Where it is the tooth's
// only click, so that most of them lie up the crown, it keeps its own corner.
TEST(ToothContourPathsTest, AClickUpTheSideOfAToothClickedRoundItsFootStartsAtTheFootBesideIt)
{
    const auto valley = [](double x, double y) { return 3.0 - 2.5 * y + 5.0 * std::abs(x); };
    const auto gentle = [](double x, double) { return x <= 0.0 ? 0.0 : x < 0.3 ? 5.0 * x : 1.5 + 0.7 * (x - 0.3); };
    const struct {
        const char* name;
        double (*height)(double, double);
        bool amongFootClicks;
    } cases[] = {
        { "up the side of a valley", valley, true },
        { "up the side of a valley, the tooth's only click", valley, false },
        { "up a gentle side over a steep foot", gentle, true },
        { "up a gentle side over a steep foot, the tooth's only click", gentle, false },
    };
    constexpr int kAcross = 31, kAlong = 21, kFoot = 10, kRow = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContourTest::TestMesh mesh;
        for (int j = 0; j < kAlong; ++j)
            for (int i = 0; i < kAcross; ++i) {
                const double x = 0.1 * (i - kFoot), y = 0.1 * (j - 5);
                mesh.AddVertex(x, y, c.height(x, y));
                mesh.concavity.push_back(i == kFoot ? 3.0 : 0.5);
            }
        AddGridFaces(mesh, kAcross, kAlong, false);
        Scene scene;
        scene.meshes[kJaw] = mesh;
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        // At x = 0.61, y = 0.22, on the cell's second face, which holds the points farther along y
        // than across.
        GeometryObjectPoint click(0.61f, 0.22f, static_cast<float>(c.height(0.61, 0.22)));
        click.objectType = kJaw;
        click.elementIndex = 2 * (kRow * (kAcross - 1) + kFoot + 6) + 1;
        const std::uint32_t* own = scene.meshes.at(kJaw).faces[static_cast<std::size_t>(click.elementIndex)].indices;
        const Zelk::Math::PointD middle(4.0, 0.22, 3.0);
        const Zelk::Math::VectorD view(0, 0, 1);
        std::vector<GeometryObjectPoint> clicks { click };
        std::vector<int> corners { contour.PathCornerAt(AllFaces(mesh), &data, click, view, &middle) };
        ASSERT_TRUE(corners[0] == static_cast<int>(own[0]) || corners[0] == static_cast<int>(own[1])
            || corners[0] == static_cast<int>(own[2]));
        if (c.amongFootClicks)
            for (const int row : { 2, 12 }) {
                const unsigned v = static_cast<unsigned>(row * kAcross + kFoot);
                clicks.push_back(ContourTest::PickVertex(mesh, kJaw, v));
                corners.push_back(contour.PathCornerAt(AllFaces(mesh), &data, clicks.back(), view, &middle));
            }
        const int before = corners[0];
        const std::vector<std::size_t> moved = contour.StartWallClicksAtTheFoot(
            AllFaces(mesh), std::vector<GeometryObjectHelperData*>(clicks.size(), &data), clicks, view, middle, corners);
        const Zelk::Math::Point p = mesh.Position(static_cast<unsigned>(corners[0]));
        if (c.amongFootClicks) {
            EXPECT_EQ(moved, std::vector<std::size_t> { 0 });
            EXPECT_FLOAT_EQ(p.x, 0.0f);
            EXPECT_NEAR(p.y, 0.22f, 0.15f);
        } else {
            EXPECT_TRUE(moved.empty());
            EXPECT_EQ(corners[0], before) << p.x << " " << p.y << " " << p.z;
        }
    }
}

// A tooth clicked round its foot, seen from above along y, outside towards -x, its middle at x = 4:
// its crown rises from the foot's crease at x = 0 (steeply, then at 35 degrees); outside lie 1 mm of
// gum falling away, the valley at x = -1 and a neighbour's crown whose far side falls at 59 degrees
// to its own foot at x = -3.8. Clicks by eye up the crown's wall start at the foot below them unless
// half the clicks or more stand up the crown; a click on the gum past the foot, or on the
// neighbour's far side past the valley (1.2 mm above the neighbour's own foot), counts for no line
// up the crown and keeps its corner.
TEST(ToothContourPathsTest, ClicksOnTheGumOrANeighbourDoNotKeepAToothsWallClicksUpItsCrown)
{
    const auto height = [](double x) {
        if (x >= 0.0)
            return x < 0.3 ? 5.0 * x : 1.5 + 0.7 * (x - 0.3);
        if (x >= -1.0)
            return 0.3 * x;
        if (x >= -1.4)
            return -0.3 + 8.25 * (-1.0 - x);
        if (x >= -1.8)
            return 3.0;
        if (x >= -3.8)
            return 3.0 - 1.65 * (-1.8 - x);
        return -0.3 + 0.3 * (x + 3.8);
    };
    constexpr int kAcross = 81, kAlong = 21, kOrigin = 50;
    const auto column = [](double x) { return static_cast<int>(std::lround(x * 10.0)) + kOrigin; };
    ContourTest::TestMesh mesh;
    for (int j = 0; j < kAlong; ++j)
        for (int i = 0; i < kAcross; ++i) {
            const double x = 0.1 * (i - kOrigin);
            mesh.AddVertex(x, 0.1 * j, height(x));
            mesh.concavity.push_back(i == column(0.0) || i == column(-1.0) || i == column(-3.8) ? 3.0 : 0.5);
        }
    AddGridFaces(mesh, kAcross, kAlong, false);
    Scene scene;
    scene.meshes[kJaw] = mesh;
    ToothContour contour(&scene);
    GeometryObjectHelperData data(&scene, kJaw);
    const Zelk::Math::PointD middle(4.0, 1.0, 3.0);
    const Zelk::Math::VectorD view(0, 0, 1);

    enum Where { Foot, Wall, Gum, Neighbour };
    const double across[] = { 0.0, 0.6, -0.5, -2.6 };
    const struct {
        const char* name;
        std::vector<Where> clicks; // one a row, 2 rows apart
        bool wallMoves;
    } cases[] = {
        { "three at the foot, two up the wall", { Foot, Wall, Foot, Wall, Foot }, true },
        { "two at the foot, two up the wall, one on the gum, one on the neighbour",
            { Foot, Wall, Gum, Wall, Neighbour, Foot }, true },
        { "one at the foot, two up the wall, two on the gum", { Foot, Gum, Wall, Gum, Wall }, true },
        { "a line up the wall, one at the foot, one on the neighbour", { Wall, Wall, Neighbour, Wall, Wall, Foot }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GeometryObjectPoint> clicks;
        std::vector<int> corners;
        std::vector<std::size_t> walls;
        for (std::size_t k = 0; k < c.clicks.size(); ++k) {
            const int row = 2 + 2 * static_cast<int>(k);
            clicks.push_back(ContourTest::PickVertex(
                mesh, kJaw, static_cast<unsigned>(row * kAcross + column(across[c.clicks[k]]))));
            corners.push_back(contour.PathCornerAt(AllFaces(mesh), &data, clicks.back(), view, &middle));
            ASSERT_EQ(corners.back(), VertexAt(mesh, clicks.back())) << k;
            if (c.clicks[k] == Wall)
                walls.push_back(k);
        }
        const std::vector<int> before = corners;
        const std::vector<std::size_t> moved = contour.StartWallClicksAtTheFoot(
            AllFaces(mesh), std::vector<GeometryObjectHelperData*>(clicks.size(), &data), clicks, view, middle, corners);
        EXPECT_EQ(moved, c.wallMoves ? walls : std::vector<std::size_t> {});
        for (std::size_t k = 0; k < clicks.size(); ++k) {
            const Zelk::Math::Point p = mesh.Position(static_cast<unsigned>(corners[k]));
            if (c.wallMoves && c.clicks[k] == Wall) {
                EXPECT_FLOAT_EQ(p.x, 0.0f) << k;
                EXPECT_NEAR(p.y, clicks[k].position.y, 0.15f) << k;
            } else {
                EXPECT_EQ(corners[k], before[k]) << k << ": " << p.x << " " << p.y << " " << p.z;
            }
        }
    }
}

// A crown's side run along y (rows 1 mm apart, outside towards +x, the tooth's middle at x = -4),
// drawn as a profile of (x, z, concavity) points from the crown's top out to the gum; upside down
// the heights turn over. On a bulging side the foot's crease at x = 0.2 lies under the side
// standing out to its widest at x = 0.9, 1.5 mm up, from where the side slopes in at 38 degrees to
// the top 3 mm up. A click by eye on that slope 0.63 mm in from the foot starts its paths at the
// foot under the bulge, though the slope is no steep wall and the bulge stands farther out than the
// foot lies across from the click. On a side sloped as gently that hangs over nothing, with the
// tooth's middle on the other side (a neighbour's side facing the tooth), with no crease at the
// foot or clicked more than a millimetre in from it, the click keeps its own corner.
TEST(ToothContourPathsTest, AClickAboveTheBulgeOfItsCrownsSideStartsAtTheFootUnderIt)
{
    struct Point {
        float x, z;
        double concavity;
    };
    const std::vector<Point> bulging = { { -3.0f, 3.0f, 0.5 }, { -1.0f, 3.0f, 0.5 }, { 0.9f, 1.5f, 0.1 }, { 0.2f, 0.0f, 3.0 },
        { 1.0f, 0.0f, 0.5 }, { 3.0f, 0.0f, 0.5 } };
    const std::vector<Point> plain = { { -3.0f, 1.5f, 0.5 }, { -1.7f, 1.5f, 0.5 }, { -0.6f, 0.632f, 0.5 }, { 0.2f, 0.0f, 3.0 },
        { 1.0f, 0.0f, 0.5 }, { 3.0f, 0.0f, 0.5 } };
    const std::vector<Point> bulgingNoCrease = { { -3.0f, 3.0f, 0.5 }, { -1.0f, 3.0f, 0.5 }, { 0.9f, 1.5f, 0.1 },
        { 0.2f, 0.0f, 0.5 }, { 1.0f, 0.0f, 0.5 }, { 3.0f, 0.0f, 0.5 } };
    const struct {
        const char* name;
        const std::vector<Point>& profile;
        bool upsideDown;
        double middleX;
        float clickX;
        bool toTheFoot;
    } cases[] = {
        { "above the bulge", bulging, false, -4.0, -0.43f, true },
        { "above the bulge, upside down", bulging, true, -4.0, -0.43f, true },
        { "on a side as gently sloped over nothing", plain, false, -4.0, -0.43f, false },
        { "above a neighbour's bulge facing the tooth", bulging, false, 4.0, -0.43f, false },
        { "above the bulge, no crease at the foot", bulgingNoCrease, false, -4.0, -0.43f, false },
        { "above the bulge, 1.1 mm in from the foot", bulging, false, -4.0, -0.9f, false },
    };
    constexpr int kRows = 5, kRow = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float flip = c.upsideDown ? -1.0f : 1.0f;
        const int across = static_cast<int>(c.profile.size());
        ContourTest::TestMesh mesh;
        for (int row = 0; row < kRows; ++row)
            for (const Point& p : c.profile) {
                mesh.AddVertex(p.x, static_cast<float>(row), flip * p.z);
                mesh.concavity.push_back(p.concavity);
            }
        // Facing out of the jaw: up, or down upside down.
        AddGridFaces(mesh, across, kRows, c.upsideDown);
        // On the first face of the segment of row 2 that spans the click's x, 0.05 mm on along y.
        int segment = 0;
        while (segment + 2 < across && !(c.profile[segment].x <= c.clickX && c.clickX < c.profile[segment + 1].x))
            ++segment;
        const float t = (c.clickX - c.profile[segment].x) / (c.profile[segment + 1].x - c.profile[segment].x);
        const int face = 2 * (kRow * (across - 1) + segment);
        const GeometryObjectPoint click = c.upsideDown ? ContourTest::PointOnFace(mesh, kJaw, face, 1.0f - t, 0.05f)
                                                       : ContourTest::PointOnFace(mesh, kJaw, face, 1.0f - t, t - 0.05f);
        ASSERT_NEAR(click.position.x, c.clickX, 1e-5);
        int foot = 0;
        while (foot + 1 < across && c.profile[foot].x != 0.2f)
            ++foot;
        Scene scene;
        scene.meshes[kJaw] = mesh;
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        const Zelk::Math::PointD middle(c.middleX, 2.0, flip * 3.0);
        const int corner = contour.PathCornerAt(AllFaces(scene.meshes.at(kJaw)), &data, click, Zelk::Math::VectorD(0, 0, flip), &middle);
        ASSERT_GE(corner, 0);
        const Zelk::Math::Point p = scene.meshes.at(kJaw).Position(static_cast<unsigned>(corner));
        if (c.toTheFoot) {
            EXPECT_EQ(static_cast<unsigned>(corner), static_cast<unsigned>(kRow * across + foot)) << p.x << " " << p.y << " " << p.z;
        } else {
            const std::uint32_t* own = scene.meshes.at(kJaw).faces[static_cast<std::size_t>(face)].indices;
            EXPECT_TRUE(static_cast<std::uint32_t>(corner) == own[0] || static_cast<std::uint32_t>(corner) == own[1]
                || static_cast<std::uint32_t>(corner) == own[2])
                << p.x << " " << p.y << " " << p.z;
        }
    }
}

// Between two clicks seen from above on a side that hangs over its foot, the path may drop from the
// corner it starts at onto the corners hidden under the click and rise from those under the next:
// it runs along the hidden crease, not along the side up at the clicks' level, however the side is
// meshed, and the corner it rises to is no point of it. Without the hidden corners the same search
// keeps up the side.
TEST(ToothContourPathsTest, APathBetweenClicksOnABulgeRunsAlongTheHiddenFoot)
{
    for (const int parts : { 1, 4 })
        for (const bool upsideDown : { false, true }) {
            SCOPED_TRACE(std::to_string(parts) + (upsideDown ? " parts, upside down" : " parts"));
            Scene scene;
            const SideProfile side = MakeSideProfile(0.5f, 3.0, upsideDown, parts);
            scene.meshes[kJaw] = side.mesh;
            const auto& mesh = scene.meshes.at(kJaw);
            ToothContour contour(&scene);
            GeometryObjectHelperData data(&scene, kJaw);
            const Zelk::Math::VectorD view(0.0, 0.0, upsideDown ? -1.0 : 1.0);
            // On the face just above the lip, near the lip, in rows 1 and 3.
            const auto clickAt = [&](int row) {
                const int face = side.FaceOf(side.lip, row);
                return upsideDown ? ContourTest::PointOnFace(mesh, kJaw, face, 0.8f, 0.05f)
                                  : ContourTest::PointOnFace(mesh, kJaw, face, 0.8f, 0.15f);
            };
            const GeometryObjectPoint first = clickAt(1), second = clickAt(3);
            const std::vector<unsigned> faces = AllFaces(mesh);
            const std::vector<std::uint32_t> underFirst = contour.CornersHiddenUnder(faces, &data, first, view);
            const std::vector<std::uint32_t> underSecond = contour.CornersHiddenUnder(faces, &data, second, view);
            EXPECT_TRUE(std::binary_search(underFirst.begin(), underFirst.end(), side.Vertex(2, 1)));
            EXPECT_TRUE(std::binary_search(underSecond.begin(), underSecond.end(), side.Vertex(2, 3)));
            // From the corner above the lip in row 1 to the one in row 3.
            const int start = static_cast<int>(side.Vertex(side.lip + 1, 1)), target = static_cast<int>(side.Vertex(side.lip + 1, 3));
            ASSERT_TRUE(data.ClearShortestPathVertexData(faces));
            std::vector<GeometryObjectPoint> path;
            ASSERT_TRUE(contour.FindPathOnRegion(path, &data, start, target, underFirst, underSecond));
            ASSERT_EQ(path.size(), 3u);
            for (const GeometryObjectPoint& p : path) {
                EXPECT_FLOAT_EQ(p.position.x, 0.2f);
                EXPECT_FLOAT_EQ(p.position.z, 0.0f);
            }
            ASSERT_TRUE(data.ClearShortestPathVertexData(faces));
            path.clear();
            ASSERT_TRUE(contour.FindPathOnRegion(path, &data, start, target));
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.back().position, mesh.Position(static_cast<unsigned>(target)));
            for (const GeometryObjectPoint& p : path)
                EXPECT_GT(std::abs(p.position.z), 1.0f);
        }
}

// A side that bulges 0.3 mm over its foot, meshed evenly in four faces up each stretch as a
// scanner meshes it, seen from above with a click high on the bulge just over the lip: the fine
// faces make folds up the side, creases as concave as the foot or more. Given the middle of the
// tooth's clicks on the crown's side of it, the path starts at the foot, the deepest crease down the
// side under the click, whether a fold lies below the click or at its own corner; the click keeps
// its own corner on a side facing the middle (a neighbour's), with no middle, or at the top's edge
// farther across than any foot's reach.
TEST(ToothContourPathsTest, AClickOnAnEvenlyMeshedBulgeStartsAtTheFootUnderIt)
{
    constexpr int kParts = 4, kRow = 2;
    // The profile's points: the foot's crease, a fold halfway down to it from the lip, the point
    // above the lip, and the top's edge where its flat begins, 1.2 mm across from the foot.
    constexpr int kFoot = 2, kFoldBelow = 4, kAboveLip = 7, kTopEdge = 10;
    const struct {
        const char* name;
        int fold; // the profile point made a fold, concavity 6 (more concave than the foot's 3)
        int segment; // the segment whose cell holds the click, near its upper point in row 2
        double middleX; // where the middle of the tooth's clicks lies across; 0: none given
        bool upsideDown;
        bool toTheFoot;
    } cases[] = {
        { "a fold below the click", kFoldBelow, kAboveLip - 1, -3.0, false, true },
        { "a fold below the click, upside down", kFoldBelow, kAboveLip - 1, -3.0, true, true },
        { "a fold at the click's corner", kAboveLip, kAboveLip - 1, -3.0, false, true },
        { "a fold at the click's corner, upside down", kAboveLip, kAboveLip - 1, -3.0, true, true },
        { "a side facing the middle", kAboveLip, kAboveLip - 1, 3.0, false, false },
        { "no middle given", kAboveLip, kAboveLip - 1, 0.0, false, false },
        { "at the top's edge, beyond the foot's reach", kAboveLip, kTopEdge - 1, -3.0, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SideProfile side = MakeSideProfile(0.5f, 3.0, c.upsideDown, kParts);
        for (int row = 0; row < 5; ++row)
            side.mesh.concavity[side.Vertex(c.fold, row)] = 6.0;
        // Facing out of the jaw, towards the viewer, as a jaw's faces face when its clicks are traced.
        for (auto& f : side.mesh.faces)
            std::swap(f.indices[1], f.indices[2]);
        scene.meshes[kJaw] = side.mesh;
        const auto& mesh = scene.meshes.at(kJaw);
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        // 0.8 of the way to the segment's upper point in row 2, 0.1 on along y: the first face of
        // the cell holds rows 2's points and row 3's upper one, turned the other way upside down.
        const int face = side.FaceOf(c.segment, kRow);
        const GeometryObjectPoint click = c.upsideDown ? ContourTest::PointOnFace(mesh, kJaw, face, 0.1f, 0.8f)
                                                       : ContourTest::PointOnFace(mesh, kJaw, face, 0.1f, 0.1f);
        const double flip = c.upsideDown ? -1.0 : 1.0;
        const Zelk::Math::PointD middle(c.middleX, 2.0, flip * 3.0);
        const int corner = contour.PathCornerAt(AllFaces(mesh), &data, click, Zelk::Math::VectorD(0.0, 0.0, flip),
            c.middleX != 0.0 ? &middle : nullptr);
        ASSERT_GE(corner, 0);
        const Zelk::Math::Point at = mesh.Position(static_cast<unsigned>(corner));
        if (c.toTheFoot) {
            EXPECT_EQ(static_cast<unsigned>(corner), side.Vertex(kFoot, kRow)) << at.x << " " << at.y << " " << at.z;
        } else {
            EXPECT_EQ(static_cast<unsigned>(corner), side.Vertex(c.segment + 1, kRow)) << at.x << " " << at.y << " " << at.z;
        }
    }
}

// The side the whole object is seen from does not lean with the meshing: the mean of its face
// normals tilts towards a steep side the more finely it is meshed; from a first guess that leans
// as much as a jaw's region leans it, the mean by area of its flat faces is the same either way.
TEST(ToothContourPathsTest, TheSideTheObjectIsSeenFromIsTheSameHoweverItsSidesAreMeshed)
{
    double tilt[2] = { 0.0, 0.0 };
    for (const int parts : { 1, 3 }) {
        SCOPED_TRACE(parts);
        Scene scene;
        scene.meshes[kJaw] = MakeSideProfile(0.0f, 3.0, false, parts).mesh;
        ToothContour contour(&scene);
        contour.GetPoints().push_back(ContourTest::PointOnFace(scene.meshes.at(kJaw), kJaw, 0));
        Zelk::Math::VectorD normal;
        contour.GetRegionAverageNormal(AllFaces(scene.meshes.at(kJaw)), normal);
        // The faces face down here.
        tilt[parts == 1 ? 0 : 1] = std::acos(std::min(1.0, -normal.z));
        for (const Zelk::Math::VectorD& guess : { Zelk::Math::VectorD(0.3, 0.0, -1.0), Zelk::Math::VectorD(-0.2, 0.25, -1.0) }) {
            Zelk::Math::VectorD seen = guess;
            contour.GetFlatNormal(AllFaces(scene.meshes.at(kJaw)), seen);
            EXPECT_NEAR(seen.x, 0.0, 1e-9);
            EXPECT_NEAR(seen.y, 0.0, 1e-9);
            EXPECT_NEAR(seen.z, -1.0, 1e-9);
        }
    }
    EXPECT_GT(tilt[1], tilt[0] + 0.1);
    // Nothing near the first guess leaves it as it was.
    Scene scene;
    scene.meshes[kJaw] = MakeSideProfile(0.0f, 3.0, false).mesh;
    ToothContour contour(&scene);
    contour.GetPoints().push_back(ContourTest::PointOnFace(scene.meshes.at(kJaw), kJaw, 0));
    Zelk::Math::VectorD sideways(0.0, 1.0, 0.0);
    contour.GetFlatNormal(AllFaces(scene.meshes.at(kJaw)), sideways);
    EXPECT_EQ(sideways.y, 1.0);
}
