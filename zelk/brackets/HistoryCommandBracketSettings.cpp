#include "zelk/brackets/HistoryCommandBracketSettings.h"

#include <utility>

namespace Zelk::History::Brackets {

HistoryCommandBracketSettings::HistoryCommandBracketSettings(
    HistorySet* set, int, Zelk::Brackets::BracketSettings& target, const Zelk::Brackets::BracketSettings& copy)
    : HistoryCommand(set)
    , m_target(target)
    , m_stored(copy)
{
}

void HistoryCommandBracketSettings::SwapState()
{
    std::swap(m_stored, m_target);
}

} // namespace Zelk::History::Brackets
