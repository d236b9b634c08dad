/*
 * Runs a procedure's steps one by one and lets the error report's decision choose what follows a
 * failure. Once stopped, later steps return false without running.
 */
#include "programs/older/ProcedureGuard.h"

#include <utility>

namespace Older {

ProcedureGuard::ProcedureGuard(QString location)
    : m_location(std::move(location))
{
}

bool ProcedureGuard::Step(const std::function<StepResult()>& step, const QString& details)
{
    while (!m_stopped) {
        const StepResult result = step();
        if (!result)
            return true;
        if (!ErrorReport::IsHandlingOn()) {
            // With handling off the failure is kept here and not displayed.
            m_passed = result;
            m_stopped = m_skipExit = true;
            return false;
        }
        const ErrorDecision decision = ErrorReport::Display(*result, m_location, details);
        m_lastDecision = decision;
        switch (decision) {
        case ErrorDecision::Repeat:
            // Goes round the while loop, so the step runs again from its beginning.
            continue;
        case ErrorDecision::Resume:
            // Only this step is given up: the guard is not stopped and the next one still runs.
            return false;
        case ErrorDecision::Leave:
            // Unlike the two endings below, this leaves the exit part to be run by Exit.
            m_stopped = true;
            return false;
        case ErrorDecision::End:
            m_stopped = m_skipExit = true;
            ErrorReport::EndProgram();
            return false;
        case ErrorDecision::Quiet:
            m_stopped = m_skipExit = true;
            return false;
        }
    }
    return false;
}

void ProcedureGuard::Exit(const std::function<void()>& exitPart)
{
    if (!m_skipExit && exitPart)
        exitPart();
}

} // namespace Older
