#pragma once

#include "zelk/cephalometry/CephalometryHelpLine.h"
#include "zelk/history/HistoryCommand.h"

#include <memory>

namespace Zelk::Cephalometry {

class Cephalometry;

// Undo of a help line's ends and text: a copy exchanged with the line found by its place in the
// analysis's help-line list. A place gone since, or an analysis gone with its picture, leaves it idle.
class HistoryCommandCephalometryHelpLine : public History::HistoryCommand {
public:
    // kind 0 is the only kind; the line at index is copied now.
    HistoryCommandCephalometryHelpLine(History::HistorySet* set, int kind, Cephalometry* analysis, int index);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    int m_kind;
    Cephalometry* m_analysis;
    std::weak_ptr<const void> m_alive;
    int m_index;
    CephalometryHelpLine m_stored;
};

} // namespace Zelk::Cephalometry
