/*
 * Turns a kind number into an undo command for a picture's tracing. Every accepted kind gives the
 * same HistoryCommandCephalometry over the picture's analysis, so the number only decides whether
 * a command is made.
 */
#include "zelk/geometry/CephalometryCommands.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/HistoryCommandCephalometry.h"
#include "zelk/images/InternalImage.h"
#include "zelk/utils/Log.h"

#include <new>

namespace Zelk::Geometry::CephalometryCommands {

History::HistoryCommand* MakeCephalometryCommand(History::HistorySet* set, int kind, Images::InternalImage* picture)
{
    Cephalometry::Cephalometry* analysis = picture ? picture->GetCephalometry() : nullptr;
    if (!analysis)
        return nullptr;
    switch (kind) {
    case NextPoint:
    case Point:
    case AllPoints:
    case ContourRemoved:
    case ContourAdded:
    case LineRecord:
    case HelpLineRemoved:
    case HelpLineAdded:
        // With nothrow, a failed allocation also comes back as null, so callers have that one
        // result to test.
        return new (std::nothrow) Cephalometry::HistoryCommandCephalometry(set, analysis);
    default:
        Utils::Log("Cephalometry command: kind %d is not recorded this way", kind);
        return nullptr;
    }
}

} // namespace Zelk::Geometry::CephalometryCommands
