#include "zelk/geometry/Geometry.h"

#include "zelk/brackets/HistoryCommandAttachmentPlacement.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <memory>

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
    Brackets::ToothBracket* placement = GetAttachmentPlacement(attachment);
    if (IsSlidingHandle(handle)) {
        attachment->SetDragging(true);
        // One step for the whole drag: the object and the study's record of where it sits.
        auto set = std::make_unique<History::HistorySet>();
        attachment->AddToHistory(set.get());
        if (placement)
            set->AddCommand(new History::Brackets::HistoryCommandAttachmentPlacement(set.get(), *placement));
        History::HistoryManager::Instance().AddHistorySet(set.release());
    }
    if (placement)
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
    // Only the handle the press took moves it, and that press recorded the undo step.
    if (placement->DragHandle(m, from, to, false, IsTeethOnWire(), true)) {
        m_moved = true;
        AttachmentsOnTeeth::ReseatAttachment(*tooth, *attachment, *placement, true);
    }
    PlaceAttachmentByPlacement(*attachment, *placement);
}

void Geometry::AttachmentDragFinished()
{
    GeometryObject* attachment = nullptr;
    GeometryObject* tooth = nullptr;
    if (!GetDraggedAttachment(attachment, tooth))
        return;
    Brackets::ToothBracket* placement = GetAttachmentPlacement(attachment);
    const bool finished = placement && placement->FinishDrag();
    const bool moved = placement && (finished || m_moved);
    m_moved = false;
    attachment->SetSelectedAxis(Moveable::HandleNone);
    attachment->ResetDragMarks();
    // No handle stays taken for a later move without a press.
    if (placement)
        placement->SetActiveHandle(Moveable::HandleNone);
    if (moved) {
        // Seated in full once the mouse lets go.
        AttachmentsOnTeeth::ReseatAttachment(*tooth, *attachment, *placement, false);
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
