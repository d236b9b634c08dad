/*
 * Copies the selected object or the selected group into the scene, selects the result and records
 * it as one history set. The two entry points exclude each other through selectionIsObject. Both
 * first hand the copies to the scene, then settle types and order, then store the new selection,
 * and only then pass the filled set to HistoryManager and notify.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/DuplicationContext.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <algorithm>

namespace Zelk::Geometry {

void Geometry::AssignFreeTypesAndSort()
{
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        // Type -1 marks an object that has no type yet; its source type is where the search for
        // one begins.
        if (object && object->GetType() == -1) {
            const int code = GetFreeTypeFrom(static_cast<unsigned>(object->GetSourceType()));
            object->SetType(static_cast<unsigned>(code));
        }
    }
    // Stable, so objects of equal type keep their relative order: types 5, 2a, 2b become 2a, 2b,
    // 5.
    std::stable_sort(m_objects.begin(), m_objects.end(),
        [](const Moveable* a, const Moveable* b) { return GetItemType(a) < GetItemType(b); });
}

void Geometry::DuplicateSelectedObject(bool mirror)
{
    if (!m_parameters.selectionIsObject)
        return;
    GeometryObject* source = GetGeometryObjectOfType(m_parameters.selectedObjectType);
    if (!source)
        return;
    DuplicationContext context;
    context.groupId = source->GetGroupId();
    context.mirror = mirror ? 1 : 0;
    GeometryObject* copy = source->Duplicate(context);
    if (!copy)
        return;
    // Picking and collisions test the box first: it must enclose the (mirrored) mesh.
    copy->CalculateBoundBoxLimits();
    copy->SetBoundBoxCalculated(false);

    auto* set = new History::HistorySet();
    AdoptObject(copy);
    set->AddCommand(new HistoryCommandAddedItem(set, this, copy, HistoryCommandAddedItem::Objects));
    // Has to run before the selection is stored: an object is selected by its type, and the copy
    // may still have type -1 up to here.
    AssignFreeTypesAndSort();
    {
        // The copy is selected in the same step; the step is notified below.
        ParameterChange stored(*this, set, kStoreOnly);
        SetSelectionIsObject(true);
        SetSelectedObjectType(copy->GetType());
    }
    History::HistoryManager::Instance().AddHistorySet(set);
    NotifyRepaint();
    NotifyComponentsChanged();
}

void Geometry::DuplicateSelectedGroup(bool mirror)
{
    if (m_parameters.selectionIsObject)
        return;
    auto* group = dynamic_cast<GeometryGroup*>(GetGeometryGroupByID(m_parameters.selectedGroupId));
    if (!group)
        return;
    auto* set = new History::HistorySet();
    DuplicationContext context;
    context.groupId = GeometryParameters::kNoGroup;
    // GeometryGroup::Duplicate takes this id and increments the counter, so nested groups get ids
    // of their own.
    context.nextGroupId = GetNewGroupID();
    context.mirror = mirror ? 1 : 0;
    context.set = set;
    GeometryGroup* copy = group->Duplicate(context);
    // Nothing has been adopted by the scene yet, so the set and the copies listed in the context
    // are disposed of here. An object is deleted only if Release returns true.
    if (!copy) {
        delete set;
        for (GeometryObject* object : context.createdObjects) {
            if (object->Release())
                delete object;
        }
        for (Moveable* created : context.createdGroups)
            delete dynamic_cast<GeometryGroup*>(created);
        return;
    }
    for (GeometryObject* object : context.createdObjects) {
        object->CalculateBoundBoxLimits();
        object->SetBoundBoxCalculated(false);
        AdoptObject(object);
        set->AddCommand(new HistoryCommandAddedItem(set, this, object, HistoryCommandAddedItem::Objects));
    }
    // The copies already report to the scene.
    for (Moveable* created : context.createdGroups) {
        // The scene receives the deleter along with the group. The static_cast relies on
        // createdGroups being filled with GeometryGroup copies.
        AddGroup(created, [](Moveable* item) { delete static_cast<GeometryGroup*>(item); });
        set->AddCommand(new HistoryCommandAddedItem(set, this, created, HistoryCommandAddedItem::Groups));
    }
    AssignFreeTypesAndSort();
    {
        ParameterChange stored(*this, set, kStoreOnly);
        SetSelectionIsObject(false);
        Store<&GeometryParameters::selectedGroupId>(copy->GetId());
    }
    History::HistoryManager::Instance().AddHistorySet(set);
    NotifyRepaint();
    NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
