#include "zelk/arches/ArchMandible.h"

namespace Zelk::Arches {

ArchMandible::ArchMandible(ArchScene* scene) : Arch(scene)
{
    Parameters.Position.z = 0.0f;
}

float ArchMandible::GetToothValue(int toothId) const
{
    const int slot = GetGapSlot(toothId, kFirstSideStart, kSecondSideStart);
    return slot < 0 ? 0.0f : Parameters.ToothGaps[slot];
}

void ArchMandible::StoreToothValue(int toothId, float value)
{
    const int slot = GetGapSlot(toothId, kFirstSideStart, kSecondSideStart);
    if (slot >= 0)
        Parameters.ToothGaps[slot] = value;
}

} // namespace Zelk::Arches
