// Saving and loading a study of two models with a jaw scan each, against zlib alone on the same mesh
// payloads, and the peak memory of a load against the size of the mesh arrays.
#include "bench/support/ProcessMemory.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/MathConstants.h"
#include "zelk/studies/MeshPacking.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/LargeBlock.h"
#include "zelk/utils/Log.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A grid of n x n vertices bent into a jaw-like arch: 2 (n-1)^2 faces. n = 388 gives about 300k,
// n = 708 about 1M.
Zelk::Geometry::GeometryObject* AddScan(Zelk::Geometry::Geometry& model, unsigned n, unsigned type)
{
    auto* object = new Zelk::Geometry::GeometryObject(&model, false, NamedMatricesOf(&model));
    ItemsOf(model).AdoptObject(object);
    object->SetType(type);
    object->SetNameValue(type == 0 ? L"Maxilla" : L"Mandible");
    object->CreateVertices(n * n);
    object->CreateFaces(2 * (n - 1) * (n - 1));
    auto* vertices = object->GetVertices();
    for (unsigned y = 0; y < n; ++y)
        for (unsigned x = 0; x < n; ++x) {
            const float angle = Zelk::Math::kPiTo5PlacesF * float(x) / float(n - 1);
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

// Two models, upper and lower jaw scans in each.
void FillStudy(Zelk::Studies::Study& study, unsigned n)
{
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    for (unsigned m = 0; m < 2; ++m) {
        AddScan(*study.GetGeometry(m), n, 0);
        AddScan(*study.GetGeometry(m), n, 0x10000);
    }
}

std::size_t MeshArrayBytes(const Zelk::Studies::Study& study)
{
    std::size_t bytes = 0;
    for (unsigned m = 0; m < study.GetGeometryCount(); ++m)
        for (const auto* item : ItemsOf(*study.GetGeometry(m)).GetObjects())
            if (const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item))
                bytes += object->GetVertexCount() * sizeof(Zelk::Geometry::RenderableVertex)
                    + object->GetFaceCount() * sizeof(Zelk::Geometry::RenderableFace);
    return bytes;
}

long StatusKilobytes(const char* key)
{
    return long(BenchSupport::ReadStatusBytes(key) / 1024);
}

// Starts a new peak at the current resident size.
void ResetPeak()
{
    if (std::FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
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
    FillStudy(study, static_cast<unsigned>(state.range(0)));
    std::string bytes;
    for (auto _ : state) {
        study.SaveStudyToBuffer(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["faces per jaw"] = double(2 * (state.range(0) - 1) * (state.range(0) - 1));
    state.counters["file MB"] = double(bytes.size()) / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
// Wall time: the meshes deflate on helper threads.
BENCHMARK(BM_SaveStudy)->Arg(100)->Arg(388)->Arg(708)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same meshes packed and compressed with zlib alone; "study/zlib" is the save time of the
// whole study over this, and "save peak MB" the memory that save took beyond the study.
void BM_ZlibAlone(benchmark::State& state)
{
    Quiet();
    Zelk::Studies::Study study(true);
    FillStudy(study, static_cast<unsigned>(state.range(0)));
    std::vector<std::string> unpacked;
    for (unsigned m = 0; m < study.GetGeometryCount(); ++m)
        for (const auto* item : ItemsOf(*study.GetGeometry(m)).GetObjects()) {
            unpacked.emplace_back();
            Zelk::Studies::MeshPacking::PackMesh(*dynamic_cast<const Zelk::Geometry::Renderable*>(item), unpacked.back());
        }
    std::string saved;
    malloc_trim(0);
    ResetPeak();
    const long before = StatusKilobytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    study.SaveStudyToBuffer(saved);
    const double studySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long saveGrowth = StatusKilobytes("VmHWM") - before;
    double zlibSeconds = 0.0;
    std::string packed;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        for (const std::string& mesh : unpacked)
            Zelk::Studies::MeshPacking::Deflate(mesh, packed);
        zlibSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        benchmark::DoNotOptimize(packed.data());
    }
    state.counters["study/zlib"] = zlibSeconds > 0.0 ? studySeconds / zlibSeconds : 0.0;
    state.counters["save ms"] = studySeconds * 1e3;
    state.counters["zlib ms"] = zlibSeconds * 1e3;
    // The memory the save needed beyond the study, against the mesh arrays it writes.
    state.counters["save peak MB"] = double(saveGrowth) / 1024.0;
    state.counters["mesh arrays MB"] = double(MeshArrayBytes(study)) / 1048576.0;
}
BENCHMARK(BM_ZlibAlone)->Arg(100)->Arg(388)->Arg(708)->Unit(benchmark::kMillisecond)->Iterations(3);

// Inflating the same payloads with zlib alone; "load/zlib" is the load time of the whole study over
// this.
void BM_ZlibInflateAlone(benchmark::State& state)
{
    Quiet();
    std::string saved;
    std::vector<std::string> packed;
    std::vector<std::size_t> sizes;
    {
        Zelk::Studies::Study study(true);
        FillStudy(study, static_cast<unsigned>(state.range(0)));
        for (unsigned m = 0; m < study.GetGeometryCount(); ++m)
            for (const auto* item : ItemsOf(*study.GetGeometry(m)).GetObjects()) {
                std::string unpacked;
                Zelk::Studies::MeshPacking::PackMesh(*dynamic_cast<const Zelk::Geometry::Renderable*>(item), unpacked);
                packed.emplace_back();
                Zelk::Studies::MeshPacking::Deflate(unpacked, packed.back());
                sizes.push_back(unpacked.size());
            }
        study.SaveStudyToBuffer(saved);
    }
    // The load alone: the study is made before and freed after the clock. The median of three, as
    // the first load of a process also pays for the memory the system hands it for the first time.
    std::vector<double> loads;
    for (int run = 0; run < 3; ++run) {
        Zelk::Studies::Study study(false);
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = study.LoadStudyFromBuffer(saved.data(), saved.size(), false);
        loads.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!loaded) {
            state.SkipWithError("the study does not load");
            return;
        }
    }
    std::sort(loads.begin(), loads.end());
    const double loadSeconds = loads[1];
    double zlibSeconds = 0.0;
    std::string unpacked;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < packed.size(); ++i)
            Zelk::Studies::MeshPacking::Inflate(packed[i].data(), packed[i].size(), sizes[i], unpacked);
        zlibSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        benchmark::DoNotOptimize(unpacked.data());
    }
    state.counters["load/zlib"] = zlibSeconds > 0.0 ? loadSeconds / zlibSeconds : 0.0;
}
BENCHMARK(BM_ZlibInflateAlone)->Arg(388)->Arg(708)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadStudy(benchmark::State& state)
{
    Quiet();
    std::string bytes;
    std::size_t meshBytes = 0;
    {
        Zelk::Studies::Study study(true);
        FillStudy(study, static_cast<unsigned>(state.range(0)));
        study.SaveStudyToBuffer(bytes);
        meshBytes = MeshArrayBytes(study);
    }
    long growth = 0;
    for (auto _ : state) {
        // Freed memory goes back to the system first, so the load's arrays show in the peak.
        malloc_trim(0);
        ResetPeak();
        const long before = StatusKilobytes("VmRSS");
        auto study = std::make_unique<Zelk::Studies::Study>(false);
        // Wall time of the load alone: helper threads inflate the meshes.
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = study->LoadStudyFromBuffer(bytes.data(), bytes.size(), false);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        growth = std::max(growth, StatusKilobytes("VmHWM") - before);
        if (!loaded) {
            state.SkipWithError("the study does not load");
            return;
        }
        study.reset();
    }
    // Peak memory a load needs over the mesh arrays it makes.
    state.counters["peak growth / mesh arrays"] = double(growth) * 1024.0 / double(meshBytes ? meshBytes : 1);
    state.counters["mesh MB"] = double(meshBytes) / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_LoadStudy)->Arg(388)->Arg(100)->Arg(708)->UseManualTime()->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One 2M-triangle mesh (n = 1001): the save and the open of the study against zlib alone on the same
// payload at the writer's level, each a median of three, and the peak memory each needs over the
// mesh arrays. Run under taskset for a given number of cores.
void BM_OneMeshAgainstZlib(benchmark::State& state)
{
    Quiet();
    const unsigned n = static_cast<unsigned>(state.range(0));
    Zelk::Studies::Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    AddScan(*study.GetGeometry(0), n, 0);
    const std::size_t meshBytes = MeshArrayBytes(study);
    std::string unpacked;
    Zelk::Studies::MeshPacking::PackMesh(
        *dynamic_cast<const Zelk::Geometry::Renderable*>(ItemsOf(*study.GetGeometry(0)).GetObjects().front()), unpacked);
    const unsigned bound = Zelk::Utils::GetCompressBound(static_cast<unsigned>(unpacked.size()));
    std::vector<char> packed(bound);
    std::vector<char> inflated(unpacked.size());
    unsigned packedSize = 0;
    std::vector<double> saves, opens, deflates, inflates, freshInflates;
    long saveGrowth = 0, openGrowth = 0;
    std::string file;
    for (auto _ : state) {
        for (int run = 0; run < 3; ++run) {
            Zelk::Utils::LargeBuffer bytes;
            malloc_trim(0);
            ResetPeak();
            long before = StatusKilobytes("VmRSS");
            auto start = std::chrono::steady_clock::now();
            if (!study.SaveStudyToBuffer(bytes)) {
                state.SkipWithError("the study does not save");
                return;
            }
            saves.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            saveGrowth = std::max(saveGrowth, StatusKilobytes("VmHWM") - before);
            file.assign(bytes.GetData(), bytes.GetSize());

            start = std::chrono::steady_clock::now();
            packedSize = bound;
            Zelk::Utils::Compress(packed.data(), &packedSize, unpacked.data(), static_cast<int>(unpacked.size()));
            deflates.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

            malloc_trim(0);
            ResetPeak();
            before = StatusKilobytes("VmRSS");
            auto opened = std::make_unique<Zelk::Studies::Study>(false);
            start = std::chrono::steady_clock::now();
            if (!opened->LoadStudyFromBuffer(file.data(), file.size(), false)) {
                state.SkipWithError("the study does not load");
                return;
            }
            opens.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            openGrowth = std::max(openGrowth, StatusKilobytes("VmHWM") - before);
            opened.reset();

            unsigned length = static_cast<unsigned>(inflated.size());
            start = std::chrono::steady_clock::now();
            Zelk::Utils::Uncompress(inflated.data(), &length, packed.data(), static_cast<int>(packedSize));
            inflates.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            // The same into memory fresh from the system, as a program that inflates a file gets it.
            length = static_cast<unsigned>(inflated.size());
            start = std::chrono::steady_clock::now();
            {
                std::unique_ptr<char[]> fresh(new char[inflated.size()]);
                Zelk::Utils::Uncompress(fresh.get(), &length, packed.data(), static_cast<int>(packedSize));
                benchmark::DoNotOptimize(fresh.get());
            }
            freshInflates.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    const double save = Median(saves), deflate = Median(deflates), open = Median(opens), inflate = Median(inflates);
    state.counters["save ms"] = save * 1e3;
    state.counters["zlib deflate ms"] = deflate * 1e3;
    state.counters["save/zlib"] = save / deflate;
    state.counters["save peak MB"] = double(saveGrowth) / 1024.0;
    state.counters["open ms"] = open * 1e3;
    state.counters["zlib inflate ms"] = inflate * 1e3;
    state.counters["open/zlib"] = open / inflate;
    const double freshInflate = Median(freshInflates);
    // Each round times the study and zlib one right after the other: the median of the rounds'
    // ratios is less moved by a machine whose load changes between rounds.
    std::vector<double> saveRatios, openRatios;
    for (std::size_t i = 0; i < saves.size(); ++i) {
        saveRatios.push_back(saves[i] / deflates[i]);
        openRatios.push_back(opens[i] / inflates[i]);
    }
    const double saveRatio = Median(saveRatios), openRatio = Median(openRatios);
    state.counters["save/zlib by round"] = saveRatio;
    state.counters["open/zlib by round"] = openRatio;
    state.counters["zlib inflate fresh ms"] = freshInflate * 1e3;
    state.counters["open peak MB"] = double(openGrowth) / 1024.0;
    state.counters["mesh arrays MB"] = double(meshBytes) / 1048576.0;
    std::printf("one mesh, %u faces: save %.0f ms, zlib deflate %.0f ms, ratio %.2f (by round %.2f), peak %.0f MiB; "
                "open %.0f ms, zlib inflate %.0f ms (into fresh memory %.0f ms), ratio %.2f (by round %.2f, "
                "against fresh memory %.2f), peak %.0f MiB (mesh arrays %.0f MiB)\n",
        2 * (n - 1) * (n - 1), save * 1e3, deflate * 1e3, save / deflate, saveRatio, double(saveGrowth) / 1024.0,
        open * 1e3, inflate * 1e3, freshInflate * 1e3, open / inflate, openRatio, open / freshInflate,
        double(openGrowth) / 1024.0, double(meshBytes) / 1048576.0);
}
BENCHMARK(BM_OneMeshAgainstZlib)->Arg(1001)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
