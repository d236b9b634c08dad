/*
 * Shares the bookkeeping of listed-item steps: Prepare raises the scene's update counter, which a
 * derived Finish has to lower, and the destructor releases an item that is still out of its list.
 */
#include "zelk/geometry/HistoryCommandListedItem.h"

#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/history/HistoryUpdateCounter.h"

namespace Zelk::Geometry {

HistoryCommandListedItem::HistoryCommandListedItem(
    History::HistorySet* set, Geometry* scene, Moveable* item, int list, bool outOfList)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_item(item)
    , m_list(list)
    , m_outOfList(outOfList)
{
}

void HistoryCommandListedItem::Prepare()
{
    UpdateCounterOf(*m_scene).Increment();
}

HistoryCommandListedItem::~HistoryCommandListedItem()
{
    if (m_outOfList && m_release)
        m_release(m_item);
}

} // namespace Zelk::Geometry
