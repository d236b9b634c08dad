#include "zelk/arches/ArchMandible.h"

namespace Zelk::Arches {

ArchMandible::ArchMandible(ArchScene* scene)
    : Arch(scene)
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

std::int32_t ArchMandible::HitTest(float x, float y, const Math::Matrix& view) const
{
    const std::int32_t tooth = HitTestTeeth(x, y, view, kFirstSideStart, kSecondSideStart);
    return tooth >= 0 ? tooth : Arch::HitTest(x, y, view);
}

} // namespace Zelk::Arches
