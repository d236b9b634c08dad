/*
 * Sizes the grid's cells and maps coordinates to them. Plan sets the origin, scale and counts that
 * CellOf reads, so it has to run before points are filed.
 */
#include "zelk/meshlib/CoarseVertexGrid.h"

namespace MeshLib {

namespace {

constexpr double kPointsPerCell = 4.0;
constexpr double kMostCellsPerAxis = 1024.0;

} // namespace

void CoarseVertexGrid::Clear()
{
    std::vector<std::uint32_t>().swap(m_starts);
    std::vector<std::uint32_t>().swap(m_points);
    m_built = false;
}

std::int64_t CoarseVertexGrid::CellOf(double value, int axis) const
{
    const double scaled = std::floor((value - m_low[axis]) * m_cellsPerUnit);
    // Negated so that NaN lands in cell 0 along with values below the grid.
    if (!(scaled > 0.0))
        return 0;
    // Capping while still a double keeps the cast in range for huge values.
    return std::min(std::int64_t(std::min(scaled, kMostCellsPerAxis)), m_counts[axis] - 1);
}

void CoarseVertexGrid::Plan(const glm::dvec3& low, const glm::dvec3& high, std::size_t points)
{
    // Cubes of the longest side's share, so that even a flat sheet gets no more cells than planned.
    const glm::dvec3 extent = high - low;
    const double longest = std::max({extent.x, extent.y, extent.z});
    const double perAxis = std::min(kMostCellsPerAxis, std::max(1.0, std::cbrt(double(points) / kPointsPerCell)));
    m_low = low;
    m_cellsPerUnit = longest > 0.0 && std::isfinite(perAxis / longest) ? perAxis / longest : 1.0;
    for (int axis = 0; axis < 3; ++axis) {
        // 4000 points with a longest side of 20 give 0.5 cells per unit; the extra cell holds the
        // highest point, so that side gets 11 and a side of 3 gets 2.
        const double cells = std::floor(extent[axis] * m_cellsPerUnit) + 1.0;
        m_counts[axis] = std::int64_t(std::min(std::max(cells, 1.0), kMostCellsPerAxis + 1.0));
    }
    m_starts.assign(std::size_t(m_counts[0] * m_counts[1] * m_counts[2]) + 1, 0);
}

} // namespace MeshLib
