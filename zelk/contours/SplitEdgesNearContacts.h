#pragma once

#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// How the tall faces where a crown met its neighbours are cut (mm): a face with an edge longer
// than tall whose edges pass within reach of a border corner lying within onLine of a neighbour's
// contour, and whose corners all lie, seen along the view, outside every neighbour's outline by
// more than apart, is cut until no edge of what it became near there is longer than longest.
struct ContactSplit {
    double onLine = 0.5;
    double reach = 1.0;
    double tall = 1.0;
    double longest = 0.2;
    double apart = 0.3;
};

// What a split did, for RejoinUncutSplits: each edge halved, in order, its ends, the corner put
// in its middle and the faces' third corners on either side (none: kNoCorner).
struct SplitRecord {
    static constexpr std::uint32_t kNoCorner = 0xffffffffu;
    struct Halving {
        std::uint32_t from = 0, to = 0, middle = 0, left = kNoCorner, right = kNoCorner;
    };
    std::vector<Halving> halvings;
};

// Cuts the crown's tall faces up its wall beside a contact into small ones on the same planes: a
// coarse scan's side is one ring of faces from the foot up, and the clean-up of the border there
// takes whole faces, the wall above with the fold at the foot. Each split halves an edge at its
// midpoint, and both faces on it; the edge is the longest of both its faces, found along the
// faces' longest edges, so faces keep their shape and the mesh stays closed round each new
// corner; a border edge is split only where its halves stay longer than 0.22, as shorter ones
// were collapsed. A face rising from the line where the outlines meet stays whole (there the
// neighbour's wall stands over the same place). neighbours: the neighbours' contours as closed
// polylines. The new faces keep their parent's normal and marks, the new vertices the mean of
// their ends' normals. How many edges were split comes back (0, changing nothing, without a
// neighbour or a view, or where two faces run one edge alike). With record, the halvings are kept
// there, for RejoinUncutSplits.
std::size_t SplitEdgesNearContacts(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    const std::vector<std::vector<Math::PointD>>& neighbours, const Math::VectorD& view, const ContactSplit& split = {},
    SplitRecord* record = nullptr);

// Undoes the halvings, last first, wherever the faces round the middle corner are still the halves
// it made (faces were only removed since, and the halvings after it undone), so that a face cut
// whose pieces stayed comes back whole and one the clean-up took part of keeps only the pieces it
// needs: the later steps' work grows with the faces. A halving with a corner on the border stays
// (the crown's closing starts from the faces there). The middle corners no face holds any more are
// dropped (they are the last vertices). How many halvings were undone.
std::size_t RejoinUncutSplits(
    std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices, const SplitRecord& record);

} // namespace Zelk::Contours
