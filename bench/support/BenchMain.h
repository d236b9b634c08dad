#pragma once

#include <benchmark/benchmark.h>

namespace ZelkBench {

// Runs the benchmarks with an application of the given kind made in main, so that it ends before
// the exit handlers run (destroyed from one, after Qt's own statics, it crashes).
template <typename Application>
int RunWithApplication(int argc, char** argv)
{
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace ZelkBench
