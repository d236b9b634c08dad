#pragma once

#include <string>
#include <vector>

namespace Zelk::Cephalometry {

// Names (not paths) of the analysis definition files, "*.xml" files only, in the folder, sorted by
// name ignoring case; empty when the folder cannot be read.
std::vector<std::wstring> ListDefinitionFiles(const std::wstring& directory);
// The analysis's name as its file gives it (the root's "Name"), for the lists; the file's name
// without ".xml" when it gives none or is no readable definition.
std::wstring GetDefinitionName(const std::wstring& path);

} // namespace Zelk::Cephalometry
