#pragma once

#include "zelk/arches/Arch.h"

namespace Zelk::Arches {

// The lower wire arch: tooth ids 16..31, the first side from id 16, the second from id 24.
class ArchMandible : public Arch {
public:
    static constexpr int kFirstSideStart = 16;
    static constexpr int kSecondSideStart = 24;

    explicit ArchMandible(ArchScene* scene);

    float GetToothValue(int toothId) const override;
    void StoreToothValue(int toothId, float value) override;
    // A tooth of the Bolton layout (with the display on), else the arch line.
    std::int32_t HitTest(float x, float y, const Math::Matrix& view) const override;
    ToothEnds GetBoltonPoints() const { return LayoutTeeth(kFirstSideStart, kSecondSideStart); }

protected:
    bool IsJawTooth(int toothId) const override
    {
        return GetGapSlot(toothId, kFirstSideStart, kSecondSideStart) >= 0;
    }
    int GetArchColorIndex() const override { return 4; }
    int GetBoltonColorIndex() const override { return 5; }
    int GetFirstSideStart() const override { return kFirstSideStart; }
    int GetSecondSideStart() const override { return kSecondSideStart; }
};

} // namespace Zelk::Arches
