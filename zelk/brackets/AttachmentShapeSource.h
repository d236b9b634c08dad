#pragma once

#include "zelk/brackets/BracketMesh.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Brackets {

// An attachment as its pack delivers it, in the attachment's own frame: the mesh, and the
// critical points that seat it on its tooth.
struct AttachmentShape {
    BracketMesh mesh;
    std::vector<Math::Point> criticalPoints;
};

// Where attachment shapes come from: the attachment hub, which gives none for a library no pack has.
// Tests may substitute a provider; a null provider restores the hub.
class AttachmentShapeSource {
public:
    // (library number, size number): the mesh and the critical points.
    using Provider = bool (*)(int library, int size, AttachmentShape& out);

    static void SetProvider(Provider provider);
    // False, out empty, without a shape: no mesh, or a face naming a point the pack does not have,
    // which is refused with a log line.
    static bool GetAttachmentShape(int library, int size, AttachmentShape& out);
};

} // namespace Zelk::Brackets
