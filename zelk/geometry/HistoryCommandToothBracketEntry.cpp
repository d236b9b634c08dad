#include "zelk/geometry/HistoryCommandToothBracketEntry.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"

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
        m_scene->SetToothBracket(m_toothIndex, std::move(m_held));
    else
        m_held = m_scene->TakeToothBracket(m_toothIndex);
    m_scene->NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
