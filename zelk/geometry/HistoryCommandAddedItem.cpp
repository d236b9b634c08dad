/*
 * Undoes and redoes the adding of an item by moving it out of the scene's list and back. The
 * release travels with the item: taking it out yields the release, which the command holds until
 * the item goes back.
 */
#include "zelk/geometry/HistoryCommandAddedItem.h"

#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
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
        m_release = ItemsOf(*m_scene).TakeOutItem(m_item, m_list);
    } else {
        ItemsOf(*m_scene).RestoreRemovedItem(m_item, m_list, m_release);
        // The scene has the release again, so the command lets go of its copy.
        m_release = nullptr;
    }
    m_outOfList = !m_outOfList;
}

void HistoryCommandAddedItem::Finish()
{
    UpdateCounterOf(*m_scene).Decrement();
    NotificationsOf(*m_scene).NotifyComponentsChanged();
    NotificationsOf(*m_scene).NotifyRepaint();
}

} // namespace Zelk::Geometry
