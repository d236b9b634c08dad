/*
 * Chooses the undo command class for a kind number and constructs it; the caller gets the command
 * back and nothing here puts it into the set. Most makers leave the scene as it is, but removing
 * an object or a group also takes the item out of the scene's lists, so those calls are the
 * removal itself. Both public note makers run through one helper that differs only in the map it
 * is given. Allocation does not throw, so running out of memory also ends in a null result.
 */
#include "zelk/geometry/SceneCommands.h"

#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandBakedTransform.h"
#include "zelk/geometry/HistoryCommandFaceFlags.h"
#include "zelk/geometry/HistoryCommandGeometryGroup.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/HistoryCommandGroupListing.h"
#include "zelk/geometry/HistoryCommandJawMotionData.h"
#include "zelk/geometry/HistoryCommandNoteEntry.h"
#include "zelk/geometry/HistoryCommandObjectListing.h"
#include "zelk/geometry/HistoryCommandObjectMesh.h"
#include "zelk/geometry/HistoryCommandRemovedItem.h"
#include "zelk/geometry/HistoryCommandReverseFaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/notes/HistoryCommandRegionNote.h"
#include "zelk/utils/Log.h"

#include <new>

namespace Zelk::Geometry::SceneCommands {

History::HistoryCommand* MakeObjectCommand(History::HistorySet* set, int kind, Geometry* scene, GeometryObject* object)
{
    if (!object)
        return nullptr;
    switch (kind) {
    case ObjectParameters:
    case ObjectGenerated:
    case ObjectSoftTissue:
        return new (std::nothrow) HistoryCommandGeometryObject(set, kind, object);
    case ObjectRemoved: {
        if (!scene)
            return nullptr;
        // Constructed before the object is taken out, so the constructor still finds it in the
        // scene's list. The release function is known only after that and is handed over
        // separately.
        auto* command = new (std::nothrow) HistoryCommandRemovedItem(set, scene, object, HistoryCommandRemovedItem::Objects);
        const SceneObjects::ItemRelease release
            = ItemsOf(*scene).TakeOutItem(object, HistoryCommandRemovedItem::Objects);
        // The object has already left the list here. With a command, the release function goes to
        // it; without one, nothing would hold the object any more, so it is released at once. A
        // null result from this point therefore does not mean that the scene is unchanged.
        if (command)
            command->SetRelease(release);
        else if (release)
            release(object);
        return command;
    }
    case ObjectAdded:
        return scene ? new (std::nothrow) HistoryCommandAddedItem(set, scene, object, HistoryCommandAddedItem::Objects)
                     : nullptr;
    case ObjectCutAlternate:
        return scene ? new (std::nothrow) HistoryCommandCutSwap(set, scene, object) : nullptr;
    case ObjectFaceFlags:
        return new (std::nothrow) HistoryCommandFaceFlags(set, scene, object);
    // One class serves both directions: the last argument is true for kind 7, the object coming
    // in, and false for kind 6. No release function is passed, because the command does not own
    // the object.
    case ObjectOutNotHeld:
    case ObjectInNotHeld:
        return scene ? new (std::nothrow) HistoryCommandObjectListing(set, scene, object, nullptr, kind == ObjectInNotHeld)
                     : nullptr;
    case ObjectInvertedFaces:
        return new (std::nothrow) HistoryCommandReverseFaces(set, object);
    case ObjectReplacedMesh:
        return new (std::nothrow) HistoryCommandObjectMesh(set, object);
    // Kinds 3 and 9 end here too, since this signature carries no matrix and their own makers
    // below build them.
    default:
        Utils::Log("Scene object command: kind %d is not recorded this way", kind);
        return nullptr;
    }
}

History::HistoryCommand* MakeJawMotionCommand(History::HistorySet* set, Geometry* scene)
{
    return scene ? new (std::nothrow) HistoryCommandJawMotionData(set, scene) : nullptr;
}

History::HistoryCommand* MakeBakedTransformCommand(History::HistorySet* set, Geometry* scene, GeometryObject* object,
    const GeometryObjectParameters* state, const Math::Matrix& baked)
{
    if (!object)
        return nullptr;
    return new (std::nothrow) HistoryCommandBakedTransform(set, scene, object, state, baked);
}

// Removing and adding work for any Moveable; the parameter and creation kinds need a real
// GeometryGroup and give null for another type.
History::HistoryCommand* MakeGroupCommand(History::HistorySet* set, int kind, Geometry* scene, Moveable* group)
{
    if (!group)
        return nullptr;
    switch (kind) {
    case GroupParameters: {
        auto* own = dynamic_cast<GeometryGroup*>(group);
        return own ? new (std::nothrow) HistoryCommandGeometryGroup(set, own) : nullptr;
    }
    case GroupRemoved: {
        if (!scene)
            return nullptr;
        // The reverse order of an object's removal: this command takes the release function in its
        // constructor, so the group has to leave the scene first. If the allocation then fails,
        // the group is released here.
        const SceneObjects::ItemRelease release = ItemsOf(*scene).RemoveItem(group);
        auto* command = new (std::nothrow) HistoryCommandGroupListing(set, scene, group, release, false);
        if (!command && release)
            release(group);
        return command;
    }
    case GroupAdded:
        return scene ? new (std::nothrow) HistoryCommandGroupListing(set, scene, group, nullptr, true) : nullptr;
    case GroupCreated: {
        // Groups made from a selection carry the temporary id, which their members took.
        auto* own = dynamic_cast<GeometryGroup*>(group);
        if (!scene || !own)
            return nullptr;
        // The members are looked up by the id the group has now, so call this after they have
        // taken that id and before the group is given another.
        return new (std::nothrow) HistoryCommandGroupListing(
            set, scene, group, nullptr, true, ItemsOf(*scene).GetGroupMembers(own->GetId()));
    }
    default:
        Utils::Log("Group command: kind %d is not recorded this way", kind);
        return nullptr;
    }
}

static History::HistoryCommand* MakeNoteCommand(History::HistorySet* set, int kind, Geometry* scene,
    Notes::RegionNote* note, std::uint8_t number, HistoryCommandNoteEntry::Map map)
{
    if (!note)
        return nullptr;
    // A record command needs just the note; scene, number and map count for the other two kinds,
    // which share a class and are told apart by the kind passed on.
    switch (kind) {
    case NoteRecord:
        return new (std::nothrow) Notes::HistoryCommandRegionNote(set, note);
    case NoteRemoved:
    case NoteAdded:
        if (!scene)
            return nullptr;
        if (map == HistoryCommandNoteEntry::ConsultationNotes)
            return new (std::nothrow) HistoryCommandConsultationNote(set, kind, scene, note, number);
        return new (std::nothrow) HistoryCommandNoteEntry(set, kind, scene, note, number, map);
    default:
        Utils::Log("Note command: kind %d is not recorded this way", kind);
        return nullptr;
    }
}

History::HistoryCommand* MakeRegionNoteCommand(
    History::HistorySet* set, int kind, Geometry* scene, Notes::RegionNote* note, std::uint8_t number)
{
    return MakeNoteCommand(set, kind, scene, note, number, HistoryCommandNoteEntry::RegionNotes);
}

History::HistoryCommand* MakeConsultationNoteCommand(
    History::HistorySet* set, int kind, Geometry* scene, Notes::RegionNote* note, std::uint8_t number)
{
    return MakeNoteCommand(set, kind, scene, note, number, HistoryCommandNoteEntry::ConsultationNotes);
}

} // namespace Zelk::Geometry::SceneCommands
