#pragma once

#include <functional>

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
namespace AttachmentsOnTeeth {
struct AttachmentChoice;
}
} // namespace Zelk::Geometry

namespace Zelk::Components {

// A double click on a tooth adds an attachment, on an attachment edits it, each through the
// attachment dialog and as one undo step of the scene. GUI thread.
namespace AttachmentDialogCommands {

// Asks the user for the attachment's kind, shape and size: filled in with the current values when
// editing. False when cancelled. Until a dialog is set no attachment is added or edited.
using Dialog = std::function<bool(Geometry::AttachmentsOnTeeth::AttachmentChoice& choice, bool edit)>;
void SetDialog(Dialog dialog);

// Only while the teeth-segmentation tab is shown and the tooth carries fewer than nine
// attachments; false when nothing was added.
bool AddByDialog(Geometry::Geometry& scene, Geometry::GeometryObject* tooth);
// Only for an attachment of kind 1 to 3 with its placement record; false when nothing changed.
bool EditByDialog(Geometry::Geometry& scene, Geometry::GeometryObject* attachment);

} // namespace AttachmentDialogCommands

} // namespace Zelk::Components
