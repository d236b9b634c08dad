#pragma once

namespace Byx {

struct ProjectRecord;

// The three pictures the arch diagram is drawn over, made from the case's view pictures and the
// alignment: the upper arch turned by its symmetry axis, the lower arch moved and turned onto the
// upper one and then turned the same way, the X-ray turned by its occlusal plane, each centred in a
// box 1.3 times its size. It also fixes the diagram's reference lines that follow from them.
class ArchPictures {
public:
    // With drawObjects the drawn objects of each view are burnt into its diagram picture; the view
    // pictures stay as they are.
    static void RotateAllImage(ProjectRecord& record, bool drawObjects);
};

} // namespace Byx
