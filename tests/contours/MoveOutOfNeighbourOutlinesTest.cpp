// What a crown's closing added kept on its own side of its neighbours' contours, clear of them: a
// vertex a little inside a neighbour's outline seen along the jaw's axis, on it or outside it by
// less than the clearance goes out to the clearance across the axis, keeping its height along it;
// the rest stay, those clear on the crown's own side too.
#include "zelk/contours/MoveOutOfNeighbourOutlines.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <vector>

using Zelk::Contours::MoveOutOfNeighbourOutlines;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;

namespace {

constexpr double kReach = 1.0;
constexpr double kClearance = 0.1;

// A contour: the square from (left, 0) to (left + 4, 4) at height 0, closed as the job gives it.
std::vector<PointD> Square(double left = 0.0)
{
    return { PointD(left, 0, 0), PointD(left + 4, 0, 0), PointD(left + 4, 4, 0), PointD(left, 4, 0), PointD(left, 0, 0) };
}
// The crown's own contour, parted from the neighbour's along x = 0.
const std::vector<PointD> kOwn = Square(-4.0);

TEST(MoveOutOfNeighbourOutlinesTest, AVertexInsideOrNearerTheLineThanTheClearanceGoesOutToIt)
{
    const struct {
        const char* what;
        PointD at, expected;
    } cases[] = {
        { "inside by 0.3, up the side", PointD(0.3, 2, 1.5), PointD(-kClearance, 2, 1.5) },
        { "inside by 0.9, below", PointD(2, 3.1, -2), PointD(2, 4 + kClearance, -2) },
        { "on the outline", PointD(0, 1, 2), PointD(-kClearance, 1, 2) },
        { "at a corner, inside", PointD(3.9, 3.95, 0.5), PointD(3.9, 4 + kClearance, 0.5) },
        // A side just outside the neighbour's line, where the line runs up the neighbour's wall,
        // still lies on that wall.
        { "outside by less than the clearance", PointD(-0.05, 3, 0.5), PointD(-kClearance, 3, 0.5) },
        { "outside by the clearance", PointD(2, -kClearance, 0.5), PointD(2, -kClearance, 0.5) },
        { "outside by more", PointD(-0.5, 2, 1), PointD(-0.5, 2, 1) },
        { "inside deeper than the reach", PointD(2, 2, 1), PointD(2, 2, 1) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WorkingVertexD> vertices { WorkingVertexD(c.at) };
        const std::size_t moved = MoveOutOfNeighbourOutlines(vertices, 0, kOwn, { Square() }, VectorD(0, 0, 1), kReach, kClearance);
        const PointD& p = vertices[0].vertex.position;
        EXPECT_NEAR(p.x, c.expected.x, 1e-9);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9);
        EXPECT_NEAR(p.z, c.expected.z, 1e-9);
        EXPECT_EQ(moved, p.Distance(c.at) > 0.0 ? 1u : 0u);
    }
}

// Only what the closing added moves, the scanned crown before first stays; with no axis nothing
// moves; where the neighbour's contour overlaps the crown's own, as one run onto it does, what
// lies well inside its own stays, and so does what lies on a stretch drawn by hand; a vertex near
// both neighbours leaves each.
TEST(MoveOutOfNeighbourOutlinesTest, OnlyTheVerticesFromFirstMoveAndNoneWellInsideTheCrownsOwnContourOrDrawnByHand)
{
    std::vector<WorkingVertexD> vertices { WorkingVertexD(PointD(0.2, 2, 0)), WorkingVertexD(PointD(0.2, 2, 0)) };
    EXPECT_EQ(MoveOutOfNeighbourOutlines(vertices, 1, kOwn, { Square() }, VectorD(0, 0, 1), kReach, kClearance), 1u);
    EXPECT_DOUBLE_EQ(vertices[0].vertex.position.x, 0.2);
    EXPECT_NEAR(vertices[1].vertex.position.x, -kClearance, 1e-9);

    std::vector<WorkingVertexD> untouched { WorkingVertexD(PointD(0.2, 2, 0)) };
    EXPECT_EQ(MoveOutOfNeighbourOutlines(untouched, 0, kOwn, { Square() }, VectorD(), kReach, kClearance), 0u);
    EXPECT_DOUBLE_EQ(untouched[0].vertex.position.x, 0.2);

    // The neighbour's contour reaching 2 mm over this crown: 0.7 into it but 1.3 inside its own
    // stays, and so does 0.1 inside its own; 0.03 inside its own, on its line's noise, moves out of
    // the neighbour's to the clearance.
    std::vector<WorkingVertexD> overlapped { WorkingVertexD(PointD(0.7, 2, 0)), WorkingVertexD(PointD(1.97, 1, 0)),
        WorkingVertexD(PointD(1.9, 1, 0)) };
    EXPECT_EQ(MoveOutOfNeighbourOutlines(overlapped, 0, Square(-2.0), { Square() }, VectorD(0, 0, 1), 2.5, kClearance), 1u);
    EXPECT_DOUBLE_EQ(overlapped[0].vertex.position.x, 0.7);
    EXPECT_NEAR(overlapped[1].vertex.position.y, -kClearance, 1e-9);
    EXPECT_DOUBLE_EQ(overlapped[2].vertex.position.y, 1.0);

    // The side the user drew by hand along the neighbour's contour, through the point (0, 2) placed
    // by hand: what lies on it stays where the user put it, what lies off it moves.
    std::vector<Zelk::Math::GeometryObjectPoint> contour;
    for (const PointD& p : { PointD(-4, 0, 0), PointD(0, 0, 0), PointD(0, 2, 0), PointD(0, 4, 0), PointD(-4, 4, 0) })
        contour.emplace_back(float(p.x), float(p.y), float(p.z));
    const Zelk::Contours::HandDrawnLines drawn(contour, { false, false, true, false, false });
    std::vector<WorkingVertexD> byHand { WorkingVertexD(PointD(0.0, 1.0, 0)), WorkingVertexD(PointD(0.3, 1.0, 0)) };
    EXPECT_EQ(MoveOutOfNeighbourOutlines(byHand, 0, kOwn, { Square() }, VectorD(0, 0, 1), kReach, kClearance, drawn), 1u);
    EXPECT_DOUBLE_EQ(byHand[0].vertex.position.x, 0.0);
    EXPECT_NEAR(byHand[1].vertex.position.x, -kClearance, 1e-9);

    // Between the neighbours on either side, 1 mm apart: out of the left one's right side and
    // clear of the right one.
    std::vector<WorkingVertexD> between { WorkingVertexD(PointD(3.8, 2, 0)) };
    EXPECT_EQ(MoveOutOfNeighbourOutlines(between, 0, {}, { Square(), Square(5.0) }, VectorD(0, 0, 1), kReach, kClearance), 1u);
    EXPECT_NEAR(between[0].vertex.position.x, 4 + kClearance, 1e-9);
}

// Seen along a leaning axis the vertex moves across it only: its height along the axis stays and,
// seen along it, it lies the clearance outside the outline.
TEST(MoveOutOfNeighbourOutlinesTest, AlongALeaningAxisTheVertexMovesAcrossIt)
{
    VectorD axis(0.3, 0.0, 1.0);
    axis.Normalize();
    // 1.5 up the axis from a point 0.2 inside the left side.
    const PointD start(0.2 + 1.5 * axis.x, 2.0 + 1.5 * axis.y, 1.5 * axis.z);
    std::vector<WorkingVertexD> vertices { WorkingVertexD(start) };
    ASSERT_EQ(MoveOutOfNeighbourOutlines(vertices, 0, kOwn, { Square() }, axis, kReach, kClearance), 1u);
    const PointD& p = vertices[0].vertex.position;
    const VectorD step(p.x - start.x, p.y - start.y, p.z - start.z);
    EXPECT_NEAR(step.Dot(axis), 0.0, 1e-9);
    // Back down the axis to the outline's plane: the clearance left of x = 0, seen across the axis.
    const double down = p.z / axis.z;
    const PointD foot(p.x - down * axis.x, p.y - down * axis.y, 0.0);
    EXPECT_NEAR(foot.y, 2.0, 1e-9);
    EXPECT_NEAR(-foot.x * axis.z, kClearance, 1e-9);
}

} // namespace
