/*
 * Drives the cutting-polygon pick tool of a scene with made-up clicks and drags, then reads the
 * outcome from the scene's parameters and the undo history. Corners go in through AddViewPoint,
 * which answers whether the point was taken. A drag is a press that grabs a handle, then moves,
 * then a finishing call. The undo history is a single shared instance, so the fixture empties it
 * before and after its tests to keep step counts exact. The ring sweep test needs neither scene
 * nor history.
 */
#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <vector>

using Zelk::Geometry::PickTool;

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Vector;

namespace {

const Vector kDown(0.0f, 0.0f, -1.0f);

Matrix View()
{
    // The scale shrinks distances for the handle test: 0.1 in the scene becomes 0.005 in the view,
    // and 1 becomes 0.05.
    Matrix view;
    view.Scale(0.05f, 0.05f, 0.05f);
    return view;
}

// A model slab between z = -1 and z = 1 under a view looking down -z, pick tool 1.
class GeometryCuttingPolygonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        FillCube(*AddObject(m_scene, 0), 1.0f, Point(0, 0, 0));
        SceneTest::ArrangePickTool(m_scene, PickTool::CuttingPolygon);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    bool Click(float x, float y) { return m_scene.AddViewPoint(Point(x, y, 50.0f), kDown); }
    // Corners 0 to 3 run round the square from the origin, so vertex 0 is (0, 0) and the centre is
    // (5, 5). ASSERT_TRUE compiles only in a function returning void.
    void Square()
    {
        for (const auto& [x, y] :
            std::vector<std::pair<float, float>> { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } })
            ASSERT_TRUE(Click(x, y));
    }
    const std::vector<Point>& Polygon() { return m_scene.GetParameters().cuttingPolygon; }
    // A press and a drag of the handle under (x, y) to (tx, ty).
    void Drag(float x, float y, const Point& to)
    {
        // The final true makes the check grab the handle it finds; with false it would only report
        // the hit.
        ASSERT_TRUE(m_scene.CheckMoveCuttingPolygon(View(), Point(x, y, 50.0f), kDown, true));
        m_scene.MoveCuttingPolygon(View(), to, kDown);
        m_scene.MoveCuttingPolygonFinished();
    }

    Geometry m_scene;
};

} // namespace

TEST_F(GeometryCuttingPolygonTest, FirstCornerTakesItsDepthFromTheModel)
{
    ASSERT_TRUE(Click(2, 3));
    ASSERT_EQ(Polygon().size(), 1u);
    // The slab is 49 to 51 below the eye; 5 more on each side.
    EXPECT_NEAR(Polygon()[0].z, 6.0f, 1e-4);
    EXPECT_NEAR(Polygon()[0].x, 2.0f, 1e-4);
    // The near plane is 50 - (49 - 5) = 6 and the far one 50 - (51 + 5) = -6, hence 12 along the
    // view.
    EXPECT_NEAR(m_scene.GetParameters().polygonDepthVector.z, -12.0f, 1e-4);
    ASSERT_TRUE(Click(5, 3));
    EXPECT_NEAR(Polygon()[1].z, 6.0f, 1e-4) << "later corners lie in the first corner's plane";
}

TEST_F(GeometryCuttingPolygonTest, RefusedCornersChangeNothing)
{
    Geometry empty;
    SceneTest::ArrangePickTool(empty, PickTool::CuttingPolygon);
    EXPECT_FALSE(empty.AddViewPoint(Point(0, 0, 50), kDown)) << "no vertex to take the depth from";
    EXPECT_TRUE(empty.GetParameters().cuttingPolygon.empty());

    SceneTest::ArrangePickTool(m_scene, PickTool::CoordinateSystemPoints);
    EXPECT_FALSE(Click(0, 0));
    SceneTest::ArrangePickTool(m_scene, PickTool::CuttingPolygon);

    ASSERT_TRUE(Click(0, 0));
    ASSERT_TRUE(Click(10, 0));
    ASSERT_TRUE(Click(0, 10));
    const int steps = HistoryManager::Instance().GetUndoCount();
    // The count of 3 also shows that switching tools and the refused click recorded nothing.
    EXPECT_EQ(steps, 3) << "one undo step per corner";
    EXPECT_FALSE(Click(10, 10)) << "the closing edge would cross (10, 0)-(0, 10)";
    // The edge from (0, 10) to (5, -5) meets y = 0 at x = 3.33, inside the first edge.
    EXPECT_FALSE(Click(5, -5)) << "the new edge would cross (0, 0)-(10, 0)";
    EXPECT_EQ(Polygon().size(), 3u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    // Both new edges stay left of x = 0, so the polygon is still simple and a refusal has not
    // blocked later corners.
    EXPECT_TRUE(Click(-2, 8));
}

TEST_F(GeometryCuttingPolygonTest, VertexDragThatWouldCrossAnEdgeIsRefused)
{
    Square();
    const int steps = HistoryManager::Instance().GetUndoCount();
    // The line from (5, 15) to (10, 0) meets y = 10 at x = 6.67, on the opposite edge. The vertex
    // stays put, so the next drag can grab it at (0, 0) again.
    Drag(0, 0, Point(5, 15, 50));
    EXPECT_NEAR(Polygon()[0].x, 0.0f, 1e-4) << "edge to (10, 0) would cross (10, 10)-(0, 10)";
    EXPECT_NEAR(Polygon()[0].y, 0.0f, 1e-4);
    Drag(0, 0, Point(-2, -3, 50));
    EXPECT_NEAR(Polygon()[0].x, -2.0f, 1e-4);
    EXPECT_NEAR(Polygon()[0].y, -3.0f, 1e-4);
    // The target had z = 50, yet the vertex keeps to the polygon's plane.
    EXPECT_NEAR(Polygon()[0].z, 6.0f, 1e-4);
    // The refused drag counts too, because the step is recorded at the press, before any move.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 2) << "one step per press";
    EXPECT_FALSE(m_scene.IsCuttingPolygonDragged());
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(Polygon()[0].x, 0.0f, 1e-4);
}

TEST_F(GeometryCuttingPolygonTest, CentreDraggedOntoTheEndLeavesNoDepth)
{
    Square();
    // Copied before the drag, which changes the stored vector.
    const Vector depth = m_scene.GetParameters().polygonDepthVector;
    const Point centre(5, 5, 6);
    ASSERT_TRUE(m_scene.CheckMoveCuttingPolygon(View(), Point(5, 5, 50), kDown, true));
    EXPECT_EQ(m_scene.GetCuttingPolygonHandle(), 4);
    m_scene.MoveCuttingPolygon(View(), centre + depth, kDown);
    // The near plane lands at 6 - 12 = -6 while the far end stays, so nothing remains between
    // them.
    EXPECT_NEAR(Polygon()[0].z, 6.0f + depth.z, 1e-4);
    EXPECT_NEAR(m_scene.GetParameters().polygonDepthVector.Length(), 0.0, 1e-4);
}

TEST_F(GeometryCuttingPolygonTest, HandlesOfAOnePointPolygon)
{
    ASSERT_TRUE(Click(0, 0));
    struct Row {
        const char* name;
        Point mouse;
        bool hit;
    };
    const Row rows[] = {
        { "the vertex", Point(0.1f, 0, 50), true },
        { "beside the vertex", Point(1, 0, 50), false },
        { "where a ring would be", Point(0, 5, 50), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(m_scene.CheckMoveCuttingPolygon(View(), row.mouse, kDown, false), row.hit);
    }
    EXPECT_FALSE(m_scene.IsCuttingPolygonDragged()) << "a test-only call grabs nothing";
}

TEST(GeometryCuttingPolygonPaint, RingSweepSteps)
{
    using Steps = std::vector<std::pair<float, float>>;
    struct Row {
        const char* name;
        float start, end;
        Steps expected;
    };
    const Row rows[] = {
        { "short sweep", 10, 12, { { 10, 12 } } },
        { "ends on a step, the last of zero width", 10, 30,
            { { 10, 15 }, { 15, 20 }, { 20, 25 }, { 25, 30 }, { 30, 30 } } },
        { "backwards is one step", 10, 0, { { 10, 0 } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Geometry::GetRingSweepSteps(row.start, row.end), row.expected);
    }
}
