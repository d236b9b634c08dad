/*
 * Formats each message into a fixed line and either passes it to the log at once or, when the
 * calling thread has set a buffer, appends it there for FlushDicomLog to write later.
 */
#include "zelk/layers/DicomLog.h"

#include "zelk/utils/Log.h"

#include <cstdarg>
#include <cstdio>
#include <new>

namespace Zelk::Layers {

namespace {
// Each thread has its own pointer, so setting a buffer on one leaves the others logging directly.
thread_local std::vector<std::string>* t_buffer = nullptr;
}

void DicomLog(const char* format, ...)
{
    char line[1100];
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 1099 characters plus the terminator.
    std::vsnprintf(line, sizeof(line), format, arguments);
    va_end(arguments);
    if (!t_buffer) {
        Utils::Log("%s", line);
        return;
    }
    // A line kept for later that finds no memory is lost, not the load.
    try {
        t_buffer->emplace_back(line);
    } catch (const std::bad_alloc&) {
    }
}

void SetDicomLogBuffer(std::vector<std::string>* buffer) { t_buffer = buffer; }

void FlushDicomLog(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        Utils::Log("%s", line.c_str());
}

} // namespace Zelk::Layers
