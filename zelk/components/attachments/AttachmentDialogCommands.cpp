/*
 * Carries a double click or a move in the 3D view through to a changed attachment. The handler at
 * the end picks adding or editing, the replaceable dialog fills in a choice, and the geometry
 * functions apply it together with the placement record held by the study. The aligner warning
 * comes after the change, because refusing it undoes the newest history step. A scene without a
 * study can still get an attachment, but no record of it is kept.
 */
#include "zelk/components/attachments/AttachmentDialogCommands.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/attachments/AttachmentSelectionDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/views/ViewObjectHandler.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/geometry/GeometryApplyTransformations.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>

#include <utility>

namespace Zelk::Components::AttachmentDialogCommands {

namespace {

namespace Attach = Geometry::AttachmentsOnTeeth;

// Holds the one dialog function that AskChoice runs and SetDialog replaces; it is created on first
// use with the real dialog in it.
Dialog& GetDialog()
{
    static Dialog dialog = &RunSelectionDialog;
    return dialog;
}

// Null when the scene has no study or the study has no appliances for this scene, so callers must
// check.
Studies::StudyModelAppliances* GetAppliances(Geometry::Geometry& scene)
{
    Studies::Study* study = Geometry::RecordsOf(scene).GetStudy();
    return study ? study->GetModelAppliances(&scene) : nullptr;
}

} // namespace

void SetDialog(Dialog dialog) { GetDialog() = dialog ? std::move(dialog) : Dialog(&RunSelectionDialog); }

bool RunSelectionDialog(Attach::AttachmentChoice& choice, bool edit)
{
    AttachmentSelectionDialog dialog(QApplication::activeWindow(), edit);
    // Checked before exec(), since a dialog without libraries has built no controls to show.
    if (!dialog.HasLibraries()) {
        Utils::Log("AttachmentDialogCommands no attachment library is filed");
        UserDialogs::Current().ShowInformation(QApplication::activeWindow(),
            QCoreApplication::translate("AttachmentDialogCommands", "Attachments"),
            QCoreApplication::translate("AttachmentDialogCommands", "No attachment library is loaded."));
        return false;
    }
    // The choice counts kinds from 1 and the dialog counts types from 0: kind 1 is type 0,
    // "Classic". The 1 is added back when the answer is read.
    if (edit)
        dialog.SetSelection(choice.kind - 1, choice.library, choice.size, choice.lingual, choice.freeMovement);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice.remove = dialog.IsDeleteRequested();
    // For a deletion the other fields keep the values they came in with.
    if (choice.remove)
        return true;
    choice.kind = dialog.GetType() + 1;
    choice.library = dialog.GetLibraryNumber();
    choice.size = dialog.GetSizeCode();
    choice.lingual = dialog.GetPosition() == 1;
    choice.freeMovement = dialog.IsFreeMovementAllowed();
    return true;
}

Brackets::ToothBracket* GetPlacement(Geometry::Geometry& scene, int code, bool create)
{
    Studies::StudyModelAppliances* appliances = GetAppliances(scene);
    if (!appliances)
        return nullptr;
    // Looked up with find() first, because operator[] would leave an empty record behind for a
    // mere query. The returned pointer refers to the study's own record, so the caller must not
    // delete it.
    auto& records = appliances->attachmentPlacements;
    const auto found = records.find(code);
    if (found != records.end())
        return &found->second;
    return create ? &records[code] : nullptr;
}

bool AskChoice(Attach::AttachmentChoice& choice, bool edit) { return GetDialog()(choice, edit); }

bool AddChosenAttachment(Geometry::Geometry& scene, Geometry::GeometryObject* tooth, const Attach::AttachmentChoice& choice)
{
    if (!tooth || tooth->IsAttachment())
        return false;
    // Code 0 means that the tooth has no free place left. Any other code is the key of the
    // placement record.
    const int code = Attach::GetNextAttachmentCode(scene, *tooth);
    if (code == 0) {
        Utils::Log("AttachmentDialogCommands tooth %d carries the most attachments it may (%d)", tooth->GetType(),
            Attach::kMostAttachmentsPerTooth);
        return false;
    }
    Brackets::ToothBracket* placement = GetPlacement(scene, code, true);
    // Stands in for the record when there is no study to keep one, and is dropped on return.
    Brackets::ToothBracket unkept;
    if (!Attach::AddLibraryAttachment(scene, tooth, choice, placement ? *placement : unkept))
        return false;
    // Must directly follow the change: the warning can undo the newest history step, which has to
    // be this one.
    WarnAttachmentModification(scene);
    Geometry::NotificationsOf(scene).NotifyComponentsChanged();
    Geometry::NotificationsOf(scene).NotifyGeometryChanged();
    return true;
}

bool AddByDialog(Geometry::Geometry& scene, Geometry::GeometryObject* tooth)
{
    if (!tooth || tooth->IsAttachment()
        || !Geometry::DisplayOf(scene).IsToolOn(Geometry::SceneTool::ContourEditing))
        return false;
    // Asked before the dialog opens, so the user does not choose an attachment that cannot be
    // added. AddChosenAttachment checks again, since it can also be called directly.
    if (Attach::GetNextAttachmentCode(scene, *tooth) == 0) {
        Utils::Log("AttachmentDialogCommands::AddByDialog tooth %d carries the most attachments it may (%d)",
            tooth->GetType(), Attach::kMostAttachmentsPerTooth);
        return false;
    }
    Attach::AttachmentChoice choice;
    // There is nothing to remove when adding, so a delete request counts as a cancel.
    if (!AskChoice(choice, false) || choice.remove)
        return false;
    return AddChosenAttachment(scene, tooth, choice);
}

bool EditByDialog(Geometry::Geometry& scene, Geometry::GeometryObject* attachment)
{
    if (!attachment || !attachment->IsAttachment())
        return false;
    // Nothing is created here: an edit starts from an existing record, and GetAttachmentChoice
    // gets null when there is none.
    Brackets::ToothBracket* placement = GetPlacement(scene, attachment->GetType(), false);
    Attach::AttachmentChoice choice;
    if (!Attach::GetAttachmentChoice(*attachment, placement, choice))
        return false;
    // The dialog starts from the attachment's present values; a request to delete travels on in
    // the choice to EditAttachment.
    if (!AskChoice(choice, true))
        return false;
    if (!Attach::EditAttachment(scene, attachment, placement, choice))
        return false;
    WarnAttachmentModification(scene);
    return true;
}

bool WarnAttachmentModification(Geometry::Geometry& scene)
{
    Studies::Study* study = Geometry::RecordsOf(scene).GetStudy();
    // True also stands for "no warning due": the change stays without a question.
    if (!study || !study->GetWarnAttachmentModification() || !Geometry::HasAlignersData(scene)
        || !Geometry::DisplayOf(scene).IsToolOn(Geometry::SceneTool::ContourEditing))
        return true;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("AttachmentDialogCommands", "Warning"),
        QCoreApplication::translate("AttachmentDialogCommands", "Modifying attachment may influence existing aligners treatment"),
        QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    // Enter therefore takes the change back; keeping it needs a deliberate OK.
    box.setDefaultButton(QMessageBox::Cancel);
    auto* dontShow = new QCheckBox(QCoreApplication::translate("AttachmentDialogCommands", "Don't show this warning again"), &box);
    box.setCheckBox(dontShow);
    // Takes effect on the toggle itself, so ticking the box counts even if the user then cancels.
    // The box owns the check box, so the captured study is used only while the box exists.
    QObject::connect(dontShow, &QCheckBox::toggled, [study](bool on) {
        study->SetWarnAttachmentModification(!on);
    });
    if (box.exec() == QMessageBox::Ok)
        return true;
    // The change was already made when the question came up, so refusing means undoing it; the
    // notices after it let listeners catch up with the restored scene.
    History::HistoryManager::Instance().UndoAndDiscard();
    Geometry::NotificationsOf(scene).NotifyComponentsChanged();
    Geometry::NotificationsOf(scene).NotifyGeometryChanged();
    return false;
}

namespace {

class DialogViewHandler final : public ViewObjectHandler {
public:
    void ObjectDoubleClicked(Geometry::Geometry& scene, Geometry::GeometryObject& object) override
    {
        // Attachments are tested first; an object that is neither attachment nor tooth is ignored.
        if (object.IsAttachment())
            EditByDialog(scene, &object);
        else if (Geometry::GeometryObjectTypes::IsToothType(object.GetType()))
            AddByDialog(scene, &object);
    }
    void AttachmentMoved(Geometry::Geometry& scene) override { WarnAttachmentModification(scene); }
};

} // namespace

void RegisterViewHandler()
{
    // Static because its address is handed over and must outlive this call.
    static DialogViewHandler handler;
    ViewObjectHandler::Set(&handler);
}

} // namespace Zelk::Components::AttachmentDialogCommands
