#pragma once

#include "zelk/components/volume/imagetools/ObjectHandleDrag.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <QPoint>
#include <Qt>

class QPainter;

namespace Zelk::Components {

class ObjectToolView;

// What one object tool of the slice views does with the manipulator handle of the selected object:
// the press on it, the drag, the arrow keys, the cursor over it and its drawing. Handlers are shared
// by every slice view and hold no state; a drag's state lives in the view's ObjectHandleDrag. The
// defaults are the view without an object tool: no handle, and arrow keys that move with Ctrl and
// turn with Shift (both with Alt).
class ObjectToolHandler {
public:
    ObjectToolHandler() = default;
    ObjectToolHandler(const ObjectToolHandler&) = delete;
    ObjectToolHandler& operator=(const ObjectToolHandler&) = delete;
    virtual ~ObjectToolHandler();

    // Whether the tool shows the handle at all.
    virtual bool HasHandle() const;
    // What a press at p does to the handle centred at h (widget pixels): the drag mode (15 to 17
    // move, 18 turn, 19 to 21 pivot, 23 scale) or 0; a press on the turn ring gives the grabbed
    // point of the ring.
    virtual int HitTest(const Math::Point& p, const Math::Point& h, bool shift, bool ctrl, Math::Point* ringPoint) const;
    // A left press at the position: true when the tool took it, with drag filled for the drag.
    // editingAllowed: the scene lets objects be edited now.
    bool Press(const ObjectToolView& view, const QPoint& position, const Math::Point& h, Qt::KeyboardModifiers modifiers,
        bool editingAllowed, ObjectHandleDrag& drag) const;
    // One mouse step of a drag this tool took, from the previous cursor position to the new one;
    // first: the drag's first step, which records the undo step.
    virtual void Move(ObjectToolView& view, const QPoint& from, const QPoint& to, const Math::Point& h, bool first,
        ObjectHandleDrag& drag) const;
    // One arrow-key step: the scene step of the pixel moved and the degrees of the turn.
    // Its first change opens an undo step; StepUnrecorded, a key after the first, is undone with the
    // last step.
    virtual void Step(ObjectToolView& view, const Math::Vector& sceneStep, float degrees,
        Qt::KeyboardModifiers modifiers) const;
    void StepUnrecorded(ObjectToolView& view, const Math::Vector& sceneStep, float degrees,
        Qt::KeyboardModifiers modifiers) const;
    // The arrow keys turn the selected implant instead of moving it.
    virtual bool TurnsImplants() const;
    // What the cursor shows over p with no button held (the view's cursor classes: 0 arrow,
    // 2 rotate, 3 move all, 6 and 7 horizontal and vertical resize).
    virtual int GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool editingAllowed) const;
    // The handle at h, with the drag under way.
    void Draw(QPainter& painter, const Math::Point& h, const ObjectHandleDrag& drag) const;

protected:
    // Where p lies on the handle: its centre square, its vertical arm or its horizontal arm.
    struct HandlePart {
        bool centre = false;
        bool verticalArm = false;
        bool horizontalArm = false;
    };
    static HandlePart FindPart(const Math::Point& p, const Math::Point& h);
    // The cursor over a handle dragged by its centre and arms: move all, or a resize along the arm.
    static int GetArmsCursorClass(const Math::Point& p, const Math::Point& h);
    // The arms' drag modes follow the centre row or column; anything else the cursor.
    static ObjectHandleDrag::Follow GetArmFollow(int mode, int alongRow, int alongColumn);

    // Only the tools that refuse a press while the scene forbids editing.
    virtual bool NeedsEditing() const;
    // The volume point a drag of the mode follows.
    virtual ObjectHandleDrag::Follow GetFollow(int mode) const;
    // Whether the press grabbed the ring, whose swept arc the drag draws.
    virtual bool GrabsRing(int mode, bool shift) const;
    // The tool's marks around the centre square.
    virtual void DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag& drag) const;
    // The two arms through the centre.
    static void DrawArms(QPainter& painter, const Math::Point& h);
    // One step of a translating drag: the selected item or its pivot follows the cursor.
    static void Translate(ObjectToolView& view, const QPoint& to, bool first, bool pivot, ObjectHandleDrag& drag);
    static Math::Point GetDragPoint(const ObjectToolView& view, const QPoint& position, ObjectHandleDrag::Follow follow);
};

} // namespace Zelk::Components
