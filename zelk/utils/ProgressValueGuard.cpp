/*
 * Calls SetValue from the destructor on a Progress it does not own, which must therefore outlive
 * the guard.
 */
#include "zelk/utils/ProgressValueGuard.h"

#include "zelk/utils/Progress.h"

namespace Zelk::Utils {

ProgressValueGuard::ProgressValueGuard(Progress* progress, int finalValue)
    : m_progress(progress), m_finalValue(finalValue)
{
}

ProgressValueGuard::~ProgressValueGuard()
{
    if (m_progress)
        m_progress->SetValue(m_finalValue);
}

} // namespace Zelk::Utils
