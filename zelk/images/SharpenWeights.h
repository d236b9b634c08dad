#pragma once

namespace Zelk::Images {

// The weights of the 3 x 3 sharpen kernel of a level (centre, each of the eight neighbours); every
// set sums to 1. Shared by the 8-bit buffers and the 16-bit slice filter.
struct SharpenWeights {
    double centre;
    double neighbour;
};

inline SharpenWeights GetSharpenWeights(int level)
{
    switch (level) {
    case 2:
        return { 14.0 / 6.0, -1.0 / 6.0 };
    case 3:
        return { 3.0, -1.0 / 4.0 };
    case 4:
        return { 5.0, -1.0 / 2.0 };
    case 5:
        return { 9.0, -1.0 };
    default:
        return { 2.0, -1.0 / 8.0 };
    }
}

} // namespace Zelk::Images
