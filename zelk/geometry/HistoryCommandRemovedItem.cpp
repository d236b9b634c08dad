/*
 * Moves an item out of a scene list and back, with its release function travelling along:
 * TakeOutItem hands it to the command and RestoreRemovedItem returns it. The command starts in the
 * out state, so the first SwapState restores the item. The inherited Prepare raises the update
 * counter that Finish lowers.
 */
#include "zelk/geometry/HistoryCommandRemovedItem.h"

#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include "zelk/geometry/Moveable.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

const std::vector<Moveable*>& ListOf(const Geometry& scene, int list)
{
    if (list == HistoryCommandRemovedItem::Groups)
        return ItemsOf(scene).GetGroups();
    if (list == HistoryCommandRemovedItem::Implants)
        return ItemsOf(scene).GetImplants();
    return ItemsOf(scene).GetObjects();
}

int IndexIn(const std::vector<Moveable*>& items, const Moveable* item)
{
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace

HistoryCommandRemovedItem::HistoryCommandRemovedItem(
    History::HistorySet* set, Geometry* scene, Moveable* item, int list)
    : HistoryCommandListedItem(set, scene, item, list, true)
    , m_index(scene ? IndexIn(ListOf(*scene, list), item) : -1)
{
}

void HistoryCommandRemovedItem::SwapState()
{
    if (m_outOfList) {
        ItemsOf(*m_scene).RestoreRemovedItem(m_item, m_list, m_release);
        // The scene has the reference again, so the command keeps no way to release it.
        m_release = nullptr;
        m_outOfList = false;
        // Objects and groups go to the end of their lists; an implant goes back to its place: the
        // implants that stood after it go round to the end again, behind it.
        const std::vector<Moveable*> items = ListOf(*m_scene, m_list);
        // Nothing needs to move if the old place is unknown (-1) or is the last one, where the
        // item already stands.
        if (m_list != Implants || m_index < 0 || static_cast<std::size_t>(m_index) + 1 >= items.size())
            return;
        // B restored to index 1 gives A, C, D, B. Moving C and then D to the end gives A, B, C, D.
        // The loop reads a copy because the live list changes with each move.
        for (std::size_t i = static_cast<std::size_t>(m_index); i + 1 < items.size(); ++i) {
            Moveable* other = items[i];
            ItemsOf(*m_scene).RestoreRemovedItem(other, m_list, ItemsOf(*m_scene).TakeOutItem(other, m_list));
        }
    } else {
        m_release = ItemsOf(*m_scene).TakeOutItem(m_item, m_list);
        m_outOfList = true;
    }
}

void HistoryCommandRemovedItem::Finish()
{
    UpdateCounterOf(*m_scene).Decrement();
    NotificationsOf(*m_scene).NotifyRepaint();
    NotificationsOf(*m_scene).NotifyComponentsChanged();
    NotificationsOf(*m_scene).NotifyModified();
}

} // namespace Zelk::Geometry
