#pragma once

#include "zelk/zebris/JawMotionSample.h"

#include <string>
#include <vector>

namespace Zebris {

// A jaw-motion recording imported from a device file and attached to a model.
struct JawMotionData {
    JawMotionData();

    std::wstring headerTexts[8];
    Zelk::Math::Point landmarks[16];
    std::vector<std::vector<JawMotionSample>> recordings;
};

} // namespace Zebris
