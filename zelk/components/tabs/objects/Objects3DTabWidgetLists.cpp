/*
 * The two jaw lists show the scene's objects and groups as rows with check boxes, and carry row
 * changes back to the scene. UpdateComponents gathers the objects, refills the lists if
 * ListsMatchScene finds them out of step, and then marks the selected item. Within a list the
 * object rows come first, sorted by code, and the group rows follow. ItemChanged finds its target
 * by counting through that same order, so filling and counting must stay in step. While
 * m_updatingLists is set, the two row handlers ignore what the lists report.
 */
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"

#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>

namespace Zelk::Components {

namespace {

using Geometry::GeometryGroup;
using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;

// Marks the objects the lists leave out.
constexpr int kUnlistedType = 200300;

Qt::CheckState CheckOf(bool visible) { return visible ? Qt::Checked : Qt::Unchecked; }

bool RowMatches(const QListWidgetItem* row, const GeometryObject& object)
{
    // Check mark, text and flags are compared because they are what a user sees of an object row.
    // FillLists takes the flags away from an object whose jaw is not shown, so having flags must
    // agree with IsJawShown.
    return row->checkState() == CheckOf(object.GetVisibleFlag())
        && row->text() == QString::fromStdWString(object.GetDisplayName())
        && (row->flags() != Qt::NoItemFlags) == object.IsJawShown();
}

} // namespace

void Objects3DTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    UpdateComponents(study);
    // UpdateComponents does not set the values of the transform boxes or the slider, so they need
    // this call of their own.
    UpdateTransformControls();
}

// Gives the objects in row order for both jaws together; callers pick out one jaw while walking.
// Without a scene the result is empty. ItemChanged calls this again to find a row's object, so a
// change of filter or order here applies to both sides at once.
std::vector<GeometryObject*> Objects3DTabWidget::ListedObjects() const
{
    std::vector<GeometryObject*> objects;
    if (Geometry::Geometry* scene = Scene())
        for (Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetObjects())
            if (auto* object = dynamic_cast<GeometryObject*>(item))
                if (object->GetType() != kUnlistedType)
                    objects.push_back(object);
    // Attachments carry negative codes; by the absolute code they follow their tooth.
    std::stable_sort(objects.begin(), objects.end(), [](const GeometryObject* a, const GeometryObject* b) {
        // With codes 2816, -2817 and 3072 the order is just that, while a plain signed sort would
        // put -2817 first. Widening to long long keeps the absolute value defined for the smallest
        // int, and the stable sort leaves equal codes in scene order.
        return std::abs(static_cast<long long>(a->GetType())) < std::abs(static_cast<long long>(b->GetType()));
    });
    return objects;
}

// Groups keep the scene's order. FillLists and ItemChanged both walk this result, which is what
// ties a group row's position to its group.
std::vector<GeometryGroup*> Objects3DTabWidget::ListedGroups() const
{
    std::vector<GeometryGroup*> groups;
    if (Geometry::Geometry* scene = Scene())
        for (Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetGroups())
            if (auto* group = dynamic_cast<GeometryGroup*>(item))
                // The temporary group's members keep their own rows.
                if (group->GetId() != Geometry::Moveable::GetTemporaryGroupId())
                    groups.push_back(group);
    return groups;
}

// One upper-jaw member is enough to make the group an upper one. A group with no such member, an
// empty one included, goes to the mandible list. The scene is dereferenced unchecked, so callers
// must have one.
bool Objects3DTabWidget::IsUpperGroup(const GeometryGroup& group) const
{
    for (Geometry::Moveable* member : Geometry::ItemsOf(*Scene()).GetGroupMembers(group.GetId()))
        if (const auto* object = dynamic_cast<const GeometryObject*>(member))
            if (GeometryObjectTypes::IsUpperJawType(object->GetType()))
                return true;
    return false;
}

bool Objects3DTabWidget::ListsMatchScene(const std::vector<GeometryObject*>& objects) const
{
    Geometry::Geometry* scene = Scene();
    // A change reported by the scene forces a refill even if the visible rows would still compare
    // equal.
    if (Geometry::ParametersOf(*scene).TakeObjectListChanged())
        return false;
    // The scene's side counts its objects and groups without the filters of ListedObjects and
    // ListedGroups. A scene holding a left-out item therefore has more items than rows after a
    // fill, and the lists are filled again.
    if (static_cast<std::size_t>(m_maxillaList->count() + m_mandibleList->count())
        != Geometry::ItemsOf(*scene).GetObjects().size() + Geometry::ItemsOf(*scene).GetGroups().size())
        return false;
    // Walks one list beside the objects of its jaw. Objects of the other jaw are skipped without
    // advancing the row, so row counts matched rows and not positions in the vector.
    const auto matches = [&objects](const ListWidget* list, bool (*inJaw)(int)) {
        int row = 0;
        for (const GeometryObject* object : objects) {
            if (!inJaw(object->GetType()))
                continue;
            if (row >= list->count() || !RowMatches(list->item(row), *object))
                return false;
            ++row;
        }
        // Rows left over mean a mismatch. Group rows are not walked, so a list with three objects
        // and one group ends with row at 3 against a count of 4 and is refilled.
        return row == list->count();
    };
    return matches(m_maxillaList, &GeometryObjectTypes::IsUpperJawType)
        && matches(m_mandibleList, &GeometryObjectTypes::IsLowerJawType);
}

void Objects3DTabWidget::FillLists(const std::vector<GeometryObject*>& objects)
{
    Geometry::Geometry* scene = Scene();
    // Clearing and adding rows would otherwise make the lists emit their change signals for edits
    // the user did not make.
    const QSignalBlocker upperBlock(m_maxillaList);
    const QSignalBlocker lowerBlock(m_mandibleList);
    m_maxillaList->clear();
    m_mandibleList->clear();
    for (GeometryObject* object : objects) {
        ListWidget* list = GeometryObjectTypes::IsUpperJawType(object->GetType()) ? m_maxillaList : m_mandibleList;
        // Giving the list as parent appends the row and hands it to the list, which deletes it on
        // clear(). The order of creation is therefore the order of the rows.
        auto* row = new QListWidgetItem(QString::fromStdWString(object->GetDisplayName()), list);
        row->setCheckState(CheckOf(object->GetVisibleFlag()));
        if (!object->IsJawShown())
            row->setFlags(Qt::NoItemFlags);
        // For objects the id is the type code, for groups below it is the group's id. The two
        // kinds of number can coincide, so readers of IdRole must also know which kind of row they
        // have.
        row->setData(IdRole, object->GetType());
        row->setData(FreeObjectRole, !object->IsInGroup());
        // Stored as true or false on object rows and left unset on group rows;
        // ShowSelectionInLists tells the two apart by whether the value exists.
        row->setData(TemporaryMemberRole, object->IsInTemporaryGroup());
        const bool grouped = object->IsInGroup() && !object->IsInTemporaryGroup();
        // Members of a lasting group are represented by the group's row, while temporary members
        // stay visible. Hidden rows still exist and still count, which keeps the positions used by
        // ItemChanged right.
        row->setHidden(grouped || Geometry::AppliancesOf(*scene).IsAttachmentDisabled(object));
    }
    for (GeometryGroup* group : ListedGroups()) {
        ListWidget* list = IsUpperGroup(*group) ? m_maxillaList : m_mandibleList;
        auto* row = new QListWidgetItem(QString::fromStdWString(group->GetName()), list);
        row->setCheckState(CheckOf(group->IsVisible()));
        const std::vector<Geometry::Moveable*> members
            = Geometry::ItemsOf(*scene).GetGroupMembers(group->GetId());
        // The first member decides for the whole group whether its row is usable. An empty group,
        // or a first member that is no GeometryObject, leaves the row enabled.
        const auto* first = members.empty() ? nullptr : dynamic_cast<const GeometryObject*>(members.front());
        if (first && !first->IsJawShown())
            row->setFlags(Qt::NoItemFlags);
        row->setData(IdRole, group->GetId());
        row->setData(FreeObjectRole, false);
    }
}

void Objects3DTabWidget::ShowSelectionInLists()
{
    bool isObject = true;
    int id = 0;
    Geometry::ObjectSceneOf(Scene())->GetSelection(isObject, id);
    const QSignalBlocker upperBlock(m_maxillaList);
    const QSignalBlocker lowerBlock(m_mandibleList);
    for (ListWidget* list : { m_maxillaList, m_mandibleList }) {
        // Stays at -1 if the selection is not in this list, which clears the current row there, so
        // a selection in one jaw removes the mark from the other.
        int current = -1;
        for (int row = 0; row < list->count() && current < 0; ++row) {
            const QListWidgetItem* item = list->item(row);
            // Object rows carry the temporary-member role, group rows do not.
            const bool objectRow = item->data(TemporaryMemberRole).isValid();
            if (objectRow == isObject && item->data(IdRole).toInt() == id)
                current = row;
        }
        list->setCurrentRow(current);
    }
}

void Objects3DTabWidget::UpdateComponents(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    // Without a model the lists are emptied and disabled, and the return comes before the updating
    // flag and the painting switches are touched.
    if (!scene) {
        const QSignalBlocker upperBlock(m_maxillaList);
        const QSignalBlocker lowerBlock(m_mandibleList);
        m_maxillaList->clear();
        m_mandibleList->clear();
        m_maxillaList->setEnabled(false);
        m_mandibleList->setEnabled(false);
        return;
    }
    // Set for the whole refresh, while the signal blockers live only inside the helpers. There is
    // no return between here and the reset at the end; a new one would have to restore the flag
    // and setUpdatesEnabled, or the lists would stay deaf and unpainted.
    m_updatingLists = true;
    m_maxillaList->setUpdatesEnabled(false);
    m_mandibleList->setUpdatesEnabled(false);
    const std::vector<GeometryObject*> objects = ListedObjects();
    if (!ListsMatchScene(objects))
        FillLists(objects);
    // Must follow the refill, because it searches the rows by the roles FillLists stores.
    ShowSelectionInLists();
    const bool editing = Geometry::DisplayOf(*scene).IsEditingAllowed();
    m_maxillaList->setEnabled(editing);
    m_mandibleList->setEnabled(editing);
    m_maxillaList->setUpdatesEnabled(true);
    m_mandibleList->setUpdatesEnabled(true);
    // The first model of a study is the patient's as scanned: no placing by numbers there.
    const bool laterModel = study->GetCurrentGeometryIndex() != 0;
    for (QWidget* widget : { static_cast<QWidget*>(m_rotationGroupBox), static_cast<QWidget*>(m_panningGroupBox),
             static_cast<QWidget*>(m_resetTransformationButton) })
        if (widget)
            widget->setVisible(laterModel);
    m_updatingLists = false;
}

void Objects3DTabWidget::CurrentRowChanged(int row, ListWidget* list)
{
    Geometry::Geometry* scene = Scene();
    // Row -1, which a list reports when it loses its current row, has no item and ends here
    // without changing the scene's selection.
    if (m_updatingLists || !scene || !list->item(row))
        return;
    const QListWidgetItem* item = list->item(row);
    const int id = item->data(IdRole).toInt();
    // A row picked out of the temporary group dissolves that group first and is then selected as a
    // free object. The stored FreeObjectRole dates from the last fill, so true is passed in its
    // place.
    if (item->data(TemporaryMemberRole).toBool()) {
        Geometry::ItemsOf(*scene).RemoveTemporaryGroup();
        Geometry::ItemsOf(*scene).SelectGeometryItem(id, true, nullptr);
        return;
    }
    Geometry::ItemsOf(*scene).SelectGeometryItem(id, item->data(FreeObjectRole).toBool(), nullptr);
}

void Objects3DTabWidget::ItemChanged(QListWidgetItem* item, ListWidget* list)
{
    Geometry::Geometry* scene = Scene();
    if (m_updatingLists || !scene || !item)
        return;
    const bool visible = item->checkState() == Qt::Checked;
    const int at = list->row(item);
    const bool upperList = list == m_maxillaList;
    // Rows are matched by position, in the order FillLists made them.
    int row = 0;
    for (GeometryObject* object : ListedObjects()) {
        if (GeometryObjectTypes::IsUpperJawType(object->GetType()) != upperList)
            continue;
        if (row++ != at)
            continue;
        object->SetVisible(visible, nullptr);
        if (object->IsAttachment())
            object->CalculateLocalAxes();
        return;
    }
    // The count carries on from the objects. With three upper objects and one upper group, row is
    // 3 on arrival here, so a change at position 3 reaches that group.
    for (GeometryGroup* group : ListedGroups()) {
        if (IsUpperGroup(*group) != upperList)
            continue;
        if (row++ != at)
            continue;
        group->SetVisible(visible, nullptr);
        return;
    }
}

void Objects3DTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // Showing the tab puts the scene into its work mode; hiding it unchecks the roots adjustment
    // box, so the box does not stay on behind another tab.
    if (visible)
        Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Objects3D);
    else
        m_rootsAdjustmentsCheckBox->setChecked(false);
    GetStudy()->GeometryChanged();
}

void Objects3DTabWidget::RootsAdjustmentsChangedSlot(int state)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // Only a full check turns the adjustment on; a partly checked state counts as off.
    Geometry::AppliancesOf(*scene).SetRootsAdjustment(state == Qt::Checked);
    GetStudy()->GeometryChanged();
}

} // namespace Zelk::Components
