#pragma once

#include "zelk/geometry/Moveable.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Geometry {

// An item that an undo step moves into or out of one of the scene's lists. While the item is out of
// its list the command holds the scene's reference and lets go of it when it dies.
class HistoryCommandListedItem : public History::HistoryCommand {
public:
    ~HistoryCommandListedItem() override;

    void Prepare() override;
    void Discard() override { }

protected:
    HistoryCommandListedItem(History::HistorySet* set, Geometry* scene, Moveable* item, int list, bool outOfList);

    Geometry* m_scene;
    Moveable* m_item;
    int m_list;
    MoveableRelease m_release = nullptr;
    bool m_outOfList;
};

} // namespace Zelk::Geometry
