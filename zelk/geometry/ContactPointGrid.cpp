/*
 * Sorts the vertices of one contact side that lie inside a region into uniform cells. Build first
 * measures and sizes the grid, then runs a counting sort that fills m_starts and m_entries, the
 * arrays ForEachNear walks. Each Build discards the previous grid.
 */
#include "zelk/geometry/ContactPointGrid.h"

#include "zelk/geometry/ContactTests.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

bool Inside(const Math::Point& p, const Math::Point& low, const Math::Point& high)
{
    return p.x >= low.x && p.y >= low.y && p.z >= low.z && p.x <= high.x && p.y <= high.y && p.z <= high.z;
}

} // namespace

void ContactPointGrid::Build(
    const std::vector<ContactVertex>& vertices, const Math::Point& low, const Math::Point& high, float reach)
{
    m_entries.clear();
    m_starts.clear();
    m_nx = m_ny = m_nz = 0;
    std::size_t inside = 0;
    // The box starts inverted, so the first vertex inside sets both corners.
    Math::Point lo(high), hi(low);
    for (const ContactVertex& v : vertices) {
        if (!Inside(v.world, low, high))
            continue;
        ++inside;
        lo = Math::Point(std::min(lo.x, v.world.x), std::min(lo.y, v.world.y), std::min(lo.z, v.world.z));
        hi = Math::Point(std::max(hi.x, v.world.x), std::max(hi.y, v.world.y), std::max(hi.z, v.world.z));
    }
    // The grid stays empty here, and ForEachNear then returns at once.
    if (inside == 0)
        return;
    // Cells no smaller than the reach, and not many more cells than entries.
    const double ex = std::max(1e-3, static_cast<double>(hi.x - lo.x));
    const double ey = std::max(1e-3, static_cast<double>(hi.y - lo.y));
    const double ez = std::max(1e-3, static_cast<double>(hi.z - lo.z));
    const double cells = std::min<double>(1u << 22, std::max<double>(8.0, 2.0 * static_cast<double>(inside)));
    // With 1000 vertices in a 10 by 10 by 10 box the target is 2000 cells, about 0.79 wide; a
    // reach of 1.5 wins, giving 7 cells per axis. A cell narrower than the reach would let
    // neighbours escape the 27-cell query.
    const double cell = std::max(static_cast<double>(std::max(reach, 1e-3f)), std::cbrt(ex * ey * ez / cells));
    m_low = lo;
    m_inverseCell = static_cast<float>(1.0 / cell);
    m_nx = static_cast<int>(ex / cell) + 1;
    m_ny = static_cast<int>(ey / cell) + 1;
    m_nz = static_cast<int>(ez / cell) + 1;
    const std::size_t count = static_cast<std::size_t>(m_nx) * m_ny * m_nz;

    // Counting sort of the entries by cell.
    std::vector<std::uint32_t> cellOf(vertices.size(), UINT32_MAX);
    m_starts.assign(count + 1, 0);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Math::Point& p = vertices[i].world;
        if (!Inside(p, low, high))
            continue;
        const int x = std::min(m_nx - 1, std::max(0, static_cast<int>((p.x - lo.x) * m_inverseCell)));
        const int y = std::min(m_ny - 1, std::max(0, static_cast<int>((p.y - lo.y) * m_inverseCell)));
        const int z = std::min(m_nz - 1, std::max(0, static_cast<int>((p.z - lo.z) * m_inverseCell)));
        // x runs fastest, which keeps a row's entries contiguous as ForEachNear needs.
        const std::uint32_t c = static_cast<std::uint32_t>((static_cast<std::size_t>(z) * m_ny + y) * m_nx + x);
        cellOf[i] = c;
        // Counting one slot ahead lets the running sum turn counts into starts: 2, 0, 3 become 0,
        // 2, 2, 5.
        ++m_starts[c + 1];
    }
    for (std::size_t c = 0; c < count; ++c)
        m_starts[c + 1] += m_starts[c];
    m_entries.resize(inside);
    // A copy serves as the write positions, because m_starts must keep the cell bounds.
    std::vector<std::uint32_t> fill(m_starts.begin(), m_starts.end() - 1);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (cellOf[i] != UINT32_MAX)
            m_entries[fill[cellOf[i]]++] = static_cast<std::uint32_t>(i);
}

} // namespace Zelk::Geometry
