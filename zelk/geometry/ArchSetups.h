#pragma once

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Final set-ups built in one go and stored as a named stage that becomes the current stage; each
// is one undo step, and the tooth-distance labels are measured again afterwards. GUI thread.

// Every bracketed tooth seated on its jaw's arch curve by the Roth prescription (stage "Setup from
// arch"); attachments follow their tooth, other objects keep their place. False, and no stage, when
// the curves have a place for none of the bracketed teeth (too few measured widths to draw them).
bool SetupFromArch(Geometry& scene);
// Every tooth where its bracket sits on the wire (stage "Setup from brackets"); the first time the
// teeth are arranged on the wire with collision checks. The set-up distances are then computed by
// the registered calculator behind the shared progress dialog.
void SetupFromBrackets(Geometry& scene);
// The set-up frame of one tooth on the arch curves as they are now; the identity for an object
// that is not a bracketed tooth on a curve.
Math::Matrix GetToothFrameOnArch(const Geometry& scene, const GeometryObject& tooth);
// Every bracketed tooth but the third molars seated on the scene's 3D (force-vector) arch (stage
// "Setup from arch"); the arch's per-tooth spaces are reset first. Other objects, third molars
// among them, keep their place.
void SetupFrom3DArch(Geometry& scene);
// The set-up frame of one tooth on the 3D arch: its frame on the laid arch about the occlusal
// plane's normal, the prescription, then the bracket's tooth frame with the arch's spaces. The
// identity for an object that is not a bracketed tooth.
Math::Matrix GetToothFrameOn3DArch(const Geometry& scene, const GeometryObject& tooth);

} // namespace Zelk::Geometry
