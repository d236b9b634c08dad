#pragma once

namespace Zelk::Geometry {

class Geometry;

// Moves the meshes of the superimposed part by the registration of the picked point pairs
// (Geometry::GetSuperimpositionMatrix) as one undo step and empties both point lists. The part is
// the first comparison model of a comparison scene; in single mode the group or jaw of the first
// source point; otherwise both jaws. GUI thread.
void ApplySuperimposition(Geometry& scene);

} // namespace Zelk::Geometry
