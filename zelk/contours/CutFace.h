#pragma once

#include <vector>

namespace Zelk::Contours {

// One face that a segment's clip plane cuts, as an entry of the cut-path search over the cut faces.
struct CutFace {
    unsigned Face = static_cast<unsigned>(-1); // working face; -1 for an entry made from a vertex pair
    unsigned From = 0; // split vertex where the face's cut begins
    unsigned To = 0;   // split vertex where it ends
    int Group = 0;     // run of cut faces, 0 for none
    bool OnPath = false;
    bool Visited = false;
    unsigned Previous = static_cast<unsigned>(-1);
    double Distance = 10000.0;
    std::vector<unsigned> Neighbours; // entries sharing a cut vertex with this one

    CutFace() = default;
    explicit CutFace(unsigned face) : Face(face) { }
    CutFace(unsigned from, unsigned to) : From(from), To(to) { }
};

} // namespace Zelk::Contours
