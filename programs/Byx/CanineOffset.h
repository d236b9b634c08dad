#pragma once

#include "programs/Byx/ArchLayout.h"

namespace Byx {

// The arch drawn with the canine offset: one quarter of the sampled arch bent so that it steps out
// by the offset behind the canine. The quarter runs from index from (the midline) towards index to
// (the arch end) in steps of -direction; the record's OffCanP(offsetIndex) becomes the offset point.
class CanineOffset {
public:
    // canineNeighbour is the tooth whose neighbours are searched (14, 24, 34 or 44): of the seven teeth
    // around it the fourth with a width carries the offset. shift moves the arch end (the lower arch
    // is drawn apart from the upper one). False, and nothing changed, when the side cannot be bent:
    // fewer than four teeth with a width, an offset wider than the tooth, or a tooth whose laid points
    // leave no run to bend over.
    static bool Build(ProjectRecord& record, ArchPoints& arch, int canineNeighbour, int direction, int archEnd,
        int offsetIndex, int from, int to, float shift);
};

} // namespace Byx
