#pragma once

#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Mesh {

class Mesh;

// The outline of a model base in the plane z = 0, an open polyline from one rear end along the
// front to the other: 7 points for the upper jaw, 13 for the lower.
std::vector<Math::Point> BaseOutline(bool upper);

// Lays the outline, scaled by scale with its rear ends at the border's top level, 1 beyond the
// border along z (see BaseExtrusion.h), raises a closed wall band 8 high along it and joins the
// part of the border below the top level to the wall's top with curved columns of new vertices.
// Builds nothing when the mesh has no border loop or its border lies wholly on the top level.
void BuildTemplateBase(Mesh& mesh, bool upper, float scale);

} // namespace Zelk::Mesh
