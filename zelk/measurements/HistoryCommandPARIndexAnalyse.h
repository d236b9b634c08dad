#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/measurements/PARIndexAnalyse.h"

namespace Zelk::Measurements {

// Undo of an edit of the PAR entries: keeps a copy of all 13 and exchanges it with the analysis's.
class HistoryCommandPARIndexAnalyse : public History::HistoryCommand {
public:
    // Copies the entries now; the analysis must outlive the command (the scene owns both).
    HistoryCommandPARIndexAnalyse(History::HistorySet* set, PARIndexAnalyse* analyse);

    void Prepare() override { }
    void SwapState() override;
    // The lists show the entries.
    void Finish() override;
    void Discard() override { }

private:
    PARIndexAnalyse* m_analyse;
    PARIndexAnalyse::Entries m_entries;
};

} // namespace Zelk::Measurements
