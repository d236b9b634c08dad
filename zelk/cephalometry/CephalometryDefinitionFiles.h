#pragma once

#include <string>
#include <vector>

namespace Zelk::Cephalometry {

// Names (not paths) of the analysis definition files, "*.xml" files only, in the folder, sorted by
// name ignoring case; empty when the folder cannot be read.
std::vector<std::wstring> ListDefinitionFiles(const std::wstring& directory);

} // namespace Zelk::Cephalometry
