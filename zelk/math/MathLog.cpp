/*
 * Formats each line in a stack buffer and hands it to one process-wide sink, kept atomic so that
 * it can be swapped during logging.
 */
#include "zelk/math/MathLog.h"

#include <QtGlobal>

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace Zelk::Math {

namespace {

void WarningSink(const char* line) { qWarning("%s", line); }

std::atomic<MathLogSink> g_sink { &WarningSink };

} // namespace

// Null restores the Qt warning output.
void SetMathLogSink(MathLogSink sink) { g_sink.store(sink ? sink : &WarningSink); }

void MathLog(const char* format, ...)
{
    // Longer lines are cut to 1023 characters.
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    g_sink.load()(line);
}

} // namespace Zelk::Math
