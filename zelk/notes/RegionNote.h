#pragma once

#include "zelk/math/Point.h"

#include <cstdint>
#include <string>

namespace Zelk::Notes {

// A note pinned to a region of a model (or kept as a consultation note), with its creation time.
struct RegionNote {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    Math::Point position;
    std::uint32_t colour = 0xFF00FFFF; // 0xAABBGGRR
    std::wstring body;
    std::wstring header;
    bool region = false;
};

} // namespace Zelk::Notes
