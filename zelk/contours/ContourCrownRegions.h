#pragma once

#include "zelk/contours/FindFacePieces.h"
#include "zelk/math/Edge.h"

#include <cstdint>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// The regions that the loops of one jaw, all cut into its faces, bound.
struct CrownRegions {
    std::vector<std::uint32_t> pieceOf; // each face's piece, kNoPiece for faces of another part
    std::vector<std::uint32_t> sizes; // each piece's face count
    std::uint32_t gum = kNoPiece;
    std::vector<std::uint32_t> crownOf; // each loop's crown piece, kNoPiece where it bounds none
};

// The faces (of part number 0, none removed) part into pieces along every loop's edges. The gum is
// the piece that borders the most loops (the largest by area of those that border as many); each
// loop's crown is the piece on its inner side: across its edges from the gum along most of them,
// whichever way round it runs (a loop the gum does not border takes the side most loops have). A
// loop that does not part a piece from the gum, or whose piece another loop bounds along more of
// its edges, bounds none. loops[c] holds loop c's chains (none for a loop that was not cut). False,
// with a log line, when the pieces cannot be had.
bool FindCrownRegions(const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
    const std::vector<std::vector<std::vector<Geometry::Edge>>>& loops, CrownRegions& regions);

} // namespace Zelk::Contours
