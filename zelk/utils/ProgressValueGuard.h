#pragma once

namespace Zelk::Utils {

class Progress;

// Reports the final value on every way out of a function, errors included.
class ProgressValueGuard {
public:
    // progress may be null; then the guard does nothing.
    ProgressValueGuard(Progress* progress, int finalValue);
    ~ProgressValueGuard();

    ProgressValueGuard(const ProgressValueGuard&) = delete;
    ProgressValueGuard& operator=(const ProgressValueGuard&) = delete;

private:
    Progress* m_progress;
    int m_finalValue;
};

} // namespace Zelk::Utils
