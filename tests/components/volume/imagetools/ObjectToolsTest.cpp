// The slice views' object tools on their own: which handler a stored tool value gets, where each
// handle answers a press and what the cursor shows over it, and what a drag and an arrow key ask of
// the view.
#include "zelk/components/views/ImageWidget.h"
#include "zelk/components/volume/imagetools/ObjectToolRegistry.h"
#include "zelk/components/volume/imagetools/ObjectToolView.h"
#include "zelk/components/volume/imagetools/RotateObjectTool.h"
#include "zelk/components/volume/imagetools/ScaleObjectTool.h"
#include "zelk/components/volume/imagetools/TranslateObjectTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

using Zelk::Components::ImageWidget;
using Zelk::Components::ObjectHandleDrag;
using Zelk::Components::ObjectToolHandler;
using Zelk::Components::ObjectToolRegistry;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// A 400 x 300 view whose volume point of a pixel is the pixel itself, writing down what the tools ask.
class ToolRecordingView : public Zelk::Components::ObjectToolView {
public:
    // Pixel and volume point coincide with z 0, so the tables below can give expected points in
    // pixels, and a drag of 7 pixels arrives at the view as a step of 7 units.
    Point GetVolumePointAt(int x, int y) const override { return Point(float(x), float(y), 0.0f); }
    QSize GetToolViewSize() const override { return QSize(400, 300); }
    // The recorded and the unrecorded form of a request write the same word and amounts and differ
    // only in newStep, so a test can tell a call that opens a new step from one that joins the
    // last.
    void TranslateSelected(const Vector& step) override { Add("move", step.x, step.y, true); }
    void TranslateSelectedUnrecorded(const Vector& step) override { Add("move", step.x, step.y, false); }
    void TranslateSelectedPivot(const Vector& step) override { Add("pivot", step.x, step.y, true); }
    void TranslateSelectedPivotUnrecorded(const Vector& step) override { Add("pivot", step.x, step.y, false); }
    void RotateSelectedBy(float degrees) override { Add("turn", degrees, 0.0f, true); }
    void RotateSelectedByUnrecorded(float degrees) override { Add("turn", degrees, 0.0f, false); }
    bool ScaleSelectedBy(float f) override { return Scale(f, true); }
    bool ScaleSelectedByUnrecorded(float f) override { return Scale(f, false); }

    // One request as the view received it. For "move" and "pivot" a and b are the x and y of the
    // step, whose z is dropped; for "turn" and "scale" a is the amount and b is 0.
    struct Call {
        std::string what;
        float a, b;
        bool newStep;
    };
    std::vector<Call> calls;
    // Cleared by a test to act as a view that cannot scale: Scale then answers false and records
    // nothing.
    bool scalable = true;

private:
    void Add(const char* what, float a, float b, bool newStep) { calls.push_back({ what, a, b, newStep }); }
    bool Scale(float f, bool newStep)
    {
        if (!scalable)
            return false;
        Add("scale", f, 0.0f, newStep);
        return true;
    }
};

// Returns the registry's own object by reference, so the tests can compare both its address and
// its dynamic type.
const ObjectToolHandler& ToolFor(int tool) { return ObjectToolRegistry::Shared().Find(tool); }

// The centre of the 400 x 300 view. Press points further down are measured from it: QPoint(290,
// 150) is 90 pixels to the right, on the rotate ring, and QPoint(200, 135) is 15 pixels up, on an
// arm.
const Point kHandle(200, 150, 0);

} // namespace

TEST(SliceObjectTools, RegistryGivesEachStoredValueItsTool)
{
    using Translate = Zelk::Components::TranslateObjectTool;
    // Objects named by typeid last until the program ends, so a row can keep a reference to one.
    struct Row {
        int value;
        const std::type_info& type;
        bool handle, turnsImplants;
        int centrePress; // the drag mode of a press on the handle's centre
    };
    // MoveObject and MovePivot share one handler class, so the type alone does not tell them
    // apart; the centre press does, with mode 15 against 19. RotateObject gives 19 as well,
    // because its centre drags the pivot.
    const std::vector<Row> rows = {
        { ImageWidget::NoObjectTool, typeid(ObjectToolHandler), false, false, 0 },
        { ImageWidget::RotateObject, typeid(Zelk::Components::RotateObjectTool), true, true, 19 },
        { ImageWidget::MoveObject, typeid(Translate), true, false, 15 },
        { ImageWidget::MovePivot, typeid(Translate), true, false, 19 },
        { ImageWidget::ScaleObject, typeid(Zelk::Components::ScaleObjectTool), true, false, 23 },
        // Values no tool stores (an old or damaged view state) get the tool without a handle.
        { 5, typeid(ObjectToolHandler), false, false, 0 },
        { -1, typeid(ObjectToolHandler), false, false, 0 },
    };
    for (const Row& row : rows) {
        const ObjectToolHandler& tool = ToolFor(row.value);
        // On a reference to a polymorphic object typeid gives the dynamic type, so this sees the
        // concrete tool behind the base reference.
        EXPECT_EQ(typeid(tool), row.type) << row.value;
        EXPECT_EQ(tool.HasHandle(), row.handle) << row.value;
        EXPECT_EQ(tool.TurnsImplants(), row.turnsImplants) << row.value;
        // The press point and the handle's centre are the same point here, so the hit is at
        // distance 0.
        EXPECT_EQ(tool.HitTest(kHandle, kHandle, false, false, nullptr), row.centrePress) << row.value;
    }
    // Compared by address: an unknown value gets the very object that NoObjectTool gets, not
    // another one of the same type.
    EXPECT_EQ(&ToolFor(5), &ToolFor(ImageWidget::NoObjectTool));
    EXPECT_EQ(&ObjectToolRegistry::Shared(), &ObjectToolRegistry::Shared()) << "one registry serves every view";
}

// The cursor classes: 0 arrow, 2 rotate, 3 move all, 6 and 7 horizontal and vertical resize.
TEST(SliceObjectTools, HoverCursorOverEachHandle)
{
    // dx and dy are pixels from the handle's centre, with y growing downwards; cursor is the
    // expected class from the list above.
    struct Row {
        const char* name;
        int tool;
        float dx, dy;
        bool editingAllowed;
        int cursor;
    };
    // The offsets bracket the handles: the move tool's arm answers at 15 pixels but not at 20, and
    // the ring answers at 89 and 90, while 15 lies between the rotate tool's centre and its ring.
    // With editing off the move and pivot handles fall back to the arrow, but the ring and the
    // scale handle keep their cursor.
    const std::vector<Row> rows = {
        { "move centre", ImageWidget::MoveObject, 1, 1, true, 3 },
        { "move vertical arm", ImageWidget::MoveObject, 1, 15, true, 6 },
        { "move horizontal arm", ImageWidget::MoveObject, -15, 1, true, 7 },
        { "move arm's end is off", ImageWidget::MoveObject, 0, 20, true, 0 },
        { "move while editing is off", ImageWidget::MoveObject, 0, 0, false, 0 },
        { "pivot vertical arm", ImageWidget::MovePivot, 2, -12, true, 6 },
        { "pivot while editing is off", ImageWidget::MovePivot, 0, 0, false, 0 },
        { "rotate centre", ImageWidget::RotateObject, 0, 2, true, 3 },
        { "rotate ring", ImageWidget::RotateObject, 0, 89, true, 2 },
        { "rotate ring while editing is off", ImageWidget::RotateObject, -90, 0, false, 2 },
        { "rotate arm is no handle", ImageWidget::RotateObject, 0, 15, true, 0 },
        { "scale centre", ImageWidget::ScaleObject, 0, 0, true, 7 },
        { "scale arm", ImageWidget::ScaleObject, 18, 0, true, 7 },
        { "scale while editing is off", ImageWidget::ScaleObject, 0, 10, false, 7 },
        { "scale beside the arm", ImageWidget::ScaleObject, 5, 10, true, 0 },
        { "no tool", ImageWidget::NoObjectTool, 0, 0, true, 0 },
    };
    for (const Row& row : rows)
        EXPECT_EQ(ToolFor(row.tool).GetHoverCursorClass(Point(kHandle.x + row.dx, kHandle.y + row.dy, 0), kHandle, row.editingAllowed),
            row.cursor)
            << row.name;
}

TEST(SliceObjectTools, PressTakesTheHandleOrLeavesIt)
{
    // One view serves all rows, so the check after the loop covers every press, taken or refused.
    ToolRecordingView view;
    // For a row that is not taken only mode is compared, and the tool must be null; follow,
    // ringGrabbed and lastVolumePoint are then not looked at.
    struct Row {
        const char* name;
        int tool;
        QPoint at;
        Qt::KeyboardModifiers modifiers;
        bool editingAllowed;
        bool taken;
        int mode;
        ObjectHandleDrag::Follow follow;
        bool ringGrabbed;
        Point lastVolumePoint;
    };
    using F = ObjectHandleDrag::Follow;
    // An arm pins one coordinate to the handle's centre: a press at (201, 160) on the move tool's
    // vertical arm follows the centre row, so y becomes 150 and the stored point is (201, 150, 0).
    // Ctrl and Shift take the press far from the handle, at (10, 10), and a Shift turn leaves
    // ringGrabbed false. With editing off the move press is refused, but the pivot and scale
    // presses are still taken.
    const std::vector<Row> rows = {
        { "move centre", ImageWidget::MoveObject, QPoint(201, 151), Qt::NoModifier, true, true, 15, F::Cursor, false, Point(201, 151, 0) },
        { "move's vertical arm follows the centre row", ImageWidget::MoveObject, QPoint(201, 160), Qt::NoModifier, true, true, 16,
            F::CentreRow, false, Point(201, 150, 0) },
        { "move's horizontal arm follows the centre column", ImageWidget::MoveObject, QPoint(190, 151), Qt::NoModifier, true, true,
            17, F::CentreColumn, false, Point(200, 151, 0) },
        { "move refused while editing is off", ImageWidget::MoveObject, QPoint(200, 150), Qt::NoModifier, false, false, 0, F::Cursor,
            false, Point() },
        { "ctrl moves from anywhere", ImageWidget::MoveObject, QPoint(10, 10), Qt::ControlModifier, true, true, 15, F::Cursor, false,
            Point(10, 10, 0) },
        { "pivot taken while editing is off", ImageWidget::MovePivot, QPoint(200, 165), Qt::NoModifier, false, true, 20, F::CentreRow,
            false, Point(200, 150, 0) },
        { "ring grabbed", ImageWidget::RotateObject, QPoint(290, 150), Qt::NoModifier, true, true, 18, F::Cursor, true,
            Point(290, 150, 0) },
        { "shift turns without a ring", ImageWidget::RotateObject, QPoint(10, 10), Qt::ShiftModifier, true, true, 18, F::Cursor, false,
            Point(10, 10, 0) },
        { "rotate's centre moves the pivot", ImageWidget::RotateObject, QPoint(200, 150), Qt::NoModifier, true, true, 19, F::Cursor,
            false, Point(200, 150, 0) },
        { "off the ring", ImageWidget::RotateObject, QPoint(250, 150), Qt::NoModifier, true, false, 0, F::Cursor, false, Point() },
        { "scale arm", ImageWidget::ScaleObject, QPoint(200, 135), Qt::NoModifier, false, true, 23, F::Cursor, false, Point(200, 135, 0) },
        { "no tool", ImageWidget::NoObjectTool, QPoint(200, 150), Qt::NoModifier, true, false, 0, F::Cursor, false, Point() },
    };
    for (const Row& row : rows) {
        // A new drag for each row, so what an earlier press stored cannot pass for the result of
        // this one. A refused press has to leave mode 0 and tool null.
        ObjectHandleDrag drag;
        ASSERT_EQ(ToolFor(row.tool).Press(view, row.at, kHandle, row.modifiers, row.editingAllowed, drag), row.taken) << row.name;
        EXPECT_EQ(drag.mode, row.mode) << row.name;
        if (!row.taken) {
            EXPECT_EQ(drag.tool, nullptr) << row.name;
            continue;
        }
        // The registry hands out the same object for a value each time, so the drag can be checked
        // by the address of its tool.
        EXPECT_EQ(drag.tool, &ToolFor(row.tool)) << row.name;
        EXPECT_EQ(drag.follow, row.follow) << row.name;
        EXPECT_EQ(drag.ringGrabbed, row.ringGrabbed) << row.name;
        EXPECT_TRUE(drag.lastVolumePoint == row.lastVolumePoint) << row.name;
    }
    EXPECT_TRUE(view.calls.empty()) << "a press alone changes nothing";
}

TEST(SliceObjectTools, DragStepsGoToTheSelection)
{
    // The arm of the move tool keeps the drag on the centre row: only x changes.
    ToolRecordingView view;
    // The same drag object goes through all three tools below, so each Press has to set up its own
    // drag over what the last one left.
    ObjectHandleDrag drag;
    const ObjectToolHandler& move = ToolFor(ImageWidget::MoveObject);
    ASSERT_TRUE(move.Press(view, QPoint(200, 160), kHandle, Qt::NoModifier, true, drag));
    // x goes from 200 to 207, a step of 7; the 20 pixels in y are dropped because the press took
    // the vertical arm. The next call adds 3 in x and drops 80 in y. The flag before drag comes
    // back as newStep: true for the first call, false for the one that continues it.
    move.Move(view, QPoint(200, 160), QPoint(207, 180), kHandle, true, drag);
    move.Move(view, QPoint(207, 180), QPoint(210, 100), kHandle, false, drag);
    ASSERT_EQ(view.calls.size(), 2u);
    EXPECT_EQ(view.calls[0].what, "move");
    EXPECT_TRUE(view.calls[0].newStep);
    EXPECT_FALSE(view.calls[1].newStep);
    // 7 + 3 = 10. Absolute values leave the sign of the step open, so this checks its length and
    // not its direction.
    EXPECT_FLOAT_EQ(std::fabs(view.calls[0].a) + std::fabs(view.calls[1].a), 10.0f);
    EXPECT_FLOAT_EQ(view.calls[0].b, 0.0f);
    EXPECT_FLOAT_EQ(view.calls[1].b, 0.0f);

    // The rotate tool's centre is a pivot drag.
    view.calls.clear();
    const ObjectToolHandler& rotate = ToolFor(ImageWidget::RotateObject);
    ASSERT_TRUE(rotate.Press(view, QPoint(200, 150), kHandle, Qt::NoModifier, true, drag));
    rotate.Move(view, QPoint(200, 150), QPoint(204, 150), kHandle, true, drag);
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_EQ(view.calls[0].what, "pivot");

    // A quarter turn on the ring, and the arc's end follows the cursor.
    view.calls.clear();
    ASSERT_TRUE(rotate.Press(view, QPoint(290, 150), kHandle, Qt::NoModifier, true, drag));
    // Seen from the centre (200, 150) the cursor goes from straight right to straight below, both
    // 90 pixels away, which is 90 degrees. The sign is left open here too.
    rotate.Move(view, QPoint(290, 150), QPoint(200, 240), kHandle, true, drag);
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_EQ(view.calls[0].what, "turn");
    EXPECT_NEAR(std::fabs(view.calls[0].a), 90.0f, 0.01f);
    EXPECT_TRUE(drag.rotationCurrentPoint == Point(200, 240, 0));
    // The grab point stays where the ring was pressed, while the current point moves with the
    // cursor; the two are the ends of the arc.
    EXPECT_TRUE(drag.ringGrabPoint == Point(290, 150, 0));

    // Scale: up grows, down shrinks, by the root of the pixels; nothing selected keeps the start.
    view.calls.clear();
    const ObjectToolHandler& scale = ToolFor(ImageWidget::ScaleObject);
    ASSERT_TRUE(scale.Press(view, QPoint(200, 150), kHandle, Qt::NoModifier, true, drag));
    // 16 pixels up give a root of 4, so 4 * 0.025 = 0.1. The next move goes 9 pixels down from
    // there, with a root of 3 and a negative sign: -0.075.
    scale.Move(view, QPoint(200, 150), QPoint(200, 134), kHandle, true, drag);
    scale.Move(view, QPoint(200, 134), QPoint(200, 143), kHandle, false, drag);
    view.scalable = false;
    // The view refuses this one, so no third call is recorded and the start stays at (200, 143),
    // where the last accepted step ended. Were it moved to the cursor, the refused 43 pixels would
    // be lost to the next step.
    scale.Move(view, QPoint(200, 143), QPoint(200, 100), kHandle, false, drag);
    ASSERT_EQ(view.calls.size(), 2u);
    EXPECT_FLOAT_EQ(view.calls[0].a, 4.0f * 0.025f);
    EXPECT_FLOAT_EQ(view.calls[1].a, -3.0f * 0.025f);
    EXPECT_TRUE(drag.scaleStartPoint == Point(200, 143, 0));
}

TEST(SliceObjectTools, ArrowKeyStepsByTool)
{
    // calls and newSteps run in parallel: entry i of both describes the i-th request.
    struct Row {
        const char* name;
        int tool;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> calls;
        std::vector<bool> newSteps;
    };
    // In the Alt row the move opens a step and the turn joins it, hence true and then false; two
    // true values would make two steps of one key press. Ctrl and Shift work even with no tool
    // chosen.
    const std::vector<Row> rows = {
        { "move", ImageWidget::MoveObject, Qt::NoModifier, { "move" }, { true } },
        { "pivot", ImageWidget::MovePivot, Qt::NoModifier, { "pivot" }, { true } },
        { "rotate", ImageWidget::RotateObject, Qt::NoModifier, { "turn" }, { true } },
        { "scale leaves plain keys alone", ImageWidget::ScaleObject, Qt::NoModifier, {}, {} },
        { "no tool with ctrl moves", ImageWidget::NoObjectTool, Qt::ControlModifier, { "move" }, { true } },
        { "no tool with shift turns", ImageWidget::NoObjectTool, Qt::ShiftModifier, { "turn" }, { true } },
        { "alt moves and turns in one step", ImageWidget::ScaleObject, Qt::AltModifier, { "move", "turn" }, { true, false } },
    };
    for (const Row& row : rows) {
        ToolRecordingView view;
        // The vector and the 5.0f only have to reach the view; the rows compare the kind, order
        // and flag of the requests, not their amounts.
        ToolFor(row.tool).Step(view, Vector(1, 0, 0), 5.0f, row.modifiers);
        std::vector<std::string> calls;
        std::vector<bool> newSteps;
        // Splitting the calls into two lists lets whole vectors be compared, so an extra, missing
        // or swapped request fails as well.
        for (const auto& call : view.calls) {
            calls.push_back(call.what);
            newSteps.push_back(call.newStep);
        }
        EXPECT_EQ(calls, row.calls) << row.name;
        EXPECT_EQ(newSteps, row.newSteps) << row.name;
    }
}
