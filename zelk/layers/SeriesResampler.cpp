#include "zelk/layers/SeriesResampler.h"

#include "zelk/layers/Layer.h"
#include "zelk/math/MathConstants.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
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
    const auto m = [&](int i, int j) { return f[j][i]; };
    const double det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0))
        + m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    double inverse[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
            inverse[i][j] = (m(a, c) * m(b, d) - m(a, d) * m(b, c)) / det;
        }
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
    const double lastColumn = s.columns - 1 + inPlane[0], lastRow = s.rows - 1 + inPlane[1];
    const std::int64_t highestColumn = std::max(0, s.columns - 2), highestRow = std::max(0, s.rows - 2);
    const bool columnPairs = s.columns >= 2, rowPairs = s.rows >= 2;
    const std::int64_t* ls = samples.layerStep;
    const std::int64_t* os = samples.offsetStep;
    const std::uint16_t* const* layers = samples.layers.data();
    // Slice k's sample (c, r) and the one a column and a row on.
    const auto bilinear = [&](std::int64_t k, double c, double r) {
        const std::int64_t c0 = columnPairs ? std::clamp<std::int64_t>(Floor(c), 0, highestColumn) : 0;
        const std::int64_t r0 = rowPairs ? std::clamp<std::int64_t>(Floor(r), 0, highestRow) : 0;
        const double fc = columnPairs ? c - double(c0) : 0.0, fr = rowPairs ? r - double(r0) : 0.0;
        const std::int64_t dc = columnPairs ? 1 : 0, dr = rowPairs ? 1 : 0;
        const std::int64_t offset = samples.offsetBase + os[0] * c0 + os[1] * r0 + os[2] * k;
        double v00, v10, v01, v11;
        if constexpr (kSliceLayers) {
            const std::uint16_t* p = layers[samples.layerBase + ls[2] * k] + offset;
            v00 = p[0];
            v10 = p[os[0] * dc];
            v01 = p[os[1] * dr];
            v11 = p[os[0] * dc + os[1] * dr];
        } else {
            const std::int64_t layer = samples.layerBase + ls[0] * c0 + ls[1] * r0 + ls[2] * k;
            v00 = layers[layer][offset];
            v10 = layers[layer + ls[0] * dc][offset + os[0] * dc];
            v01 = layers[layer + ls[1] * dr][offset + os[1] * dr];
            v11 = layers[layer + ls[0] * dc + ls[1] * dr][offset + os[0] * dc + os[1] * dr];
        }
        const double top = v00 + (v10 - v00) * fc, bottom = v01 + (v11 - v01) * fc;
        return top + (bottom - top) * fr;
    };
    // The first slice above the voxel, followed along the row as the normal's part changes.
    std::int64_t above = std::int64_t(std::upper_bound(m_along.begin(), m_along.end(), along0) - m_along.begin());
    const double* alongs = m_along.data();
    for (int i = 0; i < grid.dimensions[0]; ++i) {
        const double along = along0 + i * alongStep;
        while (above < slices && alongs[above] <= along)
            ++above;
        while (above > 0 && alongs[above - 1] > along)
            --above;
        // Where a voxel's box reaches past the first or last slice the two nearest go on.
        const double past = above == 0 ? alongs[0] - along : above == slices ? along - alongs[slices - 1] : 0.0;
        std::uint16_t voxel = background;
        if (past <= farthest) {
            const std::int64_t high = slices == 1 ? 0 : std::clamp<std::int64_t>(above, 1, slices - 1);
            const std::int64_t low = slices == 1 ? 0 : high - 1;
            const double t = high == low ? 0.0 : (along - alongs[low]) / (alongs[high] - alongs[low]);
            const double baseColumn = column0 + i * columnStep, baseRow = row0 + i * rowStep;
            const double c[2] = { baseColumn + m_columnOffset[std::size_t(low)], baseColumn + m_columnOffset[std::size_t(high)] };
            const double r[2] = { baseRow + m_rowOffset[std::size_t(low)], baseRow + m_rowOffset[std::size_t(high)] };
            // The point between the two slices against the series' edge pixels.
            const double column = c[0] + (c[1] - c[0]) * t, rowAt = r[0] + (r[1] - r[0]) * t;
            if (column >= -inPlane[0] && rowAt >= -inPlane[1] && column <= lastColumn && rowAt <= lastRow) {
                const double below = bilinear(low, c[0], r[0]);
                const double value = below + (bilinear(high, c[1], r[1]) - below) * t;
                voxel = std::uint16_t(std::clamp(value, 0.0, 65535.0) + 0.5);
            }
        }
        out[i] = voxel;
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
    std::vector<std::atomic<std::size_t>> left(slices);
    for (std::size_t k = 0; k < slices; ++k)
        left[k].store(perSlice[k + 1] - perSlice[k]);
    std::unique_ptr<std::once_flag[]> made(new std::once_flag[layers.size()]);
    std::atomic<bool> failed { false };
    std::mutex giving;
    std::size_t given = 0;
    std::vector<char> done(slices, 0);
    for (std::size_t k = 0; k < slices; ++k)
        done[k] = left[k].load() == 0;
    const auto finished = [&](std::size_t k) {
        if (!giveBack)
            return;
        const std::lock_guard<std::mutex> lock(giving);
        done[k] = 1;
        for (; given < slices && done[given]; ++given)
            samples.owners[std::size_t(samples.layerBase + samples.layerStep[2] * std::int64_t(given))]->Release();
    };
    std::atomic<std::size_t> next { 0 };
    auto work = [&]() {
        for (std::size_t n = next++; n < ordered.size() && !failed; n = next++) {
            const Row& row = ordered[n];
            Layer& layer = *layers[std::size_t(row.l)];
            std::call_once(made[std::size_t(row.l)], [&] {
                if (!layer.Allocate(std::uint32_t(grid.dimensions[0]), std::uint32_t(height), 16))
                    failed = true;
            });
            if (layer.GetSampleCount() == 0) {
                failed = true;
                break;
            }
            std::uint16_t* out = layer.GetSamples().data() + std::size_t(row.j) * std::size_t(grid.dimensions[0]);
            if (sliceLayers)
                FillRow<true>(grid, samples, background, row, out);
            else
                FillRow<false>(grid, samples, background, row, out);
            if (--left[row.lowest] == 0)
                finished(row.lowest);
        }
    };
    const int workers = std::max(1, std::min<int>(threads, int(ordered.size() / 64 + 1)));
    {
        std::vector<std::thread> pool;
        for (int t = 1; t < workers; ++t)
            pool.emplace_back(work);
        work();
        for (std::thread& worker : pool)
            worker.join();
    }
    if (failed)
        return false;
    next = 0;
    auto ranges = [&]() {
        for (std::size_t l = next++; l < layers.size(); l = next++)
            layers[l]->UpdateRange();
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < workers; ++t)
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
