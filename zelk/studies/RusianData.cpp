/*
 * Starts a card record and maps FDI tooth numbers to their places in the flat toothSurfaces array.
 * ToothIndex gives a tooth's place, and FirstSurface adds up the surface counts of the teeth
 * before it.
 */
#include "zelk/studies/RusianData.h"

namespace Zelk::Studies {

namespace {

// Per quadrant: permanent teeth x1..x8, primary teeth x1..x5.
constexpr int kPermanentSurfaces[8] = { 4, 4, 5, 5, 5, 6, 6, 6 };
// A quadrant has 41 permanent or 24 primary surfaces, so four of each make 164 + 96 = 260, the
// size of toothSurfaces. A changed count must change that size too.
constexpr int kPrimarySurfaces[5] = { 4, 4, 5, 5, 6 };

// The first surface of each tooth in toothSurfaces.
int FirstSurface(int index)
{
    int at = 0;
    for (int i = 0; i < index; ++i)
        at += RusianData::ToothSurfaceCount(RusianData::ToothNumber(i));
    return at;
}

} // namespace

RusianData::RusianData()
    : fillDate(QDate::currentDate())
{
}

int RusianData::ToothIndex(int fdi)
{
    // Tooth 21 gives 8, tooth 51 gives 32 and tooth 85 gives 51.
    const int quadrant = fdi / 10;
    const int tooth = fdi % 10;
    if (quadrant >= 1 && quadrant <= 4 && tooth >= 1 && tooth <= 8)
        return (quadrant - 1) * 8 + tooth - 1;
    if (quadrant >= 5 && quadrant <= 8 && tooth >= 1 && tooth <= 5)
        return 32 + (quadrant - 5) * 5 + tooth - 1;
    return -1;
}

int RusianData::ToothNumber(int index)
{
    if (index < 0 || index >= kToothCount)
        return 0;
    if (index < 32)
        return (index / 8 + 1) * 10 + index % 8 + 1;
    return ((index - 32) / 5 + 5) * 10 + (index - 32) % 5 + 1;
}

int RusianData::ToothSurfaceCount(int fdi)
{
    const int index = ToothIndex(fdi);
    if (index < 0)
        return 0;
    return index < 32 ? kPermanentSurfaces[index % 8] : kPrimarySurfaces[(index - 32) % 5];
}

std::wstring* RusianData::ToothSurfaces(int fdi)
{
    // For tooth 12 the index is 1 and the pointer is to element 4, after the four surfaces of
    // tooth 11.
    const int index = ToothIndex(fdi);
    return index < 0 ? nullptr : &toothSurfaces[std::size_t(FirstSurface(index))];
}

const std::wstring* RusianData::ToothSurfaces(int fdi) const
{
    const int index = ToothIndex(fdi);
    return index < 0 ? nullptr : &toothSurfaces[std::size_t(FirstSurface(index))];
}

} // namespace Zelk::Studies
