/*
 * Times an STL export and a screen-point pick on one generated mesh of about a million faces. Both
 * benchmarks build the same wavy grid before their timed loop, so mesh creation is not measured.
 * Each reports its faces as items processed, which gives a rate in faces per second.
 */
#include "zelk/geometry/Renderable.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using Zelk::Geometry::Renderable;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

class GridObject : public Renderable {
public:
    // A wavy square grid of side x side vertices: 2 (side - 1)^2 faces.
    explicit GridObject(unsigned side)
    {
        CreateVertices(side * side);
        // For side 708 this is 2 * 707 * 707 = 999,698, and the loop below must fill exactly that
        // many.
        CreateFaces(2 * (side - 1) * (side - 1));
        for (unsigned y = 0; y < side; ++y)
            for (unsigned x = 0; x < side; ++x)
                GetVertices()[y * side + x].position
                    = Point(float(x) * 0.1f, float(y) * 0.1f, 0.5f * std::sin(float(x + y) * 0.05f));
        unsigned f = 0;
        for (unsigned y = 0; y + 1 < side; ++y) {
            for (unsigned x = 0; x + 1 < side; ++x) {
                // Vertices lie row by row: with side 708, the square at x = 1, y = 0 has a = 1, b
                // = 2, c = 709, d = 710. Its two faces share the diagonal a-d and wind the same
                // way.
                const unsigned a = y * side + x, b = a + 1, c = a + side, d = c + 1;
                auto* faces = GetFaces();
                faces[f].indices[0] = a;
                faces[f].indices[1] = b;
                faces[f].indices[2] = d;
                faces[f++].original = 1;
                faces[f].indices[0] = a;
                faces[f].indices[1] = d;
                faces[f].indices[2] = c;
                faces[f++].original = 1;
            }
        }
        // A move and a turn, so the matrix handed out is not the identity.
        m_export.Translate(1, 2, 3);
        m_export.RotateZ(20);
    }
    Matrix GetExportMatrix() const override { return m_export; }

private:
    Matrix m_export;
};

// 708 x 708 vertices: 1,000,000 faces.
constexpr unsigned kSide = 708;

void BM_ExportToSTL(benchmark::State& state)
{
    GridObject grid(kSide);
    QTemporaryDir dir;
    grid.SetExportPath(QDir(dir.path()).filePath(QStringLiteral("grid.stl")).toStdWString());
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.ExportToSTL(nullptr));
    state.SetItemsProcessed(state.iterations() * grid.GetFaceCount());
}
BENCHMARK(BM_ExportToSTL)->Unit(benchmark::kMillisecond);

void BM_PickPoint(benchmark::State& state)
{
    GridObject grid(kSide);
    // The grid fills the screen square [-1, 1]^2.
    Matrix toScreen;
    toScreen.Translate(-1, -1, 0);
    // The grid is 0.1 * 707 = 70.7 wide, so the factor is about 0.0283 and the width becomes 2;
    // the shift by -1 centres it.
    toScreen.Scale(2.0f / (0.1f * (kSide - 1)), 2.0f / (0.1f * (kSide - 1)), 0.1f);
    const auto any = [](const Point&) { return true; };
    for (auto _ : state) {
        // Depth and hit are made anew for each pick, so none starts from the previous result.
        float depth = 1e30f;
        Renderable::PickHit hit;
        benchmark::DoNotOptimize(grid.PickPoint(0.123f, -0.456f, depth, toScreen, hit, any));
    }
    state.SetItemsProcessed(state.iterations() * grid.GetFaceCount());
}
BENCHMARK(BM_PickPoint)->Unit(benchmark::kMillisecond);

} // namespace
