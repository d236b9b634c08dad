#include "zelk/meshlib/CoarseVertexGrid.h"

#include "zelk/meshlib/Vertex.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace MeshLib {

namespace {

constexpr double kVerticesPerCell = 4.0;
constexpr double kMostCellsPerAxis = 1024.0;

bool IsFinite(const glm::dvec3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

} // namespace

void CoarseVertexGrid::Clear()
{
    std::vector<std::uint32_t>().swap(m_starts);
    std::vector<Vertex*>().swap(m_vertices);
    m_built = false;
}

std::int64_t CoarseVertexGrid::CellOf(double value, int axis) const
{
    const double scaled = std::floor((value - m_low[axis]) * m_cellsPerUnit);
    if (!(scaled > 0.0))
        return 0;
    return std::min(std::int64_t(std::min(scaled, kMostCellsPerAxis)), m_counts[axis] - 1);
}

void CoarseVertexGrid::Build(const std::vector<Vertex*>& vertices)
{
    Clear();
    m_built = true;
    glm::dvec3 low(0.0);
    glm::dvec3 high(0.0);
    std::size_t finite = 0;
    for (const Vertex* vertex : vertices) {
        const glm::dvec3& p = vertex->GetPosition();
        if (!IsFinite(p))
            continue;
        low = finite == 0 ? p : glm::min(low, p);
        high = finite == 0 ? p : glm::max(high, p);
        ++finite;
    }
    if (finite == 0)
        return;
    // Cubes of the longest side's share, so that even a flat sheet gets no more cells than planned.
    const glm::dvec3 extent = high - low;
    const double longest = std::max({extent.x, extent.y, extent.z});
    const double perAxis = std::min(kMostCellsPerAxis, std::max(1.0, std::cbrt(double(finite) / kVerticesPerCell)));
    m_low = low;
    m_cellsPerUnit = longest > 0.0 && std::isfinite(perAxis / longest) ? perAxis / longest : 1.0;
    for (int axis = 0; axis < 3; ++axis) {
        const double cells = std::floor(extent[axis] * m_cellsPerUnit) + 1.0;
        m_counts[axis] = std::int64_t(std::min(std::max(cells, 1.0), kMostCellsPerAxis + 1.0));
    }
    const std::size_t cellCount = std::size_t(m_counts[0] * m_counts[1] * m_counts[2]);
    std::vector<std::uint32_t> cellOf;
    cellOf.reserve(finite);
    m_starts.assign(cellCount + 1, 0);
    for (const Vertex* vertex : vertices) {
        const glm::dvec3& p = vertex->GetPosition();
        if (!IsFinite(p))
            continue;
        const std::int64_t cell = (CellOf(p.x, 0) * m_counts[1] + CellOf(p.y, 1)) * m_counts[2] + CellOf(p.z, 2);
        cellOf.push_back(std::uint32_t(cell));
        ++m_starts[std::size_t(cell) + 1];
    }
    for (std::size_t c = 0; c < cellCount; ++c)
        m_starts[c + 1] += m_starts[c];
    std::vector<std::uint32_t> next(m_starts.begin(), m_starts.end() - 1);
    m_vertices.resize(finite);
    std::size_t k = 0;
    for (Vertex* vertex : vertices) {
        if (IsFinite(vertex->GetPosition()))
            m_vertices[next[cellOf[k++]]++] = vertex;
    }
}

} // namespace MeshLib
