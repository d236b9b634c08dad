#pragma once

#include <glm/vec3.hpp>

namespace MeshLib {

class Polygon;

// One hit of a ray with a mesh surface.
struct RayHit {
    glm::dvec3 point{0.0};
    // Unit normal of the hit triangle, following its corner order.
    glm::dvec3 normal{0.0};
    // The polygon the hit triangle belongs to; owned by the mesh.
    Polygon* polygon = nullptr;
};

} // namespace MeshLib
