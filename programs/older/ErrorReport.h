#pragma once

#include "programs/older/RunError.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace Older {

// What a failed procedure does next, as the user chose in the error report.
enum class ErrorDecision : int {
    Repeat = 0, // run the failing statement again
    Resume = 1, // go on with the next statement
    Leave = 2, // leave through the procedure's exit part
    End = 3, // end the program at once
    Quiet = 4, // error 5: no window, the procedure returns
};

// The texts of the report window, in the program's current language.
struct ErrorReportTexts {
    QString windowTitle;
    QString heading;
    QString generalNote;
    QString logNote;
    QString repeatLabel, repeatButton;
    QString resumeLabel, resumeButton;
    QString suspendLabel, suspendButton;
    QString endLabel, endButton;
    QString copyTip, logTip, helpTip;
};

struct ErrorReportSettings {
    QString programTitle;
    QString logFilePath;
    // Built anew for every report, so the window follows the current language.
    std::function<ErrorReportTexts()> texts;
    // Opens the help at its start page; empty: the help icon does nothing.
    std::function<void()> showHelp;
    // Ends the program; empty: std::exit.
    std::function<void()> endProgram;
    // The time of the log line; empty: the current local time.
    std::function<QDateTime()> clock;
};

// The one error report of a program: appends the report to the error log, shows the report window
// and returns the user's decision, which the procedure's ProcedureGuard carries out.
class ErrorReport {
public:
    static void Configure(const ErrorReportSettings& settings);
    static const ErrorReportSettings& Settings();

    // While off (the default until start-up turns it on), errors pass to the caller unreported.
    static void SetHandlingOn(bool on);
    static bool IsHandlingOn();

    // Error 5 gives Quiet without a log line or a window. The log line is written before the window
    // opens, so a report that ends the program is still in the log. Qerdan passes no details.
    static ErrorDecision Display(const RunError& error, const QString& location, const QString& details = QString());

    // location + " § " + description + " (" + number + ") in " + line, then CR LF and the details.
    static QString ErrorText(const RunError& error, const QString& location, const QString& details);
    // "dd/mm/yyyy hh:nn:ss § title § text" + CR LF in the local code page; false and a debug-log line
    // when the log cannot be opened.
    static bool AppendLogLine(const QString& path, const QDateTime& time, const QString& title, const QString& text);
    static void EndProgram();
};

} // namespace Older
