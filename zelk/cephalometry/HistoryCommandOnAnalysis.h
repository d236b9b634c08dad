#pragma once

#include "zelk/history/HistoryCommand.h"

#include <memory>

namespace Zelk::Cephalometry {

class Cephalometry;

// An undo step on an analysis, which belongs to its picture: once the picture is gone the step
// does nothing, and after a swap it has the analysis's scene refresh its components and repaint.
class HistoryCommandOnAnalysis : public History::HistoryCommand {
public:
    HistoryCommandOnAnalysis(History::HistorySet* set, Cephalometry* analysis);

    void Prepare() override { }
    void Finish() override;
    void Discard() override { }

protected:
    // The analysis, null when the step was made without one; valid only while IsAnalysisAlive.
    Cephalometry* GetAnalysis() const { return m_analysis; }
    bool IsAnalysisAlive() const { return !m_alive.expired(); }

private:
    Cephalometry* m_analysis;
    std::weak_ptr<const void> m_alive;
};

} // namespace Zelk::Cephalometry
