/*
 * Takes objects, groups and implants out of the scene so that undo can bring them back, and resets
 * the transformations of objects and groups. Removal goes through TakeOutItem, which unlists the
 * item and hands back its release function; a HistoryCommandRemovedItem in the history set then
 * keeps that function, and RestoreRemovedItem is the way back into the list. Where
 * ValidateSelection is called, it comes after the removal and before the set is handed over, so a
 * selection it changes lands in the same undo step.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/ForceCalculations.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryConfirmation.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/HistoryCommandRemovedItem.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace Zelk::Geometry {

namespace {

using Types = GeometryObjectTypes;

// An own set that becomes one undo step when it received commands; dropped when empty.
void HandOver(std::unique_ptr<History::HistorySet>& set)
{
    // release() passes the filled set to the manager, so the reset after it has nothing to delete;
    // an empty set is deleted there and leaves no undo step.
    if (set && !set->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(set.release());
    set.reset();
}

} // namespace

// The way back for TakeOutItem: list must be the one the item came from. Implants are appended, so
// a restored one may get another index than it had.
void Geometry::RestoreRemovedItem(Moveable* item, int list, ItemRelease release)
{
    if (list == HistoryCommandRemovedItem::Groups) {
        AddGroup(item, release);
    } else if (list == HistoryCommandRemovedItem::Implants) {
        m_implants.items.push_back(item);
        if (release)
            m_implants.releases[item] = release;
    } else {
        AddObject(item, release);
    }
}

// Unlists the item without releasing it; the caller gets the release function and with it the duty
// to call it or pass it on. For an implant, null means that no release was recorded.
Geometry::ItemRelease Geometry::TakeOutItem(Moveable* item, int list)
{
    if (list != HistoryCommandRemovedItem::Implants)
        return RemoveItem(item);
    auto& items = m_implants.items;
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    const auto found = m_implants.releases.find(item);
    if (found == m_implants.releases.end())
        return nullptr;
    const ItemRelease release = found->second;
    m_implants.releases.erase(found);
    return release;
}

void Geometry::AddImplant(Moveable* implant, ItemRelease release)
{
    if (implant)
        RestoreRemovedItem(implant, HistoryCommandRemovedItem::Implants, release);
}

// Hands the item to an undo command in set; without a set the item is let go at once.
static void TakeOutWithUndo(Geometry& scene, Moveable* item, int list, History::HistorySet* set)
{
    // Built while the item is still listed; its release is known only after TakeOutItem, so the
    // command is completed and added last.
    HistoryCommandRemovedItem* command
        = set ? new HistoryCommandRemovedItem(set, &scene, item, list) : nullptr;
    const Geometry::ItemRelease release = scene.TakeOutItem(item, list);
    if (command) {
        command->SetRelease(release);
        set->AddCommand(command);
    } else if (release) {
        release(item);
    }
}

void Geometry::TakeOutObjectWithUndo(Moveable* object, History::HistorySet* set)
{
    TakeOutWithUndo(*this, object, HistoryCommandRemovedItem::Objects, set);
}

void Geometry::ResetToothRecordsOfRemoved(int toothIndex, History::HistorySet* set)
{
    // Keyed by the removed tooth's own index: a tooth without a record resets nothing.
    if (Brackets::ToothBracket* bracket = GetToothBracket(toothIndex)) {
        bracket->AddSettingsToHistory(set);
        bracket->ClearReferencePoints();
    }
}

// Removes the object of this type with its attachments and force companions. silent skips the
// question to the user and the reset of the tooth's records. With a caller's set nothing is handed
// over or notified here; that is left to the caller.
void Geometry::RemoveGeometryObjectOfType(unsigned type, History::HistorySet* set, bool silent)
{
    const int code = static_cast<int>(type);
    std::unique_ptr<History::HistorySet> own;
    History::HistorySet* s = set;
    if (!s) {
        own = std::make_unique<History::HistorySet>();
        s = own.get();
    }
    GeometryObject* object = GetGeometryObjectOfType(code);
    if (!silent) {
        if (!object)
            return;
        if (Types::IsToothType(code) && !object->IsAttachment()) {
            const std::wstring text
                = QCoreApplication::translate("Geometry", "Do you really want remove ").toStdWString()
                + object->GetDisplayName() + L" ?";
            const std::wstring title
                = QCoreApplication::translate("Geometry", "Removing object").toStdWString();
            GeometryConfirmation* confirmation = GeometryConfirmation::For(m_confirmation);
            if (!confirmation) {
                Utils::Log("Geometry: removing object %d refused, nobody to confirm it", code);
                return;
            }
            if (!confirmation->Confirm(title, text))
                return;
            const int toothIndex = GetToothIndexOfType(type);
            Utils::Log("Usuwam pomiar: %d", toothIndex);
            ResetToothRecordsOfRemoved(toothIndex, s);
        }
    }
    // Looked up again, since the question above ran in between and the object found before it may
    // be gone.
    object = GetGeometryObjectOfType(code);
    if (!object)
        return;
    // A copy, so the walk does not depend on the object's own list while items are taken out. Each
    // attachment is matched by its type with what the scene lists now, so one no longer there is
    // passed over.
    std::vector<GeometryObject*> attachments = object->GetObjectParameters().attachments;
    for (GeometryObject* attachment : attachments) {
        GeometryObject* listed = attachment ? GetGeometryObjectOfType(attachment->GetType()) : nullptr;
        if (listed && listed != object)
            TakeOutObjectWithUndo(listed, s);
    }
    TakeOutObjectWithUndo(object, s);
    ValidateSelection(s);
    if (ForceCalculations* calculations = FindForceCalculations(this))
        calculations->ObjectRemoved(type);

    // The force vector's moment and application point, or the force of a moment or application.
    int companions[2] = { -1, -1 };
    // The three codes lie 100 apart: for a force of code f the moment is f + 100 and the
    // application point f + 200, so from the moment the partners are f and f + 200.
    if (Types::IsForceType(code)) {
        companions[0] = code + 100;
        companions[1] = code + 200;
    } else if (Types::IsMomentType(code)) {
        companions[0] = code - 100;
        companions[1] = code + 100;
    } else if (Types::IsForceApplicationType(code)) {
        companions[0] = code - 100;
        companions[1] = code - 200;
    }
    // The recursion ends because this object is already out: removing a force calls for its
    // moment, which finds the force gone and takes the application point with it, and the last
    // check then finds nothing.
    for (int companion : companions)
        if (companion >= 0 && GetGeometryObjectOfType(companion))
            RemoveGeometryObjectOfType(static_cast<unsigned>(companion), set, false);

    if (set)
        return;
    HandOver(own);
    NotifyRepaint();
    NotifyComponentsChanged();
}

void Geometry::RemoveSelectedObject()
{
    if (m_parameters.selectionIsObject && m_parameters.selectedObjectType >= 0)
        RemoveGeometryObjectOfType(static_cast<unsigned>(m_parameters.selectedObjectType), nullptr, false);
}

void Geometry::RemoveHiddenObjects()
{
    auto set = std::make_unique<History::HistorySet>();
    // A copy, because taking an object out changes m_objects during the walk.
    const std::vector<Moveable*> objects = m_objects;
    for (Moveable* object : objects) {
        const MoveableParameters& p = object->GetMoveableParameters();
        if (p.visible || object->IsInGroup())
            continue;
        TakeOutObjectWithUndo(object, set.get());
    }
    ValidateSelection(set.get());
    HandOver(set);
    NotifyRepaint();
    NotifyComponentsChanged();
}

void Geometry::RemoveSelectedGroup()
{
    if (m_parameters.selectionIsObject)
        return;
    Moveable* removed = GetGeometryGroupByID(m_parameters.selectedGroupId);
    if (!removed)
        return;
    auto set = std::make_unique<History::HistorySet>();
    const int id = m_parameters.selectedGroupId;
    TakeOutWithUndo(*this, removed, HistoryCommandRemovedItem::Groups, set.get());
    // Members keep their place in the scene; undo brings their group ids back with their blocks.
    for (const std::vector<Moveable*>* list : { &m_objects, &m_groups }) {
        // Groups are walked as well as objects, since a group can itself be a member of the
        // removed one.
        for (Moveable* member : *list) {
            if (member->GetGroupId() != id)
                continue;
            // Recorded before the id is cleared; the other way round undo would bring back a
            // member without its group.
            member->AddToHistory(set.get());
            member->ClearGroupId();
        }
    }
    ValidateSelection(set.get());
    HandOver(set);
    NotifyRepaint();
    NotifyComponentsChanged();
}

void Geometry::RemoveAllGroups()
{
    auto set = std::make_unique<History::HistorySet>();
    // A copy, since m_groups shrinks as groups are taken out. Only m_objects is searched for
    // members: nested groups are removed by this loop too.
    const std::vector<Moveable*> groups = m_groups;
    for (Moveable* group : groups) {
        const int id = GetGroupOwnId(group);
        TakeOutWithUndo(*this, group, HistoryCommandRemovedItem::Groups, set.get());
        for (Moveable* member : m_objects) {
            if (member->GetGroupId() != id)
                continue;
            member->AddToHistory(set.get());
            member->ClearGroupId();
        }
    }
    {
        // Notified below.
        ParameterChange stored(*this, set.get(), kStoreOnly);
        SetSelectionIsObject(true);
    }
    ValidateSelection(set.get());
    HandOver(set);
    NotifyRepaint();
    NotifyComponentsChanged();
}

// Takes out just this object: no question, no attachments, no force companions and no notification
// call here, unlike RemoveGeometryObjectOfType.
void Geometry::RemoveFirstObjectOfType(int type, History::HistorySet* set)
{
    GeometryObject* object = GetGeometryObjectOfType(type);
    if (!object)
        return;
    HistoryStepScope scope(set);
    TakeOutObjectWithUndo(object, scope.Get());
    ValidateSelection(scope.Get());
}

void Geometry::RemoveImplant(int index, History::HistorySet* set)
{
    if (index < 0 || index >= static_cast<int>(m_implants.items.size()))
        return;
    Moveable* implant = m_implants.items[static_cast<std::size_t>(index)];
    {
        HistoryStepScope scope(set);
        TakeOutWithUndo(*this, implant, HistoryCommandRemovedItem::Implants, scope.Get());
    }
    NotifyRepaint();
    NotifyComponentsChanged();
}

void Geometry::RemoveSelectedImplant()
{
    RemoveImplant(m_parameters.selectedImplant, nullptr);
}

bool Geometry::ResetObjectTransformation(GeometryObject* object)
{
    if (!object)
        return false;
    {
        HistoryStepScope scope(nullptr);
        History::HistorySet* set = scope.Get();
        Math::Matrix inverseGlobal = m_parameters.globalMatrix;
        inverseGlobal.Invert();
        Math::Matrix inverseOwn = object->GetCurrentMatrix();
        inverseOwn.Invert();
        const int code = object->GetType();
        if (Types::IsMandibleType(code) || Types::IsMandibleGingivaType(code)) {
            object->ResetMatrix(set);
        } else {
            // A lower jaw object follows the mandible or its gingiva and takes that object's
            // transformation as target; without one listed, and for other objects, the target is
            // the inverse of the global matrix.
            Math::Matrix target = inverseGlobal;
            if (Types::IsLowerJawType(code)) {
                for (const Moveable* item : m_objects) {
                    const int other = GetItemType(item);
                    if (Types::IsMandibleType(other) || Types::IsMandibleGingivaType(other)) {
                        target = item->GetMoveableParameters().transformation;
                        break;
                    }
                }
            }
            // ApplyMatrix works on top of the present matrix, so the inverse of that matrix is
            // multiplied into the target to cancel it.
            target.Multiply(inverseOwn);
            object->ApplyMatrix(target, set);
        }
    }
    NotifyComponentsChanged();
    NotifyRepaint();
    return true;
}

bool Geometry::ResetGroupTransformation(Moveable* group)
{
    if (!group || !m_groupIdOf)
        return false;
    const int id = m_groupIdOf(group);
    {
        HistoryStepScope scope(nullptr);
        for (Moveable* item : m_objects) {
            auto* object = dynamic_cast<GeometryObject*>(item);
            if (object && GetOutermostGroupID(item) == id)
                object->ResetMatrix(scope.Get());
        }
    }
    NotifyComponentsChanged();
    NotifyRepaint();
    return true;
}

} // namespace Zelk::Geometry
