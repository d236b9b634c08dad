#pragma once

#include "zelk/math/Point.h"

#include <cstdint>
#include <vector>

namespace Zelk::Geometry {

struct ContactVertex;

// A uniform grid over the world positions of one side of a contact test, for the vertex pairs
// nearer than a reach: the entries are sorted by cell into one array with one start per cell, so a
// query reads the 27 cells around a point and nothing else. Only the vertices inside a region are
// entered; the rest can never be near enough to the other side.
class ContactPointGrid {
public:
    // Enters the vertices inside [low, high] in cells of at least the reach.
    void Build(const std::vector<ContactVertex>& vertices, const Math::Point& low, const Math::Point& high, float reach);

    bool IsEmpty() const { return m_entries.empty(); }
    std::size_t GetEntryCount() const { return m_entries.size(); }
    // The vertex index of an entry.
    std::uint32_t GetVertex(std::size_t entry) const { return m_entries[entry]; }

    // Calls visit(entry) for every entry in the cells around p (a superset of those within the reach).
    template <typename Visit>
    void ForEachNear(const Math::Point& p, Visit&& visit) const
    {
        if (m_entries.empty())
            return;
        const int cx = Cell(p.x, m_low.x, m_nx), cy = Cell(p.y, m_low.y, m_ny), cz = Cell(p.z, m_low.z, m_nz);
        if (cx < -1 || cy < -1 || cz < -1 || cx > m_nx || cy > m_ny || cz > m_nz)
            return;
        for (int z = cz - 1; z <= cz + 1; ++z) {
            if (z < 0 || z >= m_nz)
                continue;
            for (int y = cy - 1; y <= cy + 1; ++y) {
                if (y < 0 || y >= m_ny)
                    continue;
                const std::size_t row = (static_cast<std::size_t>(z) * m_ny + y) * m_nx;
                const int x0 = cx - 1 < 0 ? 0 : cx - 1;
                const int x1 = cx + 1 >= m_nx ? m_nx - 1 : cx + 1;
                if (x0 > x1)
                    continue;
                // The cells of one row are contiguous, so are their entries.
                const std::uint32_t begin = m_starts[row + x0], end = m_starts[row + x1 + 1];
                for (std::uint32_t e = begin; e < end; ++e)
                    visit(static_cast<std::size_t>(e));
            }
        }
    }

private:
    int Cell(float v, float low, int count) const
    {
        const float c = (v - low) * m_inverseCell;
        if (c < -1.0f)
            return -2;
        if (c >= static_cast<float>(count) + 1.0f)
            return count + 1;
        return c < 0.0f ? -1 : static_cast<int>(c);
    }

    Math::Point m_low;
    float m_inverseCell = 1.0f;
    int m_nx = 0, m_ny = 0, m_nz = 0;
    std::vector<std::uint32_t> m_starts;  // one per cell and one more
    std::vector<std::uint32_t> m_entries; // vertex indices sorted by cell
};

} // namespace Zelk::Geometry
