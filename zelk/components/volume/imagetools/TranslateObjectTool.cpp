#include "zelk/components/volume/imagetools/TranslateObjectTool.h"

#include "zelk/components/volume/imagetools/ObjectToolView.h"

namespace Zelk::Components {

namespace {

constexpr int kObjectCentre = 15, kPivotCentre = 19;
constexpr int kVerticalArm = 1, kHorizontalArm = 2; // after the centre's mode

} // namespace

bool TranslateObjectTool::HasHandle() const { return true; }

int TranslateObjectTool::HitTest(const Math::Point& p, const Math::Point& h, bool, bool ctrl, Math::Point*) const
{
    const HandlePart part = FindPart(p, h);
    const int centre = GetCentreMode();
    if (part.centre || (ctrl && m_target == Object))
        return centre;
    return part.verticalArm ? centre + kVerticalArm : part.horizontalArm ? centre + kHorizontalArm : 0;
}

void TranslateObjectTool::Move(ObjectToolView& view, const QPoint&, const QPoint& to, const Math::Point&, bool first,
    ObjectHandleDrag& drag) const
{
    Translate(view, to, first, m_target == Pivot, drag);
}

void TranslateObjectTool::Step(ObjectToolView& view, const Math::Vector& sceneStep, float, Qt::KeyboardModifiers) const
{
    if (m_target == Pivot)
        view.TranslateSelectedPivot(sceneStep);
    else
        view.TranslateSelected(sceneStep);
}

int TranslateObjectTool::GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool editingAllowed) const
{
    return editingAllowed ? GetArmsCursorClass(p, h) : 0;
}

bool TranslateObjectTool::NeedsEditing() const { return m_target == Object; }

ObjectHandleDrag::Follow TranslateObjectTool::GetFollow(int mode) const
{
    const int centre = GetCentreMode();
    return GetArmFollow(mode, centre + kVerticalArm, centre + kHorizontalArm);
}

void TranslateObjectTool::DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag&) const { DrawArms(painter, h); }

int TranslateObjectTool::GetCentreMode() const { return m_target == Pivot ? kPivotCentre : kObjectCentre; }

} // namespace Zelk::Components
