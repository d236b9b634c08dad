/*
 * Keeps the extra spaces of one jaw's sixteen teeth in a flat array that the getters and setters
 * reach through GetEntryIndex. Upper and lower ids map to the same slots, so a caller chooses the
 * jaw by choosing the table.
 */
#include "zelk/arches/ArchToothTable.h"

namespace Zelk::Arches {

ArchToothTable::ArchToothTable(std::int32_t firstSideStart, std::int32_t secondSideStart)
    : FirstSideStart(firstSideStart), SecondSideStart(secondSideStart)
{
}

void ArchToothTable::CopyValues(const ArchToothTable& other)
{
    for (int i = 0; i < 16; ++i)
        Entries[i] = other.Entries[i];
}

void ArchToothTable::ClearGaps()
{
    for (Entry& entry : Entries)
        entry.GapBefore = 0.0f;
}

// The first side of either jaw lands on 0..7 and the second on 8..15: ids 8 and 16 both give 0, id
// 23 gives 7, ids 0 and 24 both give 8, and id 31 gives 15.
int ArchToothTable::GetEntryIndex(int toothId)
{
    if (toothId >= 8 && toothId <= 23)
        return (toothId - 8) % 8;
    if (toothId >= 0 && toothId <= 7)
        return toothId + 8;
    if (toothId >= 24 && toothId <= 31)
        return toothId - 16;
    return -1;
}

float ArchToothTable::GetMesialSpace(int toothId) const
{
    const int i = GetEntryIndex(toothId);
    return i < 0 ? 0.0f : Entries[i].MesialSpace;
}

float ArchToothTable::GetDistalSpace(int toothId) const
{
    const int i = GetEntryIndex(toothId);
    return i < 0 ? 0.0f : Entries[i].DistalSpace;
}

float ArchToothTable::GetGapBefore(int toothId) const
{
    const int i = GetEntryIndex(toothId);
    return i < 0 ? 0.0f : Entries[i].GapBefore;
}

void ArchToothTable::SetMesialSpace(int toothId, float value)
{
    const int i = GetEntryIndex(toothId);
    if (i >= 0)
        Entries[i].MesialSpace = value;
}

void ArchToothTable::SetDistalSpace(int toothId, float value)
{
    const int i = GetEntryIndex(toothId);
    if (i >= 0)
        Entries[i].DistalSpace = value;
}

void ArchToothTable::SetGapBefore(int toothId, float value)
{
    const int i = GetEntryIndex(toothId);
    if (i >= 0)
        Entries[i].GapBefore = value;
}

} // namespace Zelk::Arches
