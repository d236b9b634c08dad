#pragma once

#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Geometry {

// An item just added to the scene's object or group list. Undo takes it out of the list, redo puts
// it back at the end; while it is out the command holds the scene's reference and lets go of it
// when it dies.
class HistoryCommandAddedItem : public History::HistoryCommand {
public:
    enum List { Objects = 0, Groups = 1 };

    // Made after the item joined the list; the scene must outlive the undo history's use of it.
    HistoryCommandAddedItem(History::HistorySet* set, Geometry* scene, Moveable* item, int list);
    ~HistoryCommandAddedItem() override;

    void Prepare() override { m_scene->Increment(); }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Geometry* m_scene;
    Moveable* m_item;
    int m_list;
    Geometry::ItemRelease m_release = nullptr;
    bool m_inList = true;
};

} // namespace Zelk::Geometry
