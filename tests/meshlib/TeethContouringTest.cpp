#include "meshlib/LogCapture.h"
#include "meshlib/ShapeFixtures.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/TeethContouring.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <cmath>

using MeshLib::Mesh;
using MeshLibTest::Grid;
using MeshLibTest::LogCapture;
namespace TC = MeshLib::TeethContouring;

namespace {

TEST(TeethContouringTest, SmoothingWeights)
{
    struct Row {
        const char* name;
        std::size_t previous, current, next;
        double wPrevious, wCurrent, wNext;
    };
    const double f5 = 5.0 * 0.5 / 7.0 + 0.5;
    const Row rows[] = {
        {"on an anchor", 1, 0, 1, 0.05000000074505806, 0.8999999761581421, 0.05000000074505806},
        {"seven away", 8, 7, 8, 0.3, 0.4, 0.3},
        {"one away, neighbours far", 9, 1, 9, 0.3 - 6.0 * 0.25 / 7.0, 6.0 * 0.5 / 7.0 + 0.4, 0.3 - 6.0 * 0.25 / 7.0},
        {"far from both", 9, 8, 9, 0.30000001192092896, 0.4000000059604645, 0.30000001192092896},
        {"previous nearer pulls harder", 2, 3, 4, f5 * 2 * (0.3 - 4.0 * 0.25 / 7.0), 4.0 * 0.5 / 7.0 + 0.4,
         (1 - f5) * 2 * (0.3 - 4.0 * 0.25 / 7.0)},
        {"next nearer pulls harder", 4, 3, 2, (1 - f5) * 2 * (0.3 - 4.0 * 0.25 / 7.0), 4.0 * 0.5 / 7.0 + 0.4,
         f5 * 2 * (0.3 - 4.0 * 0.25 / 7.0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TC::Weights w = TC::SmoothingWeights(row.previous, row.current, row.next);
        EXPECT_NEAR(w.previous, row.wPrevious, 1e-15);
        EXPECT_NEAR(w.current, row.wCurrent, 1e-15);
        EXPECT_NEAR(w.next, row.wNext, 1e-15);
    }
    for (std::size_t a = 0; a < 12; ++a) {
        for (std::size_t b = 0; b < 12; ++b) {
            for (std::size_t c = 0; c < 12; ++c) {
                const TC::Weights w = TC::SmoothingWeights(a, b, c);
                EXPECT_NEAR(w.previous + w.current + w.next, 1.0, 1e-7) << a << ' ' << b << ' ' << c;
                EXPECT_GE(w.previous, 0.0);
                EXPECT_GE(w.next, 0.0);
            }
        }
    }
}

TEST(TeethContouringTest, CyclicAndAnchorDistances)
{
    EXPECT_EQ(TC::CyclicDistance(3, 3, 10), 0u);
    EXPECT_EQ(TC::CyclicDistance(1, 4, 10), 3u);
    EXPECT_EQ(TC::CyclicDistance(1, 9, 10), 2u);
    EXPECT_EQ(TC::CyclicDistance(9, 1, 10), 2u);
    EXPECT_EQ(TC::AnchorDistance(5, 0, 7, 10), 2u);
    EXPECT_EQ(TC::AnchorDistance(9, 3, 5, 10), 4u);
}

// Arc length of a point on the open polyline (0, 0) -> (5, 0) -> (5, 5.1).
double ArcOfL(const glm::dvec3& p)
{
    return p.y < 1e-12 ? p.x : 5.0 + p.y;
}

TEST(TeethContouringTest, ResampleKeepsEvenSpacingOnStraightRuns)
{
    TC::Contour contour = {{0, 0, 0}, {2.5, 0, 0}, {5, 0, 0}, {5, 2.55, 0}, {5, 5.1, 0}};
    TC::ResampleContour(contour);
    // Length 10.1 in 50 steps of 0.202.
    const double step = 0.202;
    ASSERT_GE(contour.size(), 8u);
    EXPECT_EQ(contour.front(), glm::dvec3(0, 0, 0));
    bool turned = false;
    for (std::size_t k = 1; k < contour.size(); ++k) {
        SCOPED_TRACE(k);
        const double gap = ArcOfL(contour[k]) - ArcOfL(contour[k - 1]);
        EXPECT_LE(gap, 0.8 + step + 1e-9);
        const bool afterCorner = contour[k].y > 1e-12 && contour[k - 1].y < 1e-12;
        if (afterCorner && gap < 0.8) {
            // Taken early because the direction turns, but not before 0.5.
            EXPECT_GE(gap, 0.5 - 1e-9);
            turned = true;
        } else {
            EXPECT_GT(gap, 0.8);
        }
    }
    EXPECT_TRUE(turned);
}

TEST(TeethContouringTest, ResampleEmptiesShortContours)
{
    struct Row {
        const char* name;
        TC::Contour contour;
    };
    const Row rows[] = {
        {"four points, long", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}},
        {"five points shorter than one step", {{0, 0, 0}, {0.04, 0, 0}, {0.08, 0, 0}, {0.12, 0, 0}, {0.16, 0, 0}}},
        {"empty", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TC::Contour contour = row.contour;
        TC::ResampleContour(contour);
        EXPECT_TRUE(contour.empty());
    }
}

// A zigzag of 40 points, (i, i % 2, 0).
TC::Contour Zigzag()
{
    TC::Contour contour;
    for (int i = 0; i < 40; ++i)
        contour.emplace_back(i, i % 2, 0.0);
    return contour;
}

TEST(TeethContouringTest, SmoothContourHoldsAnchors)
{
    TC::Contour contour = Zigzag();
    // Anchors at points 30 and 31; points 19 to 21 are eight or more places from both.
    const TC::Contour reference = {{100, 0, 0}, {100, 0, 0}, {30, 0, 0.01}, {31, 1, 0.01}};
    contour[20].z = 1.0;
    TC::SmoothContour(contour, reference);
    ASSERT_EQ(contour.size(), 40u);

    // Far from both anchors the weights are 0.3, 0.4, 0.3; two passes give the kernel
    // 0.09, 0.24, 0.34, 0.24, 0.09, so an even point rises to 0.48.
    EXPECT_NEAR(contour[20].y, 0.48, 1e-6);
    EXPECT_NEAR(contour[20].x, 20.0, 1e-5);
    EXPECT_NEAR(contour[21].y, 0.52, 1e-6);
    // Its smoothed height would change by 0.1 or more, so it keeps its height; the neighbours'
    // heights would rise by 0.3 and keep theirs too.
    EXPECT_EQ(contour[20].z, 1.0);
    EXPECT_EQ(contour[19].z, 0.0);
    // The anchors move far less.
    EXPECT_LT(glm::distance(contour[30], glm::dvec3(30, 0, 0)), 0.2);
    EXPECT_LT(glm::distance(contour[31], glm::dvec3(31, 1, 0)), 0.2);
}

TEST(TeethContouringTest, SmoothContourSmallAndUnanchoredInput)
{
    TC::Contour one = {{1, 2, 3}};
    TC::SmoothContour(one, {});
    EXPECT_TRUE(one.empty());
    TC::Contour none;
    TC::SmoothContour(none, {});
    EXPECT_TRUE(none.empty());

    // Without four reference points every point is smoothed alike, the anchors' too.
    TC::Contour contour = Zigzag();
    TC::SmoothContour(contour, {{0, 0, 0}});
    EXPECT_NEAR(contour[20].y, 0.48, 1e-6);
    EXPECT_NEAR(contour[2].y, 0.48, 1e-6);
}

TEST(TeethContouringTest, PointsOntoModel)
{
    Mesh mesh;
    Grid grid(mesh, 2, 2);
    TC::Contour contour = {{0.1, 0.1, 0.5}, {20, 20, 20}, {1.9, 1.2, -0.5}, {-6, 0, 0}};
    TC::SnapContourToModel(contour, &mesh);
    EXPECT_EQ(contour, (TC::Contour{{0, 0, 0}, {2, 1, 0}}));

    TC::Contour unchanged = {{20, 20, 20}};
    TC::SnapContourToModel(unchanged, nullptr);
    EXPECT_EQ(unchanged.size(), 1u);

    glm::dvec3 target(7, 7, 7);
    MeshLib::TeethContouring::MovePointOnModel(target, {1.2, 0.9, 0.3}, &mesh);
    EXPECT_EQ(target, glm::dvec3(1, 1, 0));

    LogCapture log;
    MeshLib::TeethContouring::MovePointOnModel(target, {10, 10, 10}, &mesh);
    EXPECT_EQ(target, glm::dvec3(1, 1, 0));
    EXPECT_TRUE(log.Contains("ERROR: "));
    EXPECT_TRUE(log.Contains("Can find point on model (TeethContouring::MovePointOnModel)"));
}

TEST(TeethContouringTest, SmoothOnModelKeepsPointsOnTheSurface)
{
    Mesh mesh;
    Grid grid(mesh, 10, 10);
    // A square ring just off the grid vertices, with a kink at (5, 3).
    TC::Contour contour;
    for (int x = 2; x <= 8; ++x)
        contour.emplace_back(x, x == 5 ? 3 : 2, 0);
    for (int y = 3; y <= 8; ++y)
        contour.emplace_back(8, y, 0);
    for (int x = 7; x >= 2; --x)
        contour.emplace_back(x, 8, 0);
    for (int y = 7; y >= 3; --y)
        contour.emplace_back(2, y, 0);
    for (glm::dvec3& p : contour)
        p += glm::dvec3(0.3, 0.2, 0.4);
    const TC::Contour reference = {{}, {}, {2, 2, 0}, {8, 8, 0}};
    const std::size_t count = contour.size();
    TC::SmoothContourOnModel(contour, reference, &mesh);
    ASSERT_EQ(contour.size(), count);
    for (const glm::dvec3& p : contour) {
        SCOPED_TRACE(testing::Message() << p.x << ' ' << p.y << ' ' << p.z);
        EXPECT_NE(mesh.FindVertex(p), nullptr);
    }
}

TEST(TeethContouringTest, SmoothOnModelLeavesPointsAtSharpBends)
{
    // A floor facing +z and, apart from it, a wall facing -x.
    Mesh mesh;
    Grid floor(mesh, 4, 4);
    MeshLib::Vertex* w0 = mesh.AddVertex(10, 0, 0);
    MeshLib::Vertex* w1 = mesh.AddVertex(10, 0, 2);
    MeshLib::Vertex* w2 = mesh.AddVertex(10, 2, 2);
    MeshLib::Vertex* w3 = mesh.AddVertex(10, 2, 0);
    ASSERT_NE(mesh.AddPolygon({w0, w1, w2}, false), nullptr);
    ASSERT_NE(mesh.AddPolygon({w0, w2, w3}, false), nullptr);

    // Points 1 and 4 lie off the model, each between a point nearest the floor and one nearest
    // the wall, so they never move; a smoothed point would land on a vertex.
    const TC::Contour before = {{1, 1, 0}, {8.5, 1, 1}, {10, 2, 2}, {10, 0, 2}, {5, 1, 0.5}};
    TC::Contour contour = before;
    TC::SmoothContourOnModel(contour, {}, &mesh);
    EXPECT_EQ(contour, before);

    TC::Contour untouched = {{1, 1, 1}, {2, 2, 2}};
    TC::SmoothContourOnModel(untouched, {}, nullptr);
    EXPECT_EQ(untouched, (TC::Contour{{1, 1, 1}, {2, 2, 2}}));
}

} // namespace
