#pragma once

#include "zelk/geometry/ToothDistances.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zelk::Geometry {

// Distance tables of the set-up per named matrix (stage). A plain value: the parameter block's undo
// copies carry it whole.
class SetupDistances {
public:
    struct Entry {
        std::int64_t value = 0;
        int first = 0;
        int second = 0;
    };

    int version = 1;
    std::vector<Entry> entries;
    // Named-matrix id to the penetration depths found at that stage.
    std::map<std::uint32_t, ToothDistances> penetrations;
    std::map<std::uint32_t, ToothDistances> distances;
    // The aligner-distance table: one row per aligner stage, row id = stage number.
    std::vector<ToothDistances> initialRows;
    // The set-up-distance table: one row per set-up stage, row id = named-matrix id.
    std::vector<ToothDistances> finalRows;
};

} // namespace Zelk::Geometry
