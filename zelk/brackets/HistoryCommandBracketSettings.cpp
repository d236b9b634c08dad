/*
 * Undoes and redoes a settings change by exchanging a stored copy with the live settings. The
 * constructor used decides how the live side is found: through the scene by tooth at every swap,
 * or through a pointer kept from the start.
 */
#include "zelk/brackets/HistoryCommandBracketSettings.h"

#include "zelk/brackets/BracketScene.h"

#include <QDebug>

#include <utility>

namespace Zelk::History::Brackets {

HistoryCommandBracketSettings::HistoryCommandBracketSettings(HistorySet* set, Kind kind,
    Zelk::Brackets::BracketScene* scene, int toothIndex, bool motion, const Zelk::Brackets::BracketSettings& copy)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_scene(scene)
    , m_toothIndex(toothIndex)
    , m_motion(motion)
    , m_stored(copy)
{
}

HistoryCommandBracketSettings::HistoryCommandBracketSettings(
    HistorySet* set, Kind kind, Zelk::Brackets::BracketSettings& target, const Zelk::Brackets::BracketSettings& copy)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_target(&target)
    , m_stored(copy)
{
}

Zelk::Brackets::BracketSettings* HistoryCommandBracketSettings::FindTarget() const
{
    if (m_scene)
        return m_scene->FindApplianceSettings(m_toothIndex, m_motion);
    return m_target;
}

void HistoryCommandBracketSettings::SwapState()
{
    Zelk::Brackets::BracketSettings* target = FindTarget();
    if (!target) {
        qDebug() << "Bracket settings undo: no appliance on tooth" << m_toothIndex;
        // The stored copy stays as it was, so a later swap can still apply it once the tooth has
        // an appliance again.
        return;
    }
    std::swap(m_stored, *target);
    // The scene is told after the swap, so it finds the restored values in place.
    if (m_scene)
        m_scene->OnApplianceSettingsRestored(m_toothIndex, m_motion, m_kind == kStateAndSeat);
}

} // namespace Zelk::History::Brackets
