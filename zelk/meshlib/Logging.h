#pragma once

#include <cstdint>
#include <sstream>
#include <string>

namespace MeshLib {

enum class LogLevel : int { Debug = 1, Info = 2, Warning = 3, Error = 4 };

// A message is produced only when its level is at least this threshold. The program never
// changes it from 4 (errors only); tests lower it to see the other levels.
int GetLoggingLevel();
void SetLoggingLevel(int level);

namespace Logging {

inline bool IsEnabled(LogLevel level)
{
    return static_cast<int>(level) >= GetLoggingLevel();
}

// Current time as 100-nanosecond ticks since 1970-01-01 00:00:00 UTC.
std::int64_t CurrentTicks();
// "2027-1-5 09:04:07" for the given ticks (UTC, milliseconds dropped).
std::string FormatTimeStamp(std::int64_t ticks);
// Spaces of the calling thread's current indentation.
std::size_t CurrentIndentation();
// Push adds two spaces; Pop never removes the base level 0.
void PushIndentation();
void PopIndentation();
// Builds the full line from the formatted text (text and values) and hands it to every sink.
void Emit(LogLevel level, std::int64_t ticks, const std::string& body, const char* file, int line);

inline void AppendValues(std::ostringstream&) {}

template <typename First, typename... Rest>
void AppendValues(std::ostringstream& stream, const First& first, const Rest&... rest)
{
    stream << ' ' << first;
    AppendValues(stream, rest...);
}

template <typename... Values>
void Write(LogLevel level, const char* file, int line, const char* text, const Values&... values)
{
    std::ostringstream stream;
    stream << text;
    AppendValues(stream, values...);
    Emit(level, CurrentTicks(), stream.str(), file, line);
}

} // namespace Logging

template <typename... Values>
void LogDebug(const char* text, const Values&... values)
{
    if (Logging::IsEnabled(LogLevel::Debug))
        Logging::Write(LogLevel::Debug, nullptr, 0, text, values...);
}

template <typename... Values>
void LogInfo(const char* text, const Values&... values)
{
    if (Logging::IsEnabled(LogLevel::Info))
        Logging::Write(LogLevel::Info, nullptr, 0, text, values...);
}

template <typename... Values>
void LogWarning(const char* text, const Values&... values)
{
    if (Logging::IsEnabled(LogLevel::Warning))
        Logging::Write(LogLevel::Warning, nullptr, 0, text, values...);
}

// Use MESHLIB_LOG_ERROR so that the call site's file and line are filled in.
template <typename... Values>
void LogError(const char* file, int line, const char* text, const Values&... values)
{
    if (Logging::IsEnabled(LogLevel::Error))
        Logging::Write(LogLevel::Error, file, line, text, values...);
}

} // namespace MeshLib

#define MESHLIB_LOG_ERROR(...) ::MeshLib::LogError(__FILE__, __LINE__, __VA_ARGS__)
