#pragma once

#include "zelk/arches/ArchToothTable.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Arches {
struct GavartArch;
}

namespace Zelk::History::Arches {

// Keeps the tooth values of both jaw tables of the force-vector arch and exchanges them with the
// arch's, then rebuilds the arch's derived point lists. The caller refreshes the views.
class HistoryCommandGavartArch : public HistoryCommand {
public:
    // disabled != 0: restores nothing. Without a state the copies start at zero values.
    HistoryCommandGavartArch(HistorySet* set, int disabled, Zelk::Arches::GavartArch* arch,
        const Zelk::Arches::GavartArch* state);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    Zelk::Arches::GavartArch* m_arch;
    int m_disabled;
    Zelk::Arches::ArchToothTable m_upper { 0, 0 };
    Zelk::Arches::ArchToothTable m_lower { 0, 0 };
};

} // namespace Zelk::History::Arches
