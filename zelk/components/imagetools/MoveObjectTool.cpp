/*
 * Turns presses, drags and steps on the handle into translations of the selected object. HitTest
 * picks a mode number, GetFollow derives from it how the handle follows the drag, and Move and
 * Step pass the movement on to the shared Translate and to the view.
 */
#include "zelk/components/imagetools/MoveObjectTool.h"

#include "zelk/components/imagetools/ObjectToolView.h"

namespace Zelk::Components {

namespace {

constexpr int kMoveFree = 15, kMoveAlongRow = 16, kMoveAlongColumn = 17;

} // namespace

bool MoveObjectTool::HasHandle() const { return true; }

int MoveObjectTool::HitTest(const Math::Point& p, const Math::Point& h, bool, bool ctrl, Math::Point*) const
{
    const HandlePart part = FindPart(p, h);
    // Ctrl or the centre wins over the arms, and the vertical arm over the horizontal one; 0 means
    // nothing was hit.
    return ctrl || part.centre ? kMoveFree : part.verticalArm ? kMoveAlongRow : part.horizontalArm ? kMoveAlongColumn : 0;
}

void MoveObjectTool::Move(ObjectToolView& view, const QPoint&, const QPoint& to, const Math::Point&, bool first,
    ObjectHandleDrag& drag) const
{
    // The false selects the object itself; MovePivotTool passes true here.
    Translate(view, to, first, false, drag);
}

void MoveObjectTool::Step(ObjectToolView& view, const Math::Vector& sceneStep, float, Qt::KeyboardModifiers, bool newStep) const
{
    view.TranslateSelected(sceneStep, newStep);
}

int MoveObjectTool::GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool editingAllowed) const
{
    return editingAllowed ? GetArmsCursorClass(p, h) : 0;
}

bool MoveObjectTool::NeedsEditing() const { return true; }

ObjectHandleDrag::Follow MoveObjectTool::GetFollow(int mode) const
{
    return GetArmFollow(mode, kMoveAlongRow, kMoveAlongColumn);
}

void MoveObjectTool::DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag&) const { DrawArms(painter, h); }

} // namespace Zelk::Components
