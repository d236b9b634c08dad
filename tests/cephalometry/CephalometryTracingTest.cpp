#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryScene.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryPoint;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;

namespace {

class RecordingScene : public Zelk::Cephalometry::CephalometryScene {
public:
    void NotifyComponentsChanged() override { events.push_back("components"); }
    void NotifyRepaint() override { events.push_back("repaint"); }
    void NotifyModified() override { events.push_back("modified"); }
    void NotifyCephalometryChanged(bool current) override
    {
        events.push_back(current ? "current" : "changed");
    }
    std::vector<std::string> events;
};

// User points are function 0, derived points function 1.
Cephalometry MakeTracing(const std::vector<std::pair<int, bool>>& functionAndPlaced)
{
    Cephalometry tracing;
    for (const auto& [function, placed] : functionAndPlaced) {
        CephalometryPoint point;
        point.function = function;
        point.placed = placed;
        tracing.GetPoints().push_back(point);
    }
    return tracing;
}

GeometryObjectPoint At(float y, float z)
{
    return GeometryObjectPoint(0.0f, y, z);
}

class CephalometryTracingTest : public testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(CephalometryTracingTest, NextPointPassesDerivedAndPlacedPoints)
{
    struct Row {
        const char* name;
        std::vector<std::pair<int, bool>> points;
        int start;
        int expected;
    };
    const Row rows[] = {
        { "derived point is placed and passed", { { 0, true }, { 1, false }, { 0, false } }, 0, 2 },
        { "every later point done", { { 0, false }, { 1, false }, { 0, true } }, 0, 3 },
        { "already at the last point", { { 0, false }, { 0, false } }, 1, 2 },
        { "from before the first", { { 0, false }, { 0, false } }, -1, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Cephalometry tracing = MakeTracing(row.points);
        tracing.SetCurrentPointIndex(row.start);
        tracing.NextPoint(nullptr, false);
        EXPECT_EQ(tracing.GetCurrentPointIndex(), row.expected);
        for (int i = row.start + 1; i < row.expected; ++i) {
            if (tracing.GetPoints()[std::size_t(i)].function > 0) {
                EXPECT_TRUE(tracing.GetPoints()[std::size_t(i)].placed);
            }
        }
    }
}

TEST_F(CephalometryTracingTest, SetCurrentPointClampsAndClearsPlaced)
{
    Cephalometry tracing = MakeTracing({ { 0, true }, { 0, true }, { 0, true }, { 0, true }, { 0, true } });
    tracing.SetCurrentPoint(7, nullptr, false);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 5);
    for (const CephalometryPoint& point : tracing.GetPoints())
        EXPECT_TRUE(point.placed);
    tracing.SetCurrentPoint(-3, nullptr, false);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), -1);
    tracing.SetCurrentPoint(2, nullptr, true);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 2);
    EXPECT_FALSE(tracing.GetPoints()[2].placed);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tracing.GetCurrentPointIndex(), -1);
    EXPECT_TRUE(tracing.GetPoints()[2].placed);
}

TEST_F(CephalometryTracingTest, PlacingAPointAndAdvancingIsOneStep)
{
    RecordingScene scene;
    Cephalometry tracing = MakeTracing({ { 0, false }, { 0, false } });
    tracing.SetScene(&scene);
    tracing.SetCurrentPointIndex(0);
    auto set = std::make_unique<Zelk::History::HistorySet>();
    tracing.SetPointPosition(0, Point(0, 4, 5), set.get(), true);
    tracing.NextPoint(set.get(), true);
    HistoryManager::Instance().AddHistorySet(set.release());
    EXPECT_TRUE(tracing.GetPoints()[0].placed);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 1);
    EXPECT_EQ(scene.events,
        (std::vector<std::string> { "components", "repaint", "modified", "current", "modified" }));

    HistoryManager::Instance().Undo();
    EXPECT_FALSE(tracing.GetPoints()[0].placed);
    EXPECT_EQ(tracing.GetPoints()[0].position, Point());
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 0);
}

TEST_F(CephalometryTracingTest, NearestLandmarkIsPlacedShownAndUserPlaced)
{
    Cephalometry tracing = MakeTracing({ { 0, true }, { 0, true }, { 1, true }, { 0, false }, { 0, true } });
    auto& points = tracing.GetPoints();
    points[0].position = Point(0, 0.9f, 0);
    points[1].position = Point(0, 0.5f, 0);
    points[2].position = Point(0, 0.1f, 0); // derived
    points[3].position = Point(0, 0.0f, 0); // not placed
    points[4].position = Point(0, 0.2f, 0);
    points[4].shown = false;
    EXPECT_EQ(tracing.FindNearestPoint(Point(), 1.0f), 1);
    EXPECT_EQ(tracing.FindNearestPoint(Point(), 0.4f), -1);
}

TEST_F(CephalometryTracingTest, HelpLinesTakeTwoEndsThenANewLineStarts)
{
    Cephalometry first;
    first.AddHelpLinePoint(At(0, 0));
    first.AddHelpLinePoint(At(10, 0));
    first.AddHelpLinePoint(At(0, 5));
    ASSERT_EQ(first.GetHelpLines().size(), 2u);
    EXPECT_TRUE(first.GetHelpLines()[0].endSet[1]);
    EXPECT_FALSE(first.GetHelpLines()[1].endSet[1]);
    EXPECT_EQ(first.GetCurrentHelpLine(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    Cephalometry second;
    second.AddHelpLinePoint(At(1, 1));
    // One counter for the run: the names go on from the other analysis.
    const auto number = [](const std::wstring& name) { return std::stoi(name.substr(name.rfind(L' ') + 1)); };
    EXPECT_EQ(number(first.GetHelpLines()[1].name), number(first.GetHelpLines()[0].name) + 1);
    EXPECT_EQ(number(second.GetHelpLines()[0].name), number(first.GetHelpLines()[1].name) + 1);

    int line = -1;
    int end = -1;
    EXPECT_TRUE(first.FindNearestHelpLine(Point(0, 9.5f, 0), 1.0f, line, end));
    EXPECT_EQ(line, 0);
    EXPECT_EQ(end, 1);
    EXPECT_FALSE(first.FindNearestHelpLine(Point(0, 5, 2.5f), 1.0f, line, end));
    EXPECT_TRUE(first.MoveHelpLineEnd(Point(0, 8, 0), 0, 1, true));
    EXPECT_FALSE(first.MoveHelpLineEnd(Point(0, 8, 0), 0, 2, true));
    EXPECT_FALSE(first.MoveHelpLineEnd(Point(0, 8, 0), 5, 0, true));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(first.GetHelpLines()[0].ends[1], Point(0, 10, 0));
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(second.GetHelpLines().empty());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(first.GetHelpLines().size(), 1u) << "the third end's new line goes";
}

TEST_F(CephalometryTracingTest, ContourPointsAreKeptInTheContourFrame)
{
    Cephalometry tracing;
    tracing.AddContourPoint(At(1, 1), false);
    ASSERT_EQ(tracing.GetContours().size(), 1u);
    tracing.GetContours()[0].matrix.Translate(0, 5, 0);
    tracing.AddContourPoint(At(6, 2), false);
    EXPECT_EQ(tracing.GetContours()[0].points[1].position, Point(0, 1, 2)) << "stored minus the move";
    EXPECT_EQ(tracing.GetContourPointPosition(0, 1), Point(0, 6, 2)) << "drawn where it was picked";
    tracing.AddContourPoint(At(20, 20), true);
    EXPECT_EQ(tracing.GetContours().size(), 2u);
    EXPECT_EQ(tracing.GetCurrentContour(), 1);

    int contour = -1;
    int point = -1;
    ASSERT_TRUE(tracing.FindNearestContour(Point(0, 6.2f, 2), 1.0f, contour, point));
    EXPECT_EQ(contour, 0);
    EXPECT_EQ(point, 1);
    EXPECT_TRUE(tracing.MoveContourPoint(Point(0, 7, 2), 0, 1, true));
    EXPECT_EQ(tracing.GetContourPointPosition(0, 1), Point(0, 7, 2));
    EXPECT_FALSE(tracing.MoveContourPoint(Point(), 0, 9, true));
}

TEST_F(CephalometryTracingTest, ErasingRemovesAPointOrTheWholeContour)
{
    struct Row {
        const char* name;
        Point at;
        bool whole;
        std::size_t contours;
        std::size_t firstPoints;
    };
    const Row rows[] = {
        { "a point within the radius", Point(0, 1.2f, 1), false, 1, 1 },
        { "the whole contour", Point(0, 1.2f, 1), true, 0, 0 },
        { "nothing beyond the radius", Point(0, 1.6f, 1), true, 1, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Cephalometry tracing;
        tracing.AddContourPoint(At(1, 1), false);
        tracing.AddContourPoint(At(3, 3), false);
        const int before = HistoryManager::Instance().GetUndoCount();
        tracing.RemoveContourOrPointNear(row.at, 0.5f, row.whole);
        ASSERT_EQ(tracing.GetContours().size(), row.contours);
        if (row.contours) {
            EXPECT_EQ(tracing.GetContours()[0].points.size(), row.firstPoints);
        }
        if (row.contours != 1 || row.firstPoints != 2) {
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
            HistoryManager::Instance().Undo();
            ASSERT_EQ(tracing.GetContours().size(), 1u);
            EXPECT_EQ(tracing.GetContours()[0].points.size(), 2u);
        }
    }
}

TEST_F(CephalometryTracingTest, ResetForgetsEveryPositionAsOneStep)
{
    Cephalometry tracing = MakeTracing({ { 0, true }, { 1, true }, { 0, true } });
    tracing.GetPoints()[2].position = Point(0, 3, 4);
    tracing.GetPoints()[2].shown = false;
    tracing.SetCurrentPointIndex(3);
    auto set = std::make_unique<Zelk::History::HistorySet>();
    tracing.ResetPoints(set.get());
    HistoryManager::Instance().AddHistorySet(set.release());
    for (const CephalometryPoint& point : tracing.GetPoints()) {
        EXPECT_FALSE(point.placed);
        EXPECT_TRUE(point.shown);
        EXPECT_EQ(point.position, Point());
    }
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tracing.GetPoints()[2].position, Point(0, 3, 4));
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 3);
}
