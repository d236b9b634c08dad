#include "zelk/contours/ToothContour.h"

#include "ContourTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::ToothContour;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::VectorD;

namespace {

constexpr int kJaw = 0;

std::vector<GeometryObjectPoint> Polygon(const std::vector<std::array<float, 3>>& corners, int type = kJaw)
{
    std::vector<GeometryObjectPoint> points;
    for (const auto& c : corners) {
        points.emplace_back(c[0], c[1], c[2]);
        points.back().objectType = type;
        points.back().elementIndex = 3;
    }
    return points;
}

} // namespace

TEST(ToothContourShapingTest, RingDistancesAndSmoothingWeights)
{
    EXPECT_EQ(ToothContour::GetRingDistance(0, 9, 10), 1);
    EXPECT_EQ(ToothContour::GetRingDistance(4, 4, 10), 0);
    EXPECT_EQ(ToothContour::GetRingDistance(2, 7, 10), 5);
    EXPECT_EQ(ToothContour::GetAnchorDistance(5, 0, 7, 10), 2);
    struct Row {
        int previous, own, next;
        float wPrevious, wSelf, wNext;
    };
    const Row rows[] = {
        { 0, 0, 1, 0.05f, 0.9f, 0.05f },
        { 7, 8, 7, 0.3f, 0.4f, 0.3f },
        { 9, 8, 9, 0.3f, 0.4f, 0.3f },
        // Next to an anchor the nearer neighbour pulls harder.
        { 0, 1, 2, 0.1714286f, 0.8285714f, 0.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.own * 100 + row.previous);
        float p = 0, s = 0, n = 0;
        ToothContour::GetSmoothingWeights(row.previous, row.own, row.next, p, s, n);
        EXPECT_NEAR(p + s + n, 1.0f, 1e-5f);
        EXPECT_NEAR(p, row.wPrevious, 1e-6f);
        EXPECT_NEAR(s, row.wSelf, 1e-6f);
        EXPECT_NEAR(n, row.wNext, 1e-6f);
    }
}

TEST(ToothContourShapingTest, ResamplingKeepsEvenSamplesAndEmptiesShortLists)
{
    auto square = Polygon({ { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } });
    ToothContour::ResamplePath(square);
    EXPECT_TRUE(square.empty());

    // A 10 x 3 rectangle with a point every unit: straight sides and four right-angled corners.
    std::vector<std::array<float, 3>> corners;
    for (int i = 0; i < 10; ++i)
        corners.push_back({ float(i), 0.0f, 0.0f });
    for (int i = 0; i < 3; ++i)
        corners.push_back({ 10.0f, float(i), 0.0f });
    for (int i = 10; i > 0; --i)
        corners.push_back({ float(i), 3.0f, 0.0f });
    for (int i = 3; i > 0; --i)
        corners.push_back({ 0.0f, float(i), 0.0f });
    auto loop = Polygon(corners, 65536);
    ToothContour::ResamplePath(loop);
    ASSERT_GT(loop.size(), 20u);
    int turns = 0;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const float step = loop[i].position.Distance(loop[i - 1].position);
        // Straight stretches keep a sample once more than 0.8 lies behind; a corner keeps one at
        // 0.5 along the way round it.
        EXPECT_GE(step, 0.35f);
        EXPECT_LE(step, 1.01f);
        turns += step < 0.79f;
        EXPECT_EQ(loop[i].objectType, 65536);
        EXPECT_EQ(loop[i].elementIndex, 0);
    }
    EXPECT_LE(turns, 8);
}

TEST(ToothContourShapingTest, SmoothingKeepsFlatHeightsAndLargeHeightSteps)
{
    auto flat = Polygon({ { 0, 0, 2 }, { 4, 0, 2 }, { 4, 4, 2 }, { 0, 4, 2 }, { 2, 6, 2 } });
    ToothContour::SmoothPath(flat);
    for (const auto& p : flat)
        EXPECT_EQ(p.position.z, 2.0f);
    EXPECT_NE(flat[0].position.x, 0.0f);

    auto step = Polygon({ { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 1 }, { 1, 1, 0 } });
    ToothContour::SmoothPath(step);
    EXPECT_EQ(step[2].position.z, 1.0f);
    auto single = Polygon({ { 0, 0, 0 } });
    ToothContour::SmoothPath(single);
    EXPECT_TRUE(single.empty());
}

// A line drawn over a mesh's corners steps in and out round a crown; smoothed, its steps go but the
// loop keeps its size, whichever way round it runs. Drawn in by the smoothing alone, a loop round a
// small incisor lies a tenth of a millimetre inside the clicks it was drawn through.
TEST(ToothContourShapingTest, SmoothingRoundsTheStepsOfALoopWithoutDrawingItIn)
{
    struct Row {
        double radius;
        int points;
        bool clockwise;
    };
    for (const Row& row : { Row { 1.8, 24, false }, Row { 1.8, 24, true }, Row { 5.0, 60, false } }) {
        SCOPED_TRACE(row.radius + (row.clockwise ? 0.5 : 0.0));
        std::vector<std::array<float, 3>> corners;
        for (int k = 0; k < row.points; ++k) {
            const double a = (row.clockwise ? -1.0 : 1.0) * 2.0 * M_PI * k / row.points;
            const double r = row.radius + (k % 2 == 0 ? 0.1 : -0.1);
            corners.push_back(
                { static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)), 3.0f });
        }
        auto loop = Polygon(corners);
        ToothContour::SmoothPath(loop);
        ASSERT_EQ(loop.size(), corners.size());
        double mean = 0.0, step = 0.0;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const auto radius = [&loop](std::size_t k) {
                return std::hypot(double(loop[k].position.x), double(loop[k].position.y));
            };
            mean += radius(i) / static_cast<double>(loop.size());
            step = std::max(step, std::abs(radius(i) - radius((i + 1) % loop.size())));
            EXPECT_EQ(loop[i].position.z, 3.0f);
        }
        EXPECT_NEAR(mean, row.radius, 0.02);
        EXPECT_LT(step, 0.1) << "the steps are rounded";
    }
}

TEST(ToothContourShapingTest, PruningEmptiesListsThatBecomeTooShort)
{
    auto two = Polygon({ { 0, 0, 0 }, { 1, 0, 0 } });
    two[1].elementIndex = -1;
    ToothContour::RemoveUnprojectedPoints(two);
    EXPECT_TRUE(two.empty());
    auto three = Polygon({ { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 } });
    three[0].elementIndex = -1;
    ToothContour::RemoveUnprojectedPoints(three);
    EXPECT_EQ(three.size(), 2u);
}

TEST(ToothContourShapingTest, CoincidentPointsAreDroppedRoundTheRing)
{
    struct Row {
        std::vector<std::array<float, 3>> in;
        std::vector<float> keptX;
    };
    // Two fallbacks to one corner give one place twice; the ring closes, so the last point can
    // repeat the first. Points 0.01 apart are distinct.
    const Row rows[] = {
        { { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 } }, { 0, 1, 2 } },
        { { { 0, 0, 0 }, { 1, 0, 0 }, { 1.001f, 0, 0 }, { 2, 0, 0 } }, { 0, 1, 2 } },
        { { { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 } }, { 0, 1, 2 } },
        { { { 0, 0, 0 }, { 0.01f, 0, 0 }, { 2, 0, 0 } }, { 0, 0.01f, 2 } },
        { { { 1, 0, 0 }, { 1, 0, 0 }, { 1, 0, 0 } }, {} },
    };
    for (const Row& row : rows) {
        auto points = Polygon(row.in);
        ToothContour::RemoveCoincidentPoints(points);
        ASSERT_EQ(points.size(), row.keptX.size()) << row.in.size();
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_EQ(points[i].position.x, row.keptX[i]) << i;
    }
}

TEST(ToothContourShapingTest, PointsBunchedFarBelowTheSpacingAreDropped)
{
    struct Row {
        std::vector<std::array<float, 3>> in;
        std::vector<float> keptX;
    };
    // A ring whose steps are 1 on average: a point a tenth from the one before goes, points half a
    // step apart stay, the last goes when it lies by the first; the share is of the ring's own
    // mean spacing, so a ring ten times smaller behaves the same.
    const Row rows[] = {
        { { { 0, 0, 0 }, { 1, 0, 0 }, { 1.1f, 0, 0 }, { 2, 0, 0 }, { 2, 1, 0 }, { 0, 1, 0 } }, { 0, 1, 2, 2, 0 } },
        { { { 0, 0, 0 }, { 1, 0, 0 }, { 1.5f, 0, 0 }, { 2, 0, 0 }, { 2, 1, 0 }, { 0, 1, 0 } }, { 0, 1, 1.5f, 2, 2, 0 } },
        { { { 0, 0, 0 }, { 0.1f, 0, 0 }, { 0.11f, 0, 0 }, { 0.2f, 0, 0 }, { 0.2f, 0.1f, 0 }, { 0, 0.1f, 0 } },
            { 0, 0.1f, 0.2f, 0.2f, 0 } },
        { { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { 0, 0.05f, 0 } }, { 0, 1, 1, 0 } },
        { { { 0, 0, 0 } }, {} },
    };
    for (const Row& row : rows) {
        auto points = Polygon(row.in);
        ToothContour::RemoveShortSegments(points);
        ASSERT_EQ(points.size(), row.keptX.size()) << row.in.size();
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_FLOAT_EQ(points[i].position.x, row.keptX[i]) << i;
    }
}

TEST(ToothContourShapingTest, ProjectionTakesNearHitsAndDropsFarPoints)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(10, 1.0);
    ToothContour contour(&scene);
    contour.GetPoints() = Polygon({ { 2.3f, 2.2f, 0 }, { 7.3f, 2.2f, 0 }, { 7.3f, 7.2f, 0 }, { 2.3f, 7.2f, 0 } });
    std::vector<unsigned> region;
    contour.FindRegionFaces(region, false);
    ASSERT_FALSE(region.empty());
    EXPECT_TRUE(std::is_sorted(region.begin(), region.end()));
    VectorD normal;
    contour.GetRegionAverageNormal(region, normal);
    EXPECT_NEAR(normal.z, 1.0, 1e-9);

    struct Row {
        float x, y, z;
        bool kept;
        bool exact;
    };
    // Above the surface by 0.5: the hit is taken. By 0.7: not taken, and the point goes to the
    // nearest point of the surface, right under it. By 1.5: no face within 1, the point is dropped.
    const Row rows[] = { { 4.3f, 4.2f, 0.5f, true, true }, { 4.3f, 4.2f, 0.7f, true, true },
        { 4.5f, 4.5f, 1.5f, false, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.z);
        auto points = Polygon({ { row.x, row.y, row.z }, { 5.3f, 5.2f, 0.0f } });
        contour.ProjectPointsOntoRegion(region, points);
        const bool kept = !points.empty() && points.size() == 2;
        EXPECT_EQ(kept, row.kept);
        if (!kept)
            continue;
        EXPECT_EQ(points[0].position.z, 0.0f);
        EXPECT_GE(points[0].elementIndex, 0);
        if (row.exact) {
            EXPECT_NEAR(points[0].position.x, row.x, 1e-5);
            EXPECT_NEAR(points[0].position.y, row.y, 1e-5);
        }
        // The fallback gives the same point for the same input.
        auto again = Polygon({ { row.x, row.y, row.z }, { 5.3f, 5.2f, 0.0f } });
        contour.ProjectPointsOntoRegion(region, again);
        ASSERT_EQ(again.size(), 2u);
        EXPECT_EQ(again[0].position, points[0].position);
    }
}

// A floor at z = 0 for x up to 0 and a wall rising from it ten times as fast as it runs, as a crown
// rises from the gum at its foot: the smoothing of a line along the foot leaves points in the corner,
// past the foot in plan. Seen along the floor's normal such a point lies under the wall a tenth of a
// millimetre in, a millimetre up; the nearest place keeps it at the foot.
TEST(ToothContourShapingTest, SettlingTakesARoundedPointToTheNearestPlaceNotUpTheWall)
{
    ContourTest::TestMesh mesh;
    const double xs[] = { -2.0, -1.5, -1.0, -0.5, 0.0, 0.25, 0.5 };
    const int columns = 7, rows = 5;
    for (int j = 0; j < rows; ++j)
        for (double x : xs)
            mesh.AddVertex(x, 0.5 * j, x > 0.0 ? 10.0 * x : 0.0);
    const auto at = [columns](int i, int j) { return static_cast<unsigned>(j * columns + i); };
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i + 1 < columns; ++i) {
            mesh.AddFace(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            mesh.AddFace(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    Scene scene;
    scene.meshes[kJaw] = mesh;
    ToothContour contour(&scene);
    std::vector<unsigned> region(mesh.faces.size());
    for (unsigned f = 0; f < region.size(); ++f)
        region[f] = f;

    struct Row {
        const char* what;
        float x, y, z;
        bool kept;
        float upTo; // the highest it may come to lie
    };
    const Row cases[] = {
        { "in the corner past the foot", 0.1f, 1.0f, 0.05f, true, 0.1f },
        { "over the floor", -1.0f, 1.0f, 0.3f, true, 1e-6f },
        { "more than 1 off every face", -1.0f, 1.0f, 1.5f, false, 0.0f },
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.what);
        auto points = Polygon({ { row.x, row.y, row.z }, { -1.5f, 0.5f, 0.0f } });
        contour.SettlePointsOntoRegion(region, points);
        EXPECT_EQ(points.size() == 2, row.kept);
        if (points.size() != 2)
            continue;
        const GeometryObjectPoint& p = points[0];
        EXPECT_LE(p.position.z, row.upTo);
        EXPECT_LT(std::hypot(p.position.x - row.x, p.position.y - row.y), 0.1f);
        ASSERT_GE(p.elementIndex, 0);
        // On the face it names.
        const auto& face = mesh.faces[static_cast<std::size_t>(p.elementIndex)];
        const auto& corner = mesh.vertices[face.indices[0]].position;
        const Zelk::Math::Point off = p.position - corner;
        EXPECT_NEAR(face.normal.x * off.x + face.normal.y * off.y + face.normal.z * off.z, 0.0f, 1e-5f);
        EXPECT_LT(ContourTest::DistanceToMesh(mesh, p.position), 1e-5);
    }
}

// Relaxing a loop evens out its steps without drawing it in: at a crown's foot, in is up the wall.
TEST(ToothContourShapingTest, RelaxingRoundsTheStepsOfALoopWithoutDrawingItIn)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(12, 1.0);
    const auto& mesh = scene.meshes.at(kJaw);
    ToothContour contour(&scene);
    struct Row {
        double radius;
        int points;
        double step; // either side of the radius, by turns
    };
    for (const Row& row : { Row { 1.8, 24, 0.1 }, Row { 5.0, 60, 0.1 }, Row { 3.0, 30, 0.0 } }) {
        SCOPED_TRACE(row.radius);
        std::vector<GeometryObjectPoint> ring;
        for (int k = 0; k < row.points; ++k) {
            const double a = 2.0 * M_PI * k / row.points, r = row.radius + (k % 2 == 0 ? row.step : -row.step);
            const float x = static_cast<float>(6.0 + r * std::cos(a)), y = static_cast<float>(6.0 + r * std::sin(a));
            ring.emplace_back(x, y, 0.0f);
            ring.back().elementIndex = ContourTest::FindFaceUnder(mesh, x, y);
            ring.back().objectType = kJaw;
            ASSERT_GE(ring.back().elementIndex, 0);
        }
        contour.RelaxPathOnSurface(ring);
        ASSERT_EQ(ring.size(), static_cast<std::size_t>(row.points));
        const auto radius = [&ring](std::size_t k) { return std::hypot(ring[k].position.x - 6.0, ring[k].position.y - 6.0); };
        double mean = 0.0, step = 0.0;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            mean += radius(i) / static_cast<double>(ring.size());
            step = std::max(step, std::abs(radius(i) - radius((i + 1) % ring.size())));
        }
        EXPECT_NEAR(mean, row.radius, 0.01);
        EXPECT_LT(step, 0.05) << "the steps are evened out";
    }
}

TEST(ToothContourShapingTest, RelaxingKeepsPointsOnTheSurface)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeJaw().mesh;
    const auto& mesh = scene.meshes.at(kJaw);
    ToothContour contour(&scene);
    std::vector<GeometryObjectPoint> ring;
    for (int k = 0; k < 40; ++k) {
        const double a = k * 2 * M_PI / 40;
        const float x = static_cast<float>(5.0 * std::cos(a)), y = static_cast<float>(5.0 * std::sin(a));
        const int f = ContourTest::FindFaceUnder(mesh, x, y);
        ASSERT_GE(f, 0);
        const auto& face = mesh.faces[static_cast<std::size_t>(f)];
        // On the face: its plane's height at (x, y).
        const auto& p0 = mesh.vertices[face.indices[0]].position;
        const float z = p0.z - (face.normal.x * (x - p0.x) + face.normal.y * (y - p0.y)) / face.normal.z;
        ring.emplace_back(x, y, z);
        ring.back().elementIndex = f;
        ring.back().objectType = kJaw;
    }
    contour.RelaxPathOnSurface(ring);
    for (const auto& p : ring)
        EXPECT_LT(ContourTest::DistanceToMesh(mesh, p.position), 1e-4);
}
