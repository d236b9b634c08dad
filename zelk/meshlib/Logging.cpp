/*
 * Builds log lines and hands them to the sinks. A line is the time stamp, the padded level tag,
 * the calling thread's indentation and the body, with file and line added for errors. The
 * threshold is one atomic shared by all threads, while indentation is a stack per thread. Emit
 * does not check the threshold, so callers must do it first.
 */
#include "zelk/meshlib/Logging.h"

#include "zelk/meshlib/LoggingOutputs.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

namespace MeshLib {

namespace {

std::atomic<int> g_loggingLevel{static_cast<int>(LogLevel::Error)};

// Each thread has its own stack so that a scope opened by a worker does not indent other threads.
std::vector<std::size_t>& IndentationStack()
{
    thread_local std::vector<std::size_t> stack{0};
    return stack;
}

const char* LevelTag(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "DEBUG: ";
    case LogLevel::Info: return "INFO: ";
    case LogLevel::Warning: return "WARNING: ";
    case LogLevel::Error: return "ERROR: ";
    }
    return "";
}

// Days since 1970-01-01 to a proleptic Gregorian date (H. Hinnant's civil_from_days).
void CivilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day)
{
    // Moves day 0 to 1 March of year 0, so that years start in March and the leap day falls at
    // their end.
    days += 719468;
    // An era is 400 years or 146097 days; the adjustment makes the division round down for
    // negative days.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // mp counts months from March. For 1970-01-01 dayOfYear is 306 and mp is 10, giving day 1 and
    // month 1, and the year below goes up by one because January closes the March-based year.
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

} // namespace

int GetLoggingLevel()
{
    // Relaxed order is enough, as the level guards no other data.
    return g_loggingLevel.load(std::memory_order_relaxed);
}

void SetLoggingLevel(int level)
{
    g_loggingLevel.store(level, std::memory_order_relaxed);
}

namespace Logging {

std::int64_t CurrentTicks()
{
    using namespace std::chrono;
    return duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(
               system_clock::now().time_since_epoch())
        .count();
}

std::string FormatTimeStamp(std::int64_t ticks)
{
    constexpr std::int64_t kTicksPerDay = 864000000000LL;
    std::int64_t days = ticks / kTicksPerDay;
    std::int64_t rest = ticks % kTicksPerDay;
    // Division truncates towards zero, so tick -1 gives day 0 and rest -1; borrowing a day turns
    // that into 23:59:59 on 1969-12-31.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    std::int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(days, year, month, day);
    const std::int64_t seconds = rest / 10000000;
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%lld-%u-%u %02d:%02d:%02d", static_cast<long long>(year), month, day,
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return buffer;
}

std::size_t CurrentIndentation()
{
    return IndentationStack().back();
}

void PushIndentation()
{
    std::vector<std::size_t>& stack = IndentationStack();
    stack.push_back(stack.back() + 2);
}

void PopIndentation()
{
    std::vector<std::size_t>& stack = IndentationStack();
    // Keeping the base entry means back() has an element to read even after surplus pops.
    if (stack.size() > 1)
        stack.pop_back();
}

void Emit(LogLevel level, std::int64_t ticks, const std::string& body, const char* file, int line)
{
    std::string text = FormatTimeStamp(ticks);
    const std::string tag = LevelTag(level);
    // Right-aligns the tag in twelve columns: the error tag has 7 characters and gets 5 spaces.
    text.append(tag.size() < 12 ? 12 - tag.size() : 0, ' ');
    text += tag;
    text.append(CurrentIndentation(), ' ');
    text += body;
    if (level == LogLevel::Error && file) {
        text += " at ";
        text += file;
        text += ':';
        text += std::to_string(line);
    }
    // Lines logged by destructors late at exit are dropped here rather than sent to a destroyed
    // list.
    if (LoggingOutputs::IsAvailable())
        LoggingOutputs::GetInstance().WriteLine(text);
}

} // namespace Logging

} // namespace MeshLib
