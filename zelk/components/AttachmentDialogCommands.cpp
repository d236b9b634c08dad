/*
 * Runs the add and edit commands around a dialog function that is plugged in from outside. Each
 * command first checks that it may run, then lets the dialog fill an AttachmentChoice, and only
 * then touches the scene, so a refusal or a cancel leaves the scene as it was.
 */
#include "zelk/components/AttachmentDialogCommands.h"

#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/utils/Log.h"

#include <utility>

namespace Zelk::Components::AttachmentDialogCommands {

namespace {

namespace Attach = Geometry::AttachmentsOnTeeth;

// The one shared dialog function, made empty on first use, so SetDialog may run during start-up in
// any order. An empty function tests as false, which both commands check before they call it.
Dialog& GetDialog()
{
    static Dialog dialog;
    return dialog;
}

} // namespace

void SetDialog(Dialog dialog) { GetDialog() = std::move(dialog); }

bool AddByDialog(Geometry::Geometry& scene, Geometry::GeometryObject* tooth)
{
    if (!tooth || tooth->IsAttachment() || !scene.IsContourTabVisible())
        return false;
    // Code 0 means that no further attachment fits on this tooth. Testing it first spares the user
    // a dialog whose answer could not be used.
    if (Attach::GetNextAttachmentCode(scene, *tooth) == 0) {
        Utils::Log("AttachmentDialogCommands::AddByDialog tooth %d carries the most attachments it may (%d)",
            tooth->GetType(), Attach::kMostAttachmentsPerTooth);
        return false;
    }
    if (!GetDialog()) {
        Utils::Log("AttachmentDialogCommands::AddByDialog no attachment dialog in this edition");
        return false;
    }
    Attach::AttachmentChoice choice;
    // There is nothing to remove yet when adding, so a choice of removal counts as a cancel.
    if (!GetDialog()(choice, false) || choice.remove)
        return false;
    Geometry::GeometryObject* attachment = Attach::CreateAttachmentObject(scene, choice.library, choice.size);
    if (!attachment)
        return false;
    attachment->GetObjectParameters().bracket.allowFreeMovement = choice.freeMovement;
    if (!Attach::AddAttachmentToTooth(scene, tooth, attachment, choice.kind))
        return false;
    scene.NotifyComponentsChanged();
    scene.NotifyGeometryChanged();
    return true;
}

bool EditByDialog(Geometry::Geometry& scene, Geometry::GeometryObject* attachment)
{
    if (!attachment || !attachment->IsAttachment() || !GetDialog())
        return false;
    // The attachment's placement record comes from the scene's owner; none is kept yet.
    Brackets::ToothBracket* placement = nullptr;
    Attach::AttachmentChoice choice;
    if (!Attach::GetAttachmentChoice(*attachment, placement, choice))
        return false;
    if (!GetDialog()(choice, true))
        return false;
    // Here a choice with remove set is passed on, unlike in AddByDialog.
    return Attach::EditAttachment(scene, attachment, placement, choice);
}

} // namespace Zelk::Components::AttachmentDialogCommands
