#pragma once

#include "zelk/math/Point.h"

#include <string>

namespace Zelk::Cephalometry {

// A free construction line; each end may be unset.
struct CephalometryHelpLine {
    bool endSet[2] = { false, false };
    Math::Point ends[2];
    std::wstring name;
};

} // namespace Zelk::Cephalometry
