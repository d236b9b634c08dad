#pragma once

#include "zelk/geometry/HistoryCommandListedItem.h"

namespace Zelk::Geometry {

// An item just added to the scene's object, group or implant list. Undo takes it out of the list, redo puts
// it back at the end.
class HistoryCommandAddedItem : public HistoryCommandListedItem {
public:
    enum List { Objects = 0, Groups = 1, Implants = 2 };

    // Made after the item joined the list; the scene must outlive the undo history's use of it.
    HistoryCommandAddedItem(History::HistorySet* set, Geometry* scene, Moveable* item, int list);

    void SwapState() override;
    void Finish() override;
};

} // namespace Zelk::Geometry
