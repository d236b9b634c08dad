#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zelk::Math {

namespace BoxGridDetail {

template <typename P>
auto Coordinate(const P& p, int axis)
{
    return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
}

// Pairs (cell, element) in the order of their cells, elements of one cell in the order given.
template <typename Pairs>
void SortByCell(Pairs& pairs, std::uint64_t cellCount)
{
    if (pairs.size() < 2)
        return;
    if (cellCount > (std::uint64_t(1) << 20) || cellCount > 4 * pairs.size() + 64) {
        std::stable_sort(pairs.begin(), pairs.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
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

// Gives `parent` the children that a scan over a grid of cells, x slowest and z fastest, would give
// it: each vertex goes to the first cell holding it and leaves the parent; a face goes to every cell
// that holds one of its corners or may meet it, up to the first cell holding all three corners, and
// leaves the parent once such a cell holds it. Cells that get nothing are not made; the kept ones are
// appended in scan order with the levels number, number + 1, ... Each element is placed by looking
// only at the cells its position reaches, so the work does not grow with the number of cells.
// makeCell(ix, iy, iz, level) makes a cell; its bounds along an axis must depend on that axis'
// index alone. vertexAt(index) and cornerAt(face, k) give the positions.
template <typename Box, typename MakeCell, typename VertexAt, typename CornerAt>
void DistributeIntoGrid(Box& parent, const int count[3], MakeCell makeCell, VertexAt vertexAt,
    CornerAt cornerAt, int& number)
{
    using T = std::remove_cv_t<std::remove_reference_t<decltype(parent.min.x)>>;
    using BoxGridDetail::Coordinate;
    if (count[0] <= 0 || count[1] <= 0 || count[2] <= 0)
        return;

    // Each axis' cell bounds, and the bounds Contains tests against (the margin added).
    std::vector<T> low[3], high[3], containLow[3], containHigh[3];
    for (int a = 0; a < 3; ++a) {
        const auto n = static_cast<std::size_t>(count[a]);
        low[a].resize(n);
        high[a].resize(n);
        containLow[a].resize(n);
        containHigh[a].resize(n);
        for (int i = 0; i < count[a]; ++i) {
            const Box cell = makeCell(a == 0 ? i : 0, a == 1 ? i : 0, a == 2 ? i : 0, 0);
            const auto k = static_cast<std::size_t>(i);
            low[a][k] = Coordinate(cell.min, a);
            high[a][k] = Coordinate(cell.max, a);
            containLow[a][k] = low[a][k] - Box::kContainsMargin;
            containHigh[a][k] = high[a][k] + Box::kContainsMargin;
        }
    }
    // Bounds that are NaN or out of order (a box of infinite size) rule out the searches below: along
    // such an axis every cell is tested.
    bool ordered[3];
    for (int a = 0; a < 3; ++a) {
        ordered[a] = true;
        for (std::size_t k = 0; k < low[a].size() && ordered[a]; ++k) {
            const T values[4] = { low[a][k], high[a][k], containLow[a][k], containHigh[a][k] };
            for (const T value : values)
                ordered[a] = ordered[a] && !std::isnan(value);
            if (k > 0)
                ordered[a] = ordered[a] && low[a][k - 1] <= low[a][k] && high[a][k - 1] <= high[a][k]
                    && containLow[a][k - 1] <= containLow[a][k] && containHigh[a][k - 1] <= containHigh[a][k];
        }
    }
    const auto flat = [&](std::uint64_t ix, std::uint64_t iy, std::uint64_t iz) {
        return (ix * std::uint64_t(count[1]) + iy) * std::uint64_t(count[2]) + iz;
    };
    const std::uint64_t cellCount = flat(std::uint64_t(count[0]) - 1, std::uint64_t(count[1]) - 1,
                                        std::uint64_t(count[2]) - 1) + 1;
    // The first cell along an axis whose containing bounds end at or after c.
    const auto firstReaching = [&](int a, T c) {
        return static_cast<int>(
            std::partition_point(containHigh[a].begin(), containHigh[a].end(), [c](T h) { return h < c; })
            - containHigh[a].begin());
    };
    // The first cell along an axis whose containing bounds hold c, or count[a].
    const auto firstHolding = [&](int a, T c) {
        if (ordered[a]) {
            const int i = firstReaching(a, c);
            return i < count[a] && containLow[a][static_cast<std::size_t>(i)] <= c ? i : count[a];
        }
        int i = 0;
        while (i < count[a]
            && !(c >= containLow[a][static_cast<std::size_t>(i)] && c <= containHigh[a][static_cast<std::size_t>(i)]))
            ++i;
        return i;
    };

    std::vector<std::pair<std::uint64_t, int>> vertexCells;
    vertexCells.reserve(parent.vertices.size());
    std::size_t kept = 0;
    for (const int v : parent.vertices) {
        const auto& p = vertexAt(v);
        std::uint64_t at[3];
        bool inside = true;
        for (int a = 0; a < 3 && inside; ++a) {
            const int i = firstHolding(a, Coordinate(p, a));
            inside = i < count[a];
            at[a] = static_cast<std::uint64_t>(i);
        }
        if (inside)
            vertexCells.emplace_back(flat(at[0], at[1], at[2]), v);
        else
            parent.vertices[kept++] = v;
    }
    parent.vertices.resize(kept);

    // Per axis and candidate cell: bit 0, the face may meet the cell along the axis; bit k + 1, corner
    // k lies within the cell's containing bounds.
    std::vector<std::uint8_t> bits[3];
    std::vector<std::pair<std::uint64_t, int>> faceCells;
    faceCells.reserve(parent.faces.size() + parent.faces.size() / 2);
    kept = 0;
    for (const int f : parent.faces) {
        const auto& p0 = cornerAt(f, 0);
        const auto& p1 = cornerAt(f, 1);
        const auto& p2 = cornerAt(f, 2);
        int from[3], to[3];
        bool empty = false;
        for (int a = 0; a < 3; ++a) {
            const T c[3] = { Coordinate(p0, a), Coordinate(p1, a), Coordinate(p2, a) };
            if (!ordered[a] || std::isnan(c[0]) || std::isnan(c[1]) || std::isnan(c[2])) {
                // No comparison with a NaN holds, so every cell along the axis stays a candidate.
                from[a] = 0;
                to[a] = count[a] - 1;
            } else {
                const T lo = std::min({ c[0], c[1], c[2] });
                const T hi = std::max({ c[0], c[1], c[2] });
                from[a] = firstReaching(a, lo);
                to[a] = static_cast<int>(std::partition_point(containLow[a].begin(), containLow[a].end(),
                                             [hi](T l) { return l <= hi; })
                            - containLow[a].begin())
                    - 1;
            }
            if (from[a] > to[a]) {
                empty = true;
                break;
            }
            bits[a].resize(static_cast<std::size_t>(to[a] - from[a] + 1));
            for (int i = from[a]; i <= to[a]; ++i) {
                const auto k = static_cast<std::size_t>(i);
                const bool below = c[0] < low[a][k] && c[1] < low[a][k] && c[2] < low[a][k];
                const bool above = c[0] > high[a][k] && c[1] > high[a][k] && c[2] > high[a][k];
                std::uint8_t b = (!below && !above) ? 1 : 0;
                for (int j = 0; j < 3; ++j) {
                    if (c[j] >= containLow[a][k] && c[j] <= containHigh[a][k])
                        b = static_cast<std::uint8_t>(b | (2 << j));
                }
                bits[a][static_cast<std::size_t>(i - from[a])] = b;
            }
        }
        bool whole = false;
        for (int ix = from[0]; !empty && !whole && ix <= to[0]; ++ix) {
            const std::uint8_t bx = bits[0][static_cast<std::size_t>(ix - from[0])];
            for (int iy = from[1]; !whole && iy <= to[1]; ++iy) {
                const std::uint8_t bxy = bx & bits[1][static_cast<std::size_t>(iy - from[1])];
                for (int iz = from[2]; iz <= to[2]; ++iz) {
                    const std::uint8_t b = bxy & bits[2][static_cast<std::size_t>(iz - from[2])];
                    if (b == 0)
                        continue;
                    faceCells.emplace_back(flat(std::uint64_t(ix), std::uint64_t(iy), std::uint64_t(iz)), f);
                    if ((b & 14) == 14) {
                        whole = true;
                        break;
                    }
                }
            }
        }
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
        const std::uint64_t iz = cell % std::uint64_t(count[2]);
        const std::uint64_t iy = (cell / std::uint64_t(count[2])) % std::uint64_t(count[1]);
        const std::uint64_t ix = cell / (std::uint64_t(count[2]) * std::uint64_t(count[1]));
        parent.children.push_back(makeCell(static_cast<int>(ix), static_cast<int>(iy), static_cast<int>(iz), number));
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
