#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Contours {

// Why the contour of a tooth could not be made from the points picked round it, kept with the
// contour until a trace makes it, so that the tab's message and the segmentation's can say it.
struct ContourTraceFailure {
    enum class Reason {
        None, // made, or never traced
        TooFewPoints, // the points picked, on the jaw's faces, give no loop
        NoPath, // no way between two picked points inside the corridor between them
        Lost, // the way found was lost to the clean-up after the search
        NotTraced, // the contour was left unmade when the contours were accepted
    };
    Reason reason = Reason::None;
    // NoPath: the picked points, counted from 1, the way between is stuck.
    int fromPoint = 0;
    int toPoint = 0;
    // A hole in the scan found by the line: its size across (mm, 0 without one) and its middle.
    double holeAcross = 0.0;
    Math::Point holeAt;

    bool Failed() const { return reason != Reason::None; }
};

} // namespace Zelk::Contours
