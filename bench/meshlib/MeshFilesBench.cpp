#include "bench/support/ProcessMemory.h"
#include "zelk/math/MathConstants.h"
#include "zelk/meshlib/FileBytes.h"
#include "zelk/meshlib/FileNumbers.h"
#include "zelk/meshlib/FillMinAngles.h"
#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/PLYFile.h"
#include "zelk/meshlib/PLYFormat.h"
#include "zelk/meshlib/StlFile.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <chrono>
#include <thread>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A wavy sheet of side x side vertices and 2 (side - 1)^2 triangles.
float Height(std::size_t i, std::size_t j)
{
    return static_cast<float>(std::sin(0.01 * double(i)) * std::cos(0.013 * double(j)));
}

fs::path ScratchFile(const char* name)
{
    return fs::temp_directory_path() / (std::string("zelk-bench-") + std::to_string(::getpid()) + "-" + name);
}

// Binary little-endian PLY of a 1000 x 1000 vertex sheet (about 2M triangles).
const fs::path& PlyFile()
{
    static const fs::path path = [] {
        const fs::path file = ScratchFile("sheet.ply");
        const std::size_t side = 1000;
        std::string bytes = "ply\nformat binary_little_endian 1.0\nelement vertex " + std::to_string(side * side) +
                            "\nproperty float x\nproperty float y\nproperty float z\nelement face " +
                            std::to_string(2 * (side - 1) * (side - 1)) +
                            "\nproperty list uchar int vertex_indices\nend_header\n";
        for (std::size_t i = 0; i < side; ++i) {
            for (std::size_t j = 0; j < side; ++j) {
                MeshLib::FileNumbers::AppendF32(bytes, float(i));
                MeshLib::FileNumbers::AppendF32(bytes, float(j));
                MeshLib::FileNumbers::AppendF32(bytes, Height(i, j));
            }
        }
        for (std::size_t i = 0; i + 1 < side; ++i) {
            for (std::size_t j = 0; j + 1 < side; ++j) {
                const std::uint32_t a = std::uint32_t(i * side + j), b = a + 1, c = a + std::uint32_t(side), d = c + 1;
                const std::array<std::uint32_t, 3> triangles[2] = {{a, c, d}, {a, d, b}};
                for (const std::array<std::uint32_t, 3>& t : triangles) {
                    bytes += '\3';
                    for (std::uint32_t corner : t)
                        MeshLib::FileNumbers::AppendU32(bytes, corner);
                }
            }
        }
        std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return file;
    }();
    return path;
}

// Binary STL of 2M facets.
const fs::path& StlFile()
{
    static const fs::path path = [] {
        const fs::path file = ScratchFile("sheet.stl");
        const std::size_t side = 1001; // 2 * 1000^2 facets
        MeshLib::StlData stl;
        stl.Reserve(2 * (side - 1) * (side - 1));
        const float normal[3] = {0, 0, 1};
        for (std::size_t i = 0; i + 1 < side; ++i) {
            for (std::size_t j = 0; j + 1 < side; ++j) {
                const float a[3] = {float(i), float(j), Height(i, j)};
                const float b[3] = {float(i), float(j + 1), Height(i, j + 1)};
                const float c[3] = {float(i + 1), float(j), Height(i + 1, j)};
                const float d[3] = {float(i + 1), float(j + 1), Height(i + 1, j + 1)};
                const float first[9] = {a[0], a[1], a[2], c[0], c[1], c[2], d[0], d[1], d[2]};
                const float second[9] = {a[0], a[1], a[2], d[0], d[1], d[2], b[0], b[1], b[2]};
                stl.AddFacet(normal, first, 0);
                stl.AddFacet(normal, second, 0);
            }
        }
        std::ofstream stream(file, std::ios::binary);
        MeshLib::WriteBinaryStl(stream, stl);
        return file;
    }();
    return path;
}

// Resets the process's peak resident size to the current one, so that each run reports its own.
// Memory that earlier runs freed is handed back first, so that it is not counted as held.
void ResetPeakMemory()
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double StatusMiB(const char* field)
{
    return double(BenchSupport::ReadStatusBytes(field)) / (1024.0 * 1024.0);
}

// How a run finds the machine: 0 as a user does, the file on disk and not in the page cache, and
// the process's memory freed long before, so that on a virtual machine, which hands freed memory
// back to its host after a second or two, every page the load takes is a fresh one; 1 the file
// in the page cache and the freed memory still the process's, as right after another load.
enum Machine { kAsAUser = 0, kWarm = 1 };

// The file's pages out of the page cache (written out first), so it is read from the disk.
void DropFromPageCache(const fs::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY);
    if (descriptor < 0)
        return;
    ::fdatasync(descriptor);
    ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
    ::close(descriptor);
}

// Brings the machine into the state of the run, before its timing.
void Prepare(Machine machine, const fs::path& file)
{
    if (machine == kAsAUser) {
        DropFromPageCache(file);
        ::malloc_trim(0);
        std::this_thread::sleep_for(std::chrono::seconds(3));
    } else {
        // The file read once into the cache; what the last run freed kept by the allocator.
        std::string bytes;
        MeshLib::ReadFileBytes(file, bytes);
    }
}

template <typename Load>
void RunLoad(benchmark::State& state, const fs::path& file, Load load)
{
    MeshLib::SetLoggingLevel(5);
    const Machine machine = Machine(state.range(0));
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Prepare(machine, file);
        ResetPeakMemory();
        const double before = StatusMiB("VmRSS");
        state.ResumeTiming();
        load(file, state);
        peak = std::max(peak, StatusMiB("VmHWM") - before);
    }
    // Growth of the resident size over what the process held before the load.
    state.counters["peak_MiB"] = peak;
    state.counters["file_MiB"] = double(fs::file_size(file)) / (1024.0 * 1024.0);
}

void BM_LoadPlyMillionVertices(benchmark::State& state)
{
    RunLoad(state, PlyFile(), [](const fs::path& file, benchmark::State& s) {
        MeshLib::Mesh mesh;
        if (!MeshLib::LoadPLY(&mesh, file))
            s.SkipWithError("LoadPLY failed");
        benchmark::DoNotOptimize(mesh.GetPolygonCount());
    });
}

void BM_ParsePlyMillionVertices(benchmark::State& state)
{
    RunLoad(state, PlyFile(), [](const fs::path& file, benchmark::State& s) {
        std::string bytes;
        MeshLib::PLYData ply;
        if (!MeshLib::ReadFileBytes(file, bytes) || !MeshLib::ParsePLY(bytes.data(), bytes.size(), ply))
            s.SkipWithError("ParsePLY failed");
        benchmark::DoNotOptimize(ply.elements.size());
    });
}

void BM_LoadStlTwoMillionFacets(benchmark::State& state)
{
    RunLoad(state, StlFile(), [](const fs::path& file, benchmark::State& s) {
        MeshLib::Mesh mesh;
        if (!MeshLib::LoadSTL(&mesh, file.wstring()))
            s.SkipWithError("LoadSTL failed");
        benchmark::DoNotOptimize(mesh.GetPolygonCount());
    });
}

void BM_ParseStlTwoMillionFacets(benchmark::State& state)
{
    RunLoad(state, StlFile(), [](const fs::path& file, benchmark::State& s) {
        std::string bytes;
        MeshLib::StlData stl;
        if (!MeshLib::ReadFileBytes(file, bytes) || !MeshLib::ParseStl(bytes.data(), bytes.size(), stl))
            s.SkipWithError("ParseStl failed");
        benchmark::DoNotOptimize(stl.GetFacetCount());
    });
}

// Saving the 2M-facet sheet read back from its STL: the facets, the check that floats keep the
// mesh's vertices apart, and the write.
// The 2M-facet sheet as a mesh; false (the run skipped) when it cannot be read.
bool LoadSheet(benchmark::State& state, MeshLib::Mesh& mesh)
{
    MeshLib::SetLoggingLevel(5);
    if (MeshLib::LoadSTL(&mesh, StlFile().wstring()))
        return true;
    state.SkipWithError("LoadSTL failed");
    return false;
}

void BM_SaveStlTwoMillionFacets(benchmark::State& state)
{
    MeshLib::Mesh mesh;
    if (!LoadSheet(state, mesh))
        return;
    const fs::path out = ScratchFile("saved.stl");
    const Machine machine = Machine(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        if (machine == kAsAUser) {
            ::malloc_trim(0);
            std::this_thread::sleep_for(std::chrono::seconds(3));
        }
        state.ResumeTiming();
        // As the program saves: written to its disk, not only into the page cache.
        if (!MeshLib::SaveSTL(&mesh, out))
            state.SkipWithError("SaveSTL failed");
        DropFromPageCache(out);
    }
    std::error_code error;
    fs::remove(out, error);
}

void BM_FloatLosesVerticesTwoMillionFacets(benchmark::State& state)
{
    MeshLib::Mesh mesh;
    if (!LoadSheet(state, mesh))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(MeshLib::FloatLosesVertices(&mesh));
}

// A wavy rim of `edges` vertices in its own mesh, closed by minimum-angle filling.
void BM_FillMinAnglesHole(benchmark::State& state)
{
    const std::size_t edges = static_cast<std::size_t>(state.range(0));
    MeshLib::SetLoggingLevel(5);
    for (auto _ : state) {
        state.PauseTiming();
        MeshLib::Mesh mesh;
        std::vector<MeshLib::Vertex*> rim;
        for (std::size_t i = 0; i < edges; ++i) {
            const double angle = 2.0 * Zelk::Math::kPi * double(i) / double(edges);
            const double radius = 10.0 + std::sin(7.0 * angle);
            rim.push_back(mesh.AddVertex(radius * std::cos(angle), radius * std::sin(angle), std::sin(3.0 * angle)));
        }
        const MeshLib::PointerLoop<MeshLib::Vertex> loop(rim);
        state.ResumeTiming();
        benchmark::DoNotOptimize(MeshLib::FillMinAngles(&mesh, &loop, false).size());
    }
}

void CleanUp()
{
    std::error_code error;
    fs::remove(ScratchFile("sheet.ply"), error);
    fs::remove(ScratchFile("sheet.stl"), error);
}

const int kCleanUp = (std::atexit(CleanUp), 0);

} // namespace

// The argument: 0 as a user meets it, 1 on a warm machine (see Machine).
BENCHMARK(BM_ParsePlyMillionVertices)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadPlyMillionVertices)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParseStlTwoMillionFacets)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadStlTwoMillionFacets)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveStlTwoMillionFacets)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FloatLosesVerticesTwoMillionFacets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FillMinAnglesHole)->Arg(1000)->Unit(benchmark::kMillisecond);
