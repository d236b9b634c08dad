#pragma once

#include "zelk/mesh/DepthMeasures.h"

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// The signed gap between two objects as the scene shows them, along the line from the second's
// centre to the first's, negative where they overlap; NaN when it cannot be measured (no OpenGL
// context) or the meshes do not face each other. Builds a mesh that is not built yet.
float CalculateToothPenetrationDepth(const Geometry& scene, GeometryObject& first, GeometryObject& second);

// The same measure with its outcome, for callers that must tell a failed measure from no contact.
Mesh::DepthResult MeasureToothPenetrationDepth(const Geometry& scene, GeometryObject& first, GeometryObject& second);

} // namespace Zelk::Geometry
