#include "zelk/geometry/Geometry.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

namespace {

// The handles that slide a fixed attachment over its tooth: the two arrows and the angulation ring.
bool IsSlidingHandle(int handle)
{
    return handle == Moveable::ArrowSagittal || handle == Moveable::ArrowAxial
        || handle == Moveable::RingCoronal;
}

} // namespace

bool Geometry::GetDraggedAttachment(GeometryObject*& attachment, GeometryObject*& tooth) const
{
    attachment = nullptr;
    tooth = nullptr;
    if (!m_parameters.selectionIsObject)
        return false;
    GeometryObject* selected = FindObjectOfType(m_parameters.selectedObjectType);
    if (!selected || !selected->IsAttachment() || !selected->GetObjectParameters().attachmentTooth)
        return false;
    attachment = selected;
    tooth = selected->GetObjectParameters().attachmentTooth;
    return true;
}

Brackets::ToothBracket* Geometry::GetAttachmentPlacement(const GeometryObject* attachment) const
{
    return m_attachmentPlacements && attachment ? m_attachmentPlacements(attachment->GetType()) : nullptr;
}

void Geometry::AttachmentDragStart(const Math::Matrix& view, const Math::Point& screenPoint)
{
    GeometryObject* attachment = nullptr;
    GeometryObject* tooth = nullptr;
    if (!GetDraggedAttachment(attachment, tooth))
        return;
    const Math::Matrix m = GetPickMatrix(view, tooth);
    const int handle = attachment->HitTestAttachmentHandles(m, screenPoint, 1);
    attachment->SetSelectedAxis(handle);
    if (IsSlidingHandle(handle)) {
        attachment->SetDragging(true);
        attachment->AddToHistory(nullptr);
    }
    if (Brackets::ToothBracket* placement = GetAttachmentPlacement(attachment))
        placement->SetActiveHandle(handle);
}

void Geometry::AttachmentDrag(const Math::Matrix& view, const Math::Point& from, const Math::Point& to)
{
    GeometryObject* attachment = nullptr;
    GeometryObject* tooth = nullptr;
    if (!GetDraggedAttachment(attachment, tooth))
        return;
    Brackets::ToothBracket* placement = GetAttachmentPlacement(attachment);
    if (!placement)
        return;
    Math::Matrix m = GetPickMatrix(view, tooth);
    m.Multiply(tooth->GetModelMatrix());
    // The object's undo state was recorded at the press: the placement records nothing here.
    placement->DragHandle(m, from, to, false, IsTeethOnWire(), true);
    PlaceAttachmentByPlacement(*attachment, *placement);
}

void Geometry::AttachmentDragFinished()
{
    GeometryObject* attachment = nullptr;
    GeometryObject* tooth = nullptr;
    if (!GetDraggedAttachment(attachment, tooth))
        return;
    Brackets::ToothBracket* placement = GetAttachmentPlacement(attachment);
    const bool moved = placement && placement->FinishDrag();
    attachment->SetSelectedAxis(Moveable::HandleNone);
    attachment->ResetDragMarks();
    if (moved) {
        PlaceAttachmentByPlacement(*attachment, *placement);
        NotifyModified();
    }
}

void Geometry::PlaceAttachmentByPlacement(GeometryObject& attachment, const Brackets::ToothBracket& placement)
{
    // A fixed attachment sits in its tooth's frame through its placement matrix.
    attachment.GetObjectParameters().bracket.positionMatrix = placement.GetPositionMatrix();
    attachment.CalculateLocalAxes();
    NotifyGeometryChanged();
}

} // namespace Zelk::Geometry
