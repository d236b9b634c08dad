#pragma once

#include <vector>

namespace Zelk::Mesh {

class Mesh;

// Joins the control vertices into a closed path of shortest edge paths and paints yellow (1, 1, 0,
// alpha 0) the vertices of every triangle reachable from the triangles right of the path without
// crossing it (triangles wound counter-clockwise seen from outside). The triangles left of the path
// and their edge neighbours form the barrier, so the region cannot slip past a path vertex. Only
// vertex colours change. A path that does not close a region off paints the whole connected part
// right of it.
void SelectByLoop(Mesh& mesh, const std::vector<int>& controls);

} // namespace Zelk::Mesh
