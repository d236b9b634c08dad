#pragma once

#include "zelk/geometry/HistoryCommandListedItem.h"

namespace Zelk::Geometry {

// An item taken out of one of the scene's lists (objects, groups, implants). Undo puts it back, redo
// takes it out: an object or group at the end of its list, an implant at its old place.
class HistoryCommandRemovedItem : public HistoryCommandListedItem {
public:
    enum List { Objects = 0, Groups = 1, Implants = 2 };

    // Made before the item leaves the list; the scene must outlive the undo history's use of it.
    HistoryCommandRemovedItem(History::HistorySet* set, Geometry* scene, Moveable* item, int list);

    // The scene's way of letting go, handed over when the item was taken out.
    void SetRelease(MoveableRelease release) { m_release = release; }

    void SwapState() override;
    void Finish() override;

private:
    // Where the item stood when the command was made.
    int m_index;
};

} // namespace Zelk::Geometry
