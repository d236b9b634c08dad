#pragma once

#include <string>

namespace Plexa {

class CMyObject;

// Fills a freshly made scene with one model section of a laboratory model file: -1 the records
// before the first section separator, k those after the (k+1)-th. False when the file cannot be read
// or a record is broken; the object is then to be discarded.
bool LoadModelFile(CMyObject& object, const wchar_t* filePath, int readModel);

} // namespace Plexa
