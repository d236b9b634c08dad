#pragma once

#include <string>
#include <vector>

namespace Zelk::Hubs {

// The directory part of a path with its trailing separator: up to the last backslash, else up to the
// last slash, else empty.
std::wstring GetPathDirectory(const std::wstring& path);

// Names (not paths) of the entries of directory matching the comma-separated patterns, without regard
// to case; hidden entries are never listed. Sorted by their lower-case forms.
void ListDirectory(std::vector<std::wstring>& list, const std::wstring& directory, const std::wstring& patterns,
    bool files, bool directories);

// The folder of the running executable, with a trailing separator; empty when it cannot be read.
std::wstring GetProgramDirectory();

} // namespace Zelk::Hubs
