#pragma once

#include "zelk/arches/ArchToothTable.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Arches {

// The arch of the force-vector method: picked arch points per jaw, four further point lists (0 and 1
// upper, 2 and 3 lower) and a tooth table per jaw.
struct GavartArch {
    std::vector<Math::Point> upperPoints;
    std::vector<Math::Point> lowerPoints;
    std::vector<Math::Point> pointLists[4];
    ArchToothTable upperTable { 8, 0 };
    ArchToothTable lowerTable { 16, 24 };
    // Derived: each jaw's arch points followed by its two lists.
    std::vector<Math::Point> upperSequence;
    std::vector<Math::Point> lowerSequence;

    void Update()
    {
        upperSequence = upperPoints;
        lowerSequence = lowerPoints;
        for (int i = 0; i < 4; ++i) {
            auto& sequence = i < 2 ? upperSequence : lowerSequence;
            sequence.insert(sequence.end(), pointLists[i].begin(), pointLists[i].end());
        }
    }
};

} // namespace Zelk::Arches
