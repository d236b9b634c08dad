#pragma once

#include <glm/vec3.hpp>

namespace MeshLib {

class Polygon;

// The segment along which a plane crosses a polygon.
struct CrossEdge {
    glm::dvec3 first{0.0};
    glm::dvec3 second{0.0};
    Polygon* polygon = nullptr;
};

} // namespace MeshLib
