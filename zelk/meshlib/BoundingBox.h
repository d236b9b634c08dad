#pragma once

#include <glm/vec3.hpp>

namespace MeshLib {

class Mesh;
class Vertex;
template <typename T>
class PointerPath;
template <typename T>
class PointerLoop;

// An axis-aligned box. The default box is inverted (min 1e6, max -1e6), so any merge replaces it.
class BoundingBox {
public:
    BoundingBox() = default;
    // The corners may be given in any order.
    BoundingBox(const glm::dvec3& a, const glm::dvec3& b);

    void Merge(const BoundingBox& other);

    const glm::dvec3& GetMin() const { return m_min; }
    const glm::dvec3& GetMax() const { return m_max; }
    const glm::dvec3& GetCentre() const { return m_centre; }

private:
    glm::dvec3 m_min{1e6, 1e6, 1e6};
    glm::dvec3 m_max{-1e6, -1e6, -1e6};
    glm::dvec3 m_centre{0.0, 0.0, 0.0};
};

// Boxes of vertex positions. With no vertex the start corners (1e6 and -1e6) pass through the
// corner constructor, which gives min -1e6 and max 1e6.
BoundingBox GetBoundingBox(const Mesh* mesh);
BoundingBox GetBoundingBox(const PointerPath<Vertex>& path);
BoundingBox GetBoundingBox(const PointerLoop<Vertex>& loop);

} // namespace MeshLib
