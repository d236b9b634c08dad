#pragma once

namespace Zelk::Math {

// The math area sits below the log file; the start-up hands it a sink that writes to the log.
// Until then lines go to Qt's warning output.
using MathLogSink = void (*)(const char* line);

void SetMathLogSink(MathLogSink sink);
// printf-style; one line per call.
void MathLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace Zelk::Math
