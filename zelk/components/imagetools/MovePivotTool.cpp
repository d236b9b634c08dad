/*
 * Works like the tool that moves the object, but sends its translations to the selected object's
 * pivot. HitTest and GetFollow share the mode numbers below, so a mode added to one has to be
 * known to the other.
 */
#include "zelk/components/imagetools/MovePivotTool.h"

#include "zelk/components/imagetools/ObjectToolView.h"

namespace Zelk::Components {

namespace {

constexpr int kPivotFree = 19, kPivotAlongRow = 20, kPivotAlongColumn = 21;

} // namespace

bool MovePivotTool::HasHandle() const { return true; }

int MovePivotTool::HitTest(const Math::Point& p, const Math::Point& h, bool, bool, Math::Point*) const
{
    const HandlePart part = FindPart(p, h);
    // The centre is tested before the arms, so it wins where parts overlap; a miss gives 0.
    // Modifier keys are ignored, so Ctrl does not start a free move away from the centre.
    return part.centre ? kPivotFree : part.verticalArm ? kPivotAlongRow : part.horizontalArm ? kPivotAlongColumn : 0;
}

void MovePivotTool::Move(ObjectToolView& view, const QPoint&, const QPoint& to, const Math::Point&, bool first,
    ObjectHandleDrag& drag) const
{
    // The true makes the shared Translate move the pivot instead of the object.
    Translate(view, to, first, true, drag);
}

void MovePivotTool::Step(ObjectToolView& view, const Math::Vector& sceneStep, float, Qt::KeyboardModifiers, bool newStep) const
{
    view.TranslateSelectedPivot(sceneStep, newStep);
}

int MovePivotTool::GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool editingAllowed) const
{
    return editingAllowed ? GetArmsCursorClass(p, h) : 0;
}

ObjectHandleDrag::Follow MovePivotTool::GetFollow(int mode) const
{
    return GetArmFollow(mode, kPivotAlongRow, kPivotAlongColumn);
}

void MovePivotTool::DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag&) const { DrawArms(painter, h); }

} // namespace Zelk::Components
