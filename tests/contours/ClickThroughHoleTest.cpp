// A click whose line of sight went through a hole in the scan and met the body's far side.
#include "zelk/contours/ClickThroughHole.h"

#include "ContourTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Contours::ClickThroughHole;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;

namespace {

// A closed box 10 mm a side in 1 mm cells, facing out, with a hole in its top round (5, 5).
ContourTest::TestMesh HoledBox(float radius)
{
    const float top = 10.0f;
    return ContourTest::WithHole(ContourTest::MakeBox(10, 10.0), Point(5.0f, 5.0f, 0.0f), radius, &top);
}

// The click where the ray down through (x, y) meets the face at height z.
GeometryObjectPoint ClickAt(const ContourTest::TestMesh& mesh, float x, float y, float z)
{
    GeometryObjectPoint click(x, y, z);
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const auto& c = mesh.faces[f].indices;
        Point low(1e9f, 1e9f, 0.0f), high(-1e9f, -1e9f, 0.0f);
        bool level = true;
        for (std::uint32_t v : c) {
            const Point& p = mesh.vertices[v].position;
            level = level && std::abs(p.z - z) < 1e-4f;
            low = Point(std::min(low.x, p.x), std::min(low.y, p.y), 0.0f);
            high = Point(std::max(high.x, p.x), std::max(high.y, p.y), 0.0f);
        }
        if (level && x >= low.x && x <= high.x && y >= low.y && y <= high.y) {
            click.elementIndex = static_cast<int>(f);
            break;
        }
    }
    return click;
}

} // namespace

// Seen from above through the hole the click lands on the inside of the bottom: it goes to the
// hole's rim by its line of sight. A click on the top, seen from outside, stays; so does one on the
// inside of the bottom with no rim near its line of sight, and one with no view.
TEST(ClickThroughHoleTest, AClickThroughAHoleGoesToItsRimAndOthersStay)
{
    ContourTest::Scene scene;
    scene.meshes[0] = HoledBox(1.6f);
    const ContourTest::TestMesh& box = scene.meshes[0];
    Zelk::Contours::ContourMesh mesh;
    ASSERT_TRUE(scene.GetContourMesh(0, mesh, false));
    ClickThroughHole holes(mesh);
    const Zelk::Math::VectorD fromAbove(0.0, 0.0, 1.0);

    GeometryObjectPoint through = ClickAt(box, 5.7f, 5.3f, 0.0f);
    ASSERT_GE(through.elementIndex, 0);
    ASSERT_TRUE(holes.ToRim(through, fromAbove));
    EXPECT_FLOAT_EQ(through.position.z, 10.0f) << "on the rim at the top";
    const double across = std::hypot(through.position.x - 5.7, through.position.y - 5.3);
    EXPECT_LT(across, 1.6) << "the rim nearest the line of sight";
    const auto& rimFace = box.faces[static_cast<std::size_t>(through.elementIndex)].indices;
    EXPECT_TRUE(box.vertices[rimFace[0]].position == through.position || box.vertices[rimFace[1]].position == through.position
        || box.vertices[rimFace[2]].position == through.position)
        << "on a face holding the rim's corner";

    GeometryObjectPoint top = ClickAt(box, 8.3f, 8.6f, 10.0f);
    const Point onTop = top.position;
    ASSERT_GE(top.elementIndex, 0);
    EXPECT_FALSE(holes.ToRim(top, fromAbove));
    EXPECT_EQ(top.position, onTop);

    GeometryObjectPoint farBelow = ClickAt(box, 9.5f, 0.5f, 0.0f);
    ASSERT_GE(farBelow.elementIndex, 0);
    EXPECT_FALSE(holes.ToRim(farBelow, fromAbove)) << "no rim within reach across its line of sight";

    GeometryObjectPoint unseen = ClickAt(box, 5.7f, 5.3f, 0.0f);
    EXPECT_FALSE(holes.ToRim(unseen, Zelk::Math::VectorD()));
}
