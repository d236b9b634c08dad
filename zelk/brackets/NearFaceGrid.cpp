/*
 * Files a tooth's faces in a uniform grid of boxes and, for a given line, returns the faces filed
 * in the boxes it passes through. Build has to come first: it takes a padded bounding box of each
 * usable face, derives a cell size from them and stores the cells as one flat entry array with
 * start offsets. CollectOnLine then clips the line to the grid, steps from cell to cell and
 * gathers the entries. These are positions in the kept list, not face numbers, so sorting them
 * restores the list's order. The gathering uses a member buffer even though the method is const,
 * so two threads must not search one grid at the same time.
 */
#include "zelk/brackets/NearFaceGrid.h"

#include "zelk/brackets/ToothSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelk::Brackets {

namespace {

// Face boxes are widened by this much (mm) so that rounding in the walk never misses a face the
// exact test in space would meet.
constexpr float kPad = 1e-3f;

float Axis(const Math::Point& p, int a) { return a == 0 ? p.x : a == 1 ? p.y : p.z; }
float Axis(const Math::Vector& v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; }

} // namespace

void NearFaceGrid::Build(const ToothSurface& tooth, const std::vector<std::uint32_t>& faces)
{
    // Cleared so that a grid can be built again. If no face is kept, m_cellStart stays empty,
    // which is how CollectOnLine recognises a grid with nothing in it.
    m_faces.clear();
    m_cellStart.clear();
    m_cellEntries.clear();
    m_cells[0] = m_cells[1] = m_cells[2] = 0;
    std::vector<float> boxes; // low xyz, high xyz per kept face
    boxes.reserve(6 * faces.size());
    m_faces.reserve(faces.size());
    float low[3] = { 0, 0, 0 }, high[3] = { 0, 0, 0 };
    for (std::uint32_t face : faces) {
        const std::size_t f = 3 * std::size_t(face);
        if (f + 2 >= tooth.faces.size())
            continue;
        float box[6];
        for (int a = 0; a < 3; ++a) {
            const float c0 = Axis(tooth.vertices[tooth.faces[f]], a);
            const float c1 = Axis(tooth.vertices[tooth.faces[f + 1]], a);
            const float c2 = Axis(tooth.vertices[tooth.faces[f + 2]], a);
            box[a] = std::min({ c0, c1, c2 }) - kPad;
            box[3 + a] = std::max({ c0, c1, c2 }) + kPad;
            // m_faces is still empty while the first kept face is measured, so that face sets the
            // bounds instead of being merged with the initial zeros. The push_back therefore has
            // to stay after this loop.
            low[a] = m_faces.empty() ? box[a] : std::min(low[a], box[a]);
            high[a] = m_faces.empty() ? box[3 + a] : std::max(high[a], box[3 + a]);
        }
        boxes.insert(boxes.end(), box, box + 6);
        m_faces.push_back(face);
    }
    if (m_faces.empty())
        return;
    // About as many boxes as faces over the bound box: a surface fills few of them.
    const double volume = double(high[0] - low[0]) * double(high[1] - low[1]) * double(high[2] - low[2]);
    // The edge of a cube holding one face's share of the volume: an 8 x 8 x 8 box with 512 faces
    // gives cells of 1 and 8 cells along each axis.
    m_cellSize = float(std::cbrt(volume / double(m_faces.size())));
    // Written as a negated comparison so that NaN is caught too. Falling back to the longest side
    // leaves a single cell along each axis.
    if (!(m_cellSize > kPad))
        m_cellSize = std::max({ high[0] - low[0], high[1] - low[1], high[2] - low[2] });
    m_low = Math::Point(low[0], low[1], low[2]);
    for (int a = 0; a < 3; ++a)
        m_cells[a] = std::clamp(int(std::ceil((high[a] - low[a]) / m_cellSize)), 1, 128);
    const std::size_t cells = std::size_t(m_cells[0]) * std::size_t(m_cells[1]) * std::size_t(m_cells[2]);
    const auto range = [&](const float* box, int from[3], int to[3]) {
        for (int a = 0; a < 3; ++a) {
            // The clamp matters at the upper edge: with 8 cells of size 1, a box ending at exactly
            // 8 would otherwise land in cell 8, one past the last.
            from[a] = std::clamp(int((box[a] - low[a]) / m_cellSize), 0, m_cells[a] - 1);
            to[a] = std::clamp(int((box[3 + a] - low[a]) / m_cellSize), 0, m_cells[a] - 1);
        }
    };
    // Visits the cells a face's box overlaps, numbered with x running fastest, then y, then z.
    // With 4 cells in x and 3 in y, cell (1, 2, 1) is (1 * 3 + 2) * 4 + 1 = 21. CollectOnLine must
    // use the same formula.
    const auto forCells = [&](const float* box, auto&& visit) {
        int from[3], to[3];
        range(box, from, to);
        for (int z = from[2]; z <= to[2]; ++z)
            for (int y = from[1]; y <= to[1]; ++y)
                for (int x = from[0]; x <= to[0]; ++x)
                    visit((std::size_t(z) * std::size_t(m_cells[1]) + std::size_t(y)) * std::size_t(m_cells[0])
                        + std::size_t(x));
    };
    // Counts go one slot too far along, so that the running sum turns them into start offsets:
    // counts of 2, 0 and 3 become 0, 2, 2, 5.
    m_cellStart.assign(cells + 1, 0);
    for (std::size_t n = 0; n < m_faces.size(); ++n)
        forCells(&boxes[6 * n], [this](std::size_t cell) { ++m_cellStart[cell + 1]; });
    for (std::size_t c = 0; c < cells; ++c)
        m_cellStart[c + 1] += m_cellStart[c];
    m_cellEntries.resize(m_cellStart[cells]);
    // A copy of the starts serves as write cursors, because m_cellStart itself must stay intact
    // for the searches.
    std::vector<std::uint32_t> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t n = 0; n < m_faces.size(); ++n)
        forCells(&boxes[6 * n], [&](std::size_t cell) { m_cellEntries[fill[cell]++] = std::uint32_t(n); });
}

void NearFaceGrid::CollectOnLine(const Math::Point& p, const Math::Vector& dir, std::vector<std::uint32_t>& out) const
{
    out.clear();
    if (m_cellStart.empty())
        return;
    // The stretch of the line inside the grid's box, as the slab test gives it.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    float extent[3];
    for (int a = 0; a < 3; ++a) {
        extent[a] = float(m_cells[a]) * m_cellSize;
        const float o = Axis(p, a) - Axis(m_low, a), d = Axis(dir, a);
        // A line parallel to this pair of sides never crosses them: it either misses the grid
        // altogether or puts no limit on the stretch. Handling it apart also avoids dividing by
        // zero.
        if (d == 0.0f) {
            if (o < 0.0f || o > extent[a])
                return;
            continue;
        }
        float t0 = -o / d, t1 = (extent[a] - o) / d;
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (!(enter <= leave))
        return;
    // Walk the cells from the entry point, one boundary crossing at a time.
    int cell[3], step[3];
    float next[3], delta[3];
    for (int a = 0; a < 3; ++a) {
        const float o = Axis(p, a) - Axis(m_low, a) + Axis(dir, a) * enter;
        // On the grid's far side the division gives the cell past the last one, and rounding can
        // give -1; both are pulled back inside.
        cell[a] = std::clamp(int(std::floor(o / m_cellSize)), 0, m_cells[a] - 1);
        const float d = Axis(dir, a);
        step[a] = d > 0.0f ? 1 : d < 0.0f ? -1 : 0;
        if (step[a] == 0) {
            next[a] = delta[a] = std::numeric_limits<float>::infinity();
            continue;
        }
        // The next boundary is the cell's upper side when moving up and its lower side when moving
        // down. With cells of 2, cell 1, origin 1 and d 0.5, the boundary is 4, next is 6 and
        // delta is 4. Like leave, next is measured from p, so the two can be compared.
        const float boundary = float(cell[a] + (step[a] > 0 ? 1 : 0)) * m_cellSize;
        const float origin = Axis(p, a) - Axis(m_low, a);
        next[a] = (boundary - origin) / d;
        delta[a] = m_cellSize / std::fabs(d);
    }
    m_positions.clear();
    for (;;) {
        const std::size_t c = (std::size_t(cell[2]) * std::size_t(m_cells[1]) + std::size_t(cell[1])) * std::size_t(m_cells[0])
            + std::size_t(cell[0]);
        m_positions.insert(m_positions.end(), m_cellEntries.begin() + m_cellStart[c], m_cellEntries.begin() + m_cellStart[c + 1]);
        // Crosses whichever boundary comes first. When two are equally near, they are crossed one
        // after the other, passing through a cell the line only touches.
        const int a = next[0] <= next[1] ? (next[0] <= next[2] ? 0 : 2) : (next[1] <= next[2] ? 1 : 2);
        if (next[a] > leave)
            break;
        cell[a] += step[a];
        if (cell[a] < 0 || cell[a] >= m_cells[a])
            break;
        next[a] += delta[a];
    }
    // A face whose box spans several cells is gathered once for each one crossed. Cells holding 4,
    // 7 and 2, 4 give 2, 4, 7 after sorting and removing repeats.
    std::sort(m_positions.begin(), m_positions.end());
    m_positions.erase(std::unique(m_positions.begin(), m_positions.end()), m_positions.end());
    out.reserve(m_positions.size());
    for (std::uint32_t n : m_positions)
        out.push_back(m_faces[n]);
}

} // namespace Zelk::Brackets
