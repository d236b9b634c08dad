/*
 * Exercises the interactive tracing of a cephalometric analysis: stepping through landmarks,
 * placing and dragging them, drawing help lines and contours, and undoing and redoing those edits.
 * A test builds a Cephalometry in memory, edits it, then reads back its getters and the shared
 * HistoryManager. That history is a singleton, so the fixture empties it around each test, and the
 * undo counts depend on this. An edit given a HistorySet joins that set and becomes a step once
 * the set is added to the manager, while one given nullptr records its own step. The Unrecorded
 * variants change the tracing without adding a step.
 */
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

// Keeps the notifications in the order they arrive, so a test can compare the whole sequence
// rather than just ask whether one was sent.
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
    // No scene is attached and no current point is chosen here, so a test that depends on either
    // sets it itself. Positions and the shown flag keep their defaults.
    Cephalometry tracing;
    for (const auto& [function, placed] : functionAndPlaced) {
        CephalometryPoint point;
        point.function = function;
        point.placed = placed;
        tracing.GetPoints().push_back(point);
    }
    return tracing;
}

// The tracing lies in the y-z plane, so x stays 0: At(10, 0) is the point (0, 10, 0).
GeometryObjectPoint At(float y, float z)
{
    return GeometryObjectPoint(0.0f, y, z);
}

class CephalometryTracingTest : public testing::Test {
protected:
    // Undo counts are compared as absolute numbers in several tests, so steps left by an earlier
    // test would break them. Clearing again afterwards drops the steps recorded for tracings that
    // were locals of the test body.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

// The search starts after the current point and stops at the first user point not yet placed. In
// the first row it leaves 0, marks derived point 1 as placed and stops at 2. When no such point is
// left the index becomes the size of the list, 3 in the second row, which stands for a finished
// tracing.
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
        tracing.NextPointUnrecorded();
        EXPECT_EQ(tracing.GetCurrentPointIndex(), row.expected);
        // Covers the points strictly between start and stop; a derived point among them must have
        // been marked as placed on the way.
        for (int i = row.start + 1; i < row.expected; ++i) {
            if (tracing.GetPoints()[std::size_t(i)].function > 0) {
                EXPECT_TRUE(tracing.GetPoints()[std::size_t(i)].placed);
            }
        }
    }
}

// The current index may run from -1, before the first point, to the number of points, after the
// last. With five points 7 becomes 5 and -3 becomes -1, and neither touches a placed flag because
// no point sits there.
TEST_F(CephalometryTracingTest, SetCurrentPointClampsAndClearsPlaced)
{
    Cephalometry tracing = MakeTracing({ { 0, true }, { 0, true }, { 0, true }, { 0, true }, { 0, true } });
    tracing.SetCurrentPointUnrecorded(7);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 5);
    for (const CephalometryPoint& point : tracing.GetPoints())
        EXPECT_TRUE(point.placed);
    tracing.SetCurrentPointUnrecorded(-3);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), -1);
    // Landing on a real point clears its placed flag so that it can be placed again. The step
    // holds the index and the flag together: undo goes back to -1, where the unrecorded call had
    // left it, and point 2 is placed again.
    tracing.SetCurrentPoint(2, nullptr);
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
    // Both edits write into this one set, which the test owns until release() passes the raw
    // pointer to the manager.
    auto set = std::make_unique<Zelk::History::HistorySet>();
    tracing.SetPointPosition(0, Point(0, 4, 5), set.get());
    tracing.NextPoint(set.get());
    HistoryManager::Instance().AddHistorySet(set.release());
    EXPECT_TRUE(tracing.GetPoints()[0].placed);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 1);
    // Comparing the full list makes an extra, missing or reordered notification fail, not only an
    // absent one.
    EXPECT_EQ(scene.events,
        (std::vector<std::string> { "components", "repaint", "modified", "current", "modified" }));

    // A single undo takes back both the placement and the advance, so the position returns to its
    // default and the index goes from 1 to 0.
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
    // Measured from the origin, the three nearest points are ruled out: 3 at 0.0 is not placed, 2
    // at 0.1 is derived and 4 at 0.2 is hidden. That leaves 1 at 0.5 and 0 at 0.9, so 1 wins. With
    // a radius of 0.4 neither is in reach and the answer is -1.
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
    // Only differences are compared, because the counter may already have been advanced by tests
    // that ran earlier in the same process.
    EXPECT_EQ(number(first.GetHelpLines()[1].name), number(first.GetHelpLines()[0].name) + 1);
    EXPECT_EQ(number(second.GetHelpLines()[0].name), number(first.GetHelpLines()[1].name) + 1);

    int line = -1;
    int end = -1;
    EXPECT_TRUE(first.FindNearestHelpLine(Point(0, 9.5f, 0), 1.0f, line, end));
    EXPECT_EQ(line, 0);
    EXPECT_EQ(end, 1);
    EXPECT_FALSE(first.FindNearestHelpLine(Point(0, 5, 2.5f), 1.0f, line, end));
    EXPECT_TRUE(first.MoveHelpLineEnd(Point(0, 8, 0), 0, 1));
    // An end other than 0 or 1, or a line that does not exist, is refused without recording a
    // step. The undo below shows it: it takes back the successful move and returns the end from 8
    // to 10.
    EXPECT_FALSE(first.MoveHelpLineEnd(Point(0, 8, 0), 0, 2));
    EXPECT_FALSE(first.MoveHelpLineEnd(Point(0, 8, 0), 5, 0));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(first.GetHelpLines()[0].ends[1], Point(0, 10, 0));
    // Both tracings share one history, so undo runs in order of time across them: first the end
    // added to second, then the third end added to first.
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
    // Shifts the contour's frame by 5 along y without recording. A point picked at (6, 2) is then
    // stored as (1, 2), and the matrix brings it back to (6, 2) when it is drawn.
    tracing.GetContours()[0].matrix.Translate(0, 5, 0);
    tracing.AddContourPoint(At(6, 2), false);
    EXPECT_EQ(tracing.GetContours()[0].points[1].position, Point(0, 1, 2)) << "stored minus the move";
    EXPECT_EQ(tracing.GetContourPointPosition(0, 1), Point(0, 6, 2)) << "drawn where it was picked";
    tracing.AddContourPoint(At(20, 20), true);
    EXPECT_EQ(tracing.GetContours().size(), 2u);
    EXPECT_EQ(tracing.GetCurrentContour(), 1);

    int contour = -1;
    int point = -1;
    // The search works on drawn positions: (6.2, 2) is 0.2 from the drawn point (6, 2), but would
    // be 5.2 from the stored (1, 2) and out of reach.
    ASSERT_TRUE(tracing.FindNearestContour(Point(0, 6.2f, 2), 1.0f, contour, point));
    EXPECT_EQ(contour, 0);
    EXPECT_EQ(point, 1);
    EXPECT_TRUE(tracing.MoveContourPoint(Point(0, 7, 2), 0, 1));
    EXPECT_EQ(tracing.GetContourPointPosition(0, 1), Point(0, 7, 2));
    EXPECT_FALSE(tracing.MoveContourPoint(Point(), 0, 9));
}

// The contour has points at (1, 1) and (3, 3), and the radius is 0.5. A click at y 1.2 is 0.2 from
// the first point and erases; one at y 1.6 is 0.6 away and changes nothing, even when the whole
// contour is asked for.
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
        // The history is not cleared between rows, so the check is made against the count at this
        // moment.
        const int before = HistoryManager::Instance().GetUndoCount();
        tracing.RemoveContourOrPointNear(row.at, 0.5f, row.whole);
        ASSERT_EQ(tracing.GetContours().size(), row.contours);
        if (row.contours) {
            EXPECT_EQ(tracing.GetContours()[0].points.size(), row.firstPoints);
        }
        // One contour with two points means that nothing was erased. The other rows must have
        // added exactly one step, and undoing it must bring back the contour with both points.
        if (row.contours != 1 || row.firstPoints != 2) {
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
            HistoryManager::Instance().Undo();
            ASSERT_EQ(tracing.GetContours().size(), 1u);
            EXPECT_EQ(tracing.GetContours()[0].points.size(), 2u);
        }
    }
}

// Reset clears derived points as well as user points, shows the hidden ones again and makes the
// first point current. The direct writes and SetCurrentPointIndex record nothing, so the set is
// the only step.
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

namespace {

// Compares what the edits can change: position, placed and shown. A differing function would go
// unnoticed.
bool SamePoints(const std::vector<CephalometryPoint>& a, const std::vector<CephalometryPoint>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position || a[i].placed != b[i].placed || a[i].shown != b[i].shown)
            return false;
    return true;
}

// The sizes are compared before the loops, so indexing b with a's indices stays in range. A new
// field that an edit can change has to be added here, or a faulty undo of it would pass unnoticed.
bool SameTracing(const Cephalometry::TracingState& a, const Cephalometry::TracingState& b)
{
    if (a.currentPoint != b.currentPoint || a.currentHelpLine != b.currentHelpLine
        || a.moveAlongHelpLine != b.moveAlongHelpLine || a.currentContour != b.currentContour
        || !SamePoints(a.points, b.points) || a.contours.size() != b.contours.size()
        || a.helpLines.size() != b.helpLines.size())
        return false;
    for (std::size_t i = 0; i < a.contours.size(); ++i) {
        const auto& x = a.contours[i];
        const auto& y = b.contours[i];
        if (x.matrix != y.matrix || x.point != y.point || x.points.size() != y.points.size())
            return false;
        for (std::size_t k = 0; k < x.points.size(); ++k)
            if (x.points[k].position != y.points[k].position)
                return false;
    }
    for (std::size_t i = 0; i < a.helpLines.size(); ++i) {
        const auto& x = a.helpLines[i];
        const auto& y = b.helpLines[i];
        if (x.name != y.name || x.endSet[0] != y.endSet[0] || x.endSet[1] != y.endSet[1] || x.ends[0] != y.ends[0]
            || x.ends[1] != y.ends[1])
            return false;
    }
    return true;
}

// Three user points and one derived, two contours and three help lines (the last one selected).
Cephalometry MakeWorkedTracing()
{
    // Point 2 is current and point 3 is also waiting, so stepping either way has somewhere to go.
    // The help line loop adds six ends, giving (0, 0)-(1, 1), (2, 0)-(3, 1) and (4, 0)-(5, 1).
    // These calls record steps, so callers that count steps clear the history afterwards.
    Cephalometry tracing = MakeTracing({ { 0, true }, { 1, true }, { 0, false }, { 0, false } });
    tracing.GetPoints()[0].position = Point(0, 1, 2);
    tracing.SetCurrentPointIndex(2);
    tracing.AddContourPoint(At(1, 1), false);
    tracing.AddContourPoint(At(2, 3), false);
    tracing.AddContourPoint(At(8, 8), true);
    for (int i = 0; i < 6; ++i)
        tracing.AddHelpLinePoint(At(float(i), float(i % 2)));
    return tracing;
}

} // namespace

// Stepping back from 3 passes derived points 2 and 1 and stops at user point 0, whose placed flag
// is cleared so that it can be placed again; the derived ones stay placed.
TEST_F(CephalometryTracingTest, PrevPointPlacesTheLastUserPointAgain)
{
    Cephalometry tracing = MakeTracing({ { 0, true }, { 1, true }, { 1, true } });
    tracing.SetCurrentPointIndex(3);
    tracing.PrevPoint(nullptr);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 0);
    EXPECT_FALSE(tracing.GetPoints()[0].placed);
    EXPECT_TRUE(tracing.GetPoints()[1].placed);
    EXPECT_TRUE(tracing.GetPoints()[2].placed);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 3);
    EXPECT_TRUE(tracing.GetPoints()[0].placed);

    // With no user point before the current one the index ends at -1. The derived point passed on
    // the way becomes placed, just as when stepping forward.
    Cephalometry derivedOnly = MakeTracing({ { 1, false }, { 0, false } });
    derivedOnly.SetCurrentPointIndex(1);
    derivedOnly.PrevPointUnrecorded();
    EXPECT_EQ(derivedOnly.GetCurrentPointIndex(), -1);
    EXPECT_TRUE(derivedOnly.GetPoints()[0].placed);
}

// Each edit must change the state, record exactly one step, and reproduce both end states through
// undo and redo. A new kind of edit is covered by adding a row.
TEST_F(CephalometryTracingTest, EveryStepUndoesAndRedoesExactly)
{
    struct Row {
        const char* name;
        void (*edit)(Cephalometry&);
    };
    const Row rows[] = {
        { "next point", [](Cephalometry& t) { t.NextPoint(nullptr); } },
        { "previous point", [](Cephalometry& t) { t.PrevPoint(nullptr); } },
        { "current point 7 of 4", [](Cephalometry& t) { t.SetCurrentPoint(7, nullptr); } },
        { "place by a click",
            [](Cephalometry& t) {
                auto set = std::make_unique<Zelk::History::HistorySet>();
                t.SetPointPosition(t.GetCurrentPointIndex(), Point(0, 5, 6), set.get());
                t.NextPoint(set.get());
                HistoryManager::Instance().AddHistorySet(set.release());
            } },
        { "a drag over many moves",
            [](Cephalometry& t) {
                // Only the first move of the drag records; the others just change the position.
                // Undo must return to the place before the drag, and redo must reach the last
                // position (9, 1), not the first recorded (0, 1).
                t.SetPointPosition(0, Point(0, 0, 1), nullptr);
                for (int i = 1; i < 10; ++i)
                    t.SetPointPositionUnrecorded(0, Point(0, float(i), 1));
            } },
        { "reset",
            [](Cephalometry& t) {
                auto set = std::make_unique<Zelk::History::HistorySet>();
                t.ResetPoints(set.get());
                HistoryManager::Instance().AddHistorySet(set.release());
            } },
        { "help line end", [](Cephalometry& t) { t.AddHelpLinePoint(At(4, 4)); } },
        { "help line selected", [](Cephalometry& t) { t.SelectHelpLine(0); } },
        { "move along help line", [](Cephalometry& t) { t.SetMoveAlongHelpLine(true); } },
        { "help line renamed", [](Cephalometry& t) { t.RenameCurrentHelpLine(L"Occlusal"); } },
        { "help line removed", [](Cephalometry& t) { t.RemoveCurrentHelpLine(); } },
        { "help line end dragged",
            [](Cephalometry& t) {
                t.MoveHelpLineEnd(Point(0, 9, 0), 1, 0);
                for (int i = 1; i < 5; ++i)
                    t.MoveHelpLineEndUnrecorded(Point(0, 9, float(i)), 1, 0);
            } },
        { "contour point added", [](Cephalometry& t) { t.AddContourPoint(At(9, 9), false); } },
        { "contour point dragged",
            [](Cephalometry& t) {
                t.MoveContourPoint(Point(0, 3, 0), 0, 1);
                for (int i = 1; i < 5; ++i)
                    t.MoveContourPointUnrecorded(Point(0, 3, float(i)), 0, 1);
            } },
        { "contour moved",
            [](Cephalometry& t) {
                // Five equal moves shift the current contour by (5, 2.5) in total, so its point at
                // (8, 8) ends at (13, 10.5), and one undo takes all of it back.
                t.MoveCurrentContour(Zelk::Math::Vector(0, 1, 0.5f));
                for (int i = 1; i < 5; ++i)
                    t.MoveCurrentContourUnrecorded(Zelk::Math::Vector(0, 1, 0.5f));
            } },
        { "contour pivot moved", [](Cephalometry& t) { t.MoveCurrentContourPivot(Zelk::Math::Vector(0, 2, 2)); } },
        { "contour turned",
            [](Cephalometry& t) {
                // The pivot starts at the origin, so the handle goes from +y through 45 degrees to
                // +z, a quarter turn. Start, both turns and end together must leave one step.
                t.StartContourRotation(Point(0, 10, 0));
                t.RotateCurrentContour(Point(0, 7, 7));
                t.RotateCurrentContour(Point(0, 0, 10));
                t.EndContourRotation();
            } },
        { "contour point erased", [](Cephalometry& t) { t.RemoveContourOrPointNear(Point(0, 2, 3), 0.5f, false); } },
        { "contour erased", [](Cephalometry& t) { t.RemoveContourOrPointNear(Point(0, 2, 3), 0.5f, true); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Cephalometry tracing = MakeWorkedTracing();
        // Building the tracing recorded nine steps, three contour points and six help line ends;
        // dropping them leaves the edit's own step to be counted.
        HistoryManager::Instance().Clear();
        const Cephalometry::TracingState before = tracing.GetTracingState();
        row.edit(tracing);
        const Cephalometry::TracingState after = tracing.GetTracingState();
        // Without this check an edit that did nothing would pass both comparisons below.
        EXPECT_FALSE(SameTracing(before, after)) << "the edit changed nothing";
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(SameTracing(tracing.GetTracingState(), before));
        HistoryManager::Instance().Redo();
        EXPECT_TRUE(SameTracing(tracing.GetTracingState(), after));
    }
}

TEST_F(CephalometryTracingTest, HelpLineSwitchesAreStepsOfTheirOwn)
{
    Cephalometry tracing = MakeWorkedTracing();
    HistoryManager::Instance().Clear();
    tracing.SetMoveAlongHelpLine(true);
    // Setting the switch to the value it already has still counts as a step, unlike selecting the
    // line that is already selected.
    tracing.SetMoveAlongHelpLine(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    tracing.SelectHelpLine(tracing.GetCurrentHelpLine());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2) << "selecting the selected line is no step";

    tracing.SelectHelpLine(1);
    const std::wstring name = tracing.GetCurrentHelpLineName();
    tracing.RemoveCurrentHelpLine();
    ASSERT_EQ(tracing.GetHelpLines().size(), 2u);
    EXPECT_EQ(tracing.GetCurrentHelpLine(), 0);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(tracing.GetHelpLines().size(), 3u);
    EXPECT_EQ(tracing.GetHelpLines()[1].name, name);
    EXPECT_EQ(tracing.GetCurrentHelpLine(), 1);
    // With -1 no line is selected: the name is empty and a removal leaves all three lines in
    // place.
    tracing.SelectHelpLine(-1);
    EXPECT_EQ(tracing.GetCurrentHelpLineName(), L"");
    tracing.RemoveCurrentHelpLine();
    EXPECT_EQ(tracing.GetHelpLines().size(), 3u);
}

TEST_F(CephalometryTracingTest, ContourMovesAlongTheHelpLineOnly)
{
    Cephalometry tracing;
    tracing.AddContourPoint(At(1, 1), false);
    tracing.AddHelpLinePoint(At(0, 0));
    tracing.AddHelpLinePoint(At(0, 10)); // ends differ in z only
    tracing.SetMoveAlongHelpLine(true);
    // The help line runs along z, so only the z part of a drag counts: (5, 0) gives no movement
    // and (3, 4) gives (0, 4), taking the point from (1, 1) to (1, 5). Once the switch is off the
    // full (5, 0) applies.
    tracing.MoveCurrentContour(Zelk::Math::Vector(0, 5, 0));
    EXPECT_EQ(tracing.GetContourPointPosition(0, 0), Point(0, 1, 1)) << "a drag across the line moves nothing";
    tracing.MoveCurrentContour(Zelk::Math::Vector(0, 3, 4));
    EXPECT_EQ(tracing.GetContourPointPosition(0, 0), Point(0, 1, 5));
    tracing.SetMoveAlongHelpLine(false);
    tracing.MoveCurrentContour(Zelk::Math::Vector(0, 5, 0));
    EXPECT_EQ(tracing.GetContourPointPosition(0, 0), Point(0, 6, 5));
    EXPECT_EQ(tracing.GetContours()[0].point, Point(0, 5, 4)) << "the pivot moves with the contour";
}

TEST_F(CephalometryTracingTest, PointPickedAfterAMoveIsDrawnWhereItWasPicked)
{
    Cephalometry tracing;
    tracing.AddContourPoint(At(1, 1), false);
    // Moves the drawn point from (1, 1) to (6, 1) and the pivot from the origin to (5, 0), about
    // which the turn below is made.
    tracing.MoveCurrentContour(Zelk::Math::Vector(0, 5, 0));
    tracing.AddContourPoint(At(9, 2), false);
    EXPECT_EQ(tracing.GetContours()[0].points[1].position, Point(0, 4, 2));
    EXPECT_EQ(tracing.GetContourPointPosition(0, 1), Point(0, 9, 2));
    // Turned by a quarter about the pivot, the next picked point still lands where it was picked.
    tracing.StartContourRotation(Point(0, 15, 0));
    // Seen from the pivot, the handle goes from 10 along y to 10 along z, which is the quarter
    // turn. Results after it are compared with a tolerance because the rotation is worked out in
    // floating point.
    tracing.RotateCurrentContour(Point(0, 5, 10));
    // (6, 1) is (1, 1) from the pivot at (5, 0); a quarter turn takes it to (-1, 1) from there.
    const Point turned = tracing.GetContourPointPosition(0, 0);
    EXPECT_NEAR(turned.y, 4.0f, 1e-3);
    EXPECT_NEAR(turned.z, 1.0f, 1e-3);
    tracing.AddContourPoint(At(3, 4), false);
    const Point picked = tracing.GetContourPointPosition(0, 2);
    EXPECT_NEAR(picked.y, 3.0f, 1e-4);
    EXPECT_NEAR(picked.z, 4.0f, 1e-4);
    // Both places lie straight along z from the pivot: a distance of 7.5 counts as on the ring and
    // 8.5 does not.
    EXPECT_TRUE(tracing.IsOnContourRing(Point(0, 5, 7.5f)));
    EXPECT_FALSE(tracing.IsOnContourRing(Point(0, 5, 8.5f)));
    int contour = -1;
    int point = -1;
    ASSERT_TRUE(tracing.FindNearestContour(Point(0, 3, 4.2f), 1.0f, contour, point));
    EXPECT_EQ(point, 2);
}
