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
};

} // namespace Zelk::Arches
