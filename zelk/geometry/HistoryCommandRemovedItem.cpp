#include "zelk/geometry/HistoryCommandRemovedItem.h"

#include "zelk/geometry/Moveable.h"

namespace Zelk::Geometry {

HistoryCommandRemovedItem::HistoryCommandRemovedItem(
    History::HistorySet* set, Geometry* scene, Moveable* item, int list)
    : HistoryCommandListedItem(set, scene, item, list, true)
{
}

void HistoryCommandRemovedItem::SwapState()
{
    if (m_outOfList) {
        m_scene->RestoreRemovedItem(m_item, m_list, m_release);
        m_release = nullptr;
        m_outOfList = false;
    } else {
        m_release = m_scene->TakeOutItem(m_item, m_list);
        m_outOfList = true;
    }
}

void HistoryCommandRemovedItem::Finish()
{
    m_scene->Decrement();
    m_scene->NotifyRepaint();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyModified();
}

} // namespace Zelk::Geometry
