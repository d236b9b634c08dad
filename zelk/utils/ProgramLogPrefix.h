#pragma once

#include <string>

namespace Zelk::Utils {

// Set once at start-up by each program to its per-user logs folder and name: its own log and the
// copies of the log inside the plug-ins and hubs it loads, which set no prefix of their own, write
// there. Programs it starts inherit it until they set their own. A log with no prefix at all, or a
// relative one, drops its lines rather than writing into the folder the program was started from.
void SetProgramLogFilePrefix(const std::wstring& prefix);

} // namespace Zelk::Utils
