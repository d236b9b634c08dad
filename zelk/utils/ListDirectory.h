#pragma once

#include <string>
#include <vector>

namespace Zelk::Utils {

// Names (not paths) of the entries of directory matching the comma-separated patterns, without regard
// to case; hidden entries are never listed. Sorted by their lower-case forms.
void ListDirectory(std::vector<std::wstring>& list, const std::wstring& directory, const std::wstring& patterns,
    bool files, bool directories);

} // namespace Zelk::Utils
