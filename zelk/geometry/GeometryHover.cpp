#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/Moveable.h"

namespace Zelk::Geometry {

namespace {

// Hover mode of the handle queries: arrows and rings, highlighting what lies under the mouse.
constexpr int kHoverMode = 1;

} // namespace

std::vector<Moveable*> Geometry::GetSelectedHandleItems() const
{
    std::vector<Moveable*> items;
    if (m_parameters.selectionIsObject) {
        for (Moveable* item : m_objects)
            if (GetItemType(item) == m_parameters.selectedObjectType)
                items.push_back(item);
    }
    for (Moveable* group : m_groups)
        if (GetGroupOwnId(group) == m_parameters.selectedGroupId)
            items.push_back(group);
    return items;
}

int Geometry::HoverHandleOf(const Math::Matrix& view, Moveable* item, float x, float y)
{
    const Math::Point screen(x, y, 0.0f);
    const Math::Matrix matrix = GetDragMatrix(view, item);
    // A fixed attachment offers only the handles that keep it on its tooth.
    if (auto* object = dynamic_cast<GeometryObject*>(item))
        if (object->IsAttachment() && !object->IsFreeMovementAllowed())
            return object->HitTestAttachmentHandles(matrix, screen, kHoverMode);
    return item->HitTestHandles(matrix, screen, kHoverMode);
}

bool Geometry::IsOverRotationRing(const Math::Matrix& view, float x, float y)
{
    for (Moveable* item : GetSelectedHandleItems()) {
        const int handle = HoverHandleOf(view, item, x, y);
        if (handle == Moveable::HandleNone || handle == Moveable::ArrowSagittal
            || handle == Moveable::ArrowCoronal || handle == Moveable::ArrowAxial)
            return false;
        if (handle == Moveable::RingSagittal || handle == Moveable::RingCoronal
            || handle == Moveable::RingAxial)
            return true;
    }
    return false;
}

bool Geometry::HoverSelectedHandles(const Math::Matrix& view, float x, float y)
{
    const std::vector<Moveable*> items = GetSelectedHandleItems();
    for (Moveable* item : items)
        HoverHandleOf(view, item, x, y);
    return !items.empty();
}

int Geometry::GetGrabbedHandleBits() const
{
    // The view picks its cursor by the bits 1, 2 and 4; the grabbed handle's axis is one of them.
    return m_handle.kind == NoHandle ? 0 : m_handle.axis;
}

} // namespace Zelk::Geometry
