#pragma once

#include <string>

class QByteArray;
class QDateTime;

namespace Zelk::Utils {

// Appends one line to the day's log file: "<title> version <M.m.p_year> hh:mm:ss <message>".
// printf-style; the formatted message is cut after 1024 characters and written escaped
// (EscapeLogText), so a name holding a line break cannot forge a line. Safe to call from any thread;
// every line lands whole. A file that cannot be opened drops the message silently.
void Log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// The text with each control character written as an escape ("\n", "\r", "\t", "\x1b"), the rest
// as it stands: one line of a log whatever file names or replies it quotes.
QByteArray EscapeLogText(const QByteArray& text);

// Logs "Last error : %d" with the process-wide error number, which the program leaves at 0.
void LogLastError();

// The logs folder (ending with a separator) followed by the product's one-word name; set once at
// start-up. Without one the log follows the program's (ProgramLogPrefix.h); with neither, or with
// a relative one, lines are dropped rather than written into the working directory.
void SetLogFilePrefix(const std::wstring& prefix);
std::wstring GetLogFilePrefix();

// Full path of today's log file: prefix + "YYYYMMDD.log" of the local date.
std::wstring GetLogFileName();

// The line prefix built from the settings: product title, translated "version", major.minor.patch_year.
std::wstring GetLogLinePrefix();

// Replaces the local clock the log reads (null restores it); lets tests pin the date and time.
using LogClock = QDateTime (*)();
void SetLogClock(LogClock clock);

} // namespace Zelk::Utils
