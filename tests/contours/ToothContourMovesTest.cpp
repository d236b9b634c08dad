#include "zelk/contours/ToothContour.h"

#include "ContourTestScene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::ToothContour;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::PointD;

namespace {

constexpr int kJaw = 0;

struct GridFixture : ::testing::Test {
    Scene scene;
    ToothContour contour { &scene };
    void SetUp() override { scene.meshes[kJaw] = ContourTest::MakeGrid(20, 1.0); }
    GeometryObjectPoint At(float x, float y) const
    {
        GeometryObjectPoint p(x, y, 0.0f);
        p.objectType = kJaw;
        p.elementIndex = ContourTest::FindFaceUnder(scene.meshes.at(kJaw), x, y);
        return p;
    }
};

} // namespace

TEST_F(GridFixture, WalkTowardTheOwnPositionIsRefusedAndChangesNothing)
{
    GeometryObjectPoint p = At(5.3f, 5.6f);
    const GeometryObjectPoint before = p;
    EXPECT_FALSE(contour.MovePointOnSurface(p, PointD(p.position)));
    EXPECT_EQ(p.position, before.position);
    EXPECT_EQ(p.elementIndex, before.elementIndex);
}

TEST_F(GridFixture, WalkOnAFlatSurfaceEndsAtTheTargetOnTheFaceBelowIt)
{
    struct Row {
        float fromX, fromY, toX, toY;
    };
    // Within one face, across a few faces, along a diagonal and backwards.
    const Row rows[] = { { 5.2f, 5.7f, 5.3f, 5.8f }, { 2.5f, 2.25f, 9.5f, 4.25f }, { 10.2f, 10.1f, 3.3f, 3.4f },
        { 1.5f, 18.25f, 18.5f, 1.25f } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.toX);
        GeometryObjectPoint p = At(row.fromX, row.fromY);
        ASSERT_TRUE(contour.MovePointOnSurface(p, PointD(row.toX, row.toY, 0.0)));
        EXPECT_NEAR(p.position.x, row.toX, 1e-4);
        EXPECT_NEAR(p.position.y, row.toY, 1e-4);
        EXPECT_EQ(p.elementIndex, ContourTest::FindFaceUnder(scene.meshes.at(kJaw), p.position.x, p.position.y));
    }
}

namespace {

// The point walked to the target arrives there, on the face under it.
void ExpectArrives(const ToothContour& contour, const ContourTest::TestMesh& mesh, GeometryObjectPoint p, const PointD& target)
{
    ASSERT_TRUE(contour.MovePointOnSurface(p, target));
    EXPECT_NEAR(p.position.x, target.x, 1e-4);
    EXPECT_NEAR(p.position.y, target.y, 1e-4);
    EXPECT_EQ(p.elementIndex, ContourTest::FindFaceUnder(mesh, p.position.x, p.position.y));
}

} // namespace

// A point on the edge two faces share, kept in single precision (so a hair to one side of it or the
// other), named by either face: moved across the edge either way, it walks to the target.
TEST(ToothContourMovesTest, WalkFromAPointOnAnEdgeOfItsFaceLeavesAcrossThatEdge)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(20, 0.3);
    const ContourTest::TestMesh& mesh = scene.meshes.at(kJaw);
    ToothContour contour(&scene);
    // The diagonal of the cell at (7, 9): below it the face (a, b, c), above it (a, c, d).
    const auto corner = [](int i, int j) { return static_cast<unsigned>(j * 21 + i); };
    const Zelk::Math::Point a = mesh.Position(corner(7, 9)), c = mesh.Position(corner(8, 10));
    const int below = ContourTest::FindFaceUnder(mesh, a.x + 0.2f, a.y + 0.1f);
    const int above = ContourTest::FindFaceUnder(mesh, a.x + 0.1f, a.y + 0.2f);
    ASSERT_GE(below, 0);
    ASSERT_GE(above, 0);
    ASSERT_NE(below, above);
    for (const float t : { 0.13f, 0.37f, 0.61f, 0.89f })
        for (const int face : { below, above })
            for (const float way : { -1.0f, 1.0f }) {
                SCOPED_TRACE(std::to_string(t) + (face == below ? " below" : " above") + (way > 0 ? " up" : " down"));
                GeometryObjectPoint p(a.x + t * (c.x - a.x), a.y + t * (c.y - a.y), 0.0f);
                p.objectType = kJaw;
                p.elementIndex = face;
                ASSERT_NO_FATAL_FAILURE(ExpectArrives(contour, mesh, p, PointD(p.position.x - way * 0.7, p.position.y + way * 0.7, 0.0)));
            }
}

// A point on a corner of the mesh (as a traced line's points are), named by any face round it, or
// off it by single precision's rounding at a jaw's coordinates: moved any way, it leaves the
// corner into the face the way runs across and walks to the target, rather than round and round
// the corner's faces.
TEST(ToothContourMovesTest, WalkFromACornerLeavesItTheWayToTheTarget)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(20, 0.3);
    const ContourTest::TestMesh& mesh = scene.meshes.at(kJaw);
    ToothContour contour(&scene);
    const Zelk::Math::Point at = mesh.Position(static_cast<unsigned>(9 * 21 + 7));
    std::vector<int> round;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f)
        for (unsigned k : mesh.faces[f].indices)
            if (k == static_cast<unsigned>(9 * 21 + 7))
                round.push_back(static_cast<int>(f));
    ASSERT_FALSE(round.empty());
    for (const int face : round)
        for (int way = 0; way < 8; ++way)
            for (const float off : { 0.0f, 1.2e-5f, 3e-5f }) {
                const double angle = 0.3 + way * 3.14159265358979 / 4.0;
                SCOPED_TRACE(std::to_string(face) + " toward " + std::to_string(angle) + (off > 0.0f ? ", off the corner" : ""));
                // Toward the face's middle.
                Zelk::Math::Point middle(0.0f, 0.0f, 0.0f);
                for (unsigned k : mesh.faces[static_cast<std::size_t>(face)].indices) {
                    middle.x += mesh.Position(k).x / 3.0f;
                    middle.y += mesh.Position(k).y / 3.0f;
                }
                const float length = std::hypot(middle.x - at.x, middle.y - at.y);
                GeometryObjectPoint p(at.x + off * (middle.x - at.x) / length, at.y + off * (middle.y - at.y) / length, 0.0f);
                p.objectType = kJaw;
                p.elementIndex = face;
                ExpectArrives(contour, mesh, p, PointD(at.x + 0.2 * std::cos(angle), at.y + 0.2 * std::sin(angle), 0.0));
            }
}

// From a corner whose faces all lie to one side of the walk's section (a spike's tip, the section
// upright over one of its faces and across the others) the section meets the surface nowhere
// else: the walk is refused at once, the point left where it was, rather than going round and
// round the corner's faces to the step bound.
TEST(ToothContourMovesTest, AWalkItsSectionCannotFollowIsRefusedWithoutGoingRound)
{
    Scene scene;
    ContourTest::TestMesh& mesh = scene.meshes[kJaw];
    constexpr int kRound = 6;
    mesh.AddVertex(0.0, 0.0, 1.0);
    for (int k = 0; k < kRound; ++k)
        mesh.AddVertex(0.5 * std::cos(2.0 * M_PI * k / kRound), 0.5 * std::sin(2.0 * M_PI * k / kRound), 0.0);
    for (int k = 0; k < kRound; ++k)
        mesh.AddFace(0, 1 + k, 1 + (k + 1) % kRound);
    ToothContour contour(&scene);
    const ZelkTest::LogFileCapture log;
    for (const double way : { -1.0, 1.0 }) {
        SCOPED_TRACE(way);
        GeometryObjectPoint p = ContourTest::PickVertex(mesh, kJaw, 0);
        // Named by the face toward +x, leaning 63 degrees.
        p.elementIndex = kRound - 1;
        const GeometryObjectPoint before = p;
        EXPECT_FALSE(contour.MovePointOnSurface(p, PointD(0.0, 0.2 * way, 1.0)));
        EXPECT_EQ(p.position, before.position);
    }
    EXPECT_EQ(log.Count("walk stopped"), 0u);
}

TEST_F(GridFixture, WalkOffTheBorderOrFromNoFaceFails)
{
    GeometryObjectPoint p = At(18.5f, 10.5f);
    const GeometryObjectPoint before = p;
    EXPECT_FALSE(contour.MovePointOnSurface(p, PointD(30.0, 10.5, 0.0)));
    EXPECT_EQ(p.position, before.position);
    p.elementIndex = 100000;
    EXPECT_FALSE(contour.MovePointOnSurface(p, PointD(10.0, 10.0, 0.0)));
    p.elementIndex = -1;
    EXPECT_FALSE(contour.MovePointOnSurface(p, PointD(10.0, 10.0, 0.0)));
}

TEST_F(GridFixture, WalkOnAMissingObjectKeepsThePointAndCountsAsDone)
{
    GeometryObjectPoint p = At(5.5f, 5.5f);
    p.objectType = 12345;
    EXPECT_TRUE(contour.MovePointOnSurface(p, PointD(7.0, 7.0, 0.0)));
    EXPECT_EQ(p.position.x, 5.5f);
}

TEST(ToothContourMovesTest, WalkOverAFoldFollowsTheSurfaceForTheDistance)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeFold(10);
    ToothContour contour(&scene);
    // From 2.3 before the fold toward a target 5 away straight ahead in the plane: 2.3 on the top,
    // 2.7 down the side.
    GeometryObjectPoint p(-2.3f, 5.2f, 0.0f);
    p.objectType = kJaw;
    p.elementIndex = ContourTest::FindFaceUnder(scene.meshes.at(kJaw), -2.3f, 5.2f);
    ASSERT_GE(p.elementIndex, 0);
    ASSERT_TRUE(contour.MovePointOnSurface(p, PointD(2.7, 5.2, 0.0)));
    EXPECT_NEAR(p.position.x, 0.0, 1e-4);
    EXPECT_NEAR(p.position.z, -2.7, 1e-4);
    EXPECT_NEAR(p.position.y, 5.2, 1e-4);
}

TEST(ToothContourMovesTest, WalkRoundAClosedBoxStopsWithinItsBound)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeBox(4, 4.0);
    const ContourTest::TestMesh& box = scene.meshes.at(kJaw);
    ToothContour contour(&scene);
    // On the top face, toward a target far beyond the box: the section circles the box for ever.
    int top = -1;
    for (std::size_t f = 0; f < box.faces.size() && top < 0; ++f)
        if (box.faces[f].normal.z > 0.9f)
            top = static_cast<int>(f);
    ASSERT_GE(top, 0);
    GeometryObjectPoint p = ContourTest::PointOnFace(box, kJaw, top);
    const GeometryObjectPoint before = p;
    EXPECT_FALSE(contour.MovePointOnSurface(p, PointD(p.position.x + 1000.0, p.position.y + 0.3, p.position.z)));
    EXPECT_EQ(p.position, before.position);
}

TEST_F(GridFixture, DragMovesNeighboursByFallingShares)
{
    // A straight row of points along x; the middle one is dragged by 2 along y.
    for (int i = 0; i < 9; ++i)
        contour.GetPoints().push_back(At(2.5f + 2 * i, 5.25f));
    scene.ResetCounts();
    contour.MoveGeometryObjectPoint(4, 3, At(10.5f, 7.25f));
    const auto& points = contour.GetPoints();
    EXPECT_NEAR(points[4].position.y, 7.25, 1e-5);
    const float shares[] = { 0.75f, 0.5f, 0.25f };
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points[4 - i].position.y, 5.25 + 2.0 * shares[i - 1], 1e-4);
        EXPECT_NEAR(points[4 + i].position.y, 5.25 + 2.0 * shares[i - 1], 1e-4);
        EXPECT_NEAR(points[4 - i].position.x, 10.5 - 2 * i, 1e-4);
    }
    EXPECT_EQ(points[0].position.y, 5.25f);
    EXPECT_EQ(points[8].position.y, 5.25f);
    EXPECT_EQ(scene.modified, 1);
    EXPECT_EQ(scene.geometryChanged, 1);
    EXPECT_EQ(scene.componentsChanged, 1);
}

// Dragged down a steep side seen edge-on, the point goes far across the flat face its neighbours
// lie on and hardly along it: they follow by the part of the drag along their face, in order, and
// do not slide along the row past the points beside them.
TEST_F(GridFixture, DragAcrossTheNeighboursFaceMovesThemOnlyByItsPartAlongIt)
{
    for (int i = 0; i < 9; ++i)
        contour.GetPoints().push_back(At(2.5f + 2 * i, 5.25f));
    GeometryObjectPoint below = At(10.6f, 5.25f);
    below.position.z = -3.0f;
    contour.MoveGeometryObjectPoint(4, 3, below);
    const auto& points = contour.GetPoints();
    const float shares[] = { 0.75f, 0.5f, 0.25f };
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        for (int k : { 4 - i, 4 + i }) {
            EXPECT_NEAR(points[k].position.x, 2.5 + 2 * k + 0.1 * shares[i - 1], 1e-3);
            EXPECT_NEAR(points[k].position.y, 5.25, 1e-4);
            EXPECT_EQ(points[k].position.z, 0.0f);
        }
    }
    for (int k = 1; k < 4; ++k)
        EXPECT_LT(points[k - 1].position.x, points[k].position.x) << "in order along the row";
}

TEST_F(GridFixture, DragWithMoreNeighboursThanPointsMovesEachOtherPointFromBothSides)
{
    for (int i = 0; i < 3; ++i)
        contour.GetPoints().push_back(At(4.5f + 2 * i, 5.25f));
    // Reduced to 2 neighbours: points 0 and 2 are both one and two away, so each moves twice.
    contour.MoveGeometryObjectPoint(1, 7, At(6.5f, 8.25f));
    const auto& points = contour.GetPoints();
    EXPECT_NEAR(points[0].position.y, 5.25 + 3.0 * (2.0 / 3 + 1.0 / 3), 1e-4);
    EXPECT_NEAR(points[2].position.y, 5.25 + 3.0 * (2.0 / 3 + 1.0 / 3), 1e-4);
}

TEST_F(GridFixture, DragOfAPointThatIsNotThereChangesNothing)
{
    contour.GetPoints().push_back(At(4.5f, 5.5f));
    scene.ResetCounts();
    for (int index : { -1, 1, 100 }) {
        contour.MoveGeometryObjectPoint(index, 3, At(6.5f, 8.25f));
        EXPECT_EQ(contour.GetPoints()[0].position.x, 4.5f);
    }
    EXPECT_EQ(scene.modified, 0);
}

TEST_F(GridFixture, TheDraggedPointAndTheNeighboursThatFollowedAreMarkedWhereTheDragLeftThem)
{
    // A closed square of twelve points; point 4 dragged out with one neighbour each side following.
    const float side[] = { 4.5f, 8.5f, 12.5f };
    for (float x : side)
        contour.GetPoints().push_back(At(x, 4.25f));
    for (float y : side)
        contour.GetPoints().push_back(At(16.5f, y));
    for (float x : side)
        contour.GetPoints().push_back(At(16.5f - (x - 4.5f), 16.25f));
    for (float y : side)
        contour.GetPoints().push_back(At(4.5f, 16.25f - (y - 4.5f)));
    contour.SetClicks({ PointD(4.5, 4.25, 0.0) });
    const std::vector<GeometryObjectPoint> traced = contour.GetPoints();
    EXPECT_TRUE(contour.GetHandDrawnLines().IsEmpty());
    contour.MoveGeometryObjectPoint(4, 1, At(18.5f, 8.75f));
    const auto byHand = [this] {
        std::vector<int> marked;
        for (std::size_t k = 0; k < contour.GetPoints().size(); ++k)
            if (contour.IsPlacedByHand(contour.GetPoints()[k].position))
                marked.push_back(int(k));
        return marked;
    };
    EXPECT_EQ(byHand(), (std::vector<int> { 3, 4, 5 }));
    const Zelk::Contours::HandDrawnLines drawn = contour.GetHandDrawnLines();
    // The stretch from point 2 to point 6 is drawn; the far side is not.
    const auto middle = [this](int a, int b) {
        const PointD p(contour.GetPoints()[a].position), q(contour.GetPoints()[b].position);
        return PointD((p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2);
    };
    EXPECT_TRUE(drawn.Holds(middle(2, 3)));
    EXPECT_TRUE(drawn.Holds(middle(4, 5)));
    EXPECT_TRUE(drawn.Holds(middle(5, 6)));
    EXPECT_FALSE(drawn.Holds(middle(6, 7)));
    EXPECT_FALSE(drawn.Holds(middle(9, 10)));

    // Undone, the points stand where they were traced and are no longer marked; redone, they are.
    const std::vector<GeometryObjectPoint> dragged = contour.GetPoints();
    contour.GetPoints() = traced;
    EXPECT_TRUE(byHand().empty());
    contour.GetPoints() = dragged;
    EXPECT_EQ(byHand(), (std::vector<int> { 3, 4, 5 }));
    // The settling's clicks keep them; a new trace forgets them.
    contour.MarkEditedByHand(nullptr);
    ASSERT_TRUE(contour.ClicksFollowEditedPoints());
    EXPECT_EQ(byHand(), (std::vector<int> { 3, 4, 5 }));
    contour.SetClicks({ PointD(4.5, 4.25, 0.0) });
    EXPECT_TRUE(byHand().empty());
}
