#pragma once

#include <cstdint>
#include <functional>

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Arches {

class ArchScene;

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

    // A blue ball on every bracketed, visible tooth of the table's jaw; the view's context current.
    void DrawToothMarks(const ArchScene* scene, float alpha) const;
    // Type code of the first tooth (first side before second) whose mark, through matrix and with its
    // depth dropped, lies closer than 0.02 to (x, y); -1 when none.
    int FindToothMarkAt(const ArchScene* scene, float x, float y, const Math::Matrix& matrix) const;
    // The tooth ids of both sides in mark order: the first side from its central incisor backwards,
    // then the second.
    void ForEachToothId(const std::function<bool(int)>& visit) const;

    std::int32_t FirstSideStart;
    std::int32_t SecondSideStart;
    Entry Entries[16];
};

} // namespace Zelk::Arches
