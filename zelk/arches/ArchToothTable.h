#pragma once

#include <cstdint>

namespace Zelk::Arches {

// Extra spaces per tooth of one jaw. Entries 0..7 belong to the first side (tooth ids 8..15 or
// 16..23), entries 8..15 to the second side (ids 0..7 or 24..31).
class ArchToothTable {
public:
    struct Entry {
        float MesialSpace = 0.0f;
        float DistalSpace = 0.0f;
        float GapBefore = 0.0f;
    };

    ArchToothTable(std::int32_t firstSideStart, std::int32_t secondSideStart);

    // The sixteen entries only; the start ids stay.
    void CopyValues(const ArchToothTable& other);
    void ClearGaps();

    // Index of the tooth id's entry, -1 for an id outside 0..31.
    static int GetEntryIndex(int toothId);
    // Reads 0 and drops writes for an id outside 0..31.
    float GetMesialSpace(int toothId) const;
    float GetDistalSpace(int toothId) const;
    float GetGapBefore(int toothId) const;
    void SetMesialSpace(int toothId, float value);
    void SetDistalSpace(int toothId, float value);
    void SetGapBefore(int toothId, float value);

    std::int32_t FirstSideStart;
    std::int32_t SecondSideStart;
    Entry Entries[16];
};

} // namespace Zelk::Arches
