#pragma once

namespace Zelk::History {
class HistoryCommand;
class HistorySet;
}
namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Implants {

class Implant;

// The implant's undo commands by the kind numbers that recording callers pass, each made by the
// class that owns that change. Null when a needed pointer is null or the kind is not made this way
// (3, the definition, is recorded by Implant::ReplaceDefinition, which holds the old definition).
namespace ImplantCommands {

enum Kind {
    Parameters = 0,
    // The implant leaves the scene's list now, which the maker does itself; the command holds it.
    Removed = 1,
    // The implant has just joined the scene's list.
    Added = 2,
};

History::HistoryCommand* MakeImplantCommand(History::HistorySet* set, int kind, Geometry::Geometry* scene, Implant* implant);

} // namespace ImplantCommands

} // namespace Zelk::Implants
