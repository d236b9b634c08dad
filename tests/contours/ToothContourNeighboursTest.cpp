#include "ContourTestScene.h"

#include "zelk/contours/ToothContour.h"

#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <memory>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::ToothContour;
using Zelk::Math::Point;

namespace {

std::shared_ptr<ToothContour> MakeContour(Scene& scene, int tooth, const std::vector<Point>& points)
{
    auto contour = std::make_shared<ToothContour>(&scene);
    for (const Point& p : points) {
        Zelk::Math::GeometryObjectPoint point;
        point.position = p;
        contour->GetPoints().push_back(point);
    }
    scene.contours[tooth] = contour;
    return contour;
}

std::vector<Point> Ring(float x, float y)
{
    std::vector<Point> points;
    for (int k = 0; k < 6; ++k)
        points.emplace_back(x + std::cos(k * 1.0472f), y + std::sin(k * 1.0472f), 0.0f);
    return points;
}

} // namespace

TEST(ToothContourNeighboursTest, FindNeighbourContours)
{
    const struct {
        const char* name;
        int tooth;
        // Tooth index -> x of its ring; a negative x is a record without points.
        std::map<int, float> others;
        int left, right;
        int previous = -1; // both sides before the call
    } rows[] = {
        { "12 between a contoured 13 and 11", 1, { { 2, 8.0f }, { 0, 0.0f } }, 2, 0 },
        { "13 past an empty 14 to a near 15", 2, { { 3, -1.0f }, { 4, 7.0f } }, 4, -1 },
        { "13 past an empty 14, 15 too far", 2, { { 3, -1.0f }, { 4, 20.0f } }, -1, -1 },
        { "22 never reaches across the midline", 9, { { 8, -1.0f }, { 0, 4.0f } }, -1, -1 },
        { "14 keeps its right side without a record of 13", 3, { { 4, 8.0f } }, 4, 6, 6 },
        { "28 takes an empty 27", 15, { { 14, -1.0f } }, 14, -1 },
        { "28 without 27 reaches a near 26", 15, { { 13, 7.0f } }, 13, -1 },
        { "28 without 27, 26 too far", 15, { { 13, 30.0f } }, -1, -1 },
        { "18 without 17 reaches a near 16", 7, { { 5, 7.0f } }, -1, 5 },
        { "18 without 17, 16 too far", 7, { { 5, 30.0f } }, -1, -1 },
        { "38 at the right end", 23, { { 22, 3.0f } }, 22, -1 },
        { "31 to 41 and 32", 16, { { 24, 3.0f }, { 17, 6.0f } }, 24, 17 },
        { "47 past an empty 46 to a near 45", 30, { { 29, -1.0f }, { 28, 7.0f }, { 31, 2.0f } }, 31, 28 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Scene scene;
        auto contour = MakeContour(scene, row.tooth, Ring(5.0f, 0.0f));
        contour->SetNeighbourIndices(row.previous, row.previous);
        for (const auto& [tooth, x] : row.others)
            MakeContour(scene, tooth, x < 0.0f ? std::vector<Point>() : Ring(x, 0.0f));
        contour->FindNeighbourContours(row.tooth);
        EXPECT_EQ(contour->GetLeftNeighbourIndex(), row.left);
        EXPECT_EQ(contour->GetRightNeighbourIndex(), row.right);
    }
}

TEST(ToothContourNeighboursTest, AreContoursCloseComparesEveryThirdPoint)
{
    Scene scene;
    // Only points 1 and 2 of the first lie near the second's point 0.
    MakeContour(scene, 1, { Point(0, 0, 0), Point(19, 0, 0), Point(19, 1, 0), Point(0, 1, 0) });
    auto other = MakeContour(scene, 2, { Point(20, 0, 0), Point(40, 0, 0) });
    EXPECT_FALSE(other->AreContoursClose(1, 2));
    MakeContour(scene, 3, { Point(0, 4, 0) });
    EXPECT_TRUE(other->AreContoursClose(1, 3));
    MakeContour(scene, 4, {});
    EXPECT_FALSE(other->AreContoursClose(1, 4));
    EXPECT_FALSE(other->AreContoursClose(1, 5));
}

TEST(ToothContourNeighboursTest, FindContactPoints)
{
    // Tooth 11 (0) touches 12 (1) on its left at x = 0: points on a line of ten, the nearest
    // pair at index 4.
    Scene scene;
    std::vector<Point> own, left;
    for (int i = 0; i < 10; ++i)
        own.emplace_back(0.5f + 0.3f * std::abs(i - 4), static_cast<float>(i), 0.0f);
    for (int i = 0; i < 10; ++i)
        left.emplace_back(-0.5f, static_cast<float>(i), 0.0f);
    auto contour = MakeContour(scene, 0, own);
    MakeContour(scene, 1, left);
    contour->SetNeighbourIndices(1, -1);
    contour->SetContactVertexPair(std::make_unique<Zelk::Geometry::Edge>(3, 4));
    contour->FindContactPoints();
    EXPECT_DOUBLE_EQ(contour->GetContactPoint().y, 4.0);
    // Forward from point 4 the last close pair is point 8 (x 1.7) with left point 8 (x -0.5)
    // is 2.2 apart: too far; point 7 (x 1.4) and 7 are 1.9 apart.
    EXPECT_NEAR(contour->GetFirstContactEnd().y, 7.0, 1e-6);
    EXPECT_NEAR(contour->GetFirstContactEnd().x, 0.45, 1e-6);
    // Backward from point 4 down to point 0 (five points): point 1 (x 1.4) is the last close one.
    EXPECT_NEAR(contour->GetSecondContactEnd().y, 1.0, 1e-6);
    ASSERT_NE(contour->GetContactVertexPair(), nullptr) << "a contact keeps the pair";

    // No pair within 2: the ends and the pair are cleared.
    MakeContour(scene, 1, { Point(-10, 0, 0) });
    contour->FindContactPoints();
    EXPECT_DOUBLE_EQ(contour->GetFirstContactEnd().y, 0.0);
    EXPECT_DOUBLE_EQ(contour->GetSecondContactEnd().y, 0.0);
    EXPECT_EQ(contour->GetContactVertexPair(), nullptr);
}
