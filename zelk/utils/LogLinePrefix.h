#pragma once

#include <string>

namespace Zelk::Utils {

// The head of every log line for programs that are not the planning program: their own title and
// version instead of the one built from the settings. Empty restores the settings' head.
void SetLogLinePrefix(const std::wstring& prefix);

} // namespace Zelk::Utils
