#include "zelk/contours/ClickTube.h"
#include "zelk/contours/GeometryObjectHelperData.h"
#include "zelk/contours/ToothContour.h"

#include "ContourTestScene.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/SurfaceAlongAxis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

// The corners a click seen along eyeward means on a jaw whose crowns stand up z, within 2 mm of
// it, and in meant the one it stands for.
std::vector<std::uint32_t> CornersMeant(const ToothContour& contour, const ContourTest::TestMesh& mesh,
    GeometryObjectHelperData& data, const GeometryObjectPoint& click, const Zelk::Math::VectorD& eyeward, std::uint32_t& meant)
{
    const Zelk::Math::VectorD above(0.0, 0.0, 1.0);
    meant = 0;
    // The middle of the clicks round the crown: in on its top, toward -x.
    const Zelk::Math::PointD middle(-3.0, click.position.y, 3.0);
    return contour.CornersAClickMeans(AllFaces(mesh), &data, click, above, 2.0, nullptr, nullptr, nullptr, &eyeward, &meant, &middle);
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

    // The start itself is reached at once, with nothing to append; a vertex out of range or no
    // data: nothing.
    path.clear();
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    EXPECT_TRUE(contour.FindPathOnRegion(path, &data, 3, 3));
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

// The tube between two clicks in three dimensions: 1.05 of their chord across the view (at least
// the floor) round the band from one click to the other, open above the clicks and down as deep as
// either reaches and the floor past that. Points straight under a click past that lie outside,
// however wide the tube is across.
TEST(ToothContourPathsTest, TheTubeBetweenTwoClicksReachesAsDeepAsTheClicksMean)
{
    using Zelk::Math::PointD;
    // From (0, 0, 0) to (4, 0, 1), seen from +z: radius 4.2 (1.05 of the chord); the start reaches
    // 3 mm down, the end 1; the floor 0.5 mm under the start's reach.
    const Zelk::Contours::ClickTube tube(PointD(0, 0, 0), PointD(4, 0, 1), Zelk::Math::VectorD(0, 0, 2), 0.5, 3.0, 1.0);
    const struct {
        PointD p;
        double excess;
    } rows[] = {
        { { 2, 0, 0.5 }, -4.0 }, // on the chord: the floor 4 mm under it, the wall 4.2 across
        { { 2, 4.2, 0.5 }, 0.0 }, // the radius across
        { { 0, 0, -3 }, -0.5 }, // the start's deepest
        { { 0, 0, -6 }, 2.5 }, // straight under the start, 3 mm past the deepest reach
        { { 4, 0, -3.5 }, 0.0 }, // under the end, on the floor
        { { 2, 0, -2.5 }, -1.0 }, // halfway, near the band's bottom
        { { 2, 0, 3.5 }, -4.2 }, // 2.5 mm over the higher click: open above
        { { -1, 0, 0 }, -3.2 }, // before the start
        { { 2, 3, -4.5 }, 1.0 }, // inside the radius across, 1 mm under the floor
        { { 2, 5, 0 }, 0.8 }, // over the floor, past the radius
    };
    for (const auto& row : rows)
        EXPECT_NEAR(tube.Excess(row.p), row.excess, 1e-12) << row.p.x << " " << row.p.y << " " << row.p.z;
    EXPECT_NEAR(tube.OffChord(PointD(2, 2.1, -7)), 0.5, 1e-12) << "across the view only";
    EXPECT_NEAR(tube.Heading(PointD(0, 0, 0), PointD(1, 0, 5)), 1.0 / std::sqrt(26.0), 1e-12);
    EXPECT_NEAR(tube.Heading(PointD(1, 0, 0), PointD(0, 0, 0)), -1.0, 1e-12);
    // A click's line of sight runs along the view: a point straight under it lies on it.
    EXPECT_NEAR(tube.FromSight(PointD(0, 0, -4), false), 0.0, 1e-12);
    EXPECT_NEAR(tube.FromSight(PointD(4, 0.5, -4), true), 0.5, 1e-12);
    EXPECT_NEAR(tube.FromSight(PointD(1, 0, 3), false), 1.0, 1e-12);
    EXPECT_NEAR(Zelk::Contours::ClickTube::RadiusBetween(PointD(0, 0, 0), PointD(4, 0, 1), Zelk::Math::VectorD(0, 0, 2), 0.5), 4.2, 1e-12);
    const Zelk::Contours::ClickTube close(PointD(0, 0, 0), PointD(0.4, 0, 0), Zelk::Math::VectorD(0, 0, 1), 0.5);
    EXPECT_NEAR(close.Excess(PointD(0.2, 0.5, 0)), 0.0, 1e-12) << "the floor, not 0.2";
    EXPECT_NEAR(close.Excess(PointD(0.2, 0, -0.5)), 0.0, 1e-12) << "no reach down: the floor";
}

// A step's height is weighed off the deeper of the two clicks' own feet, not off the deepest either
// reaches (a walk down into the gap under a contact): under that foot as over it. Without feet
// given, each click's foot is as deep as it reaches.
TEST(ToothContourPathsTest, TheHeightIsWeighedOffTheClicksFeet)
{
    using Zelk::Math::PointD;
    const Zelk::Math::VectorD up(0, 0, 1);
    // From (0, 0, 0) to (4, 0, 1), reaching 3 and 1 mm down: the band 1 + 3 mm high, radius 4.2.
    const Zelk::Contours::ClickTube feet(PointD(0, 0, 0), PointD(4, 0, 1), up, 0.5, 3.0, 1.0, 0.0, 0.0, 0.0, 0.5);
    const Zelk::Contours::ClickTube reaches(PointD(0, 0, 0), PointD(4, 0, 1), up, 0.5, 3.0, 1.0);
    const struct {
        const Zelk::Contours::ClickTube& tube;
        PointD p;
        double off; // mm over or under the foot
    } rows[] = {
        { feet, { 2, 0, 0 }, 0.0 }, // at the start's foot, its own level: the deeper
        { feet, { 2, 0, -2 }, 2.0 }, // under it, 1 mm over the deepest reach
        { feet, { 2, 1, 1.7 }, 1.7 },
        { reaches, { 2, 0, 0 }, 3.0 },
        { reaches, { 0, 0, -3 }, 0.0 },
    };
    for (const auto& row : rows)
        EXPECT_NEAR(row.tube.OffFoot(row.p), row.off / (1.0 + 3.0 + 4.2), 1e-12) << row.p.x << " " << row.p.y << " " << row.p.z;
}

// A crease that runs off the chord between two clicks, out beyond the tube's radius and back: the
// path, free, takes the crease all the way; kept to the tube, it stays within it. A traced line
// that swings out of the tube loses the points past it.
TEST(ToothContourPathsTest, APathBetweenTwoClicksKeepsToTheirTube)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(12, 0.5);
    auto& mesh = scene.meshes.at(kJaw);
    mesh.concavity.assign(mesh.vertices.size(), 0.5);
    int start = -1, target = -1;
    // From (1, 1) to (4, 1): a crease up x = 1 to y = 5, along y = 5 and down x = 4, a U 4 mm out
    // where the tube reaches 3.15 mm across.
    for (unsigned v = 0; v < mesh.vertices.size(); ++v) {
        const auto& p = mesh.vertices[v].position;
        const bool up = (std::abs(p.x - 1.0f) < 0.1f || std::abs(p.x - 4.0f) < 0.1f) && p.y > 0.9f && p.y < 5.1f;
        const bool across = std::abs(p.y - 5.0f) < 0.1f && p.x > 0.9f && p.x < 4.1f;
        if (up || across)
            mesh.concavity[v] = 6.0;
        if (p == Zelk::Math::Point(1.0f, 1.0f, 0.0f))
            start = static_cast<int>(v);
        if (p == Zelk::Math::Point(4.0f, 1.0f, 0.0f))
            target = static_cast<int>(v);
    }
    ASSERT_GE(start, 0);
    ASSERT_GE(target, 0);
    ToothContour contour(&scene);
    GeometryObjectHelperData data(&scene, kJaw);
    const Zelk::Contours::ClickTube tube(Zelk::Math::PointD(1, 1, 0), Zelk::Math::PointD(4, 1, 0), Zelk::Math::VectorD(0, 0, 1), 0.5);
    // Without the tube the crease, all of it free, wins.
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    std::vector<GeometryObjectPoint> path;
    ASSERT_TRUE(contour.FindPathOnRegion(path, &data, start, target));
    double farthest = 0.0;
    for (const GeometryObjectPoint& p : path)
        farthest = std::max(farthest, static_cast<double>(p.position.y));
    EXPECT_FLOAT_EQ(farthest, 5.0f);
    for (const bool weighed : { false, true }) {
        SCOPED_TRACE(weighed ? "the cost weighs the chord" : "the crease alone");
        ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
        data.KeepToTube(tube);
        path.clear();
        const std::vector<std::uint32_t> starts { static_cast<std::uint32_t>(start) }, targets { static_cast<std::uint32_t>(target) };
        ASSERT_TRUE(contour.FindPathOnRegion(path, &data, starts, targets, weighed ? &tube : nullptr));
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.back().position, Zelk::Math::Point(4.0f, 1.0f, 0.0f));
        for (const GeometryObjectPoint& p : path)
            EXPECT_LE(tube.Excess(Zelk::Math::PointD(p.position)), 1e-9) << p.position.x << " " << p.position.y;
    }

    std::vector<GeometryObjectPoint> traced;
    for (const Zelk::Math::Point& p : { Zelk::Math::Point(1, 1, 0), Zelk::Math::Point(2, 2.5f, 0), Zelk::Math::Point(2.5f, 4.5f, 0),
             Zelk::Math::Point(3.5f, 2, 0), Zelk::Math::Point(4, 1, 0), Zelk::Math::Point(2.5f, 0, 0), Zelk::Math::Point(2.5f, 0, -3) })
        traced.emplace_back(p.x, p.y, p.z);
    const std::vector<Zelk::Contours::ClickTube> tubes { tube,
        Zelk::Contours::ClickTube(Zelk::Math::PointD(4, 1, 0), Zelk::Math::PointD(1, 1, 0), Zelk::Math::VectorD(0, 0, 1), 0.5) };
    EXPECT_EQ(Zelk::Contours::RemovePointsPastTubes(traced, tubes), 2u) << "(2.5, 4.5) across, (2.5, 0, -3) under the chord";
    ASSERT_EQ(traced.size(), 5u);
    EXPECT_EQ(traced[2].position, Zelk::Math::Point(3.5f, 2, 0));
}

// A tooth's line is one search round all its clicks: on a flat grid with a square crease round
// (5, 5), four clicks on its sides, the line runs round the crease through every click's corner,
// closes where it began and keeps inside the tubes between the clicks, and clicked round twice it
// runs round twice. With the region cut across
// between the first click and the second, no line is found, nothing is taken outside the region and
// the way that was cut off is named.
TEST(ToothContourPathsTest, ALineRoundItsClicksIsOneClosedSearchInsideTheirTubes)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(20, 0.5);
    auto& mesh = scene.meshes.at(kJaw);
    mesh.concavity.assign(mesh.vertices.size(), 0.5);
    const Zelk::Math::Point at[] = { { 5, 2, 0 }, { 8, 5, 0 }, { 5, 8, 0 }, { 2, 5, 0 } };
    std::vector<std::vector<std::uint32_t>> means(4);
    for (unsigned v = 0; v < mesh.vertices.size(); ++v) {
        const auto& p = mesh.vertices[v].position;
        const bool onSide = std::abs(p.x - 2.0f) < 0.1f || std::abs(p.x - 8.0f) < 0.1f || std::abs(p.y - 2.0f) < 0.1f
            || std::abs(p.y - 8.0f) < 0.1f;
        if (onSide && p.x > 1.9f && p.x < 8.1f && p.y > 1.9f && p.y < 8.1f)
            mesh.concavity[v] = 6.0;
        for (std::size_t i = 0; i < 4; ++i)
            if (p == at[i])
                means[i] = { v };
    }
    std::vector<Zelk::Contours::ClickTube> tubes;
    for (std::size_t i = 0; i < 4; ++i)
        tubes.emplace_back(Zelk::Math::PointD(at[i]), Zelk::Math::PointD(at[(i + 1) % 4]), Zelk::Math::VectorD(0, 0, 1), 0.5);
    ToothContour contour(&scene);
    GeometryObjectHelperData data(&scene, kJaw);
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    std::vector<GeometryObjectPoint> path;
    ASSERT_TRUE(contour.FindLoopOnRegion(path, &data, means, tubes));
    ASSERT_GE(path.size(), 40u);
    EXPECT_EQ(path.back().position, at[0]) << "closed on the first click's corner";
    for (const Zelk::Math::Point& click : at)
        EXPECT_EQ(std::count_if(path.begin(), path.end(), [&click](const GeometryObjectPoint& p) { return p.position == click; }), 1)
            << click.x << " " << click.y;
    for (const GeometryObjectPoint& p : path) {
        const float x = p.position.x, y = p.position.y;
        EXPECT_TRUE(std::min(std::abs(x - 2.0f), std::abs(x - 8.0f)) < 0.01f || std::min(std::abs(y - 2.0f), std::abs(y - 8.0f)) < 0.01f)
            << "off the crease at " << x << " " << y;
        EXPECT_TRUE(std::any_of(tubes.begin(), tubes.end(),
            [&p](const Zelk::Contours::ClickTube& tube) { return tube.Excess(Zelk::Math::PointD(p.position)) <= 0.0; }));
    }

    // Clicked round a second time between the first (as across a change of projection), the ways
    // of the second round run along those of the first: they share their stretches, and the line
    // runs round twice through every click's corner.
    const Zelk::Math::Point twice[] = { at[0], at[1], at[2], at[3], { 8, 2, 0 }, { 8, 8, 0 }, { 2, 8, 0 }, { 2, 2, 0 } };
    std::vector<std::vector<std::uint32_t>> twiceMeans(8);
    std::vector<Zelk::Contours::ClickTube> twiceTubes;
    for (std::size_t i = 0; i < 8; ++i) {
        for (unsigned v = 0; v < mesh.vertices.size(); ++v)
            if (mesh.vertices[v].position == twice[i])
                twiceMeans[i] = { v };
        twiceTubes.emplace_back(Zelk::Math::PointD(twice[i]), Zelk::Math::PointD(twice[(i + 1) % 8]), Zelk::Math::VectorD(0, 0, 1), 0.5);
    }
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    path.clear();
    ASSERT_TRUE(contour.FindLoopOnRegion(path, &data, twiceMeans, twiceTubes));
    for (const Zelk::Math::Point& click : twice)
        EXPECT_GE(std::count_if(path.begin(), path.end(), [&click](const GeometryObjectPoint& p) { return p.position == click; }), 1)
            << click.x << " " << click.y;
    for (const GeometryObjectPoint& p : path) {
        const float x = p.position.x, y = p.position.y;
        EXPECT_TRUE(std::min(std::abs(x - 2.0f), std::abs(x - 8.0f)) < 0.01f || std::min(std::abs(y - 2.0f), std::abs(y - 8.0f)) < 0.01f)
            << "clicked twice, off the crease at " << x << " " << y;
    }

    // Cut across at x = 6 to 6.5: no face with a corner there.
    std::vector<unsigned> cut;
    for (unsigned f = 0; f < mesh.faces.size(); ++f) {
        bool across = false;
        for (std::uint32_t c : mesh.faces[f].indices)
            across = across || (mesh.vertices[c].position.x > 5.9f && mesh.vertices[c].position.x < 6.6f);
        if (!across)
            cut.push_back(f);
    }
    ASSERT_TRUE(data.ClearShortestPathVertexData(cut));
    path.clear();
    std::size_t stuck = 99;
    EXPECT_FALSE(contour.FindLoopOnRegion(path, &data, means, tubes, &stuck));
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(stuck, 0u) << "from the first click to the second";
}

// Five clicks round a long narrow ring on a convex surface (as round a rabbit's ear), a free crease
// along one long side only, each click meaning the surface 2.5 mm round it: the crease reaches the
// clicks of the other side too, and running out along it and back would pass every click cheaper
// than the convex side does. A loop passes its clicks in their order: each way keeps to its own
// stretch, so the line runs out along the crease and back along the other half, round the ring.
TEST(ToothContourPathsTest, ALoopRoundItsClicksDoesNotFoldBackAlongAnotherStretch)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(40, 0.25);
    auto& mesh = scene.meshes.at(kJaw);
    mesh.concavity.assign(mesh.vertices.size(), 0.2);
    const Zelk::Math::PointD at[] = { { 1, 4, 0 }, { 9, 4, 0 }, { 9, 6, 0 }, { 5, 6, 0 }, { 1, 6, 0 } };
    std::vector<std::vector<std::uint32_t>> means(5);
    for (unsigned v = 0; v < mesh.vertices.size(); ++v) {
        const Zelk::Math::PointD p(mesh.vertices[v].position);
        if (std::abs(p.y - 4.0) < 0.1 && p.x > 0.9 && p.x < 9.1)
            mesh.concavity[v] = 6.0;
        for (std::size_t i = 0; i < 5; ++i)
            if (p.Distance(at[i]) <= 2.5)
                means[i].push_back(v);
    }
    std::vector<Zelk::Contours::ClickTube> tubes;
    for (std::size_t i = 0; i < 5; ++i)
        tubes.emplace_back(at[i], at[(i + 1) % 5], Zelk::Math::VectorD(0, 0, 1), 0.5);
    ToothContour contour(&scene);
    GeometryObjectHelperData data(&scene, kJaw);
    ASSERT_TRUE(data.ClearShortestPathVertexData(AllFaces(mesh)));
    std::vector<GeometryObjectPoint> path;
    std::vector<std::uint32_t> passes;
    ASSERT_TRUE(contour.FindLoopOnRegion(path, &data, means, tubes, nullptr, &passes));
    ASSERT_EQ(passes.size(), 5u);
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_GE(mesh.Position(passes[i]).y, 5.0f) << "click " << i << " passed on its own half of the ring";
    double area = 0.0;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const Zelk::Math::Point& a = path[k].position;
        const Zelk::Math::Point& b = path[(k + 1) % path.size()].position;
        area += 0.5 * (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y);
    }
    // Out along the crease, back along the far half (folded out and back: none).
    EXPECT_GT(std::abs(area), 3.5) << "round the ring, not out and back";
}

// No path is taken outside the region: a target past it is not reached, by corners or by points,
// and the records stay as the region marked them.
TEST(ToothContourPathsTest, NoPathIsTakenOutsideTheRegion)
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

    const GeometryObjectPoint a = ContourTest::PointOnFace(mesh, kJaw, 0, 0.8f, 0.1f);
    const GeometryObjectPoint b = ContourTest::PointOnFace(mesh, kJaw, 199, 0.1f, 0.1f);
    ASSERT_TRUE(data.ClearShortestPathVertexData({ 0, 1 }));
    EXPECT_FALSE(contour.FindPathBetweenPoints({ 0, 1 }, path, &data, a, b));
    EXPECT_TRUE(path.empty());
    std::size_t inRegion = 0;
    for (const auto& r : data.GetRecords())
        inRegion += r.inRegion;
    EXPECT_EQ(inRegion, 4u) << "the two faces' corners";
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

// Two faces a cell between rows row and next of a profile's points (vertex(point, row) its corner),
// facing up, or down where upsideDown.
template <typename Vertex>
void AddCellsBetween(ContourTest::TestMesh& mesh, int points, int row, int next, const Vertex& vertex, bool upsideDown)
{
    for (int i = 0; i + 1 < points; ++i) {
        const unsigned a = vertex(i, row), b = vertex(i + 1, row), c = vertex(i + 1, next), d = vertex(i, next);
        if (upsideDown) {
            mesh.AddFace(a, c, b);
            mesh.AddFace(a, d, c);
        } else {
            mesh.AddFace(a, b, c);
            mesh.AddFace(a, c, d);
        }
    }
}

// A grid's heights as a mesh of its cells, facing up: Grid's kColumns x kRows points at X(i), Y(j),
// Z(x, y), with concavity 3 (a crease) where Crease(x, y), 0.5 elsewhere.
template <typename Grid>
Grid MakeHeightGrid()
{
    Grid grid;
    for (int j = 0; j < Grid::kRows; ++j)
        for (int i = 0; i < Grid::kColumns; ++i) {
            const double x = Grid::X(i), y = Grid::Y(j);
            grid.mesh.AddVertex(x, y, Grid::Z(x, y));
            grid.mesh.concavity.push_back(Grid::Crease(x, y) ? 3.0 : 0.5);
        }
    for (int j = 0; j + 1 < Grid::kRows; ++j)
        AddCellsBetween(grid.mesh, Grid::kColumns, j, j + 1,
            [](int point, int row) { return static_cast<unsigned>(row * Grid::kColumns + point); }, false);
    return grid;
}

// A crown's side meeting the gum, drawn as a profile across x (outside towards +x) and run along y:
// the gum, the foot's crease at x = 0.2, the side up to its widest at lipX and 1.5 mm up, and the
// crown's top (to topX 3 mm up, then 2 mm on level). With lipX past the crease the side hangs over it, as a crown bulging over its foot.
// Upside down (an upper jaw) the heights turn over. Concavity 3 on the crease (strongly concave),
// 0.1 at the lip (convex), 0.5 elsewhere (flat). The side's two stretches, crease to lip and lip to
// top, are each one face high, or split into parts as a scanner meshes a steep side evenly. Run
// round instead of along y (sectors rows round the z axis, x = -3.5 at the middle), it is a round
// crown standing on its gum: the foot a circle of radius 3.7.
struct SideProfile {
    ContourTest::TestMesh mesh;
    int segments = 0;
    int rows = 5;
    int lip = 3; // the lip's point in the profile
    int FaceOf(int segment, int row) const { return 2 * (row * segments + segment); }
    unsigned Vertex(int point, int row) const { return static_cast<unsigned>(row * (segments + 1) + point); }
};

constexpr float kRoundMiddle = -3.5f;

SideProfile MakeSideProfile(float lipX, double creaseConcavity, bool upsideDown, int parts = 1, int sectors = 0, float topX = -1.0f)
{
    std::vector<float> xs = { 3.0f, 1.0f, 0.2f };
    std::vector<float> zs = { 0.0f, 0.0f, 0.0f };
    std::vector<double> concavity = { 0.5, 0.5, creaseConcavity };
    const float ends[][2] = { { 0.2f, 0.0f }, { lipX, 1.5f }, { topX, 3.0f } };
    for (int stretch = 0; stretch < 2; ++stretch)
        for (int k = 1; k <= parts; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(parts);
            xs.push_back(ends[stretch][0] + t * (ends[stretch + 1][0] - ends[stretch][0]));
            zs.push_back(ends[stretch][1] + t * (ends[stretch + 1][1] - ends[stretch][1]));
            concavity.push_back(k < parts ? 0.5 : stretch == 0 ? 0.1 : 0.5);
        }
    xs.push_back(topX - 2.0f);
    zs.push_back(3.0f);
    concavity.push_back(0.5);
    SideProfile profile;
    profile.segments = static_cast<int>(xs.size()) - 1;
    profile.lip = 2 + parts;
    profile.rows = sectors > 0 ? sectors : 5;
    for (int row = 0; row < profile.rows; ++row)
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double z = upsideDown ? -zs[i] : zs[i];
            if (sectors > 0) {
                const double angle = 2.0 * 3.14159265358979 * row / sectors, r = xs[i] - kRoundMiddle;
                profile.mesh.AddVertex(r * std::cos(angle), r * std::sin(angle), z);
            } else {
                profile.mesh.AddVertex(xs[i], static_cast<float>(row), z);
            }
            profile.mesh.concavity.push_back(concavity[i]);
        }
    SideProfile& side = profile;
    for (int row = 0; row < (sectors > 0 ? side.rows : side.rows - 1); ++row)
        AddCellsBetween(side.mesh, side.segments + 1, row, (row + 1) % side.rows,
            [&side](int point, int r) { return side.Vertex(point, r); }, upsideDown);
    return profile;
}

} // namespace

// A click seen from above lands on a crown's side: it means the surface round its line of sight,
// within its reach across the view, from a little above it down to the foot: the crease hidden
// under the bulge, or the crease at the open foot of a wall; the crease out of reach it does not
// mean, nor the crown's top over it. The depth is the foot's where the crease lies down a side as
// steep as a crown's; a crease out across a gentler slope it means, but the tube reaches no
// deeper for it. The foot the line is drawn down to is the one it hides, and up an open wall its
// own level. Its own corner comes first; a click on no face means nothing.
TEST(ToothContourPathsTest, AClickMeansTheSurfaceRoundItsLineOfSightDownToTheFoot)
{
    const struct {
        const char* name;
        float lipX;
        bool upsideDown;
        float across; // where the click lies on the side's top face, from the lip (0) to the top (1)
        double reach;
        bool meansTheCrease;
        bool hidesTheCrease;
        bool asDeep = true; // the depth the crease's, where it means it
    } cases[] = {
        { "under a bulge", 0.5f, false, 0.15f, 1.0, true, true },
        { "under a bulge, upside down", 0.5f, true, 0.15f, 1.0, true, true },
        { "up an open wall", -0.3f, false, 0.15f, 1.0, true, false },
        { "under a bulge, clicked far up", 0.5f, false, 0.9f, 1.0, false, false },
        { "under a bulge, clicked far up, reaching farther", 0.5f, false, 0.9f, 1.5, true, false },
        // The side rises 1.5 mm over 2.2: the crease lies 2.3 mm across and 1.7 mm under the click.
        { "up a gentle slope", -2.0f, false, 0.15f, 3.0, true, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SideProfile side = MakeSideProfile(c.lipX, 3.0, c.upsideDown);
        scene.meshes[kJaw] = side.mesh;
        const auto& mesh = scene.meshes.at(kJaw);
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        ASSERT_TRUE(data.BuildNeighbourLists());
        // On the top face between the lip (point 3) and the top (point 4) of row 2: the first face
        // of the cell holds rows 2's lip and top and row 3's top.
        const int face = side.FaceOf(3, 2);
        const GeometryObjectPoint click = c.upsideDown
            ? ContourTest::PointOnFace(mesh, kJaw, face, 1.0f - c.across - 0.05f, 0.05f)
            : ContourTest::PointOnFace(mesh, kJaw, face, 1.0f - c.across - 0.05f, c.across);
        const Zelk::Math::VectorD view(0.0, 0.0, c.upsideDown ? -1.0 : 1.0);
        double depth = -1.0, foot = -1.0;
        const std::vector<std::uint32_t> corners
            = contour.CornersAClickMeans(AllFaces(mesh), &data, click, view, c.reach, &depth, nullptr, &foot);
        ASSERT_FALSE(corners.empty());
        EXPECT_NEAR(mesh.Position(corners.front()).x, c.across < 0.5f ? c.lipX : -1.0f, 1e-6) << "its own corner first";
        const bool crease = std::find(corners.begin(), corners.end(), side.Vertex(2, 2)) != corners.end();
        EXPECT_EQ(crease, c.meansTheCrease);
        if (c.meansTheCrease && c.asDeep) {
            EXPECT_NEAR(depth, std::abs(click.position.z), 1e-5) << "as deep as the crease";
        } else if (c.meansTheCrease) {
            EXPECT_LT(depth, std::abs(click.position.z) - 1.0) << "not as deep as the crease";
        }
        EXPECT_NEAR(foot, c.hidesTheCrease ? std::abs(click.position.z) : 0.0, 1e-5) << "the foot it is drawn down to";
        EXPECT_EQ(std::count(corners.begin(), corners.end(), side.Vertex(5, 2)), 0) << "the top over the click";
    }
    Scene scene;
    scene.meshes[kJaw] = MakeSideProfile(0.5f, 3.0, false).mesh;
    ToothContour contour(&scene);
    GeometryObjectHelperData data(&scene, kJaw);
    GeometryObjectPoint nowhere(0.0f, 0.0f, 0.0f);
    nowhere.objectType = kJaw;
    nowhere.elementIndex = -1;
    EXPECT_TRUE(contour.CornersAClickMeans(AllFaces(scene.meshes.at(kJaw)), &data, nowhere, Zelk::Math::VectorD(0, 0, 1), 1.0).empty());
}

namespace {

// Where a click aimed at `aim` through a view from `eyeward` (unit, toward the eye) lands: where the
// ray from the eye meets the mesh first. False where it meets nothing.
bool ClickThroughTheView(const ContourTest::TestMesh& mesh, const Zelk::Math::PointD& aim, const Zelk::Math::VectorD& eyeward,
    GeometryObjectPoint& click)
{
    const Zelk::Math::PointD eye = aim + eyeward * 50.0;
    double nearest = 1e9;
    int hitFace = -1;
    for (unsigned f = 0; f < mesh.faces.size(); ++f) {
        const unsigned* k = mesh.faces[f].indices;
        double t = 0.0;
        if (Zelk::Contours::LineMeetsTriangle(Zelk::Math::PointD(mesh.Position(k[0])), Zelk::Math::PointD(mesh.Position(k[1])),
                Zelk::Math::PointD(mesh.Position(k[2])), eye, -eyeward, t)
            && t > 0.0 && t < nearest) {
            nearest = t;
            hitFace = static_cast<int>(f);
        }
    }
    if (hitFace < 0)
        return false;
    const Zelk::Math::PointD hit = eye - eyeward * nearest;
    click = GeometryObjectPoint(float(hit.x), float(hit.y), float(hit.z));
    click.objectType = kJaw;
    click.elementIndex = hitFace;
    return true;
}

} // namespace

// A click on a crown bulging 0.9 mm over its foot, made from a view turned from above: where that
// view hides the foot (under the bulge from the bulge's side turned 20 degrees, behind the crown
// from the other side turned 20 and 45 degrees), the click is where the ray from the eye through
// the foot meets the crown, and it means the foot down the crown's wall from there, not a point
// along the ray. Seen straight from above, a click on the crown's wall (on a bulge's outline, or
// up the steep open wall of a crown that does not bulge, past a fold on it) means the foot down that wall too. A
// turned click up an open wall that hides nothing means nothing hidden; nor does a click on the
// crown's top, seen from above or nearly (turned 8 degrees, as a perspective view sees a crown off
// its middle): the foot under the bulge, 3 mm across the top, lies off its ray, though the way
// down the wall behind it meets that foot hidden.
TEST(ToothContourPathsTest, AClickOnABulgeFromATurnedViewMeansTheFootBelowIt)
{
    constexpr double kPi = 3.14159265358979;
    const struct {
        const char* name;
        float lipX; // the widest of the side: the crease at 0.2, so 1.1 bulges 0.9 mm
        double turn; // degrees from above, toward the outside (+x) or, negative, across the crown
        bool reachesTheFoot;
        double aimIn = 0.0, aimUp = 0.0; // where the user aims: so far in from the foot and up (mm)
        float topX = -6.0f; // where the side above the widest meets the top
        int fold = -1; // a point of the side's profile marked a crease as well: a fold up the wall
    } cases[] = {
        { "from the bulge's side turned 20 degrees", 1.1f, 20.0, true },
        { "across the crown turned 20 degrees", 1.1f, -20.0, true },
        { "across the crown turned 45 degrees", 1.1f, -45.0, true },
        { "a plain crown's open wall, turned 20 degrees", -0.3f, 20.0, false, 0.5, 1.0 },
        { "a bulging crown's top, turned 8 degrees across it", 1.1f, -8.0, false, 3.2, 3.0 },
        // The side above the widest leaning back steeply, as a bulge's does round its outline.
        { "the bulge's outline seen from above", 1.1f, 0.0, true, -0.8, 0.0, 0.8f },
        { "a plain crown's steep open wall seen from above", -0.3f, 0.0, true, 0.25, 0.0 },
        // The wall folded 0.5 mm over its foot, as an uneven scan folds one, under a click 1.2 mm
        // up: the way down passes the fold to the foot.
        { "a plain crown's wall folded under the click, seen from above", -0.3f, 0.0, true, 0.4, 0.0, -6.0f, 3 },
        { "a bulging crown's top seen from above", 1.1f, 0.0, false, 3.2, 3.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // The crown's top wide across, so that a ray across it meets it.
        SideProfile side = MakeSideProfile(c.lipX, 3.0, false, 3, 0, c.topX);
        if (c.fold >= 0)
            for (int row = 0; row < side.rows; ++row)
                side.mesh.concavity[side.Vertex(c.fold, row)] = 3.0;
        scene.meshes[kJaw] = side.mesh;
        const auto& mesh = scene.meshes.at(kJaw);
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        ASSERT_TRUE(data.BuildNeighbourLists());
        // The user aims at the foot of row 2 (or in from it and up: on the open wall, on the top)
        // through the turned view; the click lands where the ray from the eye meets the surface first.
        const double a = c.turn * kPi / 180.0;
        const Zelk::Math::VectorD eyeward(std::sin(a), 0.0, std::cos(a));
        const Zelk::Math::Point foot = mesh.Position(side.Vertex(2, 2));
        GeometryObjectPoint click;
        ASSERT_TRUE(ClickThroughTheView(mesh, Zelk::Math::PointD(foot.x - c.aimIn, foot.y, foot.z + c.aimUp), eyeward, click));
        const Zelk::Math::PointD hit(click.position);
        if (c.reachesTheFoot) {
            EXPECT_GT(hit.z, 0.5) << "the ray meets the crown, not the foot";
        }
        std::uint32_t meant = 0;
        const std::vector<std::uint32_t> corners = CornersMeant(contour, mesh, data, click, eyeward, meant);
        ASSERT_FALSE(corners.empty());
        const Zelk::Math::Point at = mesh.Position(meant);
        if (c.reachesTheFoot) {
            EXPECT_NEAR(at.x, foot.x, 1e-4) << "the foot's crease";
            EXPECT_NEAR(at.z, foot.z, 1e-4) << "the foot's crease";
            EXPECT_LE(std::abs(at.y - foot.y), 1.0f) << "the foot down the wall from the click, not along the ray";
        } else {
            EXPECT_EQ(meant, corners.front()) << "nothing hidden: the click as clicked";
        }
    }
}

namespace {

// Two crowns 6 mm tall standing side by side on the gum, drawn as a profile across x and run along
// y (5 rows 1 mm apart): the near crown's foot at x = 0, its top from 1.5 to its marginal ridge at
// 3.6, the valley where the two crowns touch at x = 4, 0.6 mm under the ridges either side, the
// far crown's top from its ridge at 4.4 to 6.5, and its foot at x = 8.5. Concavity 3 on the feet and
// the valley (creases), 0.1 on the ridges and edges, 0.5 elsewhere.
struct TwoCrowns {
    ContourTest::TestMesh mesh;
    static constexpr int kRows = 5;
    static constexpr int kPoints = 14;
    static constexpr int kFoot = 2, kValley = 6; // their points in the profile
    unsigned Vertex(int point, int row) const { return static_cast<unsigned>(row * kPoints + point); }
};

TwoCrowns MakeTwoCrowns()
{
    const struct {
        float x, z;
        double concavity;
    } profile[TwoCrowns::kPoints] = {
        { -3.0f, 0.0f, 0.5 }, { -1.5f, 0.0f, 0.5 }, { 0.0f, 0.0f, 3.0 }, { 0.5f, 4.5f, 0.5 }, { 1.5f, 6.0f, 0.1 },
        { 3.6f, 6.0f, 0.1 }, { 4.0f, 5.4f, 3.0 }, { 4.4f, 6.0f, 0.1 }, { 6.5f, 6.0f, 0.5 }, { 7.5f, 5.5f, 0.1 },
        { 8.0f, 4.5f, 0.5 }, { 8.5f, 0.0f, 3.0 }, { 10.0f, 0.0f, 0.5 }, { 12.0f, 0.0f, 0.5 },
    };
    TwoCrowns crowns;
    for (int row = 0; row < TwoCrowns::kRows; ++row)
        for (const auto& p : profile) {
            crowns.mesh.AddVertex(p.x, static_cast<float>(row), p.z);
            crowns.mesh.concavity.push_back(p.concavity);
        }
    for (int row = 0; row + 1 < TwoCrowns::kRows; ++row)
        AddCellsBetween(crowns.mesh, TwoCrowns::kPoints, row, row + 1,
            [&crowns](int point, int r) { return crowns.Vertex(point, r); }, false);
    return crowns;
}

} // namespace

// A click made from a view turned 45 degrees, over the far crown toward the near one: the ray aimed
// at the near crown's foot, hidden behind it, passes under the valley where the crowns touch and
// meets the far crown's top 2 mm from that valley. The way down from there meets the valley first,
// hidden and 1 mm off the ray; but a crease with a crown rising on both sides is on the crowns'
// top, not a foot, and the click means the foot the ray passes beyond it. A click aimed at the
// valley itself lands 0.85 mm from it, as near as the hand strays, and means that valley: where
// two crowns touch, their line runs along it.
TEST(ToothContourPathsTest, AClickPastTheValleyAtAContactMeansTheFootOnItsRay)
{
    const struct {
        const char* name;
        int aimedAt; // the point of the profile aimed at, in the middle row
        double fromTheClick; // how far from the valley the click lands, mm
    } cases[] = {
        { "aimed past the valley at the foot behind the near crown", TwoCrowns::kFoot, 2.09 },
        { "aimed at the valley", TwoCrowns::kValley, 0.85 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        const TwoCrowns crowns = MakeTwoCrowns();
        scene.meshes[kJaw] = crowns.mesh;
        const auto& mesh = scene.meshes.at(kJaw);
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        ASSERT_TRUE(data.BuildNeighbourLists());
        const double half = std::sqrt(0.5);
        const Zelk::Math::VectorD eyeward(half, 0.0, half);
        const Zelk::Math::Point aim = mesh.Position(crowns.Vertex(c.aimedAt, 2));
        GeometryObjectPoint click;
        ASSERT_TRUE(ClickThroughTheView(mesh, Zelk::Math::PointD(aim), eyeward, click));
        const Zelk::Math::Point valley = mesh.Position(crowns.Vertex(TwoCrowns::kValley, 2));
        ASSERT_NEAR(Zelk::Math::PointD(click.position).Distance(Zelk::Math::PointD(valley)), c.fromTheClick, 0.01)
            << "the ray meets the far crown's top";
        std::uint32_t meant = 0;
        const std::vector<std::uint32_t> corners = CornersMeant(contour, mesh, data, click, eyeward, meant);
        ASSERT_FALSE(corners.empty());
        const Zelk::Math::Point at = mesh.Position(meant);
        EXPECT_NEAR(at.x, aim.x, 1e-4) << "the crease aimed at";
        EXPECT_NEAR(at.z, aim.z, 1e-4) << "the crease aimed at";
        EXPECT_LE(std::abs(at.y - aim.y), 1.0f) << "along the crease by the ray, not another part of it";
    }
}

namespace {

// Two crowns standing side by side on the gum, touching along a narrow valley at x = 0 that runs
// across the arch (y): its floor rises 0.8 mm a millimetre from the buccal gum (y = -1) to the
// contact 4 mm up at y = 4 and falls to the lingual gum (y = 9), and its sides rise 2.5 mm a
// millimetre (68 degrees) to the crowns' tops 6 mm up; the crowns' buccal and lingual walls stand
// 6 mm over half a millimetre. A grid of 0.25 mm cells; concavity 3 (a crease) on the valley's
// floor and the crowns' feet, 0.5 elsewhere.
struct NarrowValley {
    ContourTest::TestMesh mesh;
    static constexpr int kColumns = 49, kRows = 61; // x from -6, y from -3.5, 0.25 apart
    static double X(int i) { return -6.0 + 0.25 * i; }
    static double Y(int j) { return -3.5 + 0.25 * j; }
    static double Floor(double y) { return std::max(0.0, 4.0 - 0.8 * std::abs(y - 4.0)); }
    static double Z(double x, double y)
    {
        const double walls = std::clamp(std::min(y + 1.0, 9.0 - y) / 0.5, 0.0, 1.0) * std::clamp((5.5 - std::abs(x)) / 0.5, 0.0, 1.0);
        return std::min(6.0 * walls, walls > 0.0 ? Floor(y) + 2.5 * std::abs(x) : 0.0);
    }
    static bool Crease(double x, double y)
    {
        const bool floor = std::abs(x) < 1e-9 && y > -1.0 && y < 9.0;
        const bool feet = ((std::abs(y + 1.0) < 1e-9 || std::abs(y - 9.0) < 1e-9) && std::abs(x) <= 5.5)
            || (std::abs(std::abs(x) - 5.5) < 1e-9 && y >= -1.0 && y <= 9.0);
        return floor || feet;
    }
};

} // namespace

// A click by a contact, from a view turned toward the crowns' buccal side so that it looks along
// the valley where they touch, aimed at the valley's side half a millimetre across from its floor,
// 3 mm up: it lands there, in sight, 1.35 mm from the floor's crease (the side is steep), and its
// ray runs on under the contact to the lingual foot. The click means the valley it lies by, as
// seen: the face it landed on runs down into that crease and, seen at a slant, spreads the hand's
// stray that far along it. (A click aimed past a valley, where the surface bends away from the
// eye between the click and the crease, still means the foot on its ray: the turned rows of the
// jaw family hold that.)
TEST(ToothContourPathsTest, AClickOnTheSideOfANarrowValleySeenAtASlantMeansThatValley)
{
    constexpr double kPi = 3.14159265358979;
    for (const double turn : { 45.0, 55.0 }) {
        SCOPED_TRACE(std::to_string(turn) + " degrees toward the buccal side");
        Scene scene;
        scene.meshes[kJaw] = MakeHeightGrid<NarrowValley>().mesh;
        const auto& mesh = scene.meshes.at(kJaw);
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        ASSERT_TRUE(data.BuildNeighbourLists());
        const double a = turn * kPi / 180.0;
        const Zelk::Math::VectorD eyeward(0.0, -std::sin(a), std::cos(a));
        const Zelk::Math::PointD aim(0.5, 3.0, NarrowValley::Z(0.5, 3.0));
        GeometryObjectPoint click;
        ASSERT_TRUE(ClickThroughTheView(mesh, aim, eyeward, click));
        ASSERT_LT(Zelk::Math::PointD(click.position).Distance(aim), 1e-3) << "in sight: the click lands where it is aimed";
        std::uint32_t meant = 0;
        const std::vector<std::uint32_t> corners = CornersMeant(contour, mesh, data, click, eyeward, meant);
        ASSERT_FALSE(corners.empty());
        const Zelk::Math::Point p = mesh.Position(meant);
        EXPECT_EQ(meant, corners.front()) << "the click as clicked, not the foot at " << p.x << ", " << p.y << ", " << p.z;
        EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [&mesh](std::uint32_t v) {
            const Zelk::Math::Point q = mesh.Position(v);
            return std::abs(q.x) < 1e-6 && std::abs(q.y - 3.0f) <= 0.5f;
        })) << "it means the valley's floor beside it";
    }
}

namespace {

// Two crowns 6 mm tall side by side on the gum, touching at x = 0: the near crown from x = -6 to 0,
// the far one from 0 to 6, both from the buccal foot at y = -3 to the lingual foot at y = 3, their
// walls rising over half a millimetre. Between them the gum rises to a papilla, 3 mm up on the
// buccal side and 1.5 mm on the lingual, falling to the gum's level 2.5 mm along the arch and
// 0.75 mm out from the crowns, so that each crown's foot climbs to the embrasure where the two
// crowns' feet meet. Up from each embrasure the valley where the crowns touch rises to the contact
// 5.4 mm up, its sides 2.5 mm a millimetre. A grid of 0.25 mm cells; concavity 3 (a crease) on the
// feet and the valley's floor, 0.5 elsewhere.
struct PapillaBetweenTwoCrowns {
    ContourTest::TestMesh mesh;
    static constexpr int kColumns = 53, kRows = 41; // x from -6.5, y from -5, 0.25 apart
    static double X(int i) { return -6.5 + 0.25 * i; }
    static double Y(int j) { return -5.0 + 0.25 * j; }
    static double Papilla(double y) { return y < 0.0 ? 3.0 : 1.5; }
    static double Gum(double x, double y)
    {
        return Papilla(y) * std::max(0.0, 1.0 - std::abs(x) / 2.5 - std::max(0.0, std::abs(y) - 3.0) / 0.75);
    }
    static double Z(double x, double y)
    {
        const double walls = std::clamp((3.0 - std::abs(y)) / 0.5, 0.0, 1.0) * std::clamp((6.0 - std::abs(x)) / 0.5, 0.0, 1.0);
        const double valley = 5.4 - (5.4 - Papilla(y)) * std::abs(y) / 3.0 + 2.5 * std::abs(x);
        return std::max(Gum(x, y), walls > 0.0 ? std::min(6.0 * walls, valley) : 0.0);
    }
    static bool Crease(double x, double y)
    {
        const auto on = [](double a, double b) { return std::abs(a - b) < 1e-9; };
        return (on(std::abs(y), 3.0) && std::abs(x) <= 6.0) || (on(std::abs(x), 6.0) && std::abs(y) <= 3.0)
            || (on(x, 0.0) && std::abs(y) < 3.0);
    }
    static unsigned Vertex(double x, double y)
    {
        return static_cast<unsigned>(std::lround((y + 5.0) / 0.25) * kColumns + std::lround((x + 6.5) / 0.25));
    }
};

} // namespace

// A click from a view turned 70 degrees from above toward the buccal side, aimed at the lingual
// embrasure between two crowns: the ray runs low across the near crown and lands on its buccal wall,
// and the way down from there runs down that wall to the near crown's buccal foot, in sight and far
// off the ray. That foot lies on no part of the ray's way, so it says nothing of how deep the foot
// beyond lies: mid-crown it lies deeper than the embrasure, up the buccal papilla shallower, and
// either way the click means the embrasure. There the feet of the two crowns meet the valley coming
// down between them: across the valley both crowns rise, across the feet only one, so the
// embrasure is a foot, not a crown's top, and the click means it rather than the foot of either
// crown beside it.
TEST(ToothContourPathsTest, AClickAimedAtAnEmbrasureAcrossTheNearCrownMeansThatEmbrasure)
{
    constexpr double kPi = 3.14159265358979;
    const struct {
        const char* name;
        double toward; // degrees the view is turned round from the buccal side toward the near crown
        double buccalFoot; // how high the buccal foot the way down meets lies, about (mm)
    } cases[] = {
        { "down to a buccal foot mid-crown, deeper than the embrasure", 30.0, 0.0 },
        { "down to a buccal foot up the papilla, shallower than the embrasure", 6.0, 2.1 },
    };
    const double turn = 70.0 * kPi / 180.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.meshes[kJaw] = MakeHeightGrid<PapillaBetweenTwoCrowns>().mesh;
        const auto& mesh = scene.meshes.at(kJaw);
        ToothContour contour(&scene);
        GeometryObjectHelperData data(&scene, kJaw);
        ASSERT_TRUE(data.BuildNeighbourLists());
        const double round = c.toward * kPi / 180.0;
        const Zelk::Math::VectorD eyeward(-std::sin(round) * std::sin(turn), -std::cos(round) * std::sin(turn), std::cos(turn));
        const unsigned embrasure = PapillaBetweenTwoCrowns::Vertex(0.0, 3.0);
        GeometryObjectPoint click;
        ASSERT_TRUE(ClickThroughTheView(mesh, Zelk::Math::PointD(mesh.Position(embrasure)), eyeward, click));
        ASSERT_LT(click.position.x, 0.0f) << "on the near crown";
        ASSERT_LT(click.position.y, -2.5f) << "on its buccal wall";
        ASSERT_GT(click.position.z, c.buccalFoot + 1.0f) << "over the buccal foot";
        std::uint32_t meant = 0;
        const std::vector<std::uint32_t> corners = CornersMeant(contour, mesh, data, click, eyeward, meant);
        ASSERT_FALSE(corners.empty());
        const Zelk::Math::Point p = mesh.Position(meant);
        EXPECT_EQ(meant, embrasure) << "the embrasure, not the corner at " << p.x << ", " << p.y << ", " << p.z;
    }
}

namespace {

// The clicks round a round crown (MakeSideProfile with sectors), one every `every` sectors, each on
// the face of its sector from the point given up, `up` of the way along its edge.
std::vector<GeometryObjectPoint> ClicksRound(const SideProfile& crown, bool upsideDown, int every, const std::vector<int>& points, float up)
{
    std::vector<GeometryObjectPoint> clicks;
    for (int row = 0, k = 0; row < crown.rows; row += every, ++k) {
        const int face = crown.FaceOf(points[static_cast<std::size_t>(k) % points.size()], row);
        clicks.push_back(upsideDown ? ContourTest::PointOnFace(crown.mesh, kJaw, face, 0.95f - up, 0.05f)
                                    : ContourTest::PointOnFace(crown.mesh, kJaw, face, 0.95f - up, up));
    }
    return clicks;
}

float FromTheMiddle(const Zelk::Math::Point& p) { return std::hypot(p.x, p.y); }

// A round crown in a scene of its own, seen from its top, with the search data over all its faces.
struct RoundCrownScene {
    RoundCrownScene(float lipX, bool upsideDown, int parts)
        : crown(MakeSideProfile(lipX, 3.0, upsideDown, parts, 24)), view(0.0, 0.0, upsideDown ? -1.0 : 1.0),
          faces(AllFaces(crown.mesh))
    {
        scene.meshes[kJaw] = crown.mesh;
        data.BuildNeighbourLists();
    }
    Scene scene;
    const SideProfile crown;
    const Zelk::Math::VectorD view;
    const std::vector<unsigned> faces;
    ToothContour contour { &scene };
    GeometryObjectHelperData data { &scene, kJaw };
};

} // namespace

// Twelve clicks seen from above on a round crown's side just over the lip of its bulge, which hangs
// over its foot: the line round them runs along the foot under the bulge all the way round, however the
// side is meshed, upside down too, inside the tubes between the clicks. Given tubes that reach no
// deeper than the clicks, the foot lies outside them and the line keeps off it: no path is taken
// outside the corridor.
TEST(ToothContourPathsTest, AClickOnAnOverhangReachesTheFootBelowIt)
{
    for (const int parts : { 1, 4 })
        for (const bool upsideDown : { false, true }) {
            SCOPED_TRACE(std::to_string(parts) + (upsideDown ? " parts, upside down" : " parts"));
            RoundCrownScene round(0.5f, upsideDown, parts);
            const SideProfile& crown = round.crown;
            const Zelk::Math::VectorD& view = round.view;
            const std::vector<unsigned>& faces = round.faces;
            ToothContour& contour = round.contour;
            GeometryObjectHelperData& data = round.data;
            const std::vector<GeometryObjectPoint> clicks = ClicksRound(crown, upsideDown, 2, { crown.lip }, 0.1f);
            std::vector<Zelk::Contours::ClickTube> tubes;
            std::vector<GeometryObjectPoint> path;
            ASSERT_TRUE(contour.FindLineRoundClicks(path, &data, faces, clicks, view, 0.5, tubes));
            ASSERT_EQ(tubes.size(), clicks.size());
            ASSERT_GE(path.size(), 24u);
            for (const GeometryObjectPoint& p : path) {
                EXPECT_NEAR(FromTheMiddle(p.position), 3.7f, 1e-4) << "on the foot";
                EXPECT_EQ(p.position.z, 0.0f);
                EXPECT_TRUE(std::any_of(tubes.begin(), tubes.end(),
                    [&p](const Zelk::Contours::ClickTube& tube) { return tube.Excess(Zelk::Math::PointD(p.position)) <= 0.0; }));
            }

            std::vector<std::vector<std::uint32_t>> means;
            std::vector<Zelk::Contours::ClickTube> shallow;
            for (std::size_t i = 0; i < clicks.size(); ++i) {
                const GeometryObjectPoint& next = clicks[(i + 1) % clicks.size()];
                shallow.emplace_back(Zelk::Math::PointD(clicks[i].position), Zelk::Math::PointD(next.position), view, 0.5);
                means.push_back(contour.CornersAClickMeans(faces, &data, clicks[i], view, 3.0));
            }
            ASSERT_TRUE(data.ClearShortestPathVertexData(faces));
            path.clear();
            ASSERT_TRUE(contour.FindLoopOnRegion(path, &data, means, shallow));
            for (const GeometryObjectPoint& p : path)
                EXPECT_GT(std::abs(p.position.z), 1.0f) << "off the foot, out of the tubes";
        }
}

// Clicked by eye round a crown whose side slopes back from its foot (no bulge), most clicks land
// on the gum by the foot, one high up the side, 1.2 mm in from the foot across the view: the line
// runs along the foot past that one too, for the crease there costs less than the climb to it.
// Where every click lies that high, each is on the crown's wall seen from above and means the foot
// under it: the line runs along the foot all the same.
TEST(ToothContourPathsTest, AClickUpAWallAmongClicksAtTheFootMeansTheFoot)
{
    for (const bool upsideDown : { false, true }) {
        SCOPED_TRACE(upsideDown ? "upside down" : "");
        RoundCrownScene round(-0.3f, upsideDown, 1);
        const SideProfile& crown = round.crown;
        const Zelk::Math::VectorD& view = round.view;
        const std::vector<unsigned>& faces = round.faces;
        ToothContour& contour = round.contour;
        GeometryObjectHelperData& data = round.data;
        // On the gum 0.1 mm out of the foot; up the side's upper stretch, 1.2 mm in from the foot.
        const std::vector<GeometryObjectPoint> clicks = ClicksRound(crown, upsideDown, 4, { 1, 1, 3, 1, 1, 1 }, 0.9f);
        ASSERT_NEAR(FromTheMiddle(clicks[2].position), 2.5f, 0.05f);
        std::vector<Zelk::Contours::ClickTube> tubes;
        std::vector<GeometryObjectPoint> path;
        ASSERT_TRUE(contour.FindLineRoundClicks(path, &data, faces, clicks, view, 0.5, tubes));
        for (const GeometryObjectPoint& p : path)
            EXPECT_NEAR(FromTheMiddle(p.position), 3.7f, 1e-4) << "on the foot";

        const std::vector<GeometryObjectPoint> high = ClicksRound(crown, upsideDown, 4, { 3 }, 0.9f);
        path.clear();
        ASSERT_TRUE(contour.FindLineRoundClicks(path, &data, faces, high, view, 0.5, tubes));
        for (const GeometryObjectPoint& p : path)
            EXPECT_NEAR(FromTheMiddle(p.position), 3.7f, 1e-4) << "on the foot under the clicks";
    }
}

// A plate 10 mm square at z = 0 facing up, and beside it along x = 10 a side falling 1 mm over
// 0.6 mm (59 degrees), its cells `across` by `along`: as a scanner meshes a crown's side, finely
// or coarsely.
ContourTest::TestMesh PlateWithASide(int across, int along)
{
    ContourTest::TestMesh mesh;
    const auto strip = [&mesh](int nu, int nv, const std::function<Zelk::Math::Point(double, double)>& at) {
        const auto first = static_cast<unsigned>(mesh.vertices.size());
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i) {
                const Zelk::Math::Point p = at(double(i) / nu, double(j) / nv);
                mesh.AddVertex(p.x, p.y, p.z);
            }
        const auto corner = [&](int i, int j) { return first + static_cast<unsigned>(j * (nu + 1) + i); };
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                mesh.AddFace(corner(i, j), corner(i + 1, j), corner(i + 1, j + 1));
                mesh.AddFace(corner(i, j), corner(i + 1, j + 1), corner(i, j + 1));
            }
    };
    strip(10, 10, [](double u, double v) { return Zelk::Math::Point(float(10.0 * u), float(10.0 * v), 0.0f); });
    strip(across, along, [](double u, double v) { return Zelk::Math::Point(float(10.0 + 0.6 * u), float(10.0 * v), float(-u)); });
    return mesh;
}

// A jaw is seen from the side its flat part faces however finely its crowns' sides are meshed:
// 4800 faces up a side lean the plain mean of the normals 57 degrees, which would refuse the flat
// side and take the leaned mean for the view; by area the region faces 5 degrees off the plate.
TEST(ToothContourPathsTest, AJawIsSeenFromItsFlatSideHoweverFinelyItsSidesAreMeshed)
{
    const struct {
        int across, along;
    } cases[] = { { 1, 10 }, { 12, 200 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.across * c.along);
        Scene scene;
        scene.meshes[kJaw] = PlateWithASide(c.across, c.along);
        ToothContour contour(&scene);
        contour.GetPoints().push_back(ContourTest::PointOnFace(scene.meshes.at(kJaw), kJaw, 0));
        Zelk::Math::VectorD view;
        contour.GetSideSeenFrom(AllFaces(scene.meshes.at(kJaw)), view);
        EXPECT_NEAR(view.x, 0.0, 1e-6);
        EXPECT_NEAR(view.y, 0.0, 1e-6);
        EXPECT_NEAR(view.z, 1.0, 1e-6);
    }
}

// The side the whole object is seen from does not lean with the meshing: the mean of its face
// normals tilts towards a steep side the more finely it is meshed, their mean by area does not;
// from a first guess that leans as much as a jaw's region leans it, the mean by area of its flat
// faces is the same either way.
TEST(ToothContourPathsTest, TheSideTheObjectIsSeenFromIsTheSameHoweverItsSidesAreMeshed)
{
    double tilt[2] = { 0.0, 0.0 }, byArea[2] = { 0.0, 0.0 };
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
        Zelk::Math::VectorD faced;
        contour.GetRegionAreaNormal(AllFaces(scene.meshes.at(kJaw)), faced);
        byArea[parts == 1 ? 0 : 1] = std::acos(std::min(1.0, -faced.z));
        EXPECT_NEAR(faced.y, 0.0, 1e-9);
        for (const Zelk::Math::VectorD& guess : { Zelk::Math::VectorD(0.3, 0.0, -1.0), Zelk::Math::VectorD(-0.2, 0.25, -1.0) }) {
            Zelk::Math::VectorD seen = guess;
            contour.GetFlatNormal(AllFaces(scene.meshes.at(kJaw)), seen);
            EXPECT_NEAR(seen.x, 0.0, 1e-9);
            EXPECT_NEAR(seen.y, 0.0, 1e-9);
            EXPECT_NEAR(seen.z, -1.0, 1e-9);
        }
    }
    EXPECT_GT(tilt[1], tilt[0] + 0.1);
    EXPECT_NEAR(byArea[1], byArea[0], 1e-6);
    // Nothing near the first guess leaves it as it was.
    Scene scene;
    scene.meshes[kJaw] = MakeSideProfile(0.0f, 3.0, false).mesh;
    ToothContour contour(&scene);
    contour.GetPoints().push_back(ContourTest::PointOnFace(scene.meshes.at(kJaw), kJaw, 0));
    Zelk::Math::VectorD sideways(0.0, 1.0, 0.0);
    contour.GetFlatNormal(AllFaces(scene.meshes.at(kJaw)), sideways);
    EXPECT_EQ(sideways.y, 1.0);
}
