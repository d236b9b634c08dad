#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/geometry/CalculateIntersectionLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace SceneFixtures;
using Zelk::Geometry::CalculateIntersectionLine;
using Zelk::Math::Matrix;

namespace {

// How far p lies from the surface of the cube of half edge 1 around c, when it lies within it.
float OffCube(const Point& p, const Point& c)
{
    const float dx = std::abs(p.x - c.x), dy = std::abs(p.y - c.y), dz = std::abs(p.z - c.z);
    return std::abs(std::max({ dx, dy, dz }) - 1.0f);
}

} // namespace

TEST(CalculateIntersectionLineTest, CrossingCubesMeetAlongPointsOfBothSurfaces)
{
    Geometry scene;
    GeometryObject* a = AddObject(scene, 0x20000);
    GeometryObject* b = AddObject(scene, 0x20001);
    FillCube(*a, 1.0f, Point());
    // B is built at the origin and placed by its matrix: the line is found in the world.
    FillCube(*b, 1.0f, Point());
    Matrix place;
    place.Translate(1.0f, 0.5f, 0.25f);
    b->GetMoveableParameters().transformation = place;
    const Point centreB(1.0f, 0.5f, 0.25f);

    const auto segments = CalculateIntersectionLine(scene, a, b);
    ASSERT_FALSE(segments.empty());
    double length = 0.0;
    for (const auto& s : segments) {
        for (const Point& p : { s.first, s.second }) {
            EXPECT_LT(OffCube(p, Point()), 1e-4f);
            EXPECT_LT(OffCube(p, centreB), 1e-4f);
        }
        length += Zelk::Math::Vector(s.second.x - s.first.x, s.second.y - s.first.y, s.second.z - s.first.z).Length();
    }
    // The closed curve where the boxes cross: the six edges of the shared block that lie on a face
    // of each box, 1.75 + 1.5 + 1.75 + 1 + 1.5 + 1 long.
    EXPECT_NEAR(length, 8.5, 1e-3);
}

TEST(CalculateIntersectionLineTest, ApartOrMissingObjectsGiveNoLine)
{
    Geometry scene;
    GeometryObject* a = AddObject(scene, 0x20000);
    GeometryObject* b = AddObject(scene, 0x20001);
    FillCube(*a, 1.0f, Point());
    FillCube(*b, 1.0f, Point(5, 0, 0));
    EXPECT_TRUE(CalculateIntersectionLine(scene, a, b).empty());
    EXPECT_TRUE(CalculateIntersectionLine(scene, a, nullptr).empty());
    EXPECT_TRUE(CalculateIntersectionLine(scene, nullptr, b).empty());
}
