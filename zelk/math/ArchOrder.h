#pragma once

#include "zelk/math/ToothCodes.h"

#include <array>

namespace Zelk::Math {

// A jaw's tooth indices (ToothCodes.h) along its arch, from the patient's right end to the left:
// 18 .. 11, 21 .. 28 above, 48 .. 41, 31 .. 38 below. Places 7 and 8 are the central incisors.
// The one table of the arch order: every list of teeth along an arch reads it.
constexpr std::array<int, 16> ArchOrder(bool upper)
{
    if (upper)
        return { 7, 6, 5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13, 14, 15 };
    return { 31, 30, 29, 28, 27, 26, 25, 24, 16, 17, 18, 19, 20, 21, 22, 23 };
}

// The same teeth by their FDI numbers.
constexpr std::array<int, 16> FdiArchOrder(bool upper)
{
    std::array<int, 16> fdi {};
    for (std::size_t place = 0; place < fdi.size(); ++place)
        fdi[place] = FdiOfToothIndex(ArchOrder(upper)[place]);
    return fdi;
}

// The tooth's place in ArchOrder of its jaw, 0 to 15; -1 for an index that names no tooth.
constexpr int ArchPlace(int index)
{
    if (!IsToothIndex(index))
        return -1;
    const std::array<int, 16> arch = ArchOrder(index < 16);
    for (int place = 0; place < 16; ++place)
        if (arch[static_cast<std::size_t>(place)] == index)
            return place;
    return -1;
}

// The tooth step places along ArchOrder from the one of index (toward the patient's left for a
// positive step); -1 past either end of the arch or for an index that names no tooth.
constexpr int ArchNeighbour(int index, int step)
{
    const int place = ArchPlace(index);
    if (place < 0 || place + step < 0 || place + step > 15)
        return -1;
    return ArchOrder(index < 16)[static_cast<std::size_t>(place + step)];
}

} // namespace Zelk::Math
