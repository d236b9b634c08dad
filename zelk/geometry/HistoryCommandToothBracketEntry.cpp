#include "zelk/geometry/HistoryCommandToothBracketEntry.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/SceneAccess.h"

namespace Zelk::Geometry {

HistoryCommandToothBracketEntry::HistoryCommandToothBracketEntry(
    History::HistorySet* set, Geometry* scene, int toothIndex)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_toothIndex(toothIndex)
{
}

HistoryCommandToothBracketEntry::~HistoryCommandToothBracketEntry() = default;

void HistoryCommandToothBracketEntry::SwapState()
{
    if (m_held)
        Scene::SetToothBracket(*m_scene, m_toothIndex, std::move(m_held));
    else
        m_held = Scene::TakeToothBracket(*m_scene, m_toothIndex);
    Scene::NotifyComponentsChanged(*m_scene);
}

} // namespace Zelk::Geometry
