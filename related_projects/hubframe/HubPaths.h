#pragma once

#include <string>

namespace Zelk::Hubs {

// The directory part of a path with its trailing separator: up to the last backslash, else up to the
// last slash, else empty.
std::wstring GetPathDirectory(const std::wstring& path);

// The folder of the running executable, with a trailing separator; empty when it cannot be read.
std::wstring GetProgramDirectory();

} // namespace Zelk::Hubs
