#pragma once

#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Geometry {

// An item taken out of one of the scene's lists (objects, groups, implants). Undo appends it to the
// end of that list again, redo takes it out. While it is out the command holds the scene's
// reference and lets go of it when it dies.
class HistoryCommandRemovedItem : public History::HistoryCommand {
public:
    enum List { Objects = 0, Groups = 1, Implants = 2 };

    // Made before the item leaves the list; the scene must outlive the undo history's use of it.
    HistoryCommandRemovedItem(History::HistorySet* set, Geometry* scene, Moveable* item, int list);
    ~HistoryCommandRemovedItem() override;

    // The scene's way of letting go, handed over when the item was taken out.
    void SetRelease(Geometry::ItemRelease release) { m_release = release; }

    void Prepare() override { m_scene->Increment(); }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Geometry* m_scene;
    Moveable* m_item;
    int m_list;
    Geometry::ItemRelease m_release = nullptr;
    bool m_outOfList = true;
};

} // namespace Zelk::Geometry
