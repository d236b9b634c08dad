/*
 * Edits upper and lower arches that carry small hand-built wire forms, and checks the changed
 * parameters, the notices sent to the scene and the steps left in the undo history. Tests that
 * need a wire empty the arch's forms, add their own and make one current with RestoreShapeByIndex,
 * which neither notifies nor records, so what is counted comes from the edit alone. The test scene
 * also supplies the tooth widths behind the Bolton layout.
 */
#include "zelk/arches/ArchMandible.h"
#include "zelk/arches/ArchMaxilla.h"
#include "zelk/arches/ArchScene.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Zelk::Arches;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Notes every call an arch makes of its scene, and gives tooth widths by id.
class RecordingScene : public ArchScene {
public:
    void NotifyComponentsChanged() override { notes.push_back("components"); }
    void NotifyRepaint() override { notes.push_back("repaint"); }
    void NotifyModified() override { notes.push_back("modified"); }
    void PutOnWire(bool, bool, Zelk::History::HistorySet*) override { notes.push_back("wire"); }
    // Leaves width untouched when the id has no entry; the false result makes the layout skip that
    // tooth.
    bool GetToothWidth(int toothId, float& width) const override
    {
        const auto found = widths.find(toothId);
        if (found == widths.end())
            return false;
        width = found->second;
        return true;
    }
    std::vector<std::string> notes;
    std::map<int, float> widths;
};

using Notes = std::vector<std::string>;
// Tests compare the whole list, so order and repeats count: a change of form or placement puts the
// wire on first and then refreshes the view.
const Notes kWireRefresh = { "wire", "repaint", "components", "modified" };
// Clipping, locking and display settings skip the wire step.
const Notes kViewRefresh = { "repaint", "components", "modified" };

// The arch owns the form through Shapes; the returned plain pointer survives later additions,
// because the vector moves only the owning pointers, but not Shapes.clear(). The form is not made
// current here.
ArchShape* AddForm(Arch& arch, std::int32_t id, std::vector<Point> points)
{
    auto shape = std::make_unique<ArchShape>();
    shape->WireID = id;
    shape->Points = std::move(points);
    arch.Shapes.push_back(std::move(shape));
    return arch.Shapes.back().get();
}

// A form bent symmetrically about x = 50: down from (0, 30) to (40, 0), flat to (60, 0), back up.
std::vector<Point> SymmetricForm()
{
    // Both legs span 40 by 30 and so are 50 long; a run of 5 along one moves 4 in x and 3 in y.
    return { Point(0, 30, 0), Point(40, 0, 0), Point(60, 0, 0), Point(100, 30, 0) };
}

// The undo history is one object that outlives each test, so a leftover step would raise the count
// seen by the next one.
class ArchEditTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

// Each row applies one edit to a fresh arch with two forms, compares notices and step count, then
// undoes the step and compares the parameters with a copy taken before. The Unrecorded setters
// still notify the scene but add no step, and an edit that changes nothing does neither.
TEST_F(ArchEditTest, SettersRecordTheirUndoStepAndRefreshInOrder)
{
    struct Row {
        const char* name;
        std::function<void(Arch&)> edit;
        int undoSteps;
        Notes notes;
    };
    // Locking twice gives one step and one refresh, because the second call finds the flag already
    // set. Resetting to a form records a step yet sends no notice.
    const Row rows[] = {
        { "position asked", [](Arch& a) { a.SetPosition(Point(1, 2, 3)); }, 1, kWireRefresh },
        { "position not asked", [](Arch& a) { a.SetPositionUnrecorded(Point(1, 2, 3)); }, 0, kWireRefresh },
        { "rotation", [](Arch& a) { a.SetRotation(Vector(0, 0, 10)); }, 1, kWireRefresh },
        { "scale", [](Arch& a) { a.SetScale(Vector(2, 1, 1)); }, 1, kWireRefresh },
        { "midline", [](Arch& a) { a.SetMiddlePointOffset(2.0f); }, 1, kWireRefresh },
        { "begin clipping", [](Arch& a) { a.SetBeginClipping(4.0f); }, 1, kViewRefresh },
        { "end clipping", [](Arch& a) { a.SetEndClippingUnrecorded(4.0f); }, 0, kViewRefresh },
        { "locked twice is one step", [](Arch& a) { a.SetLocked(true); a.SetLocked(true); }, 1, kViewRefresh },
        { "unchanged flag does nothing", [](Arch& a) { a.SetShowBolton(false); }, 0, {} },
        { "display mode", [](Arch& a) { a.SetBoltonDisplayMode(1); }, 1, kViewRefresh },
        { "form by index", [](Arch& a) { a.SelectShapeByIndex(1); }, 1, kWireRefresh },
        { "the current form by index", [](Arch& a) { a.SelectShapeByIndex(0); }, 0, {} },
        { "form by wire id without a set", [](Arch& a) { a.SelectShapeByWireID(302, nullptr); }, 1, kWireRefresh },
        { "unknown wire id", [](Arch& a) { a.SelectShapeByWireID(999, nullptr); }, 0, {} },
        { "reset to a form", [](Arch& a) { a.ResetToShape(a.Shapes[1].get()); }, 1, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        RecordingScene scene;
        ArchMaxilla arch(&scene);
        // Drops any forms the constructor loaded, so that indexes 0 and 1 mean the two added here.
        // CurrentShape is a plain pointer to a form, so it has to be set again before the arch is
        // used.
        arch.Shapes.clear();
        AddForm(arch, 300, SymmetricForm());
        AddForm(arch, 302, SymmetricForm());
        arch.RestoreShapeByIndex(0);
        // A copy, since the edit writes to arch.Parameters. Its CurrentShape points at form 300,
        // which stays alive in Shapes, so the pointers can be compared after Undo.
        const ArchParameters before = arch.Parameters;
        row.edit(arch);
        EXPECT_EQ(scene.notes, row.notes);
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), row.undoSteps);
        if (row.undoSteps == 0)
            continue;
        // Undo gives back the whole block as it was before the first change.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(arch.Parameters.CurrentShape, before.CurrentShape);
        EXPECT_EQ(arch.Parameters.Position, before.Position);
        EXPECT_EQ(arch.Parameters.Rotation, before.Rotation);
        EXPECT_EQ(arch.Parameters.Scale, before.Scale);
        EXPECT_EQ(arch.Parameters.Locked, before.Locked);
        EXPECT_EQ(arch.Parameters.BeginClipping, before.BeginClipping);
        EXPECT_EQ(arch.Parameters.MiddlePointOffset, before.MiddlePointOffset);
        EXPECT_EQ(arch.Parameters.BoltonDisplayMode, before.BoltonDisplayMode);
    }
}

// With a caller's set, the selection puts its command there and neither notifies the scene nor
// adds an undo step itself. Two forms share id 301, and the first in the list is taken.
TEST_F(ArchEditTest, WireIdSelectionIntoACallersSet)
{
    RecordingScene scene;
    ArchMandible arch(&scene);
    arch.Shapes.clear();
    AddForm(arch, 300, SymmetricForm());
    ArchShape* first = AddForm(arch, 301, SymmetricForm());
    AddForm(arch, 301, SymmetricForm());
    arch.RestoreShapeByIndex(0);
    HistorySet set;
    arch.SelectShapeByWireID(301, &set);
    EXPECT_EQ(arch.Parameters.CurrentShape, first);
    EXPECT_EQ(set.GetCommandCount(), 1);
    EXPECT_TRUE(scene.notes.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(arch.GetWireID(), 301);
    EXPECT_EQ(arch.GetCurrentShapeIndex(), 1u);
}

// The first table goes from clipping lengths to plate positions, the second from a reference point
// to the lengths. Begin clipping runs along the wire from its first point and end clipping from
// its last, so on this form of length 30 an end clipping of 5 lies at x = 25.
TEST_F(ArchEditTest, ClippingPlatesAndClippingFromReferencePoints)
{
    // Two segments of 10 and 20 along x, drawn at the origin.
    const std::vector<Point> form = { Point(0, 0, 0), Point(10, 0, 0), Point(30, 0, 0) };
    struct Row {
        const char* name;
        float begin, end;
        bool beginPlate, endPlate;
        Point beginAt, endAt;
    };
    const Row plates[] = {
        { "no clipping: plates on the ends", 0, 0, true, true, Point(0, 0, 0), Point(30, 0, 0) },
        { "inside the second segment", 15, 5, true, true, Point(15, 0, 0), Point(25, 0, 0) },
        { "the whole length: on the other end", 30, 30, true, true, Point(30, 0, 0), Point(0, 0, 0) },
        { "beyond the form: no plate", 30.5f, 31, false, false, Point(), Point() },
    };
    for (const Row& row : plates) {
        SCOPED_TRACE(row.name);
        ArchMaxilla arch(nullptr);
        arch.Shapes.clear();
        const ArchShape* shape = AddForm(arch, 1, form);
        arch.RestoreShapeByIndex(0);
        arch.Parameters.Position = Point(0, 0, 0);
        arch.Parameters.BeginClipping = row.begin;
        arch.Parameters.EndClipping = row.end;
        Point at;
        Point next;
        // True asks for the begin plate, false for the end plate. A clipping equal to the length,
        // 30, still gives a plate, on the opposite end; 30.5 gives none.
        ASSERT_EQ(shape->FindClipPosition(&arch, true, at, next), row.beginPlate);
        if (row.beginPlate) {
            EXPECT_NEAR(at.Distance(row.beginAt), 0.0f, 1e-5f);
        }
        ASSERT_EQ(shape->FindClipPosition(&arch, false, at, next), row.endPlate);
        if (row.endPlate) {
            EXPECT_NEAR(at.Distance(row.endAt), 0.0f, 1e-5f);
        }
    }

    struct Reference {
        const char* name;
        Point point;
        float begin, end; // -1: unchanged
    };
    // Where both sides find a segment, the two lengths add up to 30: (22, 0, 5) gives 22 and 8,
    // its height ignored. At the very first point only the end side finds one, so the begin
    // clipping stays as it was.
    const Reference references[] = {
        { "beside the first segment", Point(4, 2, 0), 4, 26 },
        { "beside the second segment, above the wire", Point(22, 0, 5), 22, 8 },
        { "on the corner: the first segment that separates it", Point(10, -1, 0), 10, 20 },
        { "on the very first point: beside no segment from the begin side", Point(0, 0, 0), -1, 30 },
        { "before the first point", Point(-1, 0, 0), -1, -1 },
        { "beyond the last point", Point(31, 0, 0), -1, -1 },
    };
    for (const Reference& row : references) {
        SCOPED_TRACE(row.name);
        RecordingScene scene;
        ArchMaxilla arch(&scene);
        arch.Shapes.clear();
        AddForm(arch, 1, form);
        arch.RestoreShapeByIndex(0);
        arch.Parameters.Position = Point(0, 0, 0);
        // No clipping expected from a calculation is negative, so a remaining -1 shows that the
        // call wrote nothing.
        arch.Parameters.BeginClipping = -1;
        arch.Parameters.EndClipping = -1;
        arch.CalculateBeginClipping(row.point);
        arch.CalculateEndClipping(row.point);
        EXPECT_NEAR(arch.Parameters.BeginClipping, row.begin, 1e-4f);
        EXPECT_NEAR(arch.Parameters.EndClipping, row.end, 1e-4f);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

TEST_F(ArchEditTest, WireEndsFromASidesTwoPoints)
{
    ArchMaxilla arch(nullptr);
    arch.Shapes.clear();
    AddForm(arch, 1, { Point(0, 0, 0), Point(100, 0, 0) });
    arch.RestoreShapeByIndex(0);
    arch.Parameters.Position = Point(0, 0, 0);
    // The side near the first point is clipped at its far point, whatever the side is called.
    arch.SetLeftEndPoints(Point(3, 1, 0), Point(12, 1, 0));
    // This side lies near the last point, so its far point counts from there: 100 - 85 = 15. The
    // distance of 1 beside the wire plays no part.
    arch.SetRightEndPoints(Point(96, -1, 0), Point(85, -1, 0));
    EXPECT_NEAR(arch.Parameters.BeginClipping, 12.0f, 1e-4f);
    EXPECT_NEAR(arch.Parameters.EndClipping, 15.0f, 1e-4f);
}

// Each row sets the widths, acts, and only then asks for the layout, so stored gaps and drags are
// already in it. Ids from 8 run from the midline toward the wire's end, ids from 0 toward its
// beginning; in both cases a pair's first point is the one further along the wire.
TEST_F(ArchEditTest, BoltonLayoutGapsWidthSumAndGapDrags)
{
    // One table over the layout, the width sum and the drag of a gap, on the symmetric form (length
    // 2 x 50 + 20 = 120, midline at x = 50 on the flat part).
    struct Row {
        const char* name;
        std::map<int, float> widths;
        std::function<void(Arch&)> act;
        std::function<void(const Arch&, const Arch::ToothEnds&)> check;
    };
    const auto innerEnds = [](const Arch::ToothEnds& ends) {
        // Tooth 21 (first side) ends nearer the midline with its second point, 11 with its first.
        return std::make_pair(ends.at(8).second, ends.at(0).first);
    };
    const Row rows[] = {
        { "zero gaps: both central incisors start at one point", { { 8, 8.5f }, { 0, 8.5f } }, [](Arch&) {},
            [&](const Arch&, const Arch::ToothEnds& ends) {
                const auto inner = innerEnds(ends);
                EXPECT_NEAR(inner.first.Distance(inner.second), 0.0f, 1e-4f);
                EXPECT_NEAR(inner.first.Distance(Point(50, 0, 0)), 0.0f, 1e-4f);
            } },
        { "gaps g put them 2g apart", { { 8, 8.5f }, { 0, 8.5f } },
            [](Arch& a) {
                // Each gap lies between the midline and its own tooth, so the inner ends fall at x
                // = 51.5 and 48.5.
                a.StoreToothValue(8, 1.5f);
                a.StoreToothValue(0, 1.5f);
            },
            [&](const Arch&, const Arch::ToothEnds& ends) {
                const auto inner = innerEnds(ends);
                EXPECT_NEAR(inner.first.Distance(inner.second), 3.0f, 1e-4f);
            } },
        { "the layout follows the bend", { { 8, 8.0f }, { 9, 7.0f }, { 10, 10.0f } }, [](Arch&) {},
            [](const Arch&, const Arch::ToothEnds& ends) {
                // 21 ends at x = 58; 22 runs 2 mm on the flat and 5 mm up the leg of slope 3/4.
                EXPECT_NEAR(ends.at(8).first.Distance(Point(58, 0, 0)), 0.0f, 1e-4f);
                EXPECT_NEAR(ends.at(9).first.Distance(Point(64, 3, 0)), 0.0f, 1e-4f);
                // Ten more up the same leg add 8 in x and 6 in y to (64, 3).
                EXPECT_NEAR(ends.at(10).first.Distance(Point(72, 9, 0)), 0.0f, 1e-4f);
            } },
        { "a tooth past the wire's end ends its side", { { 8, 40.0f }, { 9, 40.0f }, { 10, 5.0f } },
            [](Arch&) {},
            [](const Arch&, const Arch::ToothEnds& ends) {
                // Each half of the wire is 60 long: the first 40 fits, the next would reach 80.
                // Tooth 10 is missing too, although its 5 would fit after the first, because the
                // side stops there.
                EXPECT_EQ(ends.count(8), 1u);
                EXPECT_EQ(ends.count(9), 0u);
                EXPECT_EQ(ends.count(10), 0u);
            } },
        { "width sum to the hundredth, halves upward", { { 3, 8.554f }, { 12, 8.555f } }, [](Arch&) {},
            [](const Arch& a, const Arch::ToothEnds&) { EXPECT_FLOAT_EQ(a.GetTeethWidthSum(), 17.11f); } },
        { "a drag away from the midline lengthens the gap up to 10", { { 8, 8.0f } },
            [](Arch& a) {
                // Tooth 8 lies on the +x side of the midline, so this drag leads away from it; 9.5
                // + 2 = 11.5 is held at 10.
                a.StoreToothValue(8, 9.5f);
                a.MovePoint(Matrix(), 8, Vector(2, 0, 0));
            },
            [](const Arch& a, const Arch::ToothEnds&) { EXPECT_EQ(a.GetToothValue(8), 10.0f); } },
        { "a drag toward the midline shortens it down to 0", { { 0, 8.0f } },
            [](Arch& a) {
                // Tooth 0 lies on the other side, so the same drag now points at the midline, and
                // 1.5 - 2 is held at 0.
                a.StoreToothValue(0, 1.5f);
                a.MovePoint(Matrix(), 0, Vector(2, 0, 0));
            },
            [](const Arch& a, const Arch::ToothEnds&) { EXPECT_EQ(a.GetToothValue(0), 0.0f); } },
        { "a drag across the wire counts as toward the midline", { { 8, 8.0f } },
            [](Arch& a) {
                // The drag is square to the wire and 1 long; its whole length comes off the gap, 3
                // - 1 = 2.
                a.StoreToothValue(8, 3.0f);
                a.MovePointUnrecorded(Matrix(), 8, Vector(0, 0, 1));
            },
            [](const Arch& a, const Arch::ToothEnds&) { EXPECT_EQ(a.GetToothValue(8), 2.0f); } },
        { "a drag of a tooth not laid out changes no gap", { { 8, 8.0f } },
            [](Arch& a) {
                a.StoreToothValue(9, 3.0f);
                a.MovePointUnrecorded(Matrix(), 9, Vector(1, 0, 0));
            },
            [](const Arch& a, const Arch::ToothEnds&) { EXPECT_EQ(a.GetToothValue(9), 3.0f); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingScene scene;
        scene.widths = row.widths;
        ArchMaxilla arch(&scene);
        arch.Shapes.clear();
        AddForm(arch, 1, SymmetricForm());
        arch.RestoreShapeByIndex(0);
        arch.Parameters.Position = Point(0, 0, 0);
        row.act(arch);
        row.check(arch, arch.GetBoltonPoints());
    }
}

// A gap drag refreshes the view without a wire or modified notice. Given kWholeArch instead of a
// tooth id, the same method shifts the position, here from the lower arch's starting (0, -20, 0).
TEST_F(ArchEditTest, GapDragIsOneUndoStepAndWholeArchDragMoves)
{
    RecordingScene scene;
    scene.widths = { { 24, 8.0f } };
    ArchMandible arch(&scene);
    arch.Shapes.clear();
    AddForm(arch, 1, SymmetricForm());
    arch.RestoreShapeByIndex(0);
    // Tooth 24 sits at x below 50, so -x leads away from the midline and the gap grows from 0 to
    // 3.
    arch.MovePoint(Matrix(), 24, Vector(-3, 0, 0));
    EXPECT_EQ(arch.GetToothValue(24), 3.0f);
    EXPECT_EQ(scene.notes, (Notes { "repaint", "components" }));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(arch.GetToothValue(24), 0.0f);
    arch.MovePoint(Matrix(), Arch::kWholeArch, Vector(1, 1, 1));
    EXPECT_EQ(arch.Parameters.Position, Point(1, -19, 1));
}

// Ids run through both jaws, 0 to 15 upper and 16 to 31 lower. For an id of the other jaw an arch
// gives an empty label and a gap of 0 instead of failing.
TEST_F(ArchEditTest, ToothLabelsAndValuesOfEachJaw)
{
    ArchMaxilla upper(nullptr);
    ArchMandible lower(nullptr);
    EXPECT_EQ(upper.GetToothLabel(0), L"11");
    EXPECT_EQ(upper.GetToothLabel(15), L"28");
    EXPECT_EQ(upper.GetToothLabel(16), L"");
    EXPECT_EQ(lower.GetToothLabel(16), L"31");
    EXPECT_EQ(lower.GetToothLabel(31), L"48");
    EXPECT_EQ(lower.GetToothLabel(7), L"");
    HistorySet set;
    upper.SetToothValue(0, 2.5f, &set);
    // Slots start with the first side, so tooth 11, the first of the second side, lands in slot 8.
    EXPECT_EQ(upper.Parameters.ToothGaps[8], 2.5f);
    // An id outside the jaw still records, and changes nothing.
    lower.SetToothValue(0, 2.5f, &set);
    EXPECT_EQ(set.GetCommandCount(), 2);
    EXPECT_EQ(lower.GetToothValue(0), 0.0f);
}

// One frame has its origin midway between the two points, the other at a point given separately.
// The placement matrix leaves out the scale, which GetScaleMatrix holds, so a scaled wire needs
// both.
TEST_F(ArchEditTest, FramesOnTheWire)
{
    ArchMaxilla arch(nullptr);
    arch.Parameters.Position = Point(0, 0, 0);
    const Matrix frame = arch.GetFrameBetweenPoints(Point(0, 0, 0), Point(10, 0, 0));
    EXPECT_EQ(Point(0, 0, 0) * frame, Point(5, 0, 0));
    // The frame only turns: its axes are unit, square to each other, and two of them run along the
    // chord and along the arch's up direction.
    const Point axes[3] = { Point(1, 0, 0) * frame - Point(5, 0, 0), Point(0, 1, 0) * frame - Point(5, 0, 0),
        Point(0, 0, 1) * frame - Point(5, 0, 0) };
    bool alongChord = false;
    bool alongUp = false;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(axes[i].Distance(Point()), 1.0f, 1e-5f);
        const Vector a(axes[i]);
        EXPECT_NEAR(a.Dot(Vector(axes[(i + 1) % 3])), 0.0f, 1e-5f);
        // A unit axis whose x is 1 or -1 has no other component, so it follows the chord. Which
        // axis does so, and its sign, are left open.
        alongChord = alongChord || std::fabs(std::fabs(a.x) - 1.0f) < 1e-5f;
        alongUp = alongUp || std::fabs(std::fabs(a.z) - 1.0f) < 1e-5f;
    }
    EXPECT_TRUE(alongChord);
    EXPECT_TRUE(alongUp);
    const Matrix at = arch.GetFrameAtPoint(Point(7, 7, 7), Point(0, 0, 0), Point(10, 0, 0));
    EXPECT_EQ(Point(0, 0, 0) * at, Point(7, 7, 7));
    arch.Parameters.Scale = Vector(2, 2, 2);
    EXPECT_EQ(Point(1, 1, 1) * arch.GetPlacementMatrix(), Point(1, 1, 1));
    EXPECT_EQ(Point(1, 1, 1) * arch.GetScaleMatrix(), Point(2, 2, 2));
}
