#pragma once

#include "zelk/math/Point.h"

#include <utility>
#include <vector>

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Where the surfaces of two objects of the scene cross, in world coordinates (each placed by its
// indirect matrix, the scene's global matrix and its own model matrix): one segment per pair of
// crossing faces. Their box trees are built again first. Empty without both objects. GUI thread.
std::vector<std::pair<Math::Point, Math::Point>> CalculateIntersectionLine(
    const Geometry& scene, GeometryObject* a, GeometryObject* b);

} // namespace Zelk::Geometry
