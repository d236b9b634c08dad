#pragma once

#include "zelk/math/Point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Arches {

class Arch;

// One wire form of a jaw as a wire library delivers it: its id, name and points in the arch's own
// frame. Filled once by its arch and never changed afterwards.
class ArchShape {
public:
    std::int32_t WireID = 0;
    std::wstring Name;
    std::vector<Math::Point> Points;

    // Length of the form with the arch's per-axis scale applied; 0 without an arch or with fewer
    // than two points.
    float GetLength(const Arch* arch) const;
};

} // namespace Zelk::Arches
