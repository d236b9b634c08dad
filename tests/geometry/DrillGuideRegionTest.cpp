/*
 * Checks the rules by which a drill guide region accepts, moves, projects and picks its points.
 * Plane and outline points share one vector: the first three entries define the base plane and the
 * outline follows from index 3, so the indices given to the move calls and returned by the picks
 * count from the start of that vector. The tests build their regions with the Region helper, and a
 * refused edit must leave the vector as it was.
 */
#include "zelk/geometry/DrillGuideRegion.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <gtest/gtest.h>

#include <vector>

using Zelk::Geometry::DrillGuideRegion;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// Plane points on z = 0 (normal -z, so the outline plane lies at z = 1) and the outline points.
DrillGuideRegion Region(const std::vector<Point>& outline)
{
    DrillGuideRegion region;
    region.points = { Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0) };
    region.points.insert(region.points.end(), outline.begin(), outline.end());
    return region;
}

} // namespace

// A new point is joined to the last outline point, and that segment must not cross an earlier
// edge. From (5, 10) to (5, -2) it cuts the edge on y = 0 at (5, 0) and is refused; stopping at
// (5, 2) it passes. From (0, 10) to (12, 5) it meets the edge on x = 10 at about y = 5.8.
TEST(DrillGuideRegionTest, AddPointKeepsTheOutlineSimple)
{
    const struct {
        const char* name;
        std::vector<Point> start;
        bool planeComplete;
        Point added;
        bool accepted;
    } rows[] = {
        { "fewer than three plane points", {}, false, Point(1, 1, 0), false },
        { "first outline point", {}, true, Point(1, 1, 0), true },
        { "second outline point", { Point(0, 0, 0) }, true, Point(1, 1, 0), true },
        { "third outline point crossing nothing can", { Point(0, 0, 0), Point(10, 0, 0) }, true,
            Point(5, -10, 0), true },
        { "segment crosses the first outline edge", { Point(0, 0, 0), Point(10, 0, 0), Point(5, 10, 0) },
            true, Point(5, -2, 0), false },
        { "edge met beyond the segment's end", { Point(0, 0, 0), Point(10, 0, 0), Point(5, 10, 0) }, true,
            Point(5, 2, 0), true },
        { "crossing a later edge", { Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0) },
            true, Point(12, 5, 0), false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DrillGuideRegion region = Region(row.start);
        if (!row.planeComplete)
            region.points.resize(2);
        const std::size_t before = region.points.size();
        EXPECT_EQ(region.AddPoint(row.added), row.accepted);
        EXPECT_EQ(region.points.size(), before + (row.accepted ? 1 : 0));
        if (row.accepted) {
            EXPECT_EQ(region.points.back(), row.added);
        }
    }
}

// The closing edge runs from the last outline point back to the first. In the bow tie it goes from
// (10, 10) to (0, 0) and cuts the edge from (10, 0) to (0, 10) at (5, 5); in the square it meets
// its neighbours just at the shared corners.
TEST(DrillGuideRegionTest, CanClose)
{
    const struct {
        const char* name;
        std::vector<Point> outline;
        bool canClose;
    } rows[] = {
        { "two outline points never", { Point(0, 0, 0), Point(5, 0, 0) }, false },
        { "three outline points always", { Point(0, 0, 0), Point(10, 0, 0), Point(5, 10, 0) }, true },
        { "square", { Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0) }, true },
        { "bow tie", { Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0), Point(10, 10, 0) }, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Region(row.outline).CanClose(), row.canClose);
    }
}

// Index 4 is the second outline point, (10, 0), and the pentagon ends at index 7. Moved to (5,
// 15), its edge from (0, 0) would cross the one between (5, 12) and (0, 10) near (3.8, 11.5), so
// the move is refused.
TEST(DrillGuideRegionTest, MoveOutlinePoint)
{
    const std::vector<Point> pentagon
        = { Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(5, 12, 0), Point(0, 10, 0) };
    const struct {
        const char* name;
        std::vector<Point> outline;
        int index;
        Point to;
        bool moves;
    } rows[] = {
        { "plane point index", pentagon, 2, Point(1, 1, 0), false },
        { "index past the end", pentagon, 8, Point(1, 1, 0), false },
        { "harmless move", pentagon, 4, Point(12, 1, 0), true },
        { "move whose edge crosses another", pentagon, 4, Point(5, 15, 0), false },
        { "two outline points move freely", { Point(0, 0, 0), Point(10, 0, 0) }, 4, Point(-5, 50, 0), true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DrillGuideRegion region = Region(row.outline);
        const std::vector<Point> before = region.points;
        region.MoveOutlinePoint(row.index, row.to);
        if (row.moves) {
            EXPECT_EQ(region.points[static_cast<std::size_t>(row.index)], row.to);
        } else {
            EXPECT_EQ(region.points, before);
        }
    }
}

TEST(DrillGuideRegionTest, SetPlanePointProjectsTheOutlineInOrder)
{
    DrillGuideRegion region = Region({ Point(1, 1, 0), Point(8, 1, 0), Point(4, 7, 0) });
    // The plane now runs through (0, 0, 5), (10, 0, 0) and (0, 10, 0), that is x + y + 2z = 10,
    // and the outline points at z = 0 have to follow onto it.
    region.SetPlanePoint(0, Point(0, 0, 5));
    const Zelk::Math::Plane plane = region.GetBasePlane();
    ASSERT_EQ(region.points.size(), 6u);
    EXPECT_EQ(region.points[0], Point(0, 0, 5));
    for (std::size_t i = 3; i < 6; ++i)
        EXPECT_NEAR(plane.GetDistance(region.points[i]), 0.0, 1e-4) << i;
    // Order kept: the first outline point is still the one nearest to (1, 1).
    EXPECT_LT(region.points[3].x, region.points[4].x);
    EXPECT_GT(region.points[5].y, region.points[4].y);

    const std::vector<Point> before = region.points;
    // Index 3 is an outline point, so this call must change nothing.
    region.SetPlanePoint(3, Point(9, 9, 9));
    EXPECT_EQ(region.points, before);
}

TEST(DrillGuideRegionTest, PicksFindPointsWhereTheyAreDrawn)
{
    DrillGuideRegion region = Region({ Point(2, 3, 0) });
    // Seen from the side, so the lowered outline plane (z = 1) lands elsewhere on the screen.
    Matrix side;
    side.RotateY(90);
    const Point drawn = Point(2, 3, 1) * side;
    const Point unlowered = Point(2, 3, 0) * side;
    // The quarter turn about y makes depth into screen x, so the two positions lie one unit apart.
    // A pick 0.005 off still hits and one 0.02 off misses, which puts the tolerance in between.
    EXPECT_EQ(region.PickOutlinePoint(drawn.x + 0.005f, drawn.y, side), 3);
    EXPECT_EQ(region.PickOutlinePoint(unlowered.x, unlowered.y, side), -1);
    EXPECT_EQ(region.PickOutlinePoint(drawn.x + 0.02f, drawn.y, side), -1);

    EXPECT_EQ(region.PickPlanePoint(10.005f, 0, Matrix()), 1);
    EXPECT_EQ(region.PickPlanePoint(5, 5, Matrix()), -1);
    EXPECT_EQ(Region({}).PickOutlinePoint(drawn.x, drawn.y, side), -1);
}

TEST(DrillGuideRegionTest, ResetRestoresTheDimensions)
{
    DrillGuideRegion region = Region({ Point(2, 3, 0) });
    // None of these values equals its default, so a dimension that Reset skipped would show.
    region.height = 3;
    region.additionalHeight = 4;
    region.thickness = 5;
    region.Reset();
    EXPECT_TRUE(region.points.empty());
    EXPECT_EQ(region.height, 10.0f);
    EXPECT_EQ(region.additionalHeight, 1.0f);
    EXPECT_EQ(region.thickness, 2.0f);
}
