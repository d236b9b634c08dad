#include "zelk/layers/SeriesResampler.h"

#include "zelk/layers/Layer.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <mutex>
#include <thread>

namespace Zelk::Layers {

namespace {

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double Degrees(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / Math::kPi; }

} // namespace

std::array<double, 3> SeriesLattice::Pixel(double c, double r, std::size_t k) const
{
    const std::array<double, 3>& p = positions[k];
    return { p[0] + c * columnSpacing * row[0] + r * rowSpacing * column[0],
        p[1] + c * columnSpacing * row[1] + r * rowSpacing * column[1],
        p[2] + c * columnSpacing * row[2] + r * rowSpacing * column[2] };
}

double SeriesLattice::Skew() const { return std::fabs(Dot(row, column)); }

SeriesResampler::SeriesResampler(const SeriesLattice& lattice, int sliceAxis)
    : m_lattice(lattice)
    , m_sliceAxis(sliceAxis)
{
    const SeriesLattice& s = m_lattice;
    for (const std::array<double, 3>& p : s.positions)
        m_along.push_back(Dot(p.data(), s.normal));
    // The inverse of the frame whose columns are row, column and normal: its first two rows give a
    // point's steps along row and column within a slice.
    const double* f[3] = { s.row, s.column, s.normal };
    Math::Matrix frame;
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 3; ++r)
            frame[4 * k + r] = f[k][r];
    frame.Invert();
    double inverse[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            inverse[i][j] = frame[4 * j + i];
    // The line through p along the slice axis meets slice k at p + step e, step = (along[k] - p . n)
    // / n[axis]; its column is inverse[0] . (that - position[k]) / spacing: linear in p, the same
    // steps for every slice, an offset of its own.
    const double slope = s.normal[sliceAxis];
    const double* dual[2] = { inverse[0], inverse[1] };
    const double spacing[2] = { s.columnSpacing, s.rowSpacing };
    double* per[2] = { m_perColumn, m_perRow };
    std::vector<double>* offsets[2] = { &m_columnOffset, &m_rowOffset };
    double* reach[2] = { m_columnReach, m_rowReach };
    for (int d = 0; d < 2; ++d) {
        const double along = dual[d][sliceAxis] / slope;
        for (int a = 0; a < 3; ++a) {
            per[d][a] = (dual[d][a] - s.normal[a] * along) / spacing[d];
            reach[d][a] = 0.5 * std::fabs(dual[d][a]) / spacing[d];
        }
        for (std::size_t k = 0; k < s.positions.size(); ++k)
            offsets[d]->push_back((m_along[k] * along - Dot(dual[d], s.positions[k].data())) / spacing[d]);
    }
}

PatientGrid SeriesResampler::GridFor(const double size[3], std::int64_t counts[3]) const
{
    double low[3] = { INFINITY, INFINITY, INFINITY }, high[3] = { -INFINITY, -INFINITY, -INFINITY };
    const double lastColumn = m_lattice.columns - 1, lastRow = m_lattice.rows - 1;
    for (std::size_t k = 0; k < m_lattice.positions.size(); ++k)
        for (const double c : { 0.0, lastColumn })
            for (const double r : { 0.0, lastRow }) {
                const std::array<double, 3> p = m_lattice.Pixel(c, r, k);
                for (int a = 0; a < 3; ++a) {
                    low[a] = std::min(low[a], p[std::size_t(a)]);
                    high[a] = std::max(high[a], p[std::size_t(a)]);
                }
            }
    PatientGrid grid;
    for (int a = 0; a < 3; ++a) {
        grid.size[a] = size[a];
        // The last voxel's centre at or past the farthest pixel; a count past 2^62 is as far as any.
        const double steps = std::ceil((high[a] - low[a]) / size[a] - 1e-9);
        counts[a] = steps >= 0.0 && steps < 4.6e18 ? std::int64_t(steps) + 1 : steps >= 0.0 ? INT64_MAX / 2 : 0;
        grid.dimensions[a] = counts[a] <= INT_MAX ? int(counts[a]) : 0;
    }
    grid.origin[0] = low[0];
    grid.origin[1] = low[1];
    grid.origin[2] = high[2];
    return grid;
}

// One row of the grid, along X: its place and the slices its voxels are made from.
struct SeriesResampler::Row {
    int j, l;
    std::uint32_t lowest;
};

namespace {

// floor for values well within an int, without a library call.
inline std::int64_t Floor(double v)
{
    const std::int64_t i = std::int64_t(v);
    return i - std::int64_t(double(i) > v);
}

} // namespace

template <bool kSliceLayers>
void SeriesResampler::FillRow(const PatientGrid& grid, const SeriesSamples& samples, std::uint16_t background,
    const Row& row, std::uint16_t* out) const
{
    const SeriesLattice& s = m_lattice;
    const std::int64_t slices = std::int64_t(m_along.size());
    const int width = grid.dimensions[0];
    const double inPlane[2] = { Dot(grid.size, m_columnReach), Dot(grid.size, m_rowReach) };
    // How far a voxel's box reaches along the normal; a slice alone is no more than half a voxel from
    // a voxel's centre along the slice axis.
    double reach = 0.0;
    for (int a = 0; a < 3; ++a)
        reach += 0.5 * grid.size[a] * std::fabs(s.normal[a]);
    const double farthest = slices == 1 ? 0.5 * grid.size[m_sliceAxis] * std::fabs(s.normal[m_sliceAxis]) : reach;
    const double p0[3] = { grid.origin[0], grid.origin[1] + row.j * grid.size[1], grid.origin[2] - row.l * grid.size[2] };
    const double along0 = Dot(p0, s.normal), alongStep = grid.size[0] * s.normal[0];
    const double column0 = Dot(p0, m_perColumn), columnStep = grid.size[0] * m_perColumn[0];
    const double row0 = Dot(p0, m_perRow), rowStep = grid.size[0] * m_perRow[0];
    const double firstColumn = -inPlane[0], firstRow = -inPlane[1];
    const double lastColumn = s.columns - 1 + inPlane[0], lastRow = s.rows - 1 + inPlane[1];
    // The cell's first corner stays within the slice; its edge cells go on past the edge.
    const int highestColumn = std::max(0, s.columns - 2), highestRow = std::max(0, s.rows - 2);
    const std::int64_t* ls = samples.layerStep;
    const std::int64_t* os = samples.offsetStep;
    const std::int64_t nextColumn = s.columns >= 2 ? 1 : 0, nextRow = s.rows >= 2 ? 1 : 0;
    const std::uint16_t* const* layers = samples.layers.data();
    const double* alongs = m_along.data();
    // Slice k bilinear at (c, r); a slice a layer: from its first sample, else through the layers.
    struct Slice {
        const std::uint16_t* first;
        std::int64_t layer, offset;
    };
    const auto slice = [&](std::int64_t k) {
        const std::int64_t layer = samples.layerBase + ls[2] * k, offset = samples.offsetBase + os[2] * k;
        return Slice { kSliceLayers ? layers[layer] + offset : nullptr, layer, offset };
    };
    const std::int64_t stepColumn = os[0] * nextColumn, stepRow = os[1] * nextRow;
    const std::int64_t layerColumn = ls[0] * nextColumn, layerRow = ls[1] * nextRow;
    const auto bilinear = [&](const Slice& k, double c, double r) {
        int c0 = int(c), r0 = int(r);
        c0 = std::min(std::max(c0 - int(double(c0) > c), 0), highestColumn);
        r0 = std::min(std::max(r0 - int(double(r0) > r), 0), highestRow);
        const double fc = nextColumn ? c - c0 : 0.0, fr = nextRow ? r - r0 : 0.0;
        const std::int64_t at = os[0] * c0 + os[1] * r0;
        double v00, v10, v01, v11;
        if constexpr (kSliceLayers) {
            const std::uint16_t* p = k.first + at;
            v00 = p[0];
            v10 = p[stepColumn];
            v01 = p[stepRow];
            v11 = p[stepColumn + stepRow];
        } else {
            const std::int64_t layer = k.layer + ls[0] * c0 + ls[1] * r0, offset = k.offset + at;
            v00 = layers[layer][offset];
            v10 = layers[layer + layerColumn][offset + stepColumn];
            v01 = layers[layer + layerRow][offset + stepRow];
            v11 = layers[layer + layerColumn + layerRow][offset + stepColumn + stepRow];
        }
        const double top = v00 + (v10 - v00) * fc, bottom = v01 + (v11 - v01) * fc;
        return top + (bottom - top) * fr;
    };
    // The row in runs between two slices, the voxels of each stepped along it.
    std::int64_t above = std::int64_t(std::upper_bound(m_along.begin(), m_along.end(), along0) - m_along.begin());
    for (int i = 0; i < width;) {
        const double along = along0 + i * alongStep;
        while (above < slices && alongs[above] <= along)
            ++above;
        while (above > 0 && alongs[above - 1] > along)
            --above;
        const bool between = above > 0 && above < slices;
        // Past the first or last slice each voxel is looked at alone: the two nearest go on as far as
        // its box reaches.
        int end = i + 1;
        if (between && alongStep > 0.0)
            end = int(std::clamp((alongs[above] - along0) / alongStep, double(i + 1), double(width)));
        else if (between && alongStep < 0.0)
            end = int(std::clamp((alongs[above - 1] - along0) / alongStep, double(i + 1), double(width)));
        else if (between)
            end = width;
        const double past = between ? 0.0 : above == 0 ? alongs[0] - along : along - alongs[slices - 1];
        if (past > farthest) {
            out[i++] = background;
            continue;
        }
        const std::int64_t high = slices == 1 ? 0 : std::clamp<std::int64_t>(above, 1, slices - 1);
        const std::int64_t low = slices == 1 ? 0 : high - 1;
        const double alongLow = alongs[low];
        const double perAlong = high == low ? 0.0 : 1.0 / (alongs[high] - alongLow);
        const Slice lower = slice(low), upper = slice(high);
        const double columnLow = column0 + m_columnOffset[std::size_t(low)], columnHigh = column0 + m_columnOffset[std::size_t(high)];
        const double rowLow = row0 + m_rowOffset[std::size_t(low)], rowHigh = row0 + m_rowOffset[std::size_t(high)];
        const auto careful = [&](int at) {
            const double t = (along0 + at * alongStep - alongLow) * perAlong;
            const double c[2] = { columnLow + at * columnStep, columnHigh + at * columnStep };
            const double r[2] = { rowLow + at * rowStep, rowHigh + at * rowStep };
            // The point between the two slices against the series' edge pixels.
            const double column = c[0] + (c[1] - c[0]) * t, rowAt = r[0] + (r[1] - r[0]) * t;
            if (!(column >= firstColumn && rowAt >= firstRow && column <= lastColumn && rowAt <= lastRow))
                return background;
            const double below = bilinear(lower, c[0], r[0]);
            const double value = below + (bilinear(upper, c[1], r[1]) - below) * t;
            return std::uint16_t(std::min(std::max(value, 0.0), 65535.0) + 0.5);
        };
        // Where the run's cells lie within both slices, away from their edges, the voxels need
        // neither a clamp nor the test against the series' bounds: the same sums, without them.
        double from = i, to = i;
        if (kSliceLayers && between && nextColumn && nextRow) {
            to = end;
            const auto within = [&](double start, double step, double most) {
                // start + k step in [0, most), a millionth of a pixel inside.
                const double least = 1e-6;
                most -= 1e-6;
                if (step == 0.0) {
                    if (!(start >= least && start < most))
                        to = from;
                    return;
                }
                double a = (least - start) / step, b = (most - start) / step;
                if (a > b)
                    std::swap(a, b);
                from = std::max(from, std::ceil(a) + 1.0);
                to = std::min(to, std::floor(b) - 1.0);
            };
            within(columnLow, columnStep, highestColumn + 1.0);
            within(columnHigh, columnStep, highestColumn + 1.0);
            within(rowLow, rowStep, highestRow + 1.0);
            within(rowHigh, rowStep, highestRow + 1.0);
        }
        if (from < to) {
            const int first = int(from), last = int(to);
            for (; i < first; ++i)
                out[i] = careful(i);
            const std::int64_t across = os[0], down = os[1];
            for (; i < last; ++i) {
                const double t = (along0 + i * alongStep - alongLow) * perAlong;
                const double cl = columnLow + i * columnStep, ch = columnHigh + i * columnStep;
                const double rl = rowLow + i * rowStep, rh = rowHigh + i * rowStep;
                const int c0 = int(cl), r0 = int(rl), c1 = int(ch), r1 = int(rh);
                const std::uint16_t* p = lower.first + across * c0 + down * r0;
                const std::uint16_t* q = upper.first + across * c1 + down * r1;
                const double fc = cl - c0, fr = rl - r0, gc = ch - c1, gr = rh - r1;
                const double top = p[0] + (p[across] - p[0]) * fc, bottom = p[down] + (p[across + down] - p[down]) * fc;
                const double below = top + (bottom - top) * fr;
                const double over = q[0] + (q[across] - q[0]) * gc, under = q[down] + (q[across + down] - q[down]) * gc;
                const double value = below + (over + (under - over) * gr - below) * t;
                out[i] = std::uint16_t(std::min(std::max(value, 0.0), 65535.0) + 0.5);
            }
        }
        for (; i < end; ++i)
            out[i] = careful(i);
    }
}

bool SeriesResampler::Fill(const PatientGrid& grid, const SeriesSamples& samples, std::uint16_t background,
    const std::vector<Layer*>& layers, int threads) const
{
    const SeriesLattice& s = m_lattice;
    const std::size_t slices = m_along.size();
    if (slices == 0 || layers.size() != std::size_t(std::max(grid.dimensions[2], 0)))
        return false;
    // Each row goes with the lowest slice it is made from: the rows of one slice after those of the
    // one below, each slice given back once its own are made.
    const int height = grid.dimensions[1];
    std::vector<Row> rows;
    rows.reserve(std::size_t(height) * layers.size());
    std::vector<std::size_t> perSlice(slices + 1, 0);
    const auto lowest = [&](double along) {
        const std::size_t above = std::size_t(std::upper_bound(m_along.begin(), m_along.end(), along) - m_along.begin());
        return slices == 1 ? 0 : std::clamp<std::size_t>(above, 1, slices - 1) - 1;
    };
    const double rowLength = double(std::max(grid.dimensions[0] - 1, 0)) * grid.size[0] * s.normal[0];
    for (int l = 0; l < int(layers.size()); ++l)
        for (int j = 0; j < height; ++j) {
            const double p[3] = { grid.origin[0], grid.origin[1] + j * grid.size[1], grid.origin[2] - l * grid.size[2] };
            const double along = Dot(p, s.normal);
            // One slice lower than the row's ends say, whatever the rounding of the steps between.
            const std::size_t least = std::min(lowest(along), lowest(along + rowLength));
            const std::uint32_t first = std::uint32_t(least > 0 ? least - 1 : 0);
            rows.push_back({ j, l, first });
            ++perSlice[first + 1];
        }
    for (std::size_t k = 1; k <= slices; ++k)
        perSlice[k] += perSlice[k - 1];
    std::vector<Row> ordered(rows.size());
    {
        std::vector<std::size_t> at(perSlice.begin(), perSlice.end() - 1);
        for (const Row& row : rows)
            ordered[at[row.lowest]++] = row;
    }
    rows.clear();
    rows.shrink_to_fit();
    // A slice per layer can be given back; frames across layers are kept to the end.
    const bool sliceLayers = samples.layerStep[0] == 0 && samples.layerStep[1] == 0;
    const bool giveBack = sliceLayers && !samples.owners.empty();
    const int workers = std::max(1, threads);
    // A run of whole slices' rows at a time: this thread allocates the layers they reach, the workers
    // fill them, and then the slices below are given back, all from one heap.
    std::vector<char> made(layers.size(), 0);
    const std::size_t kGroupRows = 4096;
    for (std::size_t first = 0, k = 0; first < ordered.size();) {
        std::size_t last = first, slice = k;
        while (slice < slices && last - first < kGroupRows)
            last = perSlice[++slice];
        for (std::size_t n = first; n < last; ++n) {
            const std::size_t l = std::size_t(ordered[n].l);
            if (!made[l] && !layers[l]->Allocate(std::uint32_t(grid.dimensions[0]), std::uint32_t(height), 16))
                return false;
            made[l] = 1;
        }
        std::atomic<std::size_t> next { first };
        auto work = [&]() {
            for (std::size_t n = next++; n < last; n = next++) {
                const Row& row = ordered[n];
                std::uint16_t* out = layers[std::size_t(row.l)]->GetSamples().data()
                    + std::size_t(row.j) * std::size_t(grid.dimensions[0]);
                if (sliceLayers)
                    FillRow<true>(grid, samples, background, row, out);
                else
                    FillRow<false>(grid, samples, background, row, out);
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < std::min<int>(workers, int((last - first) / 64 + 1)); ++t)
            pool.emplace_back(work);
        work();
        for (std::thread& worker : pool)
            worker.join();
        // No row still to be made reads the slices below the next one.
        const bool gave = giveBack && k < slice;
        for (; giveBack && k < slice; ++k)
            samples.owners[std::size_t(samples.layerBase + samples.layerStep[2] * std::int64_t(k))]->Release();
        k = slice;
#ifdef __GLIBC__
        // The decoders' threads allocated the slices from heaps of their own, which keep what is
        // freed: it goes back to the system now, for the layers still to come.
        if (gave)
            malloc_trim(0);
#endif
        first = last;
    }
    std::atomic<std::size_t> next { 0 };
    auto ranges = [&]() {
        for (std::size_t l = next++; l < layers.size(); l = next++)
            layers[l]->UpdateRange();
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::min<int>(workers, int(layers.size())); ++t)
        pool.emplace_back(ranges);
    ranges();
    for (std::thread& worker : pool)
        worker.join();
    return true;
}

double SeriesResampler::TiltDegrees() const
{
    const std::vector<std::array<double, 3>>& p = m_lattice.positions;
    if (p.size() < 2)
        return 0.0;
    const double d[3] = { p.back()[0] - p[0][0], p.back()[1] - p[0][1], p.back()[2] - p[0][2] };
    const double length = std::sqrt(Dot(d, d));
    return length > 0.0 ? Degrees(std::fabs(Dot(d, m_lattice.normal)) / length) : 0.0;
}

double SeriesResampler::TurnDegrees(const int axes[3]) const
{
    // The turn between two frames has 1 + 2 cos(angle) as its trace.
    const double* directions[3] = { m_lattice.row, m_lattice.column, m_lattice.normal };
    double trace = 0.0;
    for (int s = 0; s < 3; ++s)
        trace += std::fabs(directions[s][axes[s]]);
    return Degrees((trace - 1.0) / 2.0);
}

} // namespace Zelk::Layers
