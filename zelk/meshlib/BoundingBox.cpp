/*
 * Gathers vertex positions into axis-aligned boxes. Each GetBoundingBox overload feeds its
 * vertices to a local Extent, whose inverted start lets the first ordinary point set both corners,
 * then converts it through the corner constructor.
 */
#include "zelk/meshlib/BoundingBox.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/PointerLoop.h"
#include "zelk/meshlib/PointerPath.h"
#include "zelk/meshlib/Vertex.h"

#include <glm/common.hpp>

namespace MeshLib {

// The centre is computed from m_min and m_max, so both must stay declared before it.
BoundingBox::BoundingBox(const glm::dvec3& a, const glm::dvec3& b)
    : m_min(glm::min(a, b)), m_max(glm::max(a, b)), m_centre(m_min * 0.5 + m_max * 0.5)
{
}

void BoundingBox::Merge(const BoundingBox& other)
{
    m_min = glm::min(m_min, other.m_min);
    m_max = glm::max(m_max, other.m_max);
    // Taken from the merged corners, as averaging the centres would fail: spans 0 to 2 and 0 to 10
    // give 5, not 3.
    m_centre = m_min * 0.5 + m_max * 0.5;
}

namespace {

class Extent {
public:
    void Add(const glm::dvec3& p)
    {
        m_min = glm::min(m_min, p);
        m_max = glm::max(m_max, p);
    }
    BoundingBox ToBox() const { return BoundingBox(m_min, m_max); }

private:
    glm::dvec3 m_min{1e6, 1e6, 1e6};
    glm::dvec3 m_max{-1e6, -1e6, -1e6};
};

} // namespace

BoundingBox GetBoundingBox(const Mesh* mesh)
{
    Extent extent;
    // A null mesh counts as an empty one.
    if (mesh) {
        for (const Vertex* vertex : mesh->GetVertexList())
            extent.Add(vertex->GetPosition());
    }
    return extent.ToBox();
}

BoundingBox GetBoundingBox(const PointerPath<Vertex>& path)
{
    Extent extent;
    for (const Vertex* vertex : path)
        extent.Add(vertex->GetPosition());
    return extent.ToBox();
}

BoundingBox GetBoundingBox(const PointerLoop<Vertex>& loop)
{
    Extent extent;
    for (const auto& entry : loop)
        extent.Add(entry.first->GetPosition());
    return extent.ToBox();
}

} // namespace MeshLib
