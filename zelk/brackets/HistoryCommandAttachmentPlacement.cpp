/*
 * Undo and redo are the same operation here: the constructor copies the live settings and both
 * flags, and each SwapState exchanges that copy with the live state, so a second swap brings back
 * what the first one replaced.
 */
#include "zelk/brackets/HistoryCommandAttachmentPlacement.h"

#include "zelk/brackets/ToothBracket.h"

#include <utility>

namespace Zelk::History::Brackets {

HistoryCommandAttachmentPlacement::HistoryCommandAttachmentPlacement(
    HistorySet* set, Zelk::Brackets::ToothBracket& target)
    : HistoryCommand(set)
    , m_target(target)
    , m_settings(target.GetSettings())
    , m_lingual(target.GetLingual())
    , m_allowFreeMovement(target.GetAllowFreeMovement())
{
}

void HistoryCommandAttachmentPlacement::SwapState()
{
    std::swap(m_settings, m_target.GetSettings());
    // The flags go through getters and setters, so the live values are read out before the setters
    // overwrite them.
    const std::uint8_t lingual = m_target.GetLingual();
    const std::uint8_t allowFreeMovement = m_target.GetAllowFreeMovement();
    m_target.SetLingual(m_lingual);
    m_target.SetAllowFreeMovement(m_allowFreeMovement);
    m_lingual = lingual;
    m_allowFreeMovement = allowFreeMovement;
}

} // namespace Zelk::History::Brackets
