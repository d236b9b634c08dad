#include "zelk/arches/ArchMaxilla.h"

namespace Zelk::Arches {

ArchMaxilla::ArchMaxilla(ArchScene* scene) : Arch(scene)
{
    Parameters.Position.z = 3.0f;
}

float ArchMaxilla::GetToothValue(int toothId) const
{
    const int slot = GetGapSlot(toothId, kFirstSideStart, kSecondSideStart);
    return slot < 0 ? 0.0f : Parameters.ToothGaps[slot];
}

void ArchMaxilla::StoreToothValue(int toothId, float value)
{
    const int slot = GetGapSlot(toothId, kFirstSideStart, kSecondSideStart);
    if (slot >= 0)
        Parameters.ToothGaps[slot] = value;
}

} // namespace Zelk::Arches
