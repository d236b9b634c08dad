#pragma once

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace MeshLib {

// Points sorted into a few cubic cells over their bounds, about four to a cell, for searches whose
// reach spans far more cells of a position index than the index has entries. Holds the points'
// numbers only: a snapshot, for points that do not move while it is used.
class CoarseVertexGrid {
public:
    // positionOf(i) for i below count: the point's position, or null for a number that names no
    // point. Points whose position is not finite are left out.
    template <typename PositionOf>
    void Build(std::size_t count, PositionOf&& positionOf);
    void Clear();
    bool IsBuilt() const { return m_built; }

    // Visits the number of every point filed in a cell that the box [low, high] touches (with finite
    // corners), and of no point outside the cells' span of the box.
    template <typename Visitor>
    void VisitBox(const glm::dvec3& low, const glm::dvec3& high, Visitor&& visit) const
    {
        if (m_points.empty())
            return;
        std::int64_t from[3];
        std::int64_t to[3];
        for (int axis = 0; axis < 3; ++axis) {
            from[axis] = CellOf(low[axis], axis);
            to[axis] = CellOf(high[axis], axis);
        }
        for (std::int64_t x = from[0]; x <= to[0]; ++x) {
            for (std::int64_t y = from[1]; y <= to[1]; ++y) {
                const std::size_t row = std::size_t((x * m_counts[1] + y) * m_counts[2]);
                for (std::size_t cell = row + std::size_t(from[2]); cell <= row + std::size_t(to[2]); ++cell) {
                    for (std::uint32_t i = m_starts[cell]; i < m_starts[cell + 1]; ++i)
                        visit(m_points[i]);
                }
            }
        }
    }

private:
    // The cell on an axis, clamped to the grid: monotonic in the value, so a vertex inside a box
    // lies in a cell between those of the box's corners.
    std::int64_t CellOf(double value, int axis) const;
    std::size_t CellOf(const glm::dvec3& position) const
    {
        return std::size_t((CellOf(position.x, 0) * m_counts[1] + CellOf(position.y, 1)) * m_counts[2] + CellOf(position.z, 2));
    }
    static bool IsFinite(const glm::dvec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
    // The cells' sizes for points within [low, high]; the starts zeroed for that many cells.
    void Plan(const glm::dvec3& low, const glm::dvec3& high, std::size_t points);

    bool m_built = false;
    glm::dvec3 m_low{0.0};
    double m_cellsPerUnit = 1.0;
    std::int64_t m_counts[3] = {1, 1, 1};
    std::vector<std::uint32_t> m_starts; // a cell's first vertex; one more than the cells
    std::vector<std::uint32_t> m_points; // by cell, x slowest
};

template <typename PositionOf>
void CoarseVertexGrid::Build(std::size_t count, PositionOf&& positionOf)
{
    Clear();
    m_built = true;
    glm::dvec3 low(0.0);
    glm::dvec3 high(0.0);
    std::size_t finite = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const glm::dvec3* p = positionOf(i);
        if (!p || !IsFinite(*p))
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = finite == 0 ? (*p)[axis] : std::min(low[axis], (*p)[axis]);
            high[axis] = finite == 0 ? (*p)[axis] : std::max(high[axis], (*p)[axis]);
        }
        ++finite;
    }
    if (finite == 0)
        return;
    Plan(low, high, finite);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::dvec3* p = positionOf(i);
        if (p && IsFinite(*p))
            ++m_starts[CellOf(*p) + 1];
    }
    for (std::size_t c = 0; c + 1 < m_starts.size(); ++c)
        m_starts[c + 1] += m_starts[c];
    // Filled from each cell's end, the starts end where they began.
    m_points.resize(finite);
    for (std::size_t i = count; i-- > 0;) {
        const glm::dvec3* p = positionOf(i);
        if (p && IsFinite(*p))
            m_points[--m_starts[CellOf(*p) + 1]] = std::uint32_t(i);
    }
    // Each start now holds the one before it; shift back.
    for (std::size_t c = 0; c + 1 < m_starts.size(); ++c)
        m_starts[c] = m_starts[c + 1];
    m_starts.back() = std::uint32_t(finite);
}

} // namespace MeshLib
