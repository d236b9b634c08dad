/*
 * Checks the geometry helpers: bounding boxes, angles, area vectors, winding numbers and the
 * point-in-polygon test. Most cases call plain functions on literal points, so the expected values
 * can be worked out by hand; the box test also reads vertices from a mesh, a path and a loop.
 * Several cases pin results at the edge of the valid input, such as empty paths, zero vectors and
 * two-point polygons, which callers may meet.
 */
#include "zelk/meshlib/BoundingBox.h"
#include "zelk/meshlib/Geometry.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/PointerLoop.h"

#include <gtest/gtest.h>

#include <cmath>

using MeshLib::BoundingBox;

namespace {

void ExpectVec(const glm::dvec3& actual, const glm::dvec3& expected)
{
    EXPECT_DOUBLE_EQ(actual.x, expected.x);
    EXPECT_DOUBLE_EQ(actual.y, expected.y);
    EXPECT_DOUBLE_EQ(actual.z, expected.z);
}

} // namespace

TEST(GeometryTest, BoundingBoxes)
{
    // The corners may be mixed: each axis is sorted on its own, so x takes 0 to 2 from the second
    // and first corner, y takes -1 to 3 the other way round.
    const BoundingBox box({2, -1, 5}, {0, 3, 1});
    ExpectVec(box.GetMin(), {0, -1, 1});
    ExpectVec(box.GetMax(), {2, 3, 5});
    ExpectVec(box.GetCentre(), {1, 1, 3});

    // A default box takes over the bounds of the first box merged into it, so it adds no point of
    // its own.
    BoundingBox merged;
    merged.Merge(box);
    ExpectVec(merged.GetMin(), box.GetMin());
    ExpectVec(merged.GetMax(), box.GetMax());
    merged.Merge(BoundingBox({-4, 0, 0}, {0, 0, 0}));
    ExpectVec(merged.GetMin(), {-4, -1, 0});
    ExpectVec(merged.GetCentre(), {-1, 1, 2.5});

    // An empty path swaps the start corners through the corner constructor.
    const BoundingBox empty = MeshLib::GetBoundingBox(MeshLib::PointerPath<MeshLib::Vertex>());
    ExpectVec(empty.GetMin(), {-1e6, -1e6, -1e6});
    ExpectVec(empty.GetMax(), {1e6, 1e6, 1e6});
    ExpectVec(empty.GetCentre(), {0, 0, 0});

    MeshLib::Mesh mesh;
    // All x values lie beyond 1e6, where the search for the minimum starts. None is below that
    // start, so the minimum stays 1e6 while the maximum becomes 3e6.
    MeshLib::Vertex* a = mesh.AddVertex(2e6, 0, 0);
    MeshLib::Vertex* b = mesh.AddVertex(3e6, 1, -1);
    MeshLib::Vertex* c = mesh.AddVertex(2.5e6, 4, 2);
    const BoundingBox far = MeshLib::GetBoundingBox(&mesh);
    EXPECT_DOUBLE_EQ(far.GetMin().x, 1e6);
    EXPECT_DOUBLE_EQ(far.GetMax().x, 3e6);
    const BoundingBox ofLoop = MeshLib::GetBoundingBox(MeshLib::PointerLoop<MeshLib::Vertex>({a, b, c}));
    ExpectVec(ofLoop.GetMax(), far.GetMax());
    ExpectVec(ofLoop.GetMin(), far.GetMin());
}

TEST(GeometryTest, Angles)
{
    // The square of 1e-17 is lost beside 1 in a double, so the vectors count as parallel and the
    // angle is exactly 0.
    EXPECT_EQ(MeshLib::Angle({1, 0, 0}, {1, 1e-17, 0}), 0.0);
    EXPECT_DOUBLE_EQ(MeshLib::Angle({1, 0, 0}, {-2, 0, 0}), M_PI);
    // A zero vector has no direction; the result is NaN, which callers must expect, as comparisons
    // with it are false.
    EXPECT_TRUE(std::isnan(MeshLib::Angle({0, 0, 0}, {1, 0, 0})));
    // The third argument sets the sign: x cross y points to +z, so the angle is positive seen
    // along +z and negative for -z.
    EXPECT_DOUBLE_EQ(MeshLib::SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), M_PI / 2);
    EXPECT_DOUBLE_EQ(MeshLib::SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -M_PI / 2);
    EXPECT_EQ(MeshLib::Sign(-3.0), -1);
    EXPECT_EQ(MeshLib::Sign(0.0), 0);
    // Only x and y count: 1 * 4 - 2 * 3 = -2, whatever z holds.
    EXPECT_DOUBLE_EQ(MeshLib::Cross2D({1, 2, 9}, {3, 4, 9}), -2.0);
}

TEST(GeometryTest, AreaVectorAndWindingOfASquareInEitherOrientation)
{
    const std::vector<glm::dvec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const std::vector<glm::dvec3> reversed(square.rbegin(), square.rend());
    // The vector's length is twice the area, so the unit square gives 2, and its sign follows the
    // orientation.
    ExpectVec(MeshLib::GetAreaVector(square), {0, 0, 2});
    ExpectVec(MeshLib::GetAreaVector(reversed), {0, 0, -2});
    EXPECT_DOUBLE_EQ(MeshLib::GetDoubleArea(square), 2.0);
    ExpectVec(MeshLib::GetPolygonNormal(square), {0, 0, 1});
    ExpectVec(MeshLib::GetAreaVector({{0, 0, 0}, {1, 0, 0}}), {0, 0, 0});
    // Inside gives -1 for both orientations, so the result tells inside from outside but not which
    // way the polygon runs.
    for (const auto* polygon : {&square, &reversed}) {
        EXPECT_EQ(MeshLib::WindingNumber({0.5, 0.5, 0}, *polygon), -1);
        EXPECT_EQ(MeshLib::WindingNumber({2, 0.5, 0}, *polygon), 0);
    }
    EXPECT_EQ(MeshLib::WindingNumber({0, 0, 0}, {}), 0);
}

TEST(GeometryTest, PointInPolygonProjectsOntoThePointsPlane)
{
    // An L-shaped polygon tilted out of the xy plane.
    std::vector<glm::dvec3> shape = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    for (glm::dvec3& p : shape)
        p.z = 0.3 * p.x + 0.1 * p.y;
    struct Row {
        const char* name;
        glm::dvec3 point;
        bool inside;
    };
    // The plane's height at a point is 0.3x + 0.1y. The foot point (1.5, 0.5) lies on it at 0.5;
    // the stem point (0.5, 1.5) is 0.2 above its 0.3 and still counts as inside. The notch point
    // is on the plane at 0.6 but outside the L.
    const Row rows[] = {
        {"inside the foot", {1.5, 0.5, 0.5}, true},
        {"inside the stem, above the plane", {0.5, 1.5, 0.5}, true},
        {"in the notch", {1.5, 1.5, 0.6}, false},
        {"outside", {-1, 0.5, 0}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MeshLib::IsPointInPolygon(row.point, shape), row.inside);
    }
}
