#pragma once

#include <ctime>

namespace BenchSupport {

// The processor time of the calling thread: on a loaded machine a step's time on the clock holds the
// time other processes had the core, and a job's workers' time is not the caller's.
inline double ThreadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

} // namespace BenchSupport
