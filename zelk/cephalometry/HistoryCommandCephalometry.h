#pragma once

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/history/HistoryCommand.h"

#include <memory>

namespace Zelk::Cephalometry {

// The tracing state of an analysis (current point, points, contours, help lines and their current
// indices) before a change; undo and redo exchange it with the live one. The analysis belongs to
// its picture: once the picture is gone the step does nothing.
class HistoryCommandCephalometry : public History::HistoryCommand {
public:
    HistoryCommandCephalometry(History::HistorySet* set, Cephalometry* analysis);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Cephalometry* m_analysis;
    std::weak_ptr<const void> m_alive;
    Cephalometry::TracingState m_stored;
};

} // namespace Zelk::Cephalometry
