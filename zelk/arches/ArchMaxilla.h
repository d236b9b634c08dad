#pragma once

#include "zelk/arches/Arch.h"

namespace Zelk::Arches {

// The upper wire arch: tooth ids 0..15, the first side from id 8, the second from id 0.
class ArchMaxilla : public Arch {
public:
    static constexpr int kFirstSideStart = 8;
    static constexpr int kSecondSideStart = 0;

    explicit ArchMaxilla(ArchScene* scene);

protected:
    int GetArchColorIndex() const override { return 2; }
    int GetBoltonColorIndex() const override { return 3; }
    int GetFirstSideStart() const override { return kFirstSideStart; }
    int GetSecondSideStart() const override { return kSecondSideStart; }
};

} // namespace Zelk::Arches
