/*
 * Turns a kind number into the undo command for that change, after the null checks the kind needs.
 * The parameter and added kinds just build a command, while removal also takes the implant out of
 * the scene's list and hands the release it gets back to the command.
 */
#include "zelk/implants/ImplantCommands.h"

#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandRemovedItem.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/implants/HistoryCommandImplant.h"
#include "zelk/implants/Implant.h"
#include "zelk/utils/Log.h"

#include <new>

namespace Zelk::Implants::ImplantCommands {

History::HistoryCommand* MakeImplantCommand(History::HistorySet* set, int kind, Geometry::Geometry* scene, Implant* implant)
{
    using Geometry::HistoryCommandAddedItem;
    using Geometry::HistoryCommandRemovedItem;
    if (!implant)
        return nullptr;
    switch (kind) {
    case Parameters:
        return new (std::nothrow) History::Implants::HistoryCommandImplant(set, kind, implant);
    case Removed: {
        if (!scene)
            return nullptr;
        // The command is constructed while the implant is still in the scene's list; the take-out
        // follows.
        auto* command = new (std::nothrow) HistoryCommandRemovedItem(set, scene, implant, HistoryCommandRemovedItem::Implants);
        const Geometry::SceneObjects::ItemRelease release
            = Geometry::ItemsOf(*scene).TakeOutItem(implant, HistoryCommandRemovedItem::Implants);
        // If the allocation failed there is no command to keep the release, and the implant has
        // already left the list, so it is released at once.
        if (command)
            command->SetRelease(release);
        else if (release)
            release(implant);
        return command;
    }
    case Added:
        return scene ? new (std::nothrow) HistoryCommandAddedItem(set, scene, implant, HistoryCommandAddedItem::Implants)
                     : nullptr;
    default:
        Utils::Log("Implant command: kind %d is not recorded this way", kind);
        return nullptr;
    }
}

} // namespace Zelk::Implants::ImplantCommands
