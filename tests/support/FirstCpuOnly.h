#pragma once

#include <sched.h>

namespace ZelkTest {

// The process held to the first CPU of its affinity while this lives, and given the whole set back
// after: work that counts its workers from the affinity runs as on a one-core machine.
class FirstCpuOnly {
public:
    explicit FirstCpuOnly(const cpu_set_t& all) : m_all(all)
    {
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        m_held = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~FirstCpuOnly() { Release(); }
    FirstCpuOnly(const FirstCpuOnly&) = delete;
    FirstCpuOnly& operator=(const FirstCpuOnly&) = delete;

    bool IsHeld() const { return m_held; }
    // The whole set back now; true when it was given back (or never taken away).
    bool Release()
    {
        if (!m_held)
            return true;
        m_held = false;
        return sched_setaffinity(0, sizeof m_all, &m_all) == 0;
    }

private:
    cpu_set_t m_all;
    bool m_held = false;
};

} // namespace ZelkTest
