#include "zelk/layers/SeriesResampler.h"

#include "zelk/layers/Layer.h"
#include "zelk/math/MathConstants.h"

#include <algorithm>
#include <atomic>
#include <cmath>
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

SeriesResampler::SeriesResampler(const SeriesLattice& lattice, int sliceAxis)
    : m_lattice(lattice)
    , m_sliceAxis(sliceAxis)
{
    for (const std::array<double, 3>& p : m_lattice.positions)
        m_along.push_back(Dot(p.data(), m_lattice.normal));
}

PatientGrid SeriesResampler::GridFor(const double size[3]) const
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
        // The last voxel's centre at or past the farthest pixel.
        grid.dimensions[a] = int(std::ceil((high[a] - low[a]) / size[a] - 1e-9)) + 1;
    }
    grid.origin[0] = low[0];
    grid.origin[1] = low[1];
    grid.origin[2] = high[2];
    return grid;
}

void SeriesResampler::Locate(std::size_t k, const double p[3], double& c, double& r) const
{
    const SeriesLattice& s = m_lattice;
    const double step = (m_along[k] - Dot(p, s.normal)) / s.normal[m_sliceAxis];
    double q[3] = { p[0] - s.positions[k][0], p[1] - s.positions[k][1], p[2] - s.positions[k][2] };
    q[m_sliceAxis] += step;
    c = Dot(q, s.row) / s.columnSpacing;
    r = Dot(q, s.column) / s.rowSpacing;
}

double SeriesResampler::Sample(const SeriesSamples& samples, std::size_t k, double c, double r) const
{
    const SeriesLattice& s = m_lattice;
    // The cell's corners, the edge cell continued past the edge.
    const std::int64_t c0 = s.columns < 2 ? 0 : std::clamp<std::int64_t>(std::int64_t(std::floor(c)), 0, s.columns - 2);
    const std::int64_t r0 = s.rows < 2 ? 0 : std::clamp<std::int64_t>(std::int64_t(std::floor(r)), 0, s.rows - 2);
    const std::int64_t c1 = std::min<std::int64_t>(c0 + 1, s.columns - 1), r1 = std::min<std::int64_t>(r0 + 1, s.rows - 1);
    const double fc = c1 == c0 ? 0.0 : c - double(c0), fr = r1 == r0 ? 0.0 : r - double(r0);
    const std::int64_t slice = std::int64_t(k);
    const double top = samples.At(c0, r0, slice) * (1.0 - fc) + samples.At(c1, r0, slice) * fc;
    const double bottom = samples.At(c0, r1, slice) * (1.0 - fc) + samples.At(c1, r1, slice) * fc;
    return top * (1.0 - fr) + bottom * fr;
}

void SeriesResampler::FillLayer(
    const PatientGrid& grid, const SeriesSamples& samples, std::uint16_t background, int l, Layer& layer) const
{
    std::uint16_t* out = layer.GetSamples().data();
    const std::size_t slices = m_along.size();
    // How far a voxel's box reaches along a slice's columns, rows and normal from its centre.
    double reach[3] = { 0, 0, 0 };
    const double* directions[3] = { m_lattice.row, m_lattice.column, m_lattice.normal };
    for (int d = 0; d < 3; ++d)
        for (int a = 0; a < 3; ++a)
            reach[d] += 0.5 * grid.size[a] * std::fabs(directions[d][a]);
    const double inPlane[2] = { reach[0] / m_lattice.columnSpacing, reach[1] / m_lattice.rowSpacing };
    const double slope = std::fabs(m_lattice.normal[m_sliceAxis]);
    // A slice alone is no more than half a voxel from a voxel's centre along the slice axis.
    const double farthest = slices == 1 ? 0.5 * grid.size[m_sliceAxis] * slope : reach[2];
    for (int j = 0; j < grid.dimensions[1]; ++j)
        for (int i = 0; i < grid.dimensions[0]; ++i) {
            const double p[3] = { grid.origin[0] + i * grid.size[0], grid.origin[1] + j * grid.size[1],
                grid.origin[2] - l * grid.size[2] };
            const double along = Dot(p, m_lattice.normal);
            double value = 0.0;
            bool inside = false;
            const std::size_t above = std::size_t(std::upper_bound(m_along.begin(), m_along.end(), along) - m_along.begin());
            // Where a voxel's box reaches past the first or last slice the two nearest go on.
            const double past = above == 0 ? m_along[0] - along : above == slices ? along - m_along[slices - 1] : 0.0;
            if (past <= farthest) {
                const std::size_t high = slices == 1 ? 0 : std::clamp<std::size_t>(above, 1, slices - 1);
                const std::size_t low = slices == 1 ? 0 : high - 1;
                const double t = high == low ? 0.0 : (along - m_along[low]) / (m_along[high] - m_along[low]);
                double c[2], r[2];
                Locate(low, p, c[0], r[0]);
                Locate(high, p, c[1], r[1]);
                // The point between the two slices against the series' edge pixels.
                const double column = c[0] + (c[1] - c[0]) * t, row = r[0] + (r[1] - r[0]) * t;
                inside = column >= -inPlane[0] && row >= -inPlane[1] && column <= m_lattice.columns - 1 + inPlane[0]
                    && row <= m_lattice.rows - 1 + inPlane[1];
                if (inside) {
                    const double below = Sample(samples, low, c[0], r[0]);
                    value = below + (Sample(samples, high, c[1], r[1]) - below) * t;
                }
            }
            *out++ = inside ? std::uint16_t(std::lround(std::clamp(value, 0.0, 65535.0))) : background;
        }
}

void SeriesResampler::Fill(const PatientGrid& grid, const SeriesSamples& samples, std::uint16_t background,
    const std::vector<Layer*>& layers, int threads) const
{
    std::atomic<int> next { 0 };
    auto work = [&]() {
        for (int l = next++; l < int(layers.size()); l = next++) {
            FillLayer(grid, samples, background, l, *layers[std::size_t(l)]);
            layers[std::size_t(l)]->UpdateRange();
        }
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < std::min<int>(threads, int(layers.size())); ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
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
