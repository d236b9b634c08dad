/*
 * Works on guide lines, each a pair of points on scene objects, through the GL functions: adding
 * points, picking on the line or its ends, describing its angles to the grid planes, and undoing
 * edits. One upper and one lower jaw object let a line have its ends on different objects, which
 * can then be hidden one by one. The undo history is shared by all tests and is cleared around
 * each one.
 */
#include "../geometry/SceneFixtures.h"
#include "support/LogCapture.h"

#include "zelk/geometry/GeometryGuideLines.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/Grid.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/GuideLine.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;
using Zelk::Measurements::GuideLine;
namespace GL = Zelk::Geometry::GeometryGuideLines;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;

GeometryObjectPoint At(float x, float y, float z, int type = kUpperJaw)
{
    GeometryObjectPoint g(x, y, z);
    g.objectType = type;
    return g;
}

class GuideLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_upper = AddObject(m_scene, kUpperJaw);
        m_lower = AddObject(m_scene, kLowerJaw);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    // A line along x from (0, 0, 0) on the upper jaw to (10, 0, 0) on the lower jaw.
    std::shared_ptr<GuideLine> AddLine()
    {
        // Fills in the line directly instead of through GL, so the undo count stays at 0 for the
        // tests that use it.
        auto line = std::make_shared<GuideLine>();
        line->name = L"Guide";
        line->points[0] = { At(0, 0, 0), true };
        line->points[1] = { At(10, 0, 0, kLowerJaw), true };
        MeasuringOf(m_scene).GetGuideLines().push_back(line);
        return line;
    }

    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    GeometryObject* m_upper = nullptr;
    GeometryObject* m_lower = nullptr;
};

} // namespace

TEST_F(GuideLineTest, PointsComeInOrderAndACompleteLineStartsOver)
{
    // Must exist before the refused point is added, so that its message lands in the captured log.
    ZelkTest::LogFileCapture log;
    GL::AddGuideLinePoint(m_scene, At(1, 2, 3));
    ASSERT_EQ(MeasuringOf(m_scene).GetGuideLines().size(), 1u);
    auto line = MeasuringOf(m_scene).GetGuideLines()[0];
    EXPECT_EQ(line->name, L"Guide");
    EXPECT_FALSE(line->points[1].defined);

    // A second point where the first lies gives no direction: refused, nothing recorded.
    const int steps = HistoryManager::Instance().GetUndoCount();
    // The scene-level call does not give up on a refused point: it opens a second line with it,
    // which is the one step counted below. The line-level AddPoint only returns false and records
    // nothing.
    GL::AddGuideLinePoint(m_scene, At(1, 2, 3));
    EXPECT_EQ(MeasuringOf(m_scene).GetGuideLines().size(), 2u) << "the refused point starts a line of its own";
    EXPECT_FALSE(line->points[1].defined);
    EXPECT_FALSE(GL::AddPoint(m_scene, line, At(1, 2, 3)));
    EXPECT_NE(log.Read().find("GuideLine::AddPoint zero-length line(1)"), std::string::npos);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);

    EXPECT_TRUE(GL::AddPoint(m_scene, line, At(4, 6, 3)));
    EXPECT_TRUE(line->points[1].defined);
    // Both points are set, so this third one replaces the first and clears the second. That is a
    // single step, and one undo brings back both old points.
    EXPECT_TRUE(GL::AddPoint(m_scene, line, At(7, 7, 7)));
    EXPECT_TRUE(line->points[0].point.position == Point(7, 7, 7));
    EXPECT_FALSE(line->points[1].defined) << "a complete line starts over";
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(line->points[0].point.position == Point(1, 2, 3));
    EXPECT_TRUE(line->points[1].point.position == Point(4, 6, 3));
    EXPECT_TRUE(line->points[1].defined);
}

TEST_F(GuideLineTest, PickOnTheDrawnLine)
{
    auto line = AddLine();
    const Matrix view; // screen = world
    struct Case {
        const char* name;
        double x, y;
        bool hit;
        float worldX;
    };
    // The points lie at x = 0 and x = 10, but the drawn line goes on beyond them: past the second
    // point 59 still hits and 61 misses. Across the line, an offset of 0.015 hits and 0.05 misses.
    const Case cases[] = {
        { "between the points", 5.0, 0.01, true, 5.0f },
        { "on the extension before the first point", -30.0, -0.015, true, -30.0f },
        { "on the extension past the second point", 59.0, 0.0, true, 59.0f },
        { "past the extension", 61.0, 0.0, false, 0.0f },
        { "off the line", 5.0, 0.05, false, 0.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The depth goes in as the nearest found so far and comes out as the depth of the hit. A
        // huge start value lets any hit win.
        float depth = 1e9f;
        // A position far from every case, so that a miss which writes to the point is noticed.
        GeometryObjectPoint out = At(99, 99, 99);
        EXPECT_EQ(GL::PickOnLine(m_scene, *line, c.x, c.y, depth, view, out), c.hit);
        if (c.hit) {
            EXPECT_NEAR(out.position.x, c.worldX, 1e-3f);
            // The result is moved onto the line: a pick at y = 0.01 comes back with y = 0. It
            // belongs to no object, hence the none type.
            EXPECT_NEAR(out.position.y, 0.0f, 1e-5f);
            EXPECT_EQ(out.objectType, Zelk::Geometry::GeometryObjectTypes::GetNoneType());
            EXPECT_NEAR(depth, 0.0f, 1e-6f);
        } else {
            EXPECT_TRUE(out.position == Point(99, 99, 99)) << "a miss leaves the point";
        }
    }
    // Something nearer was found already: the line leaves it.
    float depth = -1.0f;
    // Smaller is nearer: the line lies at depth 0, so it cannot beat -1 and must leave the depth
    // as it is.
    GeometryObjectPoint out = At(99, 99, 99);
    EXPECT_FALSE(GL::PickOnLine(m_scene, *line, 5.0, 0.0, depth, view, out));
    EXPECT_EQ(depth, -1.0f);

    // One point's object shown is enough; with both hidden the line is not there.
    m_lower->SetVisible(false, nullptr);
    depth = 1e9f;
    EXPECT_TRUE(GL::PickOnLine(m_scene, *line, 5.0, 0.0, depth, view, out));
    m_upper->SetVisible(false, nullptr);
    // The hit just before wrote 0 into the depth. Without this reset the next call could miss
    // because of the depth instead of the hidden objects.
    depth = 1e9f;
    EXPECT_FALSE(GL::PickOnLine(m_scene, *line, 5.0, 0.0, depth, view, out));
    EXPECT_EQ(GL::PickPoint(m_scene, line, 0.0f, 0.0f, view), -1);
    m_upper->SetVisible(true, nullptr);
    // The first point needs only its own object shown; the lower jaw is still hidden here.
    EXPECT_EQ(GL::PickPoint(m_scene, line, 0.0f, 0.0f, view), 0);
}

TEST_F(GuideLineTest, DescriptionGivesTheAnglesToTheShownGridPlanes)
{
    auto line = AddLine();
    EXPECT_EQ(GL::GetDescription(m_scene, *line), L"Guide") << "grid hidden";
    // An angle is listed only when the grid as a whole is shown and its own plane is switched on
    // too.
    DisplayOf(m_scene).SetGridShown(true);
    Zelk::Geometry::Grid* grid = RecordsOf(m_scene).GetGrid();
    grid->SetShowXY(true);
    grid->SetShowYZ(false);
    grid->SetShowZX(false);
    EXPECT_EQ(GL::GetDescription(m_scene, *line), L"Guide\n XY: 0.00");
    grid->SetShowYZ(true);
    grid->SetShowZX(true);
    // The line runs along x, so it is perpendicular to the plane x = 0, giving 90 for YZ, and lies
    // within the planes of the other two rows, giving 0.
    EXPECT_EQ(GL::GetDescription(m_scene, *line), L"Guide\n XY: 0.00\n YZ: 90.00\n ZX: 0.00");
    // Tilted 45 degrees out of the plane y = 0.
    line->points[1].point.position = Point(10, 10, 0);
    line->points[1].point.objectType = kUpperJaw;
    // The XY row measures against the plane y = 0 and the ZX row against z = 0. The direction (10,
    // 10, 0) rises 45 degrees out of y = 0 and out of x = 0, and stays within z = 0.
    EXPECT_EQ(GL::GetDescription(m_scene, *line), L"Guide\n XY: 45.00\n YZ: 45.00\n ZX: 0.00");
    line->points[1].defined = false;
    // With one point missing there is no direction; the rows are still printed, with angles of 0.
    EXPECT_EQ(GL::GetDescription(m_scene, *line), L"Guide\n XY: 0.00\n YZ: 0.00\n ZX: 0.00");
}

TEST_F(GuideLineTest, EditsAreUndone)
{
    auto line = AddLine();
    GL::SetName(m_scene, line, L"Midline");
    GL::SetVisible(m_scene, line, false);
    GL::SetVisible(m_scene, line, false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2) << "an unchanged value records nothing";
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(line->visible);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(line->name, L"Guide");
}
