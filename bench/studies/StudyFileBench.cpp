// Saving and loading a study whose model holds one large jaw scan.
#include "zelk/geometry/Geometry.h"
#include "zelk/studies/StoredModel.h"
#include "zelk/studies/StoredObject.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// A grid of n x n vertices bent into a jaw-like arch: 2 (n-1)^2 faces.
std::unique_ptr<Zelk::Studies::StoredObject> MakeScan(unsigned n)
{
    auto object = std::make_unique<Zelk::Studies::StoredObject>();
    object->type = 0x10000;
    object->name = L"Mandible";
    object->CreateVertices(n * n);
    object->CreateFaces(2 * (n - 1) * (n - 1));
    auto* vertices = object->GetVertices();
    for (unsigned y = 0; y < n; ++y)
        for (unsigned x = 0; x < n; ++x) {
            const float angle = 3.14159f * float(x) / float(n - 1);
            vertices[y * n + x].position = Zelk::Math::Point(
                30.0f * std::cos(angle), 25.0f * std::sin(angle) + 0.01f * float(y), 0.02f * float(y));
        }
    auto* faces = object->GetFaces();
    unsigned f = 0;
    for (unsigned y = 0; y + 1 < n; ++y)
        for (unsigned x = 0; x + 1 < n; ++x) {
            const unsigned a = y * n + x;
            faces[f].indices[0] = a;
            faces[f].indices[1] = a + 1;
            faces[f].indices[2] = a + n;
            faces[f++].flags = 1;
            faces[f].indices[0] = a + 1;
            faces[f].indices[1] = a + n + 1;
            faces[f].indices[2] = a + n;
            faces[f++].flags = 1;
        }
    return object;
}

std::string SavedStudy(unsigned n)
{
    Zelk::Studies::Study study(true);
    study.GetStoredModel(study.GetGeometry(0))->objects.push_back(MakeScan(n));
    std::string bytes;
    study.SaveStudyToBuffer(bytes);
    return bytes;
}

// The loader reports the chunks it does not read yet on the debug output.
void Quiet()
{
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

void BM_SaveStudy(benchmark::State& state)
{
    Quiet();
    Zelk::Studies::Study study(true);
    study.GetStoredModel(study.GetGeometry(0))
        ->objects.push_back(MakeScan(static_cast<unsigned>(state.range(0))));
    std::string bytes;
    for (auto _ : state) {
        study.SaveStudyToBuffer(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["faces"] = double(2 * (state.range(0) - 1) * (state.range(0) - 1));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_SaveStudy)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_LoadStudy(benchmark::State& state)
{
    Quiet();
    const std::string bytes = SavedStudy(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        Zelk::Studies::Study study(false);
        benchmark::DoNotOptimize(study.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    }
    state.counters["faces"] = double(2 * (state.range(0) - 1) * (state.range(0) - 1));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_LoadStudy)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
