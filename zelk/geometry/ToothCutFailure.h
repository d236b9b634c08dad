#pragma once

#include "zelk/contours/ContourTraceFailure.h"
#include "zelk/math/Point.h"

namespace Zelk::Geometry {

// Why a tooth's contour could not be cut out of its jaw, and where.
struct ToothCutFailure {
    // CrownInPieces to LeavesSurface: the crown was cut, but came out in more than one piece, or
    // with more than its one border below (a hole), or its border strays from the points clicked
    // round it, or it leaves on the jaw more of the surface inside them than it may (share).
    // HoleInScan: the cut failed beside a hole in the scan (at its middle, size across).
    // ContourNotMade: the points picked round the tooth gave no contour (why: trace), so it
    // was not cut; at the hole the trace met, or its first point.
    enum class Reason { CrossesItself, RunsOntoTooth, CutFailed, NoCrown, CrownInPieces, CrownHoled, StraysFromClicks,
        LeavesSurface, HoleInScan, ContourNotMade };
    // The crown's side the place lies on: towards the midline along the arch, away from it, out of
    // the arch, into it; None where no side was measured.
    enum class Side { Mesial, Distal, Buccal, Lingual, None };
    unsigned tooth = 0; // index 0 to 31
    Reason reason = Reason::CutFailed;
    Side side = Side::None;
    int otherTooth = -1; // the tooth index the contour runs onto
    Math::Point at; // the place on the contour
    // LeavesSurface: the share of the clicked outline's area left on the jaw; RunsOntoTooth found
    // by the clicks: the share of the neighbour's; HoleInScan: the hole's size across (mm).
    double amount = 0.0;
    Contours::ContourTraceFailure trace = {}; // ContourNotMade
};

} // namespace Zelk::Geometry
