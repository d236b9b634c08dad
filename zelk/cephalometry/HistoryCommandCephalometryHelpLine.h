#pragma once

#include "zelk/cephalometry/CephalometryHelpLine.h"
#include "zelk/cephalometry/HistoryCommandOnAnalysis.h"


namespace Zelk::Cephalometry {

class Cephalometry;

// Undo of a help line's ends and text: a copy exchanged with the line found by its place in the
// analysis's help-line list. A place gone since, or an analysis gone with its picture, leaves it idle.
class HistoryCommandCephalometryHelpLine : public HistoryCommandOnAnalysis {
public:
    // kind 0 is the only kind; the line at index is copied now.
    HistoryCommandCephalometryHelpLine(History::HistorySet* set, int kind, Cephalometry* analysis, int index);

    void SwapState() override;
    void Finish() override;

private:
    int m_kind;
    int m_index;
    CephalometryHelpLine m_stored;
};

} // namespace Zelk::Cephalometry
