#pragma once

#include "zelk/geometry/GeometryObjectParameters.h"
#include "zelk/math/Matrix.h"

#include <cstdint>

namespace Zelk::History {
class HistoryCommand;
class HistorySet;
}

namespace Zelk::Notes {
struct RegionNote;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;
class Moveable;

// The undo commands of scene objects and groups by the kind numbers that recording callers pass,
// each made by the class that owns that change. Null when a needed pointer is null or the kind is
// not known; a set ignores a null command.
namespace SceneCommands {

enum ObjectKind {
    ObjectParameters = 0,
    // The object is out of the scene and held by the command: made as the object leaves the list,
    // which the maker does itself.
    ObjectRemoved = 1,
    // The object has just joined the scene's list.
    ObjectAdded = 2,
    ObjectBakedTransform = 3,
    ObjectCutAlternate = 4,
    ObjectFaceFlags = 5,
    // As 1 and 2, for an object that another object owns (the uncut original of cut pieces).
    ObjectOutNotHeld = 6,
    ObjectInNotHeld = 7,
    ObjectGenerated = 8,
    ObjectJawMotion = 9,
    ObjectInvertedFaces = 10,
    ObjectSoftTissue = 11,
    ObjectReplacedMesh = 12,
};

enum GroupKind {
    GroupParameters = 0,
    // The group leaves the scene now, which the maker does itself; the command holds it.
    GroupRemoved = 1,
    GroupAdded = 2,
    // Added together with members that took its id without commands of their own.
    GroupCreated = 3,
};

// Every object kind but 3 (the matrix below) and 9 (the scene's jaw-motion recording, below).
History::HistoryCommand* MakeObjectCommand(History::HistorySet* set, int kind, Geometry* scene, GeometryObject* object);
// Kind 3, made before the matrix is multiplied into the vertices.
History::HistoryCommand* MakeBakedTransformCommand(History::HistorySet* set, Geometry* scene, GeometryObject* object,
    const GeometryObjectParameters* state, const Math::Matrix& baked);
// Kind 9, made before the scene's jaw-motion recording is replaced; the command shares the recording
// it keeps, so a dropped step frees a recording nothing else holds.
History::HistoryCommand* MakeJawMotionCommand(History::HistorySet* set, Geometry* scene);
History::HistoryCommand* MakeGroupCommand(History::HistorySet* set, int kind, Geometry* scene, Moveable* group);

enum NoteKind {
    NoteRecord = 0,
    // The note leaves its map now, which the maker does itself; the command holds it.
    NoteRemoved = 1,
    NoteAdded = 2,
};
// A note's record (kind 0, either map) or its entry in the scene's region-note map.
History::HistoryCommand* MakeRegionNoteCommand(
    History::HistorySet* set, int kind, Geometry* scene, Notes::RegionNote* note, std::uint8_t number);
// The same on the consultation-note map.
History::HistoryCommand* MakeConsultationNoteCommand(
    History::HistorySet* set, int kind, Geometry* scene, Notes::RegionNote* note, std::uint8_t number);

} // namespace SceneCommands

} // namespace Zelk::Geometry
