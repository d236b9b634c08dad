#include "zelk/geometry/HistoryCommandAddedItem.h"

#include "zelk/geometry/SceneAccess.h"
#include "zelk/history/HistoryUpdateCounter.h"

namespace Zelk::Geometry {

HistoryCommandAddedItem::HistoryCommandAddedItem(
    History::HistorySet* set, Geometry* scene, Moveable* item, int list)
    : HistoryCommandListedItem(set, scene, item, list, false)
{
}

void HistoryCommandAddedItem::SwapState()
{
    if (!m_outOfList) {
        m_release = Scene::TakeOutItem(*m_scene, m_item, m_list);
    } else {
        Scene::RestoreRemovedItem(*m_scene, m_item, m_list, m_release);
        m_release = nullptr;
    }
    m_outOfList = !m_outOfList;
}

void HistoryCommandAddedItem::Finish()
{
    Scene::UpdateCounterOf(*m_scene).Decrement();
    Scene::NotifyComponentsChanged(*m_scene);
    Scene::NotifyRepaint(*m_scene);
}

} // namespace Zelk::Geometry
