/*
 * Undoes a grid change by exchanging the whole parameter block, then lets the grid notify its
 * scene. The kind argument is ignored.
 */
#include "zelk/geometry/HistoryCommandGrid.h"

#include "zelk/geometry/Grid.h"

#include <utility>

namespace Zelk::History::Geometry {

HistoryCommandGrid::HistoryCommandGrid(
    HistorySet* set, int, Zelk::Geometry::Grid* grid, const Zelk::Geometry::GridParameters* state)
    : HistoryCommand(set)
    , m_grid(grid)
    , m_stored(state ? *state : grid->GetParameters())
{
}

void HistoryCommandGrid::SwapState()
{
    std::swap(m_stored, m_grid->GetParameters());
}

void HistoryCommandGrid::Finish()
{
    m_grid->NotifyChanged();
}

} // namespace Zelk::History::Geometry
