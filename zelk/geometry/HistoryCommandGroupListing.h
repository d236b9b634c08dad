#pragma once

#include "zelk/geometry/Moveable.h"
#include "zelk/history/HistoryCommand.h"

#include <vector>

namespace Zelk::Geometry {

// Undo of a group entering or leaving the scene's group list. Each swap takes the group out when it
// is listed and puts it back at the end otherwise. While it is out the command owns it. Objects
// that joined the group without a record of their own go back to no group when it leaves.
class HistoryCommandGroupListing : public History::HistoryCommand {
public:
    // release is how the scene lets go of the group; listed says whether the group is in the list
    // now. The scene must outlive the command.
    HistoryCommandGroupListing(History::HistorySet* set, Geometry* scene, Moveable* group,
        MoveableRelease release, bool listed, std::vector<Moveable*> unrecordedMembers = {});
    ~HistoryCommandGroupListing() override;

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Geometry* m_scene;
    Moveable* m_group;
    MoveableRelease m_release;
    bool m_listed;
    std::vector<Moveable*> m_unrecordedMembers;
};

} // namespace Zelk::Geometry
