#pragma once

namespace Zelk::History {
class HistoryCommand;
class HistorySet;
}
namespace Zelk::Images {
class InternalImage;
}

namespace Zelk::Geometry {

// The tracing's undo commands by the kind numbers that recording callers pass, each made by the
// class that owns that change.
namespace CephalometryCommands {

enum Kind {
    // 0 to 2 and 4 to 8: the picture's tracing state as one snapshot (next point, points, contours,
    // the line record, help lines).
    NextPoint = 0,
    Point = 1,
    AllPoints = 2,
    // A new analysis in place of the picture's old one: the cephalometry tab's picture command.
    NewAnalysis = 3,
    ContourRemoved = 4,
    ContourAdded = 5,
    LineRecord = 6,
    HelpLineRemoved = 7,
    HelpLineAdded = 8,
};

// Kinds 0 to 2 and 4 to 8, made before the change; null without a picture, an analysis on it or
// for another kind (9, the compared analysis, is the scene's cephalometry record command).
History::HistoryCommand* MakeCephalometryCommand(History::HistorySet* set, int kind, Images::InternalImage* picture);

} // namespace CephalometryCommands

} // namespace Zelk::Geometry
