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

    // Of the seven teeth around canineNeighbour, the fourth with a width; 0 when there is none.
    static int FindCarrier(const ProjectRecord& record, int canineNeighbour);
    // A tooth's width as the offset reads it: its measure, with its variation when the project uses
    // them; 0 for a disabled tooth or one outside the record.
    static double CarrierWidth(const ProjectRecord& record, int tooth);

    // The bend over the quarter: straight from the carrier's mesial point out to the offset point o,
    // then straight on to end. The index where the two meet, or -1, changing nothing, when no point
    // of the quarter lies behind the mesial point.
    template <class Points>
    static int Bend(Points& arch, int from, int to, int direction, PointXYZ mesial, PointXYZ o, PointXYZ end)
    {
        const int step = -direction;
        const auto beyond = [&](int index) { return (index - to) * step > 0; };
        int i = from;
        while (!beyond(i) && !(arch[std::size_t(i)].x < mesial.x + 1.f))
            i += step;
        if (beyond(i))
            return -1;
        for (; !beyond(i) && !(arch[std::size_t(i)].x < o.x); i += step) {
            PointXYZ& a = arch[std::size_t(i)];
            a.y = mesial.y + (mesial.x - a.x) / (mesial.x - o.x) * (o.y - mesial.y);
        }
        if (beyond(i))
            i = to;
        for (int c = i; !beyond(c); c += step) {
            PointXYZ& a = arch[std::size_t(c)];
            a.y = o.y + (o.x - a.x) / (o.x - end.x) * (end.y - o.y);
        }
        return i;
    }
};

} // namespace Byx
