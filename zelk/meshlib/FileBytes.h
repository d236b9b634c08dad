#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace MeshLib {

// Reads the whole file; false when it cannot be opened or read.
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes);

// Writes through a scratch file beside the target and renames it over the target only when the
// writer and the stream both succeeded, so a failed save leaves an existing file as it was.
bool WriteFileSafely(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write);

} // namespace MeshLib
