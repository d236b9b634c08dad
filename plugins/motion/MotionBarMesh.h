#pragma once

#include "plugins/packmesh/PackMesh.h"

namespace Zelk::MotionPacks {

// The arm and the head of one length and side, in the appliance's own frame (mm).
struct MotionBarMesh {
    PackMeshes::PackMesh arm;
    PackMeshes::PackMesh head;

    // The left appliance of length 22 to 25; the right one is it turned half a turn about x.
    void Build(int length, bool right);
    // Builds both buffers together, once, whichever part is drawn first.
    void BuildBuffers();
};

} // namespace Zelk::MotionPacks
