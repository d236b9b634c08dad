// A 300-slice 512 x 512 series with a gantry tilt of 20 degrees laid onto the patient's axes, as the
// loader does: `bench-bin/series_resample` under `taskset -c 0` and `taskset -c 0,1` (the workers are
// counted from the affinity). Each round runs the project's resampler and then scipy's
// ndimage.affine_transform, order 1, on the same slices and grid (bench/layers/resample_scipy.py, in
// /usr/bin/python3); the summary gives the medians, their ratio, each peak over the grid's bytes and
// each one's error against the smooth field the slices were sampled from at every pixel's position.
#include "bench/support/ProcessMemory.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/SeriesResampler.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/utils/ProcessUtils.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Zelk::Layers;

namespace {

constexpr int kSide = 512, kSlices = 300, kRounds = 3;
constexpr double kPixel = 0.4, kStep = 0.5, kTilt = 20.0 * Zelk::Math::kPi / 180.0;
const double kOrigin[3] = { -100.0, -90.0, -60.0 };

// The field the scanner saw, smooth on the scale of a few voxels.
double Field(const double p[3])
{
    return 30000.0 + 10000.0 * std::sin(p[0] / 9.0) * std::cos(p[1] / 13.0) + 5000.0 * std::sin(p[2] / 11.0);
}

struct Series {
    SeriesLattice lattice;
    PatientGrid grid;
    // The slices as the loader lays them: layer kSlices - 1 - k holds slice k, row by row.
    std::vector<std::uint16_t> samples;
    std::uint16_t background = 0xFFFF;
    // Input index (layer, row, column) = matrix . (l, j, i, 1) for grid voxel (i, j, l).
    double matrix[3][4];
};

const Series& TheSeries()
{
    static const Series series = [] {
        Series s;
        SeriesLattice& t = s.lattice;
        const double c = std::cos(kTilt), n = std::sin(kTilt);
        const double row[3] = { 1, 0, 0 }, column[3] = { 0, c, n }, normal[3] = { 0, -n, c };
        std::copy(row, row + 3, t.row);
        std::copy(column, column + 3, t.column);
        std::copy(normal, normal + 3, t.normal);
        t.columnSpacing = t.rowSpacing = kPixel;
        t.columns = t.rows = kSide;
        for (int k = 0; k < kSlices; ++k)
            t.positions.push_back({ kOrigin[0], kOrigin[1], kOrigin[2] + k * kStep });
        s.samples.resize(std::size_t(kSide) * kSide * kSlices);
        for (int k = 0; k < kSlices; ++k)
            for (int r = 0; r < kSide; ++r)
                for (int col = 0; col < kSide; ++col) {
                    const std::array<double, 3> p = t.Pixel(col, r, std::size_t(k));
                    const std::uint16_t v = std::uint16_t(std::lround(Field(p.data())));
                    s.samples[(std::size_t(kSlices - 1 - k) * kSide + r) * kSide + col] = v;
                    s.background = std::min(s.background, v);
                }
        // The loader's voxels: the pixel spacing across, the slices' distance along their normal.
        const double size[3] = { kPixel, kPixel, kStep * c };
        std::int64_t counts[3];
        s.grid = SeriesResampler(t, 2).GridFor(size, counts);
        // Pixel (c, r, k) lies at origin + c p row + r p column + k step z: its inverse, from the
        // voxel's centre.
        const double step[3] = { 0, 0, kStep };
        Zelk::Math::Matrix f;
        for (int a = 0; a < 3; ++a) {
            f[a] = kPixel * row[a];
            f[4 + a] = kPixel * column[a];
            f[8 + a] = step[a];
        }
        f.Invert();
        double inv[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                inv[i][j] = f[4 * j + i];
        // (c, r, k) = inv . (p - origin), p = grid origin + (i sx, j sy, -l sz).
        const PatientGrid& g = s.grid;
        const double perIndex[3][3] = { { 0, 0, -g.size[2] }, { 0, g.size[1], 0 }, { g.size[0], 0, 0 } }; // by l, j, i
        const double base[3] = { g.origin[0] - kOrigin[0], g.origin[1] - kOrigin[1], g.origin[2] - kOrigin[2] };
        double crk[3][4];
        for (int q = 0; q < 3; ++q) {
            for (int e = 0; e < 3; ++e) {
                const double* d = e == 0 ? perIndex[0] : e == 1 ? perIndex[1] : perIndex[2];
                crk[q][e] = inv[q][0] * d[0] + inv[q][1] * d[1] + inv[q][2] * d[2];
            }
            crk[q][3] = inv[q][0] * base[0] + inv[q][1] * base[1] + inv[q][2] * base[2];
        }
        // The input's axes are (layer = kSlices - 1 - k, r, c).
        for (int e = 0; e < 4; ++e) {
            s.matrix[0][e] = -crk[2][e] + (e == 3 ? kSlices - 1 : 0);
            s.matrix[1][e] = crk[1][e];
            s.matrix[2][e] = crk[0][e];
        }
        return s;
    }();
    return series;
}

std::size_t GridBytes(const PatientGrid& g)
{
    return std::size_t(g.dimensions[0]) * std::size_t(g.dimensions[1]) * std::size_t(g.dimensions[2]) * 2;
}

// The worst and the root-mean-square miss of a grid's voxels against the field, over the voxels whose
// point lies within the series, a pixel and a slice from its edges.
struct Quality {
    double rms = 0.0, worst = 0.0;
};

template <typename At>
Quality Measure(const Series& s, const At& at)
{
    const PatientGrid& g = s.grid;
    double squared = 0.0, worst = 0.0;
    std::size_t count = 0;
    for (int l = 0; l < g.dimensions[2]; ++l)
        for (int j = 0; j < g.dimensions[1]; ++j)
            for (int i = 0; i < g.dimensions[0]; ++i) {
                const double layer = s.matrix[0][0] * l + s.matrix[0][1] * j + s.matrix[0][2] * i + s.matrix[0][3];
                const double r = s.matrix[1][0] * l + s.matrix[1][1] * j + s.matrix[1][2] * i + s.matrix[1][3];
                const double c = s.matrix[2][0] * l + s.matrix[2][1] * j + s.matrix[2][2] * i + s.matrix[2][3];
                if (layer < 1 || layer > kSlices - 2 || r < 1 || r > kSide - 2 || c < 1 || c > kSide - 2)
                    continue;
                const double p[3] = { g.origin[0] + i * g.size[0], g.origin[1] + j * g.size[1], g.origin[2] - l * g.size[2] };
                const double miss = std::fabs(double(at(i, j, l)) - Field(p));
                squared += miss * miss;
                worst = std::max(worst, miss);
                ++count;
            }
    return { count ? std::sqrt(squared / double(count)) : 0.0, worst };
}

struct Figures {
    std::vector<double> seconds, peaks;
    Quality quality;
};
Figures g_project, g_scipy;

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Project(benchmark::State& state)
{
    const Series& s = TheSeries();
    const int threads = int(Zelk::Utils::GetUsableCoreCount());
    for (auto _ : state) {
        state.PauseTiming();
        const long long before = BenchSupport::ReadStatusBytes("VmRSS");
        // The slices decoded aside, as the loader holds them; the resampler gives them back.
        std::vector<Layer> slices(kSlices);
        SeriesSamples from;
        for (int z = 0; z < kSlices; ++z) {
            slices[std::size_t(z)].Allocate(kSide, kSide, 16);
            std::copy_n(s.samples.data() + std::size_t(z) * kSide * kSide, std::size_t(kSide) * kSide,
                slices[std::size_t(z)].GetSamples().data());
            from.layers.push_back(slices[std::size_t(z)].GetSamples().data());
            from.owners.push_back(&slices[std::size_t(z)]);
        }
        from.layerBase = kSlices - 1;
        from.layerStep[2] = -1;
        from.offsetStep[0] = 1;
        from.offsetStep[1] = kSide;
        std::vector<std::unique_ptr<Layer>> owned;
        std::vector<Layer*> grid;
        for (int l = 0; l < s.grid.dimensions[2]; ++l) {
            owned.push_back(std::make_unique<Layer>());
            grid.push_back(owned.back().get());
        }
        BenchSupport::ResetPeakBytes();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const bool filled = SeriesResampler(s.lattice, 2).Fill(s.grid, from, s.background, grid, threads);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!filled)
            state.SkipWithError("the grid could not be allocated");
        const double peak = double(BenchSupport::ReadStatusBytes("VmHWM") - before);
        g_project.seconds.push_back(seconds);
        g_project.peaks.push_back(peak);
        state.counters["peak_over_grid"] = peak / double(GridBytes(s.grid));
        if (g_project.seconds.size() == 1 && filled)
            g_project.quality = Measure(s, [&](int i, int j, int l) {
                return grid[std::size_t(l)]->GetSamples()[std::size_t(j) * std::size_t(s.grid.dimensions[0]) + std::size_t(i)];
            });
        owned.clear();
        state.ResumeTiming();
    }
    state.counters["threads"] = threads;
}

void Scipy(benchmark::State& state)
{
    const Series& s = TheSeries();
    const QString folder = QDir::temp().filePath(QStringLiteral("series_resample_bench"));
    QDir().mkpath(folder);
    const QString input = folder + QStringLiteral("/input.raw"), output = folder + QStringLiteral("/output.raw");
    if (!QFile::exists(input)) {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(s.samples.data()), qint64(s.samples.size() * 2))
                != qint64(s.samples.size() * 2)) {
            state.SkipWithError("the input could not be written");
            return;
        }
    }
    QStringList matrix;
    for (const auto& row : s.matrix)
        for (const double v : row)
            matrix << QString::number(v, 'g', 17);
    const PatientGrid& g = s.grid;
    for (auto _ : state) {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral(ZELK_SOURCE_DIR "/bench/layers/resample_scipy.py"), input, QString::number(kSlices),
                QString::number(kSide), QString::number(kSide), matrix.join(','), QString::number(g.dimensions[2]),
                QString::number(g.dimensions[1]), QString::number(g.dimensions[0]), QString::number(s.background), output });
        if (!python.waitForFinished(600000) || python.exitCode() != 0) {
            state.SkipWithError(("scipy failed: " + python.readAllStandardError().toStdString()).c_str());
            break;
        }
        const QStringList figures = QString::fromUtf8(python.readAllStandardOutput()).split(' ');
        const double seconds = figures.value(0).toDouble(), peak = figures.value(1).toDouble();
        state.SetIterationTime(seconds);
        g_scipy.seconds.push_back(seconds);
        g_scipy.peaks.push_back(peak);
        state.counters["peak_over_grid"] = peak / double(GridBytes(g));
        if (g_scipy.seconds.size() == 1) {
            QFile file(output);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                const auto* samples = reinterpret_cast<const std::uint16_t*>(bytes.constData());
                if (std::size_t(bytes.size()) == GridBytes(g))
                    g_scipy.quality = Measure(s, [&](int i, int j, int l) {
                        return samples[(std::size_t(l) * std::size_t(g.dimensions[1]) + std::size_t(j)) * std::size_t(g.dimensions[0])
                            + std::size_t(i)];
                    });
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Project and reference alternate, round by round.
    for (int round = 0; round < kRounds; ++round) {
        benchmark::RegisterBenchmark(("SeriesResample/project/round:" + std::to_string(round)).c_str(), Project)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SeriesResample/scipy/round:" + std::to_string(round)).c_str(), Scipy)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Series& s = TheSeries();
    const double grid = double(GridBytes(s.grid));
    std::printf("grid %d x %d x %d (%.0f MB), %d workers\n", s.grid.dimensions[0], s.grid.dimensions[1],
        s.grid.dimensions[2], grid / 1e6, int(Zelk::Utils::GetUsableCoreCount()));
    for (const auto& [name, f] : { std::make_pair("project", &g_project), std::make_pair("scipy", &g_scipy) })
        std::printf("%-8s median %.3f s of %zu, peak %.0f MB (%.2fx the grid), field error rms %.3f worst %.3f\n", name,
            Median(f->seconds), f->seconds.size(), Median(f->peaks) / 1e6, Median(f->peaks) / grid, f->quality.rms,
            f->quality.worst);
    if (!g_project.seconds.empty() && !g_scipy.seconds.empty())
        std::printf("ratio scipy / project %.2f\n", Median(g_scipy.seconds) / Median(g_project.seconds));
    return 0;
}
