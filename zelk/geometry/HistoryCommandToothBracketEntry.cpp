/*
 * Moves a tooth's bracket record between the scene and the command, one way per swap. m_held also
 * tells the direction: empty means take the record out, filled means put it back.
 */
#include "zelk/geometry/HistoryCommandToothBracketEntry.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneNotifications.h"

namespace Zelk::Geometry {

HistoryCommandToothBracketEntry::HistoryCommandToothBracketEntry(
    History::HistorySet* set, Geometry* scene, int toothIndex)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_toothIndex(toothIndex)
{
}

// Defined here because the header only declares ToothBracket, and unique_ptr needs the complete
// type to delete it.
HistoryCommandToothBracketEntry::~HistoryCommandToothBracketEntry() = default;

void HistoryCommandToothBracketEntry::SwapState()
{
    if (m_held)
        AppliancesOf(*m_scene).SetToothBracket(m_toothIndex, std::move(m_held));
    else
        m_held = AppliancesOf(*m_scene).TakeToothBracket(m_toothIndex);
    NotificationsOf(*m_scene).NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
