#pragma once

namespace Zelk::Geometry {

// Head of every item's parameter block, so undo copies the group membership with the rest.
struct Item3DParameters {
    // -1: in no group; -6: in the scene's temporary multi-pick group; else a group id of the scene.
    int groupId = -1;
};

} // namespace Zelk::Geometry
