// Loading a laboratory model file with two jaws of about 300k faces each, against inflating the same
// mesh payload alone with zlib; the ratio of the two is the reader's own cost.
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/geometry/LabModelWriter.h"
#include "zelk/math/MathConstants.h"
#include "zelk/utils/ChunkReader.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/Log.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A grid of n x n vertices bent into an arch: 2 (n-1)^2 faces.
Zelk::Geometry::LabObject MakeJaw(int type, unsigned n, float z)
{
    Zelk::Geometry::LabObject object;
    object.type = type;
    for (unsigned y = 0; y < n; ++y)
        for (unsigned x = 0; x < n; ++x) {
            const float angle = Zelk::Math::kPiTo5PlacesF * float(x) / float(n - 1);
            object.vertices.push_back(30.0f * std::cos(angle));
            object.vertices.push_back(25.0f * std::sin(angle) + 0.01f * float(y));
            object.vertices.push_back(z + 0.02f * float(y));
        }
    for (unsigned y = 0; y + 1 < n; ++y)
        for (unsigned x = 0; x + 1 < n; ++x) {
            const unsigned a = y * n + x;
            object.faces.insert(object.faces.end(), { a, a + 1, a + n, a + 1, a + n + 1, a + n });
        }
    object.faceFlags.assign(object.GetFaceCount(), 0);
    return object;
}

const std::string& GetFile()
{
    static const std::string bytes = [] {
        Zelk::Geometry::LabModel model;
        model.objects.push_back(MakeJaw(0, 388, 0.0f));
        model.objects.push_back(MakeJaw(0x10000, 388, -10.0f));
        std::ostringstream out(std::ios::binary);
        Zelk::Geometry::LabModelWriter::WriteHeader(out, 3);
        Zelk::Geometry::LabModelWriter::SaveCompressedZELKData(out, model, 0, nullptr);
        return out.str();
    }();
    return bytes;
}

void BM_LoadLabModelFile(benchmark::State& state)
{
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    const std::string& bytes = GetFile();
    for (auto _ : state) {
        Zelk::Geometry::LabModel model;
        Zelk::Geometry::LabModelReader reader(model);
        benchmark::DoNotOptimize(
            reader.LoadZELKBuffer(bytes.data(), bytes.size(), L"bench.qvr", nullptr, false));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_InflateMeshPayloadOnly(benchmark::State& state)
{
    const std::string& bytes = GetFile();
    // Header 4, chunk header 8, then V, F, U, P and the packed bytes.
    const char* payload = bytes.data() + 12;
    const std::uint32_t unpacked = Zelk::Utils::ChunkReader::GetU32(payload + 8);
    const std::uint32_t packed = Zelk::Utils::ChunkReader::GetU32(payload + 12);
    std::vector<char> out(unpacked);
    for (auto _ : state) {
        unsigned length = unpacked;
        benchmark::DoNotOptimize(Zelk::Utils::Uncompress(out.data(), &length, payload + 16, int(packed)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

} // namespace

BENCHMARK(BM_LoadLabModelFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateMeshPayloadOnly)->Unit(benchmark::kMillisecond);
