#include "zelk/arches/ArchMaxilla.h"

namespace Zelk::Arches {

ArchMaxilla::ArchMaxilla(ArchScene* scene)
    : Arch(scene)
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

std::int32_t ArchMaxilla::HitTest(float x, float y, const Math::Matrix& view) const
{
    const std::int32_t tooth = HitTestTeeth(x, y, view, kFirstSideStart, kSecondSideStart);
    return tooth >= 0 ? tooth : Arch::HitTest(x, y, view);
}

} // namespace Zelk::Arches
