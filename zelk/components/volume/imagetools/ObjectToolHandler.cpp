/*
 * Supplies the shared behaviour of the tools that move, turn or scale a selection through a
 * handle: base answers for tools to override, and helpers for hit testing, drawing and dragging.
 * Press asks HitTest for a mode and fills an ObjectHandleDrag, which carries the state between
 * calls, as the methods here are const and store nothing in the tool. Translate then turns each
 * new cursor position into a step from the last one. Keyboard steps take a separate path through
 * Step. Changes reach the view in a recorded or an unrecorded form, which decides how they are
 * undone.
 */
#include "zelk/components/volume/imagetools/ObjectToolHandler.h"

#include "zelk/components/volume/imagetools/ObjectToolView.h"
#include "zelk/components/volume/imagetools/ScreenGeometry.h"
#include "zelk/utils/SliceUtils.h"

#include <QColor>
#include <QPainter>

#include <cmath>

namespace Zelk::Components {

namespace {

// The view as a key after the first sees it: every change undone with the last step.
class MergedToolView : public ObjectToolView {
public:
    // Holds a reference only, so the wrapped view must outlive this object; StepUnrecorded keeps
    // it on the stack for a single call.
    explicit MergedToolView(ObjectToolView& view) : m_view(view) {}

    Math::Point GetVolumePointAt(int x, int y) const override { return m_view.GetVolumePointAt(x, y); }
    QSize GetToolViewSize() const override { return m_view.GetToolViewSize(); }
    // The recorded forms are sent to the unrecorded ones, so code written for a first step, such
    // as Step, runs unchanged without recording anything.
    void TranslateSelected(const Math::Vector& s) override { m_view.TranslateSelectedUnrecorded(s); }
    void TranslateSelectedUnrecorded(const Math::Vector& s) override { m_view.TranslateSelectedUnrecorded(s); }
    void TranslateSelectedPivot(const Math::Vector& s) override { m_view.TranslateSelectedPivotUnrecorded(s); }
    void TranslateSelectedPivotUnrecorded(const Math::Vector& s) override
    {
        m_view.TranslateSelectedPivotUnrecorded(s);
    }
    void RotateSelectedBy(float degrees) override { m_view.RotateSelectedByUnrecorded(degrees); }
    void RotateSelectedByUnrecorded(float degrees) override { m_view.RotateSelectedByUnrecorded(degrees); }
    bool ScaleSelectedBy(float f) override { return m_view.ScaleSelectedByUnrecorded(f); }
    bool ScaleSelectedByUnrecorded(float f) override { return m_view.ScaleSelectedByUnrecorded(f); }

private:
    ObjectToolView& m_view;
};

} // namespace

ObjectToolHandler::~ObjectToolHandler() = default;

bool ObjectToolHandler::HasHandle() const { return false; }

// Zero means nothing was hit, so a tool that doesn't override this never takes a press.
int ObjectToolHandler::HitTest(const Math::Point&, const Math::Point&, bool, bool, Math::Point*) const { return 0; }

// Returns false with the drag left as it was when nothing is hit or the tool needs editing that
// isn't allowed. On success the whole record is replaced.
bool ObjectToolHandler::Press(const ObjectToolView& view, const QPoint& position, const Math::Point& h,
    Qt::KeyboardModifiers modifiers, bool editingAllowed, ObjectHandleDrag& drag) const
{
    const Math::Point p = ScreenGeometry::ToPoint(position);
    const bool shift = modifiers & Qt::ShiftModifier;
    Math::Point ring;
    const int mode = HitTest(p, h, shift, modifiers & Qt::ControlModifier, &ring);
    if (mode == 0 || (NeedsEditing() && !editingAllowed))
        return false;
    // Resetting first keeps values of an earlier drag from leaking into this one. The follow mode
    // must be set before GetDragPoint is called with it below.
    drag = ObjectHandleDrag();
    drag.tool = this;
    drag.mode = mode;
    drag.follow = GetFollow(mode);
    // Only a grab of the ring itself knows where the swept arc starts.
    drag.ringGrabbed = GrabsRing(mode, shift);
    drag.ringGrabPoint = ring;
    drag.rotationCurrentPoint = ring;
    // The starting point is read through the same follow rule as later steps. Taking the plain
    // cursor here would make an arm drag jump on its first move by the distance to the centre row
    // or column.
    drag.lastVolumePoint = GetDragPoint(view, position, drag.follow);
    drag.scaleStartPoint = p;
    return true;
}

void ObjectToolHandler::Move(ObjectToolView&, const QPoint&, const QPoint&, const Math::Point&, bool, ObjectHandleDrag&) const {}

// Control moves, Shift turns, Alt does both, and with none of them nothing happens. Control with
// Shift also does both, the turn then going unrecorded so that one undo covers the pair.
void ObjectToolHandler::Step(
    ObjectToolView& view, const Math::Vector& sceneStep, float degrees, Qt::KeyboardModifiers modifiers) const
{
    const bool alt = modifiers & Qt::AltModifier;
    const bool translates = (modifiers & Qt::ControlModifier) || alt;
    const bool turns = (modifiers & Qt::ShiftModifier) || alt;
    if (translates)
        view.TranslateSelected(sceneStep);
    // A turn after the move is part of its step.
    if (turns && translates)
        view.RotateSelectedByUnrecorded(degrees);
    else if (turns)
        view.RotateSelectedBy(degrees);
}

void ObjectToolHandler::StepUnrecorded(
    ObjectToolView& view, const Math::Vector& sceneStep, float degrees, Qt::KeyboardModifiers modifiers) const
{
    MergedToolView merged(view);
    Step(merged, sceneStep, degrees, modifiers);
}

bool ObjectToolHandler::TurnsImplants() const { return false; }

int ObjectToolHandler::GetHoverCursorClass(const Math::Point&, const Math::Point&, bool) const { return 0; }

// The green pen and brush are still set when DrawMarks runs, so a tool's marks take them unless it
// sets its own; the restore gives the caller its painter state back.
void ObjectToolHandler::Draw(QPainter& painter, const Math::Point& h, const ObjectHandleDrag& drag) const
{
    const int x = int(h.x), y = int(h.y);
    painter.save();
    painter.setPen(QColor(0, 255, 0));
    painter.setBrush(QColor(0, 255, 0));
    painter.drawRect(x - 2, y - 2, 5, 5);
    DrawMarks(painter, h, drag);
    painter.restore();
}

// The parts overlap, and more than one flag can be set: a point 2 pixels beside the centre lies in
// the square and on both arms. Callers must therefore choose an order. An offset of 1 across and
// 10 down is on the vertical arm alone.
ObjectToolHandler::HandlePart ObjectToolHandler::FindPart(const Math::Point& p, const Math::Point& h)
{
    const float dx = std::fabs(p.x - h.x), dy = std::fabs(p.y - h.y);
    HandlePart part;
    part.centre = ScreenGeometry::PixelDistance(p, h) <= 3.0f;
    part.verticalArm = dx < 3.0f && dy < 20.0f;
    part.horizontalArm = dy < 3.0f && dx < 20.0f;
    return part;
}

// The centre wins over the arms, and the vertical arm over the horizontal, which settles the
// overlap near the middle. Zero means the point is on no part.
int ObjectToolHandler::GetArmsCursorClass(const Math::Point& p, const Math::Point& h)
{
    const HandlePart part = FindPart(p, h);
    return part.centre ? 3 : part.verticalArm ? 6 : part.horizontalArm ? 7 : 0;
}

// Each tool numbers its own modes, so it passes in the two that stand for its arms; any other mode
// follows the cursor freely.
ObjectHandleDrag::Follow ObjectToolHandler::GetArmFollow(int mode, int alongRow, int alongColumn)
{
    return mode == alongRow ? ObjectHandleDrag::Follow::CentreRow
        : mode == alongColumn ? ObjectHandleDrag::Follow::CentreColumn
                              : ObjectHandleDrag::Follow::Cursor;
}

bool ObjectToolHandler::NeedsEditing() const { return false; }

ObjectHandleDrag::Follow ObjectToolHandler::GetFollow(int) const { return ObjectHandleDrag::Follow::Cursor; }

bool ObjectToolHandler::GrabsRing(int, bool) const { return false; }

void ObjectToolHandler::DrawMarks(QPainter&, const Math::Point&, const ObjectHandleDrag&) const {}

void ObjectToolHandler::DrawArms(QPainter& painter, const Math::Point& h)
{
    // The arms are drawn 20 pixels long to match the reach FindPart tests; changing one without
    // the other would leave visible arms that can't be grabbed.
    const int x = int(h.x), y = int(h.y);
    painter.drawLine(x - 20, y, x + 20, y);
    painter.drawLine(x, y - 20, x, y + 20);
}

// Moves by the difference from the previous point, not from the press: readings of 10, 12 and 15
// along an axis give steps of 2 and 3. The first flag picks the recorded call, and later steps
// join it unrecorded.
void ObjectToolHandler::Translate(ObjectToolView& view, const QPoint& to, bool first, bool pivot, ObjectHandleDrag& drag)
{
    const Math::Point now = GetDragPoint(view, to, drag.follow);
    Math::Vector step(now - drag.lastVolumePoint);
    Utils::MirrorVector(step);
    // Stores the point as the view gave it. Just the step is mirrored, so the next difference is
    // again taken between two points in the same coordinates.
    drag.lastVolumePoint = now;
    if (pivot && first)
        view.TranslateSelectedPivot(step);
    else if (pivot)
        view.TranslateSelectedPivotUnrecorded(step);
    else if (first)
        view.TranslateSelected(step);
    else
        view.TranslateSelectedUnrecorded(step);
}

Math::Point ObjectToolHandler::GetDragPoint(const ObjectToolView& view, const QPoint& position, ObjectHandleDrag::Follow follow)
{
    // The arms move along one widget axis only: the other coordinate stays at the centre.
    const QSize size = view.GetToolViewSize();
    // In a 400 by 300 widget with the cursor at (120, 40), CentreRow reads the volume at (120,
    // 150) and CentreColumn at (200, 40), so movement across the arm has no effect.
    switch (follow) {
    case ObjectHandleDrag::Follow::CentreRow: return view.GetVolumePointAt(position.x(), size.height() / 2);
    case ObjectHandleDrag::Follow::CentreColumn: return view.GetVolumePointAt(size.width() / 2, position.y());
    case ObjectHandleDrag::Follow::Cursor: break;
    }
    return view.GetVolumePointAt(position.x(), position.y());
}

} // namespace Zelk::Components
