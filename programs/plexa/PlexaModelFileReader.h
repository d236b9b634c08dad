#pragma once

#include <string>
#include <vector>

namespace Plexa {

class CMyObject;

// Fills a freshly made scene with one model section of a laboratory model file: -1 the records
// before the first section separator, k those after the (k+1)-th. False when the file cannot be read
// or a record is broken; the object is then to be discarded.
bool LoadModelFile(CMyObject& object, const wchar_t* filePath, int readModel);
// The names of the file's models, from its section separators, in file order: the list a host
// chooses readModel from. False when the file cannot be read.
bool ReadModelNames(const wchar_t* filePath, std::vector<std::wstring>& names);

} // namespace Plexa
