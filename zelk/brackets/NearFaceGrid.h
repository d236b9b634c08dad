#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Zelk::Brackets {

struct ToothSurface;

// The faces near a bracket filed in a uniform grid of boxes, so that the seating searches along a
// line test the few faces in the boxes the line crosses instead of every near face. The candidates
// come back in the order of the list the grid was built from, so a search over them meets the faces
// in the same order as a search over the whole list.
class NearFaceGrid {
public:
    // Files the listed faces (face numbers of tooth); a face number without three corners is left out.
    void Build(const ToothSurface& tooth, const std::vector<std::uint32_t>& faces);

    // Every filed face the whole line through p along dir (either way) may cross, as face numbers in
    // list order. dir need not be of unit length but must not be zero.
    void CollectOnLine(const Math::Point& p, const Math::Vector& dir, std::vector<std::uint32_t>& out) const;

private:
    std::vector<std::uint32_t> m_faces; // the list, by position
    Math::Point m_low;
    float m_cellSize = 1.0f;
    int m_cells[3] = { 0, 0, 0 };
    std::vector<std::uint32_t> m_cellStart; // offsets into m_cellEntries, one past the last cell too
    std::vector<std::uint32_t> m_cellEntries; // positions in m_faces
    mutable std::vector<std::uint32_t> m_positions;
};

} // namespace Zelk::Brackets
