#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Zelk::Utils {

// Where a replacing write stopped; None after success.
enum class ReplaceFailure { None, Create, Write, Move };

// Writes size bytes to the open file descriptor; the number written, or -1. Tests put a failing one
// in place of the system's write to stand for a full disk.
using ReplaceWriteFunction = std::function<long long(int fd, const char* data, std::size_t size)>;

// Writes bytes to path + ".save", flushes it to the disk and renames it over path, which the system
// does in one step. The existing file stays untouched unless the new one was written whole; a failed
// write removes the ".save" file, a failed rename keeps it. Logged on failure; failure receives the
// stage that failed.
bool WriteFileReplacing(const std::wstring& path, const char* bytes, std::size_t size,
    const ReplaceWriteFunction& write = ReplaceWriteFunction(), ReplaceFailure* failure = nullptr);

} // namespace Zelk::Utils
