#include "zelk/geometry/HistoryCommandListedItem.h"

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

HistoryCommandListedItem::~HistoryCommandListedItem()
{
    if (m_outOfList && m_release)
        m_release(m_item);
}

} // namespace Zelk::Geometry
