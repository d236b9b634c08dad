// The implants tab's commands on the selected implant and on the scene's implants: the list's
// menu and double clicks, leading implant, jaw, size steps and the movement locks.
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"

#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabframe/PasswordDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryImplantAlignment.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneLocks.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QColor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace Zelk::Components {

// The row doubles as the index into the scene's implants, so the list and GetImplants() have to be
// in the same order. Nothing is written while m_updating is set, without a scene or without an
// item. A row outside the vector is dropped, be it -1 for an item that isn't in the list or a row
// beyond the last implant. The check state is what gets written, whichever part of the item
// changed.
void ImplantsTabWidget::ImplantsItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* scene = Scene();
    if (m_updating || !scene || !item)
        return;
    const std::vector<Geometry::Moveable*>& implants = Geometry::ItemsOf(*scene).GetImplants();
    const int row = m_list->row(item);
    if (row >= 0 && row < int(implants.size()))
        implants[std::size_t(row)]->SetVisible(item->checkState() == Qt::Checked, nullptr);
}

// A negative row means no current item and leaves the selection as it is. The row that is already
// selected returns early too, so it adds no undo step and sends no notification.
void ImplantsTabWidget::ImplantsCurrentRowChanged(int row)
{
    Geometry::Geometry* scene = Scene();
    if (m_updating || !scene || row < 0
        || row == Geometry::ParametersOf(*scene).GetParameters().selectedImplant)
        return;
    {
        // The implant and its tooth on the panoramic curve are chosen in one undo step.
        History::CommandsSet scope;
        // The selection has to change first, because the SelectedImplant() call below reads the
        // implant whose tooth is looked up. Both changes are handed the same scope, which ends
        // with the block, before NotifyChanged runs.
        Geometry::AppliancesOf(*scene).SetSelectedImplant(row, &scope);
        const Implants::Implant* implant = SelectedImplant();
        // Without an implant the tooth becomes -1, and the test for tooth >= 0 below then skips
        // the panoramic curve.
        const int tooth = implant ? implant->GetToothNumber() : -1;
        Layers::LayerContainer& volume = GetStudy()->GetLayerContainer();
        const auto selected = volume.GetViewState().panoramicCurves.GetSelectedToothPositions();
        const bool shown = std::any_of(
            selected.begin(), selected.end(), [tooth](const auto& position) { return position.toothNumber == tooth; });
        // A tooth that is already among the selected ones is not selected again. With teeth 11 and
        // 12 selected, choosing the implant of tooth 12 leaves both as they are. The Shift key is
        // read at this moment, not when the mouse was pressed.
        if (tooth >= 0 && !shown)
            volume.SelectTooth(tooth, QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier), &scope);
    }
    NotifyChanged();
}

// The place of the click decides the command: outside the icon it renames, on the icon's left half
// it changes the colour, on the right half it toggles the lock. With the icon at left 4 and width
// 32, x = 19 opens the colour choice and x = 20 toggles the lock. None of the three commands is
// given the item; they work on the selected implant, so the clicked row must already be the
// current one.
void ImplantsTabWidget::ImplantsItemDoubleClicked(QMouseEvent* event)
{
    if (!event)
        return;
    QListWidgetItem* item = m_list->itemAt(event->pos());
    if (!item)
        return;
    const QRect icon = GetItemDecorationRect(m_list, item);
    if (!icon.contains(event->pos()))
        ChangeImplantNameFromListActionTriggered();
    else if (event->pos().x() < icon.left() + icon.width() / 2)
        ChangeImplantColorActionTriggered();
    else
        ToggleSelectedImplantMovementLock();
}

// Builds the menu afresh at each request, so its entries follow the state of the selected implant.
// The actions are those GetAction finds by name; the menu merely shows them and does not own them.
void ImplantsTabWidget::ImplantsCustomContextMenuRequestedSlot(const QPoint& pos)
{
    Geometry::Geometry* scene = Scene();
    if (!scene || Geometry::ItemsOf(*scene).GetImplants().empty())
        return;
    QMenu menu(this);
    for (const char* name : { "Change name", "Remove", "Change color", "Replace", "Replace by name", "Edit", "Export visible insert to STL",
             "Import selected implant to library" })
        if (QAction* action = GetAction(name))
            menu.addAction(action);
    menu.addSeparator();
    menu.addAction(GetAction("Upload sleeve"));
    menu.addAction(GetAction("Upload insert"));
    if (Implants::Implant* implant = SelectedImplant()) {
        QAction* addScanBody = GetAction("Add scan body");
        QAction* removeScanBody = GetAction("Remove scan body");
        if (addScanBody && removeScanBody) {
            // Layer 11 is the scan body, the same number the editors use. A layer without a mesh
            // file counts as no scan body, so the menu offers either adding or removing, never
            // both.
            const Implants::ImplantLayer* scanBody
                = implant->GetDefinition() ? implant->GetDefinition()->GetLayer(11) : nullptr;
            menu.addSeparator();
            menu.addAction(scanBody && !scanBody->meshFile.empty() ? removeScanBody : addScanBody);
        }
        menu.addSeparator();
        // Jaw 1 is mandibular, hence the entry offers the opposite jaw; any other value offers the
        // mandibular one.
        menu.addAction(GetAction(implant->GetImplantParameters().jaw == 1 ? "Set as maxillary" : "Set as mandibular"));
        bool leading = false;
        bool leadingAbutment = false;
        // Looks through the whole scene, since aligning needs some other implant that leads. If
        // none leads, the menu has just "Set leading"; if another one does, the parallel entry
        // joins it; if the selected implant leads itself, neither appears. The abutment's pair
        // follows the same rule with a flag of its own.
        for (Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetImplants())
            if (auto* other = dynamic_cast<Implants::Implant*>(item)) {
                leading = leading || other->IsLeading();
                leadingAbutment = leadingAbutment || other->IsLeadingAbutment();
            }
        if (!implant->IsLeading()) {
            menu.addSeparator();
            menu.addAction(GetAction("Set leading"));
            if (leading)
                menu.addAction(GetAction("Make parallel to leading"));
        }
        if (!implant->IsLeadingAbutment()) {
            menu.addSeparator();
            menu.addAction(GetAction("Set leading (Abutment)"));
            if (leadingAbutment)
                menu.addAction(GetAction("Make parallel to leading (Abutment)"));
        }
    }
    // exec returns once the menu has closed, which is why a local QMenu is enough.
    menu.exec(m_list->mapToGlobal(pos));
}

void ImplantsTabWidget::ChangeImplantNameFromListActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    Implants::Implant* implant = SelectedImplant();
    if (!scene || !implant)
        return;
    // The current name is what the dialog starts from, and the same variable brings back the
    // answer. An accepted text is passed on as typed, with no trimming or test for emptiness here.
    QString name = QString::fromStdWString(implant->GetImplantParameters().name);
    if (UserDialogs::Current().AskText(this, tr("Change name"), tr("New name:"), name))
        Geometry::AppliancesOf(*scene).SetSelectedImplantName(name.toStdWString());
}

void ImplantsTabWidget::ChangeImplantColorActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    Implants::Implant* implant = SelectedImplant();
    if (!scene || !implant)
        return;
    const Math::Color& c = implant->GetImplantParameters().color;
    QColor colour(c.GetRed(), c.GetGreen(), c.GetBlue(), 255);
    // A cancelled dialog and an invalid colour both leave the implant as it was.
    if (!UserDialogs::Current().GetColor(this, QString(), colour) || !colour.isValid())
        return;
    // The new channels are fractions from 0 to 1, so a red of 128 is passed as about 0.5. Opacity
    // is fixed at 1, whatever alpha the dialog returned.
    Geometry::AppliancesOf(*scene).SetSelectedImplantColor(
        Math::Color(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), 1.0f));
}

void ImplantsTabWidget::RemoveImplantFromListActionTriggered()
{
    // Taking the scene only when an implant is selected lets one null test cover both conditions;
    // the leading commands below use the same form.
    if (Geometry::Geometry* scene = SelectedImplant() ? Scene() : nullptr)
        Geometry::AppliancesOf(*scene).RemoveSelectedImplant();
}

void ImplantsTabWidget::SetLeadingActionTriggered()
{
    if (Geometry::Geometry* scene = SelectedImplant() ? Scene() : nullptr)
        Geometry::AppliancesOf(*scene).SetSelectedImplantLeading();
}

void ImplantsTabWidget::AlignToLeadingActionTriggered()
{
    if (Geometry::Geometry* scene = SelectedImplant() ? Scene() : nullptr)
        Geometry::AlignToLeading(*scene);
}

void ImplantsTabWidget::SetLeadingAbutmentActionTriggered()
{
    if (Geometry::Geometry* scene = SelectedImplant() ? Scene() : nullptr)
        Geometry::AppliancesOf(*scene).SetSelectedImplantLeadingAbutment();
}

// TooWide is the one result the user is told about; any other outcome ends silently.
void ImplantsTabWidget::AlignToLeadingAbutmentActionTriggered()
{
    Geometry::Geometry* scene = SelectedImplant() ? Scene() : nullptr;
    if (scene && Geometry::AlignAbutment(*scene) == Geometry::AbutmentAlignment::TooWide)
        UserDialogs::Current().ShowWarning(
            this, tr("Warning"), tr("Can not align selected abutment: top segment angle would be too wide"));
}

// The jaw is part of the plan: an undo step, and the study asks to be saved.
void ImplantsTabWidget::SetAsMaxillaryActionTriggered()
{
    if (Implants::Implant* implant = SelectedImplant())
        implant->ChangeParameters(nullptr, [](Implants::ImplantParameters& p) { p.jaw = 0; });
}

// Stores 1, the value the list's menu tests to choose which jaw to offer.
void ImplantsTabWidget::SetAsMandibularActionTriggered()
{
    if (Implants::Implant* implant = SelectedImplant())
        implant->ChangeParameters(nullptr, [](Implants::ImplantParameters& p) { p.jaw = 1; });
}

void ImplantsTabWidget::ToggleSelectedImplantMovementLock()
{
    if (Implants::Implant* implant = SelectedImplant()) {
        implant->SetMovementLocked(!implant->IsMovementLocked());
        NotifyChanged();
    }
}

// The four size commands share this path and differ only in the library query they pass as next.
// It needs a selected implant with a definition, because the neighbour is searched from the
// current one.
void ImplantsTabWidget::StepSize(const Implants::ImplantDefinition* (*next)(const Implants::ImplantDefinition&))
{
    Implants::Implant* implant = SelectedImplant();
    if (!implant || !implant->GetDefinition())
        return;
    // Null means the library has no further size in that direction. The method then stops before
    // ReplaceDefinition, so no undo step or notification arises at the end of a series.
    const Implants::ImplantDefinition* neighbour = next(*implant->GetDefinition());
    if (!neighbour)
        return;
    implant->ReplaceDefinition(*neighbour, nullptr);
    NotifyChanged();
}

void ImplantsTabWidget::NarrowImplantActionTriggered()
{
    // The lambda captures nothing, which lets it convert to the plain function pointer StepSize
    // takes. A captured variable would no longer compile.
    StepSize([](const Implants::ImplantDefinition& d) { return Implants::ImplantsLibrary::Instance()->GetNextNarrower(d); });
}

void ImplantsTabWidget::WidenImplantActionTriggered()
{
    StepSize([](const Implants::ImplantDefinition& d) { return Implants::ImplantsLibrary::Instance()->GetNextWider(d); });
}

void ImplantsTabWidget::ShortenImplantActionTriggered()
{
    StepSize([](const Implants::ImplantDefinition& d) { return Implants::ImplantsLibrary::Instance()->GetNextShorter(d); });
}

void ImplantsTabWidget::LengthenImplantActionTriggered()
{
    StepSize([](const Implants::ImplantDefinition& d) { return Implants::ImplantsLibrary::Instance()->GetNextLonger(d); });
}

// With no lock in the scene it asks for a password and sets one. Cancelling a password dialog
// returns before the study is told anything.
void ImplantsTabWidget::LockImplantsActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    UserDialogs& dialogs = UserDialogs::Current();
    if (!Geometry::LocksOf(*scene).HasImplantsMovementLock()) {
        PasswordDialog dialog(true, this);
        // The dialog accepts itself only for a password it takes.
        if (!dialogs.ExecDialog(&dialog) || dialog.result() != QDialog::Accepted)
            return;
        // The lock is set from the password together with the installation identifier, so both
        // enter the call.
        Geometry::LocksOf(*scene).SetImplantsMovementLock(
            dialog.GetTextPassword(), ApplicationSettings::GetInstallationIdentifier());
    } else if (!Geometry::AppliancesOf(*scene).IsImplantsMovementLocked()) {
        dialogs.ShowInformation(this, tr("Implants lock"), tr("Implants are already locked!"));
        return;
    } else {
        // Passing false here, against true above, is the dialog's form for lifting a lock. The
        // stored digest has to be handed over before the dialog runs, because the dialog itself
        // decides whether to accept the typed password.
        PasswordDialog dialog(false, this);
        // The implants lock's digest comes first in what the study keeps.
        dialog.Init(Geometry::LocksOf(*scene).GetStoredLockDigests()[0]);
        if (!dialogs.ExecDialog(&dialog) || dialog.result() != QDialog::Accepted)
            return;
        Geometry::LocksOf(*scene).UnlockImplantsMovement(dialog.GetTextPassword());
    }
    // Reached only after a call that sets or lifts the lock; the other paths have returned by now.
    if (GetStudy())
        GetStudy()->ComponentsChanged();
}

} // namespace Zelk::Components
