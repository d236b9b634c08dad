#pragma once

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/HistoryCommandOnAnalysis.h"


namespace Zelk::Cephalometry {

// The tracing state of an analysis (current point, points, contours, help lines and their current
// indices) before a change; undo and redo exchange it with the live one. The analysis belongs to
// its picture: once the picture is gone the step does nothing.
class HistoryCommandCephalometry : public HistoryCommandOnAnalysis {
public:
    HistoryCommandCephalometry(History::HistorySet* set, Cephalometry* analysis);

    void SwapState() override;

private:
    Cephalometry::TracingState m_stored;
};

} // namespace Zelk::Cephalometry
