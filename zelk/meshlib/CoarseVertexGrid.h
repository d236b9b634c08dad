#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MeshLib {

class Vertex;

// The vertices sorted into a few cubic cells over their bounds, about four to a cell, for searches
// whose reach spans far more cells of a position index than the index has entries. A snapshot:
// the vertices must not move while it is used.
class CoarseVertexGrid {
public:
    // Vertices with a position that is not finite are left out.
    void Build(const std::vector<Vertex*>& vertices);
    void Clear();
    bool IsBuilt() const { return m_built; }

    // Visits every vertex filed in a cell that the box [low, high] touches (with finite corners),
    // and no vertex outside the cells' span of the box.
    template <typename Visitor>
    void VisitBox(const glm::dvec3& low, const glm::dvec3& high, Visitor&& visit) const
    {
        if (m_vertices.empty())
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
                        visit(m_vertices[i]);
                }
            }
        }
    }

private:
    // The cell on an axis, clamped to the grid: monotonic in the value, so a vertex inside a box
    // lies in a cell between those of the box's corners.
    std::int64_t CellOf(double value, int axis) const;

    bool m_built = false;
    glm::dvec3 m_low{0.0};
    double m_cellsPerUnit = 1.0;
    std::int64_t m_counts[3] = {1, 1, 1};
    std::vector<std::uint32_t> m_starts; // a cell's first vertex; one more than the cells
    std::vector<Vertex*> m_vertices;     // by cell, x slowest
};

} // namespace MeshLib
