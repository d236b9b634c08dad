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

} // namespace BenchSupport
