#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace BenchSupport {

// Resident bytes now ("VmRSS") or at the peak so far ("VmHWM"), from /proc/self/status; 0 when
// the line is missing.
inline long long ReadStatusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(key) + ':';
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::atoll(line.c_str() + prefix.size()) * 1024;
    }
    return 0;
}

// Starts the peak ("VmHWM") again from the resident bytes now, so that one benchmark of several in a
// run reports its own peak; false where the system does not offer it.
inline bool ResetPeakBytes()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

} // namespace BenchSupport
