#pragma once

#include "zelk/math/Point.h"

#include <string>
#include <vector>

namespace Zelk::WirePacks {

// One preformed wire: its name, its centre line and whether the bracket placement may use it.
struct WireForm {
    std::string name;
    std::vector<Math::Point> points;
    bool canUseIPA = true;
};

} // namespace Zelk::WirePacks
