// The default wafer plane between the jaws and the outline fitted around the teeth near it.
#include "ImplantJobFixtures.h"

#include "zelk/geometry/GeometryWaferPlane.h"
#include "support/SceneParameters.h"

#include <algorithm>

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using namespace ImplantJobs;

namespace {

// The jaws are mirror images about z = 0: the upper one, type 0, fills z 5 to 10 and the lower
// one, type 0x10000, fills -10 to -5. Both tests rely on their facing surfaces lying 5 from that
// plane.
void AddJaws(Geometry& scene, bool lower)
{
    MakeObject(scene, MakeBoxTriangles(Point(-20, -10, 5), Point(20, 10, 10)))->SetType(0);
    if (lower)
        MakeObject(scene, MakeBoxTriangles(Point(-20, -10, -10), Point(20, 10, -5)))->SetType(0x10000);
}

TEST(GeometryWaferPlaneTest, PlaneLiesMidwayBetweenTheJaws)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    AddJaws(scene, true);
    Zelk::Geometry::CreateDefaultWaferPlane(scene);
    const std::vector<Point>& points = ParametersOf(scene).GetParameters().planePoints;
    // Fatal on purpose, since an empty list would let the loop below pass without checking
    // anything.
    ASSERT_EQ(points.size(), 3u);
    for (const Point& p : points)
        EXPECT_NEAR(p.z, 0.0f, 1e-5f);

    const Zelk::Geometry::OwnedScene upperOnlyOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& upperOnly = *upperOnlyOwner;
    AddJaws(upperOnly, false);
    // A point is planted first, so the empty list expected below shows that a missing lower jaw
    // clears an old plane and doesn't merely leave it unset.
    SceneTest::EditParameters(upperOnly, [&](auto& p) { p.planePoints = { Point(1, 2, 3) }; });
    Zelk::Geometry::CreateDefaultWaferPlane(upperOnly);
    EXPECT_TRUE(ParametersOf(upperOnly).GetParameters().planePoints.empty());
}

TEST(GeometryWaferPlaneTest, OutlineSurroundsTheTeethNearThePlane)
{
    // The jaw faces lie 5 from the plane, so a height of 4 finds nothing and falls back to the
    // small square, while 6 takes in both faces.
    const struct {
        const char* name;
        float height;
        float halfX, halfY; // of the outline around the plane points' mean
    } rows[] = { { "nothing within reach: square of side 2", 4.0f, 1.0f, 1.0f },
        { "jaw faces within reach, margin 1", 6.0f, 21.0f, 11.0f } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        AddJaws(scene, true);
        // The triangle lies in z = 0 with its mean at (0, -5/3, 0), so it is off the jaws' centre
        // in y.
        SceneTest::EditParameters(scene, [&](auto& p) {
            p.planePoints = { Point(0, 5, 0), Point(5, -5, 0), Point(-5, -5, 0) };
        });
        SceneTest::EditParameters(scene, [&row](auto& p) { p.waferHeightA = p.waferHeightB = row.height; });
        Zelk::Geometry::UpdateWaferOutline(scene);
        const std::vector<Point>& points = ParametersOf(scene).GetParameters().planePoints;
        // The three plane points stay in front and the four outline corners follow, at indices 3
        // to 6.
        ASSERT_EQ(points.size(), 7u);
        EXPECT_EQ(points[0], Point(0, 5, 0));
        const Point k = (points[0] + points[1] + points[2]) * (1.0f / 3.0f);
        float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
        for (std::size_t i = 3; i < 7; ++i) {
            EXPECT_NEAR(points[i].z, 0.0f, 1e-4f);
            xmin = std::min(xmin, points[i].x - k.x);
            xmax = std::max(xmax, points[i].x - k.x);
            ymin = std::min(ymin, points[i].y - k.y);
            ymax = std::max(ymax, points[i].y - k.y);
        }
        if (row.height < 5.0f) {
            EXPECT_NEAR(xmax - xmin, 2.0f, 1e-4f);
            EXPECT_NEAR(ymax - ymin, 2.0f, 1e-4f);
        } else {
            // Adding k back gives scene coordinates. The outline is centred on the jaws, not on k:
            // 20 + 1 = 21 in x and 10 + 1 = 11 in y.
            EXPECT_NEAR(xmin + k.x, -row.halfX, 1e-3f);
            EXPECT_NEAR(xmax + k.x, row.halfX, 1e-3f);
            EXPECT_NEAR(ymin + k.y, -row.halfY, 1e-3f);
            EXPECT_NEAR(ymax + k.y, row.halfY, 1e-3f);
        }
    }

    // Two points define no plane, so the list must come back with no corners added.
    const Zelk::Geometry::OwnedScene fewOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& few = *fewOwner;
    SceneTest::EditParameters(few, [&](auto& p) { p.planePoints = { Point(1, 2, 3), Point(4, 5, 6) }; });
    Zelk::Geometry::UpdateWaferOutline(few);
    EXPECT_EQ(ParametersOf(few).GetParameters().planePoints.size(), 2u);
}

} // namespace
