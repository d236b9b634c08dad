#pragma once

#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Mesh {

class Mesh;

// The listed vertex nearest to p (the first of equally near ones); vertices 1e6 or farther away are
// never chosen. -1 when none qualifies.
int FindNearestVertexInList(const Mesh& mesh, const Math::Point& p, const std::vector<int>& vertices);

// Climbs from v over its neighbours towards greater y until within 1 of level, for at most 1000
// steps; returns the vertex reached, or -1 when v is not valid.
int ClimbToHeight(const Mesh& mesh, int v, float level);

} // namespace Zelk::Mesh
