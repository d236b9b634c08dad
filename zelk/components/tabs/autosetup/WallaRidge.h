#pragma once

#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
} // namespace Zelk::Geometry

namespace Zelk::Components {

// The WALA ridge of one jaw, from the jaw's mesh and the bracket records of its teeth (FDI
// numbers, in arch order). Two lists: 0 the ridge line, one point per usable tooth lengthened at
// both ends and flattened onto the ridge plane; 1 per tooth whose band section crosses the band
// twice, the band's centre there. Teeth without object, complete bracket record or a mesh vertex
// within 5 mm of their measurement points are skipped; with fewer than two usable teeth, no jaw
// or no band, both lists are empty. The walk distance (mm) is how far the band's stops climb
// from the measurement points. Changes only the jaw's markers; records nothing.
std::vector<std::vector<Math::Point>> BuildWallaRidge(
    Geometry::Geometry& scene, Geometry::GeometryObject* jaw, const std::vector<int>& teeth, double walkDistance);

} // namespace Zelk::Components
