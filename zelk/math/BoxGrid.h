#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zelk::Math {

namespace BoxGridDetail {

template <typename P> auto Coordinate(const P& p, int axis)
{
    return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
}

// Pairs (cell, element) in the order of their cells, elements of one cell in the order given.
template <typename Pairs> void SortByCell(Pairs& pairs, std::uint64_t cellCount)
{
    if (pairs.size() < 2)
        return;
    if (cellCount > (std::uint64_t(1) << 20) || cellCount > 4 * pairs.size() + 64) {
        std::stable_sort(
            pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return;
    }
    std::vector<std::uint32_t> start(static_cast<std::size_t>(cellCount) + 1, 0);
    for (const auto& pair : pairs)
        ++start[static_cast<std::size_t>(pair.first) + 1];
    for (std::size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    Pairs sorted(pairs.size());
    for (const auto& pair : pairs)
        sorted[start[static_cast<std::size_t>(pair.first)]++] = pair;
    pairs.swap(sorted);
}

} // namespace BoxGridDetail

// Where the elements of a box go in a grid of cells, x slowest and z fastest, as a scan over the
// cells would place them: a vertex in the first cell holding it; a face in every cell that holds
// one of its corners or may meet it, up to the first cell holding all three corners. Each element
// is placed by looking only at the cells its position reaches, so the work does not grow with the
// number of cells. makeCell(ix, iy, iz, level) makes a cell; its bounds along an axis must depend on
// that axis' index alone. Needs at least one cell along each axis.
template <typename T> class GridPlacement {
public:
    template <typename MakeCell> GridPlacement(const int count[3], MakeCell makeCell)
    {
        using Box = decltype(makeCell(0, 0, 0, 0));
        using BoxGridDetail::Coordinate;
        for (int a = 0; a < 3; ++a) {
            m_count[a] = count[a];
            const auto n = static_cast<std::size_t>(count[a]);
            m_low[a].resize(n);
            m_high[a].resize(n);
            m_containLow[a].resize(n);
            m_containHigh[a].resize(n);
            m_bits[a].resize(n);
            for (int i = 0; i < count[a]; ++i) {
                const Box cell = makeCell(a == 0 ? i : 0, a == 1 ? i : 0, a == 2 ? i : 0, 0);
                const auto k = static_cast<std::size_t>(i);
                m_low[a][k] = Coordinate(cell.min, a);
                m_high[a][k] = Coordinate(cell.max, a);
                m_containLow[a][k] = m_low[a][k] - Box::kContainsMargin;
                m_containHigh[a][k] = m_high[a][k] + Box::kContainsMargin;
            }
        }
        // Bounds that are NaN or out of order (a box of infinite size) rule out the searches below:
        // along such an axis every cell is tested.
        for (int a = 0; a < 3; ++a) {
            bool ordered = true;
            for (std::size_t k = 0; k < m_low[a].size() && ordered; ++k) {
                const T values[4] = { m_low[a][k], m_high[a][k], m_containLow[a][k], m_containHigh[a][k] };
                for (const T value : values)
                    ordered = ordered && !std::isnan(value);
                if (k > 0)
                    ordered = ordered && m_low[a][k - 1] <= m_low[a][k] && m_high[a][k - 1] <= m_high[a][k]
                        && m_containLow[a][k - 1] <= m_containLow[a][k]
                        && m_containHigh[a][k - 1] <= m_containHigh[a][k];
            }
            m_ordered[a] = ordered;
        }
    }

    std::uint64_t Flat(std::uint64_t ix, std::uint64_t iy, std::uint64_t iz) const
    {
        return (ix * std::uint64_t(m_count[1]) + iy) * std::uint64_t(m_count[2]) + iz;
    }
    std::uint64_t CellCount() const
    {
        return Flat(std::uint64_t(m_count[0]) - 1, std::uint64_t(m_count[1]) - 1,
                   std::uint64_t(m_count[2]) - 1)
            + 1;
    }
    void Indices(std::uint64_t cell, int& ix, int& iy, int& iz) const
    {
        iz = static_cast<int>(cell % std::uint64_t(m_count[2]));
        iy = static_cast<int>((cell / std::uint64_t(m_count[2])) % std::uint64_t(m_count[1]));
        ix = static_cast<int>(cell / (std::uint64_t(m_count[2]) * std::uint64_t(m_count[1])));
    }

    // The first cell holding p; false when none does.
    template <typename P> bool CellOf(const P& p, std::uint64_t& cell) const
    {
        using BoxGridDetail::Coordinate;
        std::uint64_t at[3];
        for (int a = 0; a < 3; ++a) {
            const int i = FirstHolding(a, Coordinate(p, a));
            if (i >= m_count[a])
                return false;
            at[a] = static_cast<std::uint64_t>(i);
        }
        cell = Flat(at[0], at[1], at[2]);
        return true;
    }

    // Calls place(cell) for each cell the face goes to, in scan order; true when the last one holds all
    // three corners (the face leaves its box).
    template <typename P, typename Place> bool PlaceFace(const P& p0, const P& p1, const P& p2, Place place)
    {
        using BoxGridDetail::Coordinate;
        int from[3], to[3];
        for (int a = 0; a < 3; ++a) {
            const T c[3] = { Coordinate(p0, a), Coordinate(p1, a), Coordinate(p2, a) };
            if (!m_ordered[a] || std::isnan(c[0]) || std::isnan(c[1]) || std::isnan(c[2])) {
                // No comparison with a NaN holds, so every cell along the axis stays a candidate.
                from[a] = 0;
                to[a] = m_count[a] - 1;
            } else {
                from[a] = CountBelow(m_containHigh[a], std::min({ c[0], c[1], c[2] }));
                to[a] = CountAtMost(m_containLow[a], std::max({ c[0], c[1], c[2] })) - 1;
            }
            if (from[a] > to[a])
                return false;
            const T* low = m_low[a].data();
            const T* high = m_high[a].data();
            const T* containLow = m_containLow[a].data();
            const T* containHigh = m_containHigh[a].data();
            std::uint8_t* bits = m_bits[a].data();
            // Bit 0: the face may meet the cell along the axis; bit k + 1: corner k lies within the
            // cell's containing bounds.
            for (int i = from[a]; i <= to[a]; ++i) {
                const bool below = c[0] < low[i] && c[1] < low[i] && c[2] < low[i];
                const bool above = c[0] > high[i] && c[1] > high[i] && c[2] > high[i];
                std::uint8_t b = (!below && !above) ? 1 : 0;
                for (int j = 0; j < 3; ++j) {
                    if (c[j] >= containLow[i] && c[j] <= containHigh[i])
                        b = static_cast<std::uint8_t>(b | (2 << j));
                }
                bits[i] = b;
            }
        }
        for (int ix = from[0]; ix <= to[0]; ++ix) {
            const std::uint8_t bx = m_bits[0][static_cast<std::size_t>(ix)];
            for (int iy = from[1]; iy <= to[1]; ++iy) {
                const std::uint8_t bxy = bx & m_bits[1][static_cast<std::size_t>(iy)];
                for (int iz = from[2]; iz <= to[2]; ++iz) {
                    const std::uint8_t b = bxy & m_bits[2][static_cast<std::size_t>(iz)];
                    if (b == 0)
                        continue;
                    place(Flat(std::uint64_t(ix), std::uint64_t(iy), std::uint64_t(iz)));
                    if ((b & 14) == 14)
                        return true;
                }
            }
        }
        return false;
    }

private:
    // How many of the ascending bounds lie below c (at most c): the first cell reaching c (past c).
    // A few cells are counted straight through, which beats a search on the grids of the cell trees.
    static int CountBelow(const std::vector<T>& bounds, T c)
    {
        if (bounds.size() <= 8) {
            int n = 0;
            for (const T b : bounds)
                n += b < c ? 1 : 0;
            return n;
        }
        return static_cast<int>(
            std::partition_point(bounds.begin(), bounds.end(), [c](T b) { return b < c; }) - bounds.begin());
    }
    static int CountAtMost(const std::vector<T>& bounds, T c)
    {
        if (bounds.size() <= 8) {
            int n = 0;
            for (const T b : bounds)
                n += b <= c ? 1 : 0;
            return n;
        }
        return static_cast<int>(
            std::partition_point(bounds.begin(), bounds.end(), [c](T b) { return b <= c; }) - bounds.begin());
    }
    // The first cell along an axis whose containing bounds hold c, or the count.
    int FirstHolding(int a, T c) const
    {
        const std::vector<T>& containLow = m_containLow[a];
        const std::vector<T>& containHigh = m_containHigh[a];
        if (m_ordered[a]) {
            const int i = CountBelow(containHigh, c);
            return i < m_count[a] && containLow[static_cast<std::size_t>(i)] <= c ? i : m_count[a];
        }
        int i = 0;
        while (i < m_count[a]
            && !(c >= containLow[static_cast<std::size_t>(i)]
                && c <= containHigh[static_cast<std::size_t>(i)]))
            ++i;
        return i;
    }

    int m_count[3];
    std::vector<T> m_low[3], m_high[3], m_containLow[3], m_containHigh[3];
    std::vector<std::uint8_t> m_bits[3];
    bool m_ordered[3];
};

// Gives `parent` the children that a scan over a grid of cells would give it (see GridPlacement):
// each vertex goes to its cell and leaves the parent; a face leaves the parent once a cell holds
// all three corners. Cells that get nothing are not made; the kept ones are appended in scan order
// with the levels number, number + 1, ... vertexAt(index) and cornerAt(face, k) give the positions.
template <typename Box, typename MakeCell, typename VertexAt, typename CornerAt>
void DistributeIntoGrid(
    Box& parent, const int count[3], MakeCell makeCell, VertexAt vertexAt, CornerAt cornerAt, int& number)
{
    using T = std::remove_cv_t<std::remove_reference_t<decltype(parent.min.x)>>;
    if (count[0] <= 0 || count[1] <= 0 || count[2] <= 0)
        return;
    GridPlacement<T> grid(count, makeCell);
    const std::uint64_t cellCount = grid.CellCount();

    std::vector<std::pair<std::uint64_t, int>> vertexCells;
    vertexCells.reserve(parent.vertices.size());
    std::size_t kept = 0;
    for (const int v : parent.vertices) {
        std::uint64_t cell;
        if (grid.CellOf(vertexAt(v), cell))
            vertexCells.emplace_back(cell, v);
        else
            parent.vertices[kept++] = v;
    }
    parent.vertices.resize(kept);

    std::vector<std::pair<std::uint64_t, int>> faceCells;
    faceCells.reserve(parent.faces.size() + parent.faces.size() / 2);
    kept = 0;
    for (const int f : parent.faces) {
        const bool whole = grid.PlaceFace(cornerAt(f, 0), cornerAt(f, 1), cornerAt(f, 2),
            [&](std::uint64_t cell) { faceCells.emplace_back(cell, f); });
        if (!whole)
            parent.faces[kept++] = f;
    }
    parent.faces.resize(kept);

    BoxGridDetail::SortByCell(vertexCells, cellCount);
    BoxGridDetail::SortByCell(faceCells, cellCount);
    std::size_t v = 0, f = 0;
    while (v < vertexCells.size() || f < faceCells.size()) {
        const std::uint64_t cell = std::min(v < vertexCells.size() ? vertexCells[v].first : UINT64_MAX,
            f < faceCells.size() ? faceCells[f].first : UINT64_MAX);
        int ix, iy, iz;
        grid.Indices(cell, ix, iy, iz);
        parent.children.push_back(makeCell(ix, iy, iz, number));
        ++number;
        Box& child = parent.children.back();
        const std::size_t firstVertex = v, firstFace = f;
        while (v < vertexCells.size() && vertexCells[v].first == cell)
            ++v;
        while (f < faceCells.size() && faceCells[f].first == cell)
            ++f;
        child.vertices.reserve(v - firstVertex);
        for (std::size_t i = firstVertex; i < v; ++i)
            child.vertices.push_back(vertexCells[i].second);
        child.faces.reserve(f - firstFace);
        for (std::size_t i = firstFace; i < f; ++i)
            child.faces.push_back(faceCells[i].second);
    }
}

} // namespace Zelk::Math
