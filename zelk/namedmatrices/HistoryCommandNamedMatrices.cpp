/*
 * Puts a saved map back into its target by exchange, so one call undoes and the next redoes; a
 * nonzero kind or null target leaves both alone.
 */
#include "zelk/namedmatrices/HistoryCommandNamedMatrices.h"

namespace Zelk::History::NamedMatrices {

HistoryCommandNamedMatrices::HistoryCommandNamedMatrices(HistorySet* set, int kind,
    Zelk::NamedMatrices::NamedMatrices* target, const Zelk::NamedMatrices::NamedMatrices::Map& map)
    : HistoryCommand(set), m_kind(kind), m_target(target), m_saved(map)
{
}

void HistoryCommandNamedMatrices::SwapState()
{
    if (m_kind != 0 || !m_target)
        return;
    m_target->SwapMap(m_saved);
}

} // namespace Zelk::History::NamedMatrices
