// Stretching a picked line to the border of the scene's box, as the symmetry line is drawn.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/geometry/ExtendLineToSceneBox.h"
#include "zelk/math/BoundingBox.h"

#include <gtest/gtest.h>

using namespace SceneFixtures;
using Zelk::Math::BoundingBox;

namespace {

// A shallow line ends on the left and right borders, a steep one on the bottom and top, and the
// order of the ends comes from the box, not from the pick. With slope 2 through the origin, y = ±5
// is reached at x = ±2.5. The line through (20, 0) and (21, 10) is at x = 19.5 and 20.5 there,
// outside ±10, and is left alone.
TEST(ExtendLineToSceneBoxTest, LinesReachTheBorderOfTheBox)
{
    const BoundingBox box(Point(-10, -5, -1), Point(10, 5, 1), 0);
    const struct {
        const char* name;
        Point first, second;
        Point wantFirst, wantSecond;
    } rows[] = {
        { "horizontal, above the box too", Point(1, 7, 3), Point(2, 7, 4), Point(-10, 7, 3), Point(10, 7, 4) },
        { "vertical", Point(2, 1, 0), Point(2, 3, 0), Point(2, -5, 0), Point(2, 5, 0) },
        { "shallow: left and right edges", Point(0, 0, 2), Point(2, 1, 2), Point(-10, -5, 2), Point(10, 5, 2) },
        { "picked right to left still runs left to right", Point(2, 1, 0), Point(0, 0, 0), Point(-10, -5, 0),
            Point(10, 5, 0) },
        { "steep: bottom and top edges", Point(0, 0, 0), Point(1, 2, 0), Point(-2.5f, -5, 0), Point(2.5f, 5, 0) },
        { "falling: first on the bottom edge, second on the top", Point(0, 0, 0), Point(1, -2, 0), Point(2.5f, -5, 0),
            Point(-2.5f, 5, 0) },
        { "missing the box stays as picked", Point(20, 0, 0), Point(21, 10, 0), Point(20, 0, 0), Point(21, 10, 0) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Point a = row.first, b = row.second;
        Zelk::Geometry::ExtendLineToBox(box, a, b);
        for (const auto& [got, want] : { std::pair(a, row.wantFirst), std::pair(b, row.wantSecond) }) {
            EXPECT_NEAR(got.x, want.x, 1e-5f);
            EXPECT_NEAR(got.y, want.y, 1e-5f);
            // z takes no part in the stretching, so it must come back exactly.
            EXPECT_EQ(got.z, want.z);
        }
    }
}

TEST(ExtendLineToSceneBoxTest, SceneUsesTheBoxOfItsObjects)
{
    Geometry scene;
    FillCube(*AddObject(scene, 0), 4.0f, Point(1, 0, 0));
    Point a(0, 0, 0), b(1, 0, 0);
    // The scene's one object reaches 4 units either way from x = 1, so the ends land at 1 - 4 = -3
    // and 1 + 4 = 5.
    scene.ExtendLineToBoundingBox(a, b);
    EXPECT_NEAR(a.x, -3.0f, 1e-5f);
    EXPECT_NEAR(b.x, 5.0f, 1e-5f);
}

} // namespace
