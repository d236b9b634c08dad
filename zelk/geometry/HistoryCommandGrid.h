#pragma once

#include "zelk/geometry/GridParameters.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Geometry {
class Grid;
}

namespace Zelk::History::Geometry {

// Keeps a copy of the grid's values and swaps it with the live ones. The grid belongs to its scene,
// which outlives the history.
class HistoryCommandGrid : public HistoryCommand {
public:
    // kind 0 is the only kind; state null copies the grid's current values.
    HistoryCommandGrid(HistorySet* set, int kind, Zelk::Geometry::Grid* grid,
        const Zelk::Geometry::GridParameters* state = nullptr);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Zelk::Geometry::Grid* m_grid;
    Zelk::Geometry::GridParameters m_stored;
};

} // namespace Zelk::History::Geometry
