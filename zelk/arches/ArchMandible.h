#pragma once

#include "zelk/arches/Arch.h"

namespace Zelk::Arches {

// The lower wire arch: tooth ids 16..31, the first side from id 16, the second from id 24.
class ArchMandible : public Arch {
public:
    static constexpr int kFirstSideStart = 16;
    static constexpr int kSecondSideStart = 24;

    explicit ArchMandible(ArchScene* scene);

protected:
    int GetArchColorIndex() const override { return 4; }
    int GetBoltonColorIndex() const override { return 5; }
    int GetFirstSideStart() const override { return kFirstSideStart; }
    int GetSecondSideStart() const override { return kSecondSideStart; }
};

} // namespace Zelk::Arches
