#pragma once

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Cephalometry {

// The tracing state of an analysis (current point, points, contours, help lines and their current
// indices) before a change; undo and redo exchange it with the live one. The analysis belongs to
// its picture, which outlives the history entries of its tracing.
class HistoryCommandCephalometry : public History::HistoryCommand {
public:
    HistoryCommandCephalometry(History::HistorySet* set, Cephalometry* analysis);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Cephalometry* m_analysis;
    Cephalometry::TracingState m_stored;
};

} // namespace Zelk::Cephalometry
