#pragma once

#include <string>

namespace Zelk::Utils {

// Default colour of the next new scene object from a cycle of 21 named colours, packed as 0xBBGGRR
// (red in the low byte). name receives the colour's translated name. GUI thread only.
unsigned GetNextObjectColor(std::wstring& name);

} // namespace Zelk::Utils
