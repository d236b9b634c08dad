#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../support/ProcessMemory.h"

// The one line that the load programs print, so that two importers can be run side by side on
// the same file: ONCE, seconds, bytes of peak memory the load added, vertices and triangles.
namespace LoadReport {

using BenchSupport::ReadStatusBytes;

class Measure {
public:
    Measure() : m_baseline(ReadStatusBytes("VmRSS")), m_start(std::chrono::steady_clock::now()) {}

    void Print(std::size_t vertices, std::size_t triangles) const
    {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        std::printf("ONCE\t%.3f\t%lld\tV=%zu F=%zu\n", seconds, ReadStatusBytes("VmHWM") - m_baseline, vertices, triangles);
    }

private:
    long long m_baseline;
    std::chrono::steady_clock::time_point m_start;
};

} // namespace LoadReport
