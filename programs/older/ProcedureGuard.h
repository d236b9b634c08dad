#pragma once

#include "programs/older/ErrorReport.h"

#include <QString>

#include <functional>
#include <optional>

namespace Older {

// The error handler of one procedure. The procedure marks its statements by running each through
// Step; a statement that fails returns its RunError, and the guard reports it and carries out the
// decision: Repeat runs the same step again, Resume goes on with the next step, Leave skips the
// remaining steps but runs the exit part, End ends the program, and error 5 skips the remaining steps
// and the exit part. With error handling off the first failure stops the procedure and stays in
// PassedError for the caller.
//
//     ProcedureGuard guard(QStringLiteral("Modulo modOpzioni.Sub.Opzioni_Load"));
//     guard.Step([&]() -> StepResult { ...; return {}; });   // success
//     guard.Step([&]() -> StepResult { return RunError{53, "File not found", 0}; });
//     guard.Exit([&] { ...close files... });
class ProcedureGuard {
public:
    using StepResult = std::optional<RunError>;

    explicit ProcedureGuard(QString location);

    // False when the step was skipped or did not complete; details go into the report.
    bool Step(const std::function<StepResult()>& step, const QString& details = QString());
    // The exit part: runs unless the procedure ended quietly, the program ends or the error passed on.
    void Exit(const std::function<void()>& exitPart);

    // True once a decision (or a passed error) stops the remaining steps.
    bool IsStopped() const { return m_stopped; }
    std::optional<ErrorDecision> LastDecision() const { return m_lastDecision; }
    const std::optional<RunError>& PassedError() const { return m_passed; }

private:
    QString m_location;
    bool m_stopped = false;
    bool m_skipExit = false;
    std::optional<ErrorDecision> m_lastDecision;
    std::optional<RunError> m_passed;
};

} // namespace Older
