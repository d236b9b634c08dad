/*
 * Checks the undo commands for arches by building a command from the live object, editing that
 * object and then executing the HistorySet that holds the command. One execution exchanges the
 * stored state with the live one, so the same call serves as undo and as redo, and the tests call
 * it repeatedly to see both directions. The command has to be built before the edit, because it
 * keeps the state it finds at that moment. Where a scene is attached, its notes show which
 * refreshes an execution sent and in what order.
 */
#include "zelk/arches/HistoryCommandArch.h"
#include "zelk/arches/HistoryCommandArchCurve.h"
#include "zelk/history/commands/HistoryCommandGavartArch.h"

#include "zelk/arches/ArchMaxilla.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchScene.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Zelk::Arches;
using Zelk::History::HistorySet;
using Zelk::History::Arches::HistoryCommandArch;
using Zelk::History::Arches::HistoryCommandArchCurve;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Logs both notifications in one list, so a test can compare their order as well as their number.
// The list keeps growing across executions.
struct RecordingScene : ArchScene {
    std::vector<std::string> notes;
    void NotifyComponentsChanged() override { notes.push_back("components"); }
    void NotifyRepaint() override { notes.push_back("repaint"); }
};

// Compares field by field, so a field added to ArchParameters has to be added here too, or an
// exchange that misses it would go unnoticed. The gaps are compared as bytes, which suits values
// that were copied rather than calculated again.
bool SameBlock(const ArchParameters& a, const ArchParameters& b)
{
    return a.CurrentShape == b.CurrentShape && a.Locked == b.Locked && a.BeginClipping == b.BeginClipping
        && a.EndClipping == b.EndClipping && a.Scale == b.Scale && a.Position == b.Position
        && a.Rotation == b.Rotation && a.ShowBolton == b.ShowBolton && a.MiddlePointOffset == b.MiddlePointOffset
        && a.BoltonDisplayMode == b.BoltonDisplayMode && std::memcmp(a.ToothGaps, b.ToothGaps, sizeof(a.ToothGaps)) == 0;
}

// Gives the same values on each call, so a test can assign one result to an arch and compare the
// arch with a second one.
ArchParameters MovedBlock()
{
    ArchParameters p;
    p.CurrentShape = reinterpret_cast<ArchShape*>(0x1234); // compared only, never used
    p.Locked = true;
    p.BeginClipping = 1.5f;
    p.EndClipping = 2.5f;
    p.Scale = Vector(1.1f, 0.9f, 1.0f);
    p.Position = Point(3, -18, 2);
    p.Rotation = Vector(5, 10, -15);
    p.ShowBolton = true;
    p.MiddlePointOffset = 0.75f;
    p.BoltonDisplayMode = 2;
    // The gaps rise from 0 to 1.5, so entries that were skipped or shifted in an exchange show up
    // in the comparison.
    for (int i = 0; i < 16; ++i)
        p.ToothGaps[i] = 0.1f * i;
    return p;
}

TEST(HistoryCommandArchTest, UndoAndRedoExchangeTheWholeBlock)
{
    RecordingScene scene;
    ArchMaxilla arch(&scene);
    const ArchParameters before = arch.Parameters;
    HistorySet set;
    set.AddCommand(new HistoryCommandArch(&set, 0, &arch, &arch.Parameters));
    arch.Parameters = MovedBlock();

    // The three executions are undo, redo and undo again. The last one proves that the redo stored
    // the old block once more.
    set.Execute();
    EXPECT_TRUE(SameBlock(arch.Parameters, before));
    // Checked after the first execution only, since each further one would add to the list.
    EXPECT_EQ(scene.notes, (std::vector<std::string> { "components", "repaint" }));
    set.Execute();
    EXPECT_TRUE(SameBlock(arch.Parameters, MovedBlock()));
    set.Execute();
    EXPECT_TRUE(SameBlock(arch.Parameters, before));
}

TEST(HistoryCommandArchTest, CommandCases)
{
    // Swapping and notifying are expected separately, because an arch without a scene still swaps
    // but has nobody to notify.
    struct Row {
        const char* name;
        int disabled;
        bool withScene;
        bool withBlock;
        bool swaps;
        bool notifies;
    };
    const Row rows[] = {
        { "null block swaps in the defaults", 0, true, false, true, true },
        { "arch without scene swaps silently", 0, false, true, true, false },
        { "disabled does nothing", 1, true, true, false, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingScene scene;
        ArchMaxilla arch(row.withScene ? &scene : nullptr);
        arch.Parameters = MovedBlock();
        ArchParameters saved = MovedBlock();
        // The saved block differs from the live one in this field alone, 9.0 against 1.5, and that
        // is enough to tell whether the exchange took place.
        saved.BeginClipping = 9.0f;
        HistorySet set;
        set.AddCommand(new HistoryCommandArch(&set, row.disabled, &arch, row.withBlock ? &saved : nullptr));
        set.Execute();
        // A disabled command leaves the live block, an enabled one brings in the saved block, and
        // without a saved block the default-constructed parameters come in.
        const ArchParameters expected = !row.swaps ? MovedBlock() : row.withBlock ? saved : ArchParameters();
        EXPECT_TRUE(SameBlock(arch.Parameters, expected));
        EXPECT_EQ(scene.notes.size(), row.notifies ? 2u : 0u);
    }
}

TEST(HistoryCommandArchCurveTest, UndoRestoresPointsAndEntriesButNotTheStarts)
{
    RecordingScene scene;
    ArchCurve curve(&scene, 16, 24);
    curve.Points = { Point(0, 0, 0), Point(1, 1, 0), Point(2, 0, 0) };
    curve.ToothTable.SetMesialSpace(16, 0.5f);
    curve.ToothTable.SetGapBefore(24, 0.25f);

    HistorySet set;
    set.AddCommand(new HistoryCommandArchCurve(&set, 0, &curve, &curve));
    // The edits cover an added point, a changed point, a changed entry and an entry first set
    // after the copy was taken. That last one has to return to 0.
    curve.Points.push_back(Point(3, 3, 3));
    curve.Points[0] = Point(-1, 0, 0);
    curve.ToothTable.SetMesialSpace(16, 2.0f);
    curve.ToothTable.SetDistalSpace(31, 1.0f);
    curve.ToothTable.FirstSideStart = 99; // the starts belong to the curve, not to the undo copy

    set.Execute();
    ASSERT_EQ(curve.Points.size(), 3u);
    EXPECT_TRUE(curve.Points[0] == Point(0, 0, 0));
    EXPECT_EQ(curve.ToothTable.GetMesialSpace(16), 0.5f);
    EXPECT_EQ(curve.ToothTable.GetGapBefore(24), 0.25f);
    EXPECT_EQ(curve.ToothTable.GetDistalSpace(31), 0.0f);
    EXPECT_EQ(curve.ToothTable.FirstSideStart, 99);
    EXPECT_EQ(curve.ToothTable.SecondSideStart, 24);
    EXPECT_EQ(scene.notes, (std::vector<std::string> { "components", "repaint" }));

    set.Execute();
    ASSERT_EQ(curve.Points.size(), 4u);
    EXPECT_EQ(curve.ToothTable.GetMesialSpace(16), 2.0f);
    EXPECT_EQ(curve.ToothTable.GetDistalSpace(31), 1.0f);
    EXPECT_EQ(curve.ToothTable.FirstSideStart, 99);
}

TEST(HistoryCommandArchCurveTest, DisabledOrSceneless)
{
    for (int disabled : { 0, 1 }) {
        SCOPED_TRACE(disabled);
        ArchCurve curve(nullptr, 8, 0);
        curve.Points = { Point(1, 2, 3) };
        HistorySet set;
        // With no source curve the command holds an empty point list, so the enabled run leaves 0
        // points and the disabled run keeps its 1.
        set.AddCommand(new HistoryCommandArchCurve(&set, disabled, &curve, nullptr));
        set.Execute();
        EXPECT_EQ(curve.Points.size(), disabled ? 1u : 0u);
    }
}

} // namespace

TEST(HistoryCommandGavartArchTest, UndoAndRedoExchangeBothTablesValuesAndRebuildTheArch)
{
    GavartArch arch;
    arch.upperPoints = { Point(0, 0, 0) };
    arch.pointLists[0] = { Point(6, 0, 0), Point(5, 0, 0) };
    arch.Recompute();
    EXPECT_TRUE(arch.laidPoints[0].empty()); // one point is no arch form yet
    HistorySet set;
    set.AddCommand(new Zelk::History::Arches::HistoryCommandGavartArch(&set, 0, &arch, &arch));
    arch.upperTable.SetMesialSpace(3, 0.5f);
    arch.lowerTable.SetGapBefore(20, 1.25f);
    // Added after the command was built, and not taken back by it: the rebuilt layout below has
    // two points, which a single upper point could not give.
    arch.upperPoints.push_back(Point(10, 0, 0));
    // Two rounds give undo, redo, undo, redo, so each direction also runs on state that an earlier
    // exchange left behind.
    for (int round = 0; round < 2; ++round) {
        set.Execute();
        EXPECT_EQ(arch.upperTable.GetMesialSpace(3), 0.0f);
        EXPECT_EQ(arch.lowerTable.GetGapBefore(20), 0.0f);
        // Quadrant starts are the arch's own and stay.
        EXPECT_EQ(arch.upperTable.FirstSideStart, 8);
        EXPECT_EQ(arch.lowerTable.FirstSideStart, 16);
        // The layout follows the arch's current points.
        EXPECT_EQ(arch.laidPoints[0].size(), 2u);
        set.Execute();
        EXPECT_EQ(arch.upperTable.GetMesialSpace(3), 0.5f);
        EXPECT_EQ(arch.lowerTable.GetGapBefore(20), 1.25f);
    }
}
