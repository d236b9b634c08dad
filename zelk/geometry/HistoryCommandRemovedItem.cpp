#include "zelk/geometry/HistoryCommandRemovedItem.h"

#include "zelk/geometry/SceneAccess.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include "zelk/geometry/Moveable.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

const std::vector<Moveable*>& ListOf(const Geometry& scene, int list)
{
    if (list == HistoryCommandRemovedItem::Groups)
        return Scene::GetGroups(scene);
    if (list == HistoryCommandRemovedItem::Implants)
        return Scene::GetImplants(scene);
    return Scene::GetObjects(scene);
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
        Scene::RestoreRemovedItem(*m_scene, m_item, m_list, m_release);
        m_release = nullptr;
        m_outOfList = false;
        // Objects and groups go to the end of their lists; an implant goes back to its place: the
        // implants that stood after it go round to the end again, behind it.
        const std::vector<Moveable*> items = ListOf(*m_scene, m_list);
        if (m_list != Implants || m_index < 0 || static_cast<std::size_t>(m_index) + 1 >= items.size())
            return;
        for (std::size_t i = static_cast<std::size_t>(m_index); i + 1 < items.size(); ++i) {
            Moveable* other = items[i];
            Scene::RestoreRemovedItem(*m_scene, other, m_list, Scene::TakeOutItem(*m_scene, other, m_list));
        }
    } else {
        m_release = Scene::TakeOutItem(*m_scene, m_item, m_list);
        m_outOfList = true;
    }
}

void HistoryCommandRemovedItem::Finish()
{
    Scene::UpdateCounterOf(*m_scene).Decrement();
    Scene::NotifyRepaint(*m_scene);
    Scene::NotifyComponentsChanged(*m_scene);
    Scene::NotifyModified(*m_scene);
}

} // namespace Zelk::Geometry
