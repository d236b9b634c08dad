#pragma once

#include "zelk/contours/ContourMesh.h"
#include "zelk/math/GeometryObjectPoint.h"

namespace Zelk::Contours {

// The corner of the point's face nearest to it; -1 when the point lies on no face of the mesh.
int NearestCorner(const ContourMesh& mesh, const Math::GeometryObjectPoint& point);

} // namespace Zelk::Contours
