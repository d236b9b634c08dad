/*
 * Compares the cost of many small index arrays from a MemoryPool with the same arrays from the
 * heap, and separately times a log line. Both array benchmarks use the same sizes and counts, so
 * their items per second can be set side by side.
 */
#include "zelk/utils/Log.h"
#include "zelk/utils/MemoryPool.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <cstdint>
#include <memory>
#include <vector>

using Zelk::Utils::MemoryPool;

namespace {

// Contour code hands out many small index arrays that die together.
constexpr unsigned kBlockSize = 10000000;

void BM_PoolIndexArrays(benchmark::State& state)
{
    const int arrays = int(state.range(0));
    for (auto _ : state) {
        // Made inside the timed loop, so creating and destroying the pool is part of the
        // measurement.
        MemoryPool pool(kBlockSize);
        for (int i = 0; i < arrays; ++i) {
            // Lengths cycle from 3 to 31 entries, 12 to 124 bytes.
            auto* indices = static_cast<std::uint32_t*>(pool.Allocate(unsigned(sizeof(std::uint32_t) * (3 + i % 29))));
            indices[0] = std::uint32_t(i);
            benchmark::DoNotOptimize(indices);
        }
    }
    state.SetItemsProcessed(state.iterations() * arrays);
}
BENCHMARK(BM_PoolIndexArrays)->Arg(100000)->Arg(1000000);

void BM_HeapIndexArrays(benchmark::State& state)
{
    const int arrays = int(state.range(0));
    for (auto _ : state) {
        std::vector<std::unique_ptr<std::uint32_t[]>> owned;
        // Reserved ahead, so growing the vector adds no moves to the timing.
        owned.reserve(size_t(arrays));
        for (int i = 0; i < arrays; ++i) {
            // Plain new leaves the numbers unset, where std::make_unique would spend time zeroing
            // them.
            owned.emplace_back(new std::uint32_t[3 + i % 29]);
            owned.back()[0] = std::uint32_t(i);
        }
        benchmark::DoNotOptimize(owned.data());
    }
    state.SetItemsProcessed(state.iterations() * arrays);
}
BENCHMARK(BM_HeapIndexArrays)->Arg(100000)->Arg(1000000);

// One open-append-close per line: the price of a log line.
void BM_LogLine(benchmark::State& state)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/zelk-log-bench");
    QDir().mkpath(folder);
    Zelk::Utils::SetLogFilePrefix((folder + QStringLiteral("/bench")).toStdWString());
    int i = 0;
    for (auto _ : state)
        Zelk::Utils::Log("Bench::LogLine step %d of a timing note", i++);
    Zelk::Utils::SetLogFilePrefix(std::wstring());
    QDir(folder).removeRecursively();
}
BENCHMARK(BM_LogLine);

} // namespace
