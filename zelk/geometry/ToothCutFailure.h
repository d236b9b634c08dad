#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Geometry {

// Why a tooth's contour could not be cut out of its jaw, and where.
struct ToothCutFailure {
    // The last three: the crown was cut, but came out in more than one piece, or with more than its
    // one border below (a hole), or its border strays from the points clicked round it.
    enum class Reason { CrossesItself, RunsOntoTooth, CutFailed, NoCrown, CrownInPieces, CrownHoled, StraysFromClicks };
    // The crown's side the place lies on: towards the midline along the arch, away from it, out of
    // the arch, into it; None where no side was measured.
    enum class Side { Mesial, Distal, Buccal, Lingual, None };
    unsigned tooth = 0; // index 0 to 31
    Reason reason = Reason::CutFailed;
    Side side = Side::None;
    int otherTooth = -1; // the tooth index the contour runs onto
    Math::Point at; // the place on the contour
};

} // namespace Zelk::Geometry
