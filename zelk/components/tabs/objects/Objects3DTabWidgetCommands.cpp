/*
 * Carries out the commands of the objects tab: it builds the context menu, asks the user for
 * names, colours and tooth types, and changes the selected object or group. The handlers fetch the
 * scene and the selection afresh instead of keeping pointers between calls, and return early when
 * there is nothing to work on. Changes to the scene's set of items are handed on through ItemsOf,
 * and questions to the user go through UserDialogs::Current(). A cancelled rename, colour or tooth
 * question leaves the item as it was. Grouping and type changes finish with NotifyStudy, after the
 * scene has reached its final state.
 */
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"

#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/objects/AssignToothDialog.h"
#include "zelk/components/tabs/objects/ObjectPropertiesDialog.h"
#include "zelk/components/tabs/objects/ToothColorPicker.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectAssign.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/MoveableParameters.h"
#include "zelk/geometry/SceneDisplaySwitches.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneLocks.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

namespace Zelk::Components {

namespace {

using Geometry::GeometryObjectTypes;

// Channels are expected between 0 and 1. The cast cuts the fraction off instead of rounding, so
// 0.5 gives 127.5 and then 127. The scene's alpha is ignored and the result is opaque.
QColor ToQColor(const Geometry::Color& colour)
{
    return QColor(static_cast<int>(colour.r * 255.0f), static_cast<int>(colour.g * 255.0f),
        static_cast<int>(colour.b * 255.0f), 255);
}

// The way back from ToQColor is not exact: 127 returns as about 0.498, not 0.5. Compare colours in
// their whole-number form where a tiny difference must not count as a change.
Geometry::Color FromQColor(const QColor& colour)
{
    return Geometry::Color(static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()),
        static_cast<float>(colour.blueF()), 1.0f);
}

// A plain colour choice; invalid when cancelled.
QColor AskColor(QWidget* parent, const QColor& initial)
{
    QColor colour = initial;
    // A default-constructed QColor is invalid, so callers can tell a cancelled dialog from a
    // choice of black by testing isValid().
    return UserDialogs::Current().GetColor(parent, QString(), colour) ? colour : QColor();
}

// The first code from first to last that no object of the scene holds; -1 when all are taken.
int FirstFreeCode(Geometry::Geometry& scene, int first, int last)
{
    // Both ends belong to the range. With first = 0x1D00 and that code and 0x1D01 held, the third
    // lookup finds nothing and 0x1D02 is returned.
    for (int code = first; code <= last; ++code)
        if (!Geometry::ItemsOf(scene).GetGeometryObjectOfType(code))
            return code;
    return -1;
}

} // namespace

// Adds one section to the menu. The separator waits for the first action that is not null, so a
// list holding only null pointers leaves no stray line, and a section that opens the menu gets no
// line above it.
void Objects3DTabWidget::AddActionsToMenu(QMenu& menu, const std::vector<QAction*>& actions)
{
    bool first = true;
    for (QAction* action : actions) {
        if (!action)
            continue;
        if (first && !menu.actions().isEmpty())
            menu.addSeparator();
        first = false;
        menu.addAction(action);
    }
}

// Builds the menu anew for each request from the selection kind, the list's current row and the
// model index, so it needs no updating when the scene changes.
void Objects3DTabWidget::CustomListContextMenuRequestedSlot(QPoint pos, ListWidget* list)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    bool isObject = true;
    int id = 0;
    Geometry::ObjectSceneOf(scene)->GetSelection(isObject, id);
    // Only the kind of the selection matters here, so the id is not used further. A kind with no
    // items in the scene has nothing to offer and opens no menu.
    if ((isObject && Geometry::ItemsOf(*scene).GetObjects().empty())
        || (!isObject && Geometry::ItemsOf(*scene).GetGroups().empty()))
        return;
    // The model at index 0 gets neither the properties nor the phantom tooth and attachment
    // entries; a model at index 1 or above can.
    const bool laterModel = GetStudy()->GetCurrentGeometryIndex() != 0;
    QMenu menu(this);
    if (isObject) {
        // Qt reports row -1 when the list has no current item. The entries below that concern a
        // row are then left out, while those for a later model may still appear.
        if (list->currentRow() >= 0) {
            AddActionsToMenu(menu, { GetAction("Change object name"), GetAction("Change object color") });
            if (SelectedObject())
                menu.addAction(GetAction("Remove object"));
            // Added one by one, not through AddActionsToMenu, so that these entries stay in the
            // same section as the ones above. The null test has to be repeated here for that
            // reason.
            for (QAction* action : { GetAction("Export object"),
                     list == m_maxillaList ? m_createUpperGroupAction : m_createLowerGroupAction,
                     GetAction("Show all"), GetAction("Hide all"), m_createGroupFromSelectedAction })
                if (action)
                    menu.addAction(action);
            // The implant tools work on the object the menu was opened for.
            if (SelectedObject())
                AddActionsToMenu(menu, { GetAction("Add inserts to object"), GetAction("Add abutments to object"),
                                           GetAction("Cut holes by inserts"), GetAction("Cut holes by implants") });
        }
        if (laterModel) {
            AddActionsToMenu(menu, { GetAction("Properties") });
            if (Geometry::ObjectSceneOf(scene)->HasSeparateTeeth())
                AddActionsToMenu(menu, { m_addPhantomToothAction });
            if (SelectedObject() && SelectedObject()->IsMergedWithAttachments())
                AddActionsToMenu(menu, { m_unattachAttachmentsAction });
        }
        // An imported object is made a jaw or a tooth from its own row.
        if (SelectedObject())
            AddActionsToMenu(menu, { m_assignObjectAsToothAction });
    } else {
        QAction* removeGroup = GetAction("Remove group (ungroup objects)");
        // The action outlives this menu, so its enabled state is set on each opening; otherwise it
        // would keep the state from an earlier lock.
        removeGroup->setEnabled(!Geometry::LocksOf(*scene).IsObjectGroupingLocked());
        AddActionsToMenu(menu, { GetAction("Change group name"), GetAction("Change group color"), removeGroup,
                                   GetAction("Show all"), GetAction("Hide all") });
        AddActionsToMenu(menu, { m_createGroupFromSelectedAction });
        if (laterModel && Geometry::ObjectSceneOf(scene)->HasSeparateTeeth())
            AddActionsToMenu(menu, { m_addPhantomToothAction });
    }
    if (menu.actions().isEmpty())
        return;
    // exec blocks until the menu closes, which lets the menu live on the stack. The actions belong
    // to their own parents and survive it, since adding an action to a QMenu does not hand over
    // ownership.
    menu.exec(list->mapToGlobal(pos));
}

// Splits a double click by place: the left half of the item's decoration changes the colour, the
// right half toggles the movement lock, and anywhere else starts a rename. The commands work on
// the current selection, not on the item found under the mouse.
void Objects3DTabWidget::ItemDoubleClicked(QMouseEvent* event, ListWidget* list)
{
    QListWidgetItem* item = list->itemAt(event->pos());
    // With no item under the mouse the rectangle stays invalid, and isValid() sends the click on
    // to the rename.
    const QRect zone = item ? GetItemDecorationRect(list, item) : QRect();
    if (zone.isValid() && zone.contains(event->pos())) {
        // For a zone starting at x = 4 and 32 wide the border is 20: x = 19 changes the colour, x
        // = 20 toggles the lock. With an odd width the spare pixel goes to the right half.
        if (event->pos().x() < zone.x() + zone.width() / 2) {
            // Both handlers are called without asking what is selected, because each returns at
            // once when nothing of its own kind is. The rename below relies on the same rule.
            ChangeObjectColorActionTriggered();
            ChangeGroupColorActionTriggered();
        } else {
            ToggleSelectedObjectMovementLock();
        }
        return;
    }
    ChangeObjectNameActionTriggered();
    ChangeGroupNameActionTriggered();
}

void Objects3DTabWidget::ChangeObjectNameActionTriggered()
{
    Geometry::GeometryObject* object = SelectedObject();
    if (!object)
        return;
    // The variable serves both ways: it offers the present name as the starting text and receives
    // the answer, which is applied only if the dialog was confirmed.
    QString name = QString::fromStdWString(object->GetObjectParameters().name);
    if (UserDialogs::Current().AskText(this, tr("Change object name"), tr("New name:"), name))
        object->SetName(name.toStdWString());
}

void Objects3DTabWidget::ChangeGroupNameActionTriggered()
{
    Geometry::GeometryGroup* group = SelectedGroup();
    if (!group)
        return;
    QString name = QString::fromStdWString(group->GetName());
    if (UserDialogs::Current().AskText(this, tr("Change group name"), tr("New name:"), name))
        group->SetName(name.toStdWString());
}

// Recolours the selected object or, when the tooth picker asks for it, each tooth in the scene.
// The group counterpart has no such spread and goes through the group's own ChangeColor.
void Objects3DTabWidget::ChangeObjectColorActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    Geometry::GeometryObject* object = SelectedObject();
    // A textured object shows its picture, not a colour.
    if (!object || object->GetTextureCoordinateCount() > 0)
        return;
    const QColor initial = ToQColor(object->GetObjectParameters().color);
    QColor picked;
    // Only the tooth picker can set this, so an object of another type always takes the
    // single-object path.
    bool allTeeth = false;
    if (GeometryObjectTypes::IsToothType(object->GetType())) {
        picked = ToothColorPicker::GetColor(initial, &allTeeth, this);
    } else {
        picked = AskColor(this, initial);
    }
    if (!picked.isValid())
        return;
    const Geometry::Color colour = FromQColor(picked);
    if (!allTeeth) {
        object->ChangeColor(colour, nullptr);
        return;
    }
    // One set gathers the changes of all teeth, so they enter the history together as one entry
    // and not as one per tooth.
    auto set = std::make_unique<History::HistorySet>();
    for (Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetObjects())
        if (auto* tooth = dynamic_cast<Geometry::GeometryObject*>(item))
            if (GeometryObjectTypes::IsToothType(tooth->GetType()))
                tooth->ChangeColor(colour, set.get());
    // release() gives the set up to the history manager, so it must not be used afterwards. An
    // empty set is not added, and the unique_ptr deletes it.
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(set.release());
    GetStudy()->ComponentsChanged();
    GetStudy()->Repaint();
}

void Objects3DTabWidget::ChangeGroupColorActionTriggered()
{
    Geometry::GeometryGroup* group = SelectedGroup();
    if (!group)
        return;
    const QColor picked = AskColor(this, ToQColor(group->GetGroupParameters().color));
    if (!picked.isValid())
        return;
    const Geometry::Color colour = FromQColor(picked);
    // The comparison uses the GetRGB form, so confirming the dialog with the same colour does not
    // start a change.
    if (colour.GetRGB() != group->GetGroupParameters().color.GetRGB())
        group->ChangeColor(colour);
}

void Objects3DTabWidget::CreateGroupClicked(bool upper, bool lower)
{
    Geometry::Geometry* scene = Scene();
    // The scene makes the group quietly; the lists and views learn of it here.
    if (scene && Geometry::ItemsOf(*scene).CreateGroup(upper, lower))
        NotifyStudy();
}

// Turns the items of the temporary group into a lasting one. The order matters: ask for the name,
// hide the free items, create the group, restore visibility, and only then name the group and
// notify.
void Objects3DTabWidget::CreateGroupFromSelectedObjects()
{
    Geometry::Geometry* scene = Scene();
    if (!scene
        || Geometry::ItemsOf(*scene).GetGroupMembers(Geometry::Moveable::GetTemporaryGroupId()).empty())
        return;
    // A cancelled question names the group with nothing.
    QString name;
    UserDialogs::Current().AskText(this, tr("Group name"), tr("Enter new group name : "), name);
    // Only the picked items may join: every other free item is out of sight while the group is made.
    std::vector<Geometry::Moveable*> aside;
    const auto putAside = [&aside](const std::vector<Geometry::Moveable*>& items) {
        for (Geometry::Moveable* item : items) {
            // A reference, so the writes below reach the item itself. The flag is set directly
            // because the hiding is only a passing state within this method.
            Geometry::MoveableParameters& p = item->GetMoveableParameters();
            // Items that are already hidden are not recorded, so the restoring loop cannot reveal
            // something the user had hidden before. Items with a group id, the temporary group's
            // included, are left untouched.
            if (p.visible && item->GetGroupId() == Geometry::Moveable::GetNoGroupId()) {
                p.visible = false;
                aside.push_back(item);
            }
        }
    };
    putAside(Geometry::ItemsOf(*scene).GetObjects());
    putAside(Geometry::ItemsOf(*scene).GetGroups());
    const bool made = Geometry::ItemsOf(*scene).CreateGroup(true, true);
    // Must run before the test of made, or a failed creation would leave the free items hidden.
    for (Geometry::Moveable* item : aside)
        item->GetMoveableParameters().visible = true;
    if (!made)
        return;
    // The name goes to the group that is selected once CreateGroup has succeeded. It is set before
    // NotifyStudy so that whoever refreshes on the notice reads the final name.
    if (Geometry::GeometryGroup* group = SelectedGroup())
        group->GetGroupParameters().name = name.toStdWString();
    NotifyStudy();
}

void Objects3DTabWidget::DuplicateObjectActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).DuplicateSelectedObject(false);
}

void Objects3DTabWidget::DuplicateGroupActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).DuplicateSelectedGroup(false);
}

// Reversing shares the scene's duplication routine and differs from plain duplication only in the
// flag, so a change to that routine touches both commands.
void Objects3DTabWidget::ReverseObjectActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).DuplicateSelectedObject(true);
}

void Objects3DTabWidget::ReverseGroupActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).DuplicateSelectedGroup(true);
}

void Objects3DTabWidget::RemoveObjectActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).RemoveSelectedObject();
}

void Objects3DTabWidget::RemoveHiddenObjectsActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).RemoveHiddenObjects();
}

void Objects3DTabWidget::RemoveGroupActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).RemoveSelectedGroup();
}

void Objects3DTabWidget::ShowAllActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ShowAllObjects(*scene);
}

void Objects3DTabWidget::HideAllActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).HideAllItems();
}

// The two jaw commands use ranges that lie exactly 0x10000 apart and do not overlap. The codes
// given by SetAsUpperObject, 0x1D00 to 0x22FF, fall inside this one, and those given by
// SetAsLowerObject, 0x13100 to 0x137FF, inside the other.
void Objects3DTabWidget::ShowMaxillaWithTeethOnlyActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).ShowOnlyTypeRange(0, 0xFF00);
}

void Objects3DTabWidget::ShowMandibleWithTeethOnlyActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::ItemsOf(*scene).ShowOnlyTypeRange(0x10000, 0x1FF00);
}

// Handles both kinds through their common Moveable base. A selected object takes precedence, and
// the group is asked for only when there is none.
void Objects3DTabWidget::ToggleSelectedObjectMovementLock()
{
    Geometry::Moveable* item = SelectedObject();
    if (!item)
        item = SelectedGroup();
    if (item)
        item->SetMovementLocked(!item->IsMovementLocked());
}

void Objects3DTabWidget::ShowObjectPropertiesActionTriggered()
{
    Geometry::GeometryObject* object = SelectedObject();
    if (!object)
        return;
    ObjectPropertiesDialog dialog(object);
    UserDialogs::Current().ExecDialog(&dialog);
}

void Objects3DTabWidget::ResetAssignToothDialog()
{
    // Cleared first so that a repeated reset gives the plain order 0 to 33 again and does not
    // append a second run.
    m_assignToothOrder.clear();
    for (int choice = 0; choice < 34; ++choice)
        m_assignToothOrder.push_back(choice);
}

void Objects3DTabWidget::AsignObjectAsToothActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    Geometry::GeometryObject* object = SelectedObject();
    if (!object)
        return;
    AssignToothDialog dialog(m_assignToothOrder, nullptr);
    // Both tests are needed: the dialog must have been run and also have ended as accepted.
    if (!UserDialogs::Current().ExecDialog(&dialog) || dialog.result() != QDialog::Accepted)
        return;
    const int code = dialog.GetTypeCode();
    // A negative code means there is no type to assign, so the object keeps its name and type.
    if (code < 0)
        return;
    const Geometry::GeometryObject* holder = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(code);
    // The object may itself be the holder: assigning it the code it already has is allowed and can
    // still change its name.
    if (holder && holder != object) {
        // Two objects answering one code would leave one of them unreachable.
        UserDialogs::Current().ShowWarning(this, tr("Assign object as tooth"),
            tr("%1 is already in the scene.").arg(dialog.GetName()));
        return;
    }
    Geometry::AssignAs(*object, dialog.GetName().toStdWString(), code, nullptr);
    NotifyStudy();
}

void Objects3DTabWidget::SetAsUpperObject()
{
    Geometry::Geometry* scene = Scene();
    Geometry::GeometryObject* object = SelectedObject();
    if (!object)
        return;
    const int code = FirstFreeCode(*scene, 0x1D00, 0x22FF);
    // When the range is full the search gives -1, which as unsigned would become 0xFFFFFFFF. The
    // test keeps that from being set as a type, and the object stays as it is.
    if (code >= 0)
        object->SetType(static_cast<unsigned>(code));
    NotifyStudy();
}

void Objects3DTabWidget::SetAsLowerObject()
{
    Geometry::Geometry* scene = Scene();
    Geometry::GeometryObject* object = SelectedObject();
    if (!object)
        return;
    // The same search as for the upper object over a separate range of 0x700 codes, so the two
    // commands never compete for a code.
    const int code = FirstFreeCode(*scene, 0x13100, 0x137FF);
    if (code >= 0)
        object->SetType(static_cast<unsigned>(code));
    NotifyStudy();
}

} // namespace Zelk::Components
