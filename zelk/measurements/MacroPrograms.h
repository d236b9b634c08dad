#pragma once

#include "zelk/measurements/MacroProgram.h"

#include <vector>

namespace Zelk::Measurements {

// A model's macro programs, in list order.
struct MacroPrograms {
    std::vector<MacroProgram> programs;
};

} // namespace Zelk::Measurements
