#pragma once

#include "zelk/math/Edge.h"
#include "zelk/math/WorkingFace.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelk::Contours {

constexpr std::uint32_t kNoPiece = 0xffffffffu;

// The edge-connected pieces of the faces whose part number is 0; faces on the two sides of a cut
// edge (either direction) are not joined. Pieces are numbered in the order of their lowest face,
// which is the order a walk started from each face in turn finds them. pieceOf gets each face's
// piece (kNoPiece for faces of another part), sizes each piece's face count. False, with a log
// line, when a corner lies beyond vertexCount or the storage cannot be had.
bool FindFacePieces(const std::vector<Geometry::WorkingFace>& faces, std::size_t vertexCount,
    const std::vector<const std::vector<Geometry::Edge>*>& cuts, std::vector<std::uint32_t>& pieceOf,
    std::vector<std::uint32_t>& sizes);

} // namespace Zelk::Contours
