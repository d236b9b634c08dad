#include "zelk/geometry/HistoryCommandAddedItem.h"

#include "zelk/geometry/Geometry.h"

namespace Zelk::Geometry {

HistoryCommandAddedItem::HistoryCommandAddedItem(
    History::HistorySet* set, Geometry* scene, Moveable* item, int list)
    : HistoryCommandListedItem(set, scene, item, list, false)
{
}

void HistoryCommandAddedItem::SwapState()
{
    if (!m_outOfList) {
        m_release = m_scene->TakeOutItem(m_item, m_list);
    } else {
        m_scene->RestoreRemovedItem(m_item, m_list, m_release);
        m_release = nullptr;
    }
    m_outOfList = !m_outOfList;
}

void HistoryCommandAddedItem::Finish()
{
    m_scene->Decrement();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyRepaint();
}

} // namespace Zelk::Geometry
