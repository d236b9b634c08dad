#pragma once

#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Brackets {
class ToothBracket;
}
namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Attachments on teeth: their meshes from the attachment packs, their type codes, adding them to a
// tooth and seating them on its surface (AttachmentsOnTeeth.cpp). GUI thread.
namespace AttachmentsOnTeeth {

// A tooth carries at most this many attachments: their codes -(10 T) - 1 down to -(10 T) - 9 all
// name the tooth T, the next one would name another tooth.
constexpr int kMostAttachmentsPerTooth = 9;

// The code the next attachment of the tooth gets: one below the smallest code among its attachments,
// -(10 T) - 1 for the first, the highest free one when that would leave the tooth's codes; 0 when
// the tooth carries the most it may.
int GetNextAttachmentCode(const Geometry& scene, const GeometryObject& tooth);

// A new object of the scene (not in its list yet) with the pack's mesh of that library and size
// number, its faces smooth; null, with a log line, when the pack gives no valid shape.
GeometryObject* CreateAttachmentObject(Geometry& scene, int library, int size);

// Adds a freshly created attachment of the kind (1 classic, 2 recessed, 3 other) to the tooth and
// the scene as one undo step: its code, the name "<tooth> - Attachment <n>", the tooth's list;
// selected unless its kind is hidden, and a recessed one leaves its tooth see-through. The scene
// owns the attachment afterwards; refused (false, attachment deleted, nothing recorded) when the
// tooth carries the most attachments it may. With a set the commands go into it and the caller
// hands it to the history.
bool AddAttachmentToTooth(
    Geometry& scene, GeometryObject* tooth, GeometryObject* attachment, int kind, History::HistorySet* set = nullptr);

// Meshes read from a file become attachments of the kind (1 classic, 2 recessed) on the tooth, in
// their order, coloured by kind, as one undo step: up to the first mesh without vertices or faces,
// or until the tooth carries the most it may. Every mesh not attached is deleted. The count attached.
int AttachImportedMeshes(Geometry& scene, GeometryObject* tooth, const std::vector<GeometryObject*>& meshes, int kind);

// Seats the attachment on the tooth surface by its placement record and its pack's critical
// points (in its own frame): moved along its direction until the nearest critical point touches,
// then, unless keepOrientation, tilted about that contact and rolled about the line to the second
// contact (even angles from -90 to 88 degrees) so that the others lie closest to the surface. The
// attachment's matrix and its placement matrix become the record's position matrix. Nothing happens without a tooth, all
// four reference points or a critical point that meets the tooth.
void PlaceAttachmentOnTooth(const GeometryObject* tooth, GeometryObject* attachment, Brackets::ToothBracket& placement,
    const std::vector<Math::Point>& criticalPoints, bool keepOrientation);

// After a handle moved the attachment's placement record: the record's position worked out again
// on the tooth (through the measurement points on a measured tooth), then the attachment seated on
// it by its pack's critical points, only along its direction while keepOrientation (a drag), in
// full otherwise (the drag's end). A record whose cut meets no tooth keeps its points. The
// attachment is drawn where the record puts it in any case.
void ReseatAttachment(
    const GeometryObject& tooth, GeometryObject& attachment, Brackets::ToothBracket& placement, bool keepOrientation);

// What the attachment dialog shows and gives back.
struct AttachmentChoice {
    bool remove = false;
    int kind = 0; // 1 classic, 2 recessed, 3 other
    int library = 0; // the pack's library number: the shape
    int size = 0;
    bool lingual = false;
    bool freeMovement = false;

    bool IsSameAs(const AttachmentChoice& o) const
    {
        return kind == o.kind && library == o.library && size == o.size && lingual == o.lingual
            && freeMovement == o.freeMovement;
    }
};

// The placement record a new attachment of the tooth starts from: the tooth's bracket, used,
// switched to the attachments' bracket library with angulation 0 and centred, placed on the tooth
// at the pack's distance to the crown's edge; then the choice's library, size, side and free
// movement. Without a tooth bracket the record holds only the choice.
void MakeAttachmentPlacement(
    Geometry& scene, const GeometryObject& tooth, const AttachmentChoice& choice, Brackets::ToothBracket& out);

// A new attachment of the chosen library, size and kind on the tooth, one undo step: its mesh from
// the pack, its placement record made as above into placement (the caller's home for it, under the
// code the attachment gets) and, unless it may move freely, seated on the tooth. False, with
// nothing recorded, when the pack has no such shape or the tooth carries the most it may.
bool AddLibraryAttachment(
    Geometry& scene, GeometryObject* tooth, const AttachmentChoice& choice, Brackets::ToothBracket& placement);

// The attachment's values from its object and its placement record (library and size number);
// false when it cannot be edited: no placement, a kind other than 1 to 3, or a library or size
// below 1.
bool GetAttachmentChoice(
    const GeometryObject& attachment, const Brackets::ToothBracket* placement, AttachmentChoice& out);
// The dialog's answer applied as one undo step: the attachment deleted, or, when a value changed,
// replaced by a new one of the chosen shape with its name, code, tooth, matrix and placement, seated
// on the tooth unless it may move freely. The placement record is updated with the new library and
// size. True when something changed; false, with nothing recorded, when nothing did or the new
// shape cannot be made.
bool EditAttachment(Geometry& scene, GeometryObject* attachment, Brackets::ToothBracket* placement,
    const AttachmentChoice& choice);

} // namespace AttachmentsOnTeeth

} // namespace Zelk::Geometry
