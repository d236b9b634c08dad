#pragma once

#include "zelk/measurements/MacroProgramItem.h"

#include <string>
#include <vector>

namespace Zelk::Measurements {

// A named sequence of measurements that the measurements tab runs in order.
struct MacroProgram {
    std::wstring name;
    std::vector<MacroProgramItem> items;
};

} // namespace Zelk::Measurements
