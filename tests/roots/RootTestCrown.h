#pragma once

#include "zelk/roots/RootGenerator.h"

#include <glm/vec3.hpp>

#include <memory>

namespace MeshLib {
class Mesh;
}

namespace RootTest {

// A crown as a segmentation leaves it: a rounded cap whose open neck ring (radius 4) lies in
// the plane through base across the axis, the cap reaching 7 beyond it against axis (from the
// root toward the tip). Every vertex carries layer-1 colour (0.8, 0.7, 0.6, 1) and is original.
std::unique_ptr<MeshLib::Mesh> MakeCrown(const glm::dvec3& base, const glm::dvec3& axis, int segments = 48,
    int rings = 12);

// The tooth's axis from the crown's root side (point 0, 8 beyond the neck) toward its tip
// (point 1, 5 inside the crown), with reference points around the crown.
Zelk::Roots::RootToothAxis MakeAxis(unsigned toothIndex, const glm::dvec3& base, const glm::dvec3& axis);

} // namespace RootTest
