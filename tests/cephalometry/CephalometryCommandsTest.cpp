/*
 * Checks that edits of contours and help lines can be undone and redone through the history, by
 * comparing text snapshots of the tracing. An edit records its command first and then changes the
 * tracing directly; the history manager, one shared instance, later replays the command against
 * that tracing. A counting scene shows that replays announce themselves. The second test replays
 * commands whose contour point, help line or whole tracing has gone.
 */
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryScene.h"
#include "zelk/cephalometry/HistoryCommandCephalometryContour.h"
#include "zelk/cephalometry/HistoryCommandCephalometryHelpLine.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryContour;
using Zelk::Cephalometry::CephalometryHelpLine;
using Zelk::Cephalometry::HistoryCommandCephalometryContour;
using Zelk::Cephalometry::HistoryCommandCephalometryHelpLine;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Math::GeometryObjectPoint;

namespace {

// Component notices are counted and the other notifications are swallowed, so a tracing can run
// its commands without a real view.
struct CountingScene : Zelk::Cephalometry::CephalometryScene {
    int components = 0;
    void NotifyComponentsChanged() override { ++components; }
    void NotifyRepaint() override { }
    void NotifyModified() override { }
    void NotifyCephalometryChanged(bool) override { }
};

// Puts the fields that the edits below touch into one string, so two states compare with ==. An
// edit of a field left out here would not show, and the before/after check would stop the test.
// Names are narrowed character by character, which suits the ASCII names used here.
std::string State(const Cephalometry& tracing)
{
    std::ostringstream text;
    for (const CephalometryContour& contour : tracing.GetContours()) {
        text << "[" << contour.matrix.m[12] << "," << contour.point.y << "," << contour.ringRadius << ":";
        for (const GeometryObjectPoint& p : contour.points)
            text << p.position.y << "/" << p.position.z << " ";
        text << "]";
    }
    for (const CephalometryHelpLine& line : tracing.GetHelpLines())
        text << "{" << line.endSet[0] << line.endSet[1] << line.ends[0].y << "," << line.ends[1].z << ","
             << std::string(line.name.begin(), line.name.end()) << "}";
    return text.str();
}

// The history outlives a test, so commands left in it could be undone by the next one. Declared
// first in its scope, the guard is destroyed last: its final Clear runs after the local tracing
// has gone.
struct HistoryGuard {
    HistoryGuard() { HistoryManager::Instance().Clear(); }
    ~HistoryGuard() { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST(CephalometryCommandsTest, ContourAndHelpLineKindsUndoRedoAndUndoAgain)
{
    struct Case {
        const char* name;
        std::function<void(Cephalometry&, HistorySet*)> edit;
    };
    const Case cases[] = {
        { "point appended",
            [](Cephalometry& t, HistorySet* set) {
                auto& points = t.GetContours()[1].points;
                // Recorded while the contour still has three points, so the index is 3, the place
                // the new point takes afterwards.
                set->AddCommand(new HistoryCommandCephalometryContour(
                    set, HistoryCommandCephalometryContour::PointIn, &t, 1, static_cast<int>(points.size())));
                points.push_back(GeometryObjectPoint(0, 7, 8));
            } },
        { "middle point removed",
            [](Cephalometry& t, HistorySet* set) {
                auto& points = t.GetContours()[1].points;
                // Has to be built before the erase, while index 1 still names the point (0, 2, 2)
                // that an undo must bring back.
                set->AddCommand(
                    new HistoryCommandCephalometryContour(set, HistoryCommandCephalometryContour::PointOut, &t, 1, 1));
                points.erase(points.begin() + 1);
            } },
        { "point moved",
            [](Cephalometry& t, HistorySet* set) {
                set->AddCommand(
                    new HistoryCommandCephalometryContour(set, HistoryCommandCephalometryContour::PointMoved, &t, 0, 0));
                t.GetContours()[0].points[0] = GeometryObjectPoint(0, -4, -4);
            } },
        { "contour moved",
            [](Cephalometry& t, HistorySet* set) {
                // One command has to restore the matrix, the point and the ring radius together;
                // no single point of the contour is concerned, hence the -1.
                set->AddCommand(
                    new HistoryCommandCephalometryContour(set, HistoryCommandCephalometryContour::Placement, &t, 0, -1));
                t.GetContours()[0].matrix.Translate(5, 0, 0);
                t.GetContours()[0].point = Zelk::Math::Point(0, 3, 0);
                t.GetContours()[0].ringRadius = 9.0f;
            } },
        { "help line edited",
            [](Cephalometry& t, HistorySet* set) {
                set->AddCommand(new HistoryCommandCephalometryHelpLine(set, 0, &t, 1));
                CephalometryHelpLine& line = t.GetHelpLines()[1];
                // The second end starts unset, so undo must clear this flag as well as restore the
                // position and the name.
                line.endSet[1] = true;
                line.ends[1] = Zelk::Math::Point(0, 0, 12);
                line.name = L"renamed";
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryGuard guard;
        CountingScene scene;
        Cephalometry tracing;
        tracing.SetScene(&scene);
        // With two contours and two help lines, a command that used the wrong index would alter
        // the neighbour, and the snapshot would show it.
        for (int i = 0; i < 2; ++i) {
            CephalometryContour contour;
            contour.points = { GeometryObjectPoint(0, 1, 1), GeometryObjectPoint(0, 2, 2), GeometryObjectPoint(0, 3, 3) };
            tracing.GetContours().push_back(contour);
            CephalometryHelpLine line;
            line.endSet[0] = true;
            line.name = L"line";
            tracing.GetHelpLines().push_back(line);
        }
        const std::string before = State(tracing);
        auto* set = new HistorySet;
        c.edit(tracing, set);
        const std::string after = State(tracing);
        // Without a visible change, the comparisons after undo and redo would prove nothing.
        ASSERT_NE(before, after);
        HistoryManager::Instance().AddHistorySet(set);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(State(tracing), before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(State(tracing), after);
        // A second undo shows that redo leaves the command able to go back again.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(State(tracing), before);
        // One notice each for undo, redo and undo; the direct edits in the cases add none.
        EXPECT_EQ(scene.components, 3);
    }
}

TEST(CephalometryCommandsTest, CommandsOfAGoneTracingOrPlaceDoNothing)
{
    HistoryGuard guard;
    auto tracing = std::make_unique<Cephalometry>();
    tracing->GetContours().emplace_back();
    tracing->GetHelpLines().emplace_back();
    // Recorded on places that are then removed outside the history.
    HistoryManager::Instance().AddCommand(
        new HistoryCommandCephalometryContour(nullptr, HistoryCommandCephalometryContour::PointOut, tracing.get(), 0, 5));
    HistoryManager::Instance().AddCommand(new HistoryCommandCephalometryHelpLine(nullptr, 0, tracing.get(), 0));
    tracing->GetHelpLines().clear();
    // The newest command goes first: the help line one finds an empty list, then the contour one
    // names point 5 of a contour without points and must insert nothing.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(tracing->GetContours()[0].points.empty());
    HistoryManager::Instance().AddCommand(
        new HistoryCommandCephalometryContour(nullptr, HistoryCommandCephalometryContour::Placement, tracing.get(), 0, 0));
    // The command was given the raw address from get(), so it has to notice by itself that the
    // tracing is gone. Reaching the end of the test is the whole check from here on.
    tracing.reset();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Redo();
}
