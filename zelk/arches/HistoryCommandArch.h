#pragma once

#include "zelk/arches/ArchParameters.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Arches {
class Arch;
}

namespace Zelk::History::Arches {

// Keeps a copy of an arch's block of undoable settings and exchanges it with the arch's block.
class HistoryCommandArch : public HistoryCommand {
public:
    // disabled != 0: restores and notifies nothing. A null block starts the copy at the defaults.
    HistoryCommandArch(HistorySet* set, int disabled, Zelk::Arches::Arch* arch,
        const Zelk::Arches::ArchParameters* block);

    void Prepare() override {}
    void SwapState() override;
    // Components changed, then repaint, on the arch's scene when it has one.
    void Finish() override;
    void Discard() override {}

private:
    Zelk::Arches::Arch* m_arch;
    int m_disabled;
    Zelk::Arches::ArchParameters m_saved;
};

} // namespace Zelk::History::Arches
