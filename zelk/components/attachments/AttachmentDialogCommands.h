#pragma once

#include <functional>

namespace Zelk::Brackets {
class ToothBracket;
}
namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
namespace AttachmentsOnTeeth {
struct AttachmentChoice;
}
} // namespace Zelk::Geometry

namespace Zelk::Components {

// A double click on a tooth adds an attachment, on an attachment edits it, each through the
// attachment dialog and as one undo step of the scene; the placement records are the scene's
// study's. GUI thread.
namespace AttachmentDialogCommands {

// Asks the user for the attachment's kind, shape, size, side and free movement: filled in with the
// current values when editing. False when cancelled. The attachment selection dialog unless a test
// sets its own; null restores the dialog.
using Dialog = std::function<bool(Geometry::AttachmentsOnTeeth::AttachmentChoice& choice, bool edit)>;
void SetDialog(Dialog dialog);
// The attachment selection dialog over the application's active window. False when cancelled or
// when no attachment library is filed: then the user is told so and no dialog is shown.
bool RunSelectionDialog(Geometry::AttachmentsOnTeeth::AttachmentChoice& choice, bool edit);

// The placement record the scene's study keeps for the attachment code; with create an empty one
// is made when there is none. Null for a scene without a study.
Brackets::ToothBracket* GetPlacement(Geometry::Geometry& scene, int code, bool create);

// Only while the teeth-segmentation tab is shown and the tooth carries fewer than nine
// attachments; false when nothing was added.
bool AddByDialog(Geometry::Geometry& scene, Geometry::GeometryObject* tooth);
// Runs the dialog that is set; false when cancelled.
bool AskChoice(Geometry::AttachmentsOnTeeth::AttachmentChoice& choice, bool edit);
// The chosen library attachment on the tooth, one undo step, its placement record kept by the
// study under its code; then the warning. False when nothing was added: no tooth, an attachment
// instead of a tooth, a tooth that carries the most attachments it may, or no such shape.
bool AddChosenAttachment(Geometry::Geometry& scene, Geometry::GeometryObject* tooth,
    const Geometry::AttachmentsOnTeeth::AttachmentChoice& choice);
// Only for an attachment of kind 1 to 3 with its placement record; false when nothing changed.
bool EditByDialog(Geometry::Geometry& scene, Geometry::GeometryObject* attachment);

// After an attachment change: while the study still warns, the scene holds aligner stages and the
// teeth-segmentation tab is shown, the user is told that existing aligners may suffer; any answer
// but OK takes the change back (the newest undo step, discarded). "Don't show this warning again"
// stops the warnings for the model at once. False when the change was taken back.
bool WarnAttachmentModification(Geometry::Geometry& scene);

// Makes these commands the 3D view's answer to a double click on a tooth or an attachment and to a
// moved attachment (ViewObjectHandler).
void RegisterViewHandler();

} // namespace AttachmentDialogCommands

} // namespace Zelk::Components
