/*
 * Sorts the pieces that the loops cut a jaw's faces into: one becomes the gum, and each loop gets
 * at most one other piece as its crown. One pass over the faces sums each piece's area and notes
 * which piece lies on either side of every loop edge. Tallies of those sides along the loops pick
 * the gum, and the gum then tells each loop's inner side from its outer, so it has to be settled
 * before any crown. Sides are read from the corner order of the faces, so the result relies on
 * neighbouring faces being wound alike.
 */
#include "zelk/contours/ContourCrownRegions.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;

// The start vertex fills the high 32 bits, so the two directions of an edge get different keys: 1
// to 2 gives 0x100000002, 2 to 1 gives 0x200000001.
std::uint64_t DirectedKey(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

double FaceArea(const WorkingFace& face, const std::vector<WorkingVertexD>& vertices)
{
    const Math::PointD& a = vertices[face.face.indices[0]].vertex.position;
    const Math::PointD& b = vertices[face.face.indices[1]].vertex.position;
    const Math::PointD& c = vertices[face.face.indices[2]].vertex.position;
    const Math::VectorD u(b.x - a.x, b.y - a.y, b.z - a.z), v(c.x - a.x, c.y - a.y, c.z - a.z);
    const Math::VectorD n = u.Cross(v);
    return 0.5 * std::sqrt(n.Dot(n));
}

} // namespace

bool FindCrownRegions(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices,
    const std::vector<std::vector<std::vector<Edge>>>& loops, CrownRegions& regions)
{
    regions = CrownRegions();
    // Sized before anything can fail, so crownOf has an entry for every loop even when the
    // function returns false.
    regions.crownOf.assign(loops.size(), kNoPiece);
    std::vector<const std::vector<Edge>*> cuts;
    for (const auto& loop : loops)
        for (const std::vector<Edge>& chain : loop)
            cuts.push_back(&chain);
    if (!FindFacePieces(faces, vertices.size(), cuts, regions.pieceOf, regions.sizes)) {
        Utils::Log("FindCrownRegions: no pieces");
        return false;
    }
    const std::uint32_t count = static_cast<std::uint32_t>(regions.sizes.size());
    // The piece on the left of each directed edge of the loops, both ways round: that of the first
    // face that runs along it in its own order. Only the loops' edges are asked for, a few thousand
    // of the jaw's edges.
    std::unordered_map<std::uint64_t, std::uint32_t> left;
    for (const std::vector<Edge>* chain : cuts)
        for (const Edge& e : *chain) {
            const auto a = static_cast<std::uint32_t>(e.vertices.first), b = static_cast<std::uint32_t>(e.vertices.second);
            left.emplace(DirectedKey(a, b), kNoPiece);
            left.emplace(DirectedKey(b, a), kNoPiece);
        }
    std::vector<double> area(count, 0.0);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::uint32_t piece = regions.pieceOf[f];
        // Such a face has no slot in area, so it adds neither area nor a side to any edge.
        if (piece >= count)
            continue;
        area[piece] += FaceArea(faces[f], vertices);
        const std::uint32_t* c = faces[f].face.indices;
        for (int k = 0; k < 3; ++k) {
            // A face with corners 4, 7, 9 answers for 4-7, 7-9 and 9-4; its neighbour across the
            // first edge runs 7-4 and so fills the opposite key.
            const auto found = left.find(DirectedKey(c[k], c[(k + 1) % 3]));
            if (found != left.end() && found->second == kNoPiece)
                found->second = piece;
        }
    }
    const auto pieceLeftOf = [&](std::int32_t a, std::int32_t b) {
        const auto found = left.find(DirectedKey(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)));
        return found == left.end() ? kNoPiece : found->second;
    };
    // Each loop's pieces on either side, counted along its edges.
    std::vector<std::map<std::uint32_t, int>> onLeft(loops.size()), onRight(loops.size());
    // Sets, so a loop counts once for a piece however many of its edges border it.
    std::vector<std::set<std::uint32_t>> loopsBy(count);
    for (std::size_t c = 0; c < loops.size(); ++c)
        for (const std::vector<Edge>& chain : loops[c])
            for (const Edge& e : chain) {
                const std::uint32_t l = pieceLeftOf(e.vertices.first, e.vertices.second);
                // The right side of an edge is the left side of the same edge reversed; it is
                // kNoPiece where no face runs that way, as at a rim of the mesh.
                const std::uint32_t r = pieceLeftOf(e.vertices.second, e.vertices.first);
                if (l == r)
                    continue; // the edge parts nothing
                if (l != kNoPiece) {
                    ++onLeft[c][l];
                    loopsBy[l].insert(static_cast<std::uint32_t>(c));
                }
                if (r != kNoPiece) {
                    ++onRight[c][r];
                    loopsBy[r].insert(static_cast<std::uint32_t>(c));
                }
            }
    // The first test also keeps loopsBy and area from being indexed with kNoPiece. With no loop
    // edges every piece ties at zero loops, and the largest becomes the gum.
    for (std::uint32_t p = 0; p < count; ++p)
        if (regions.gum == kNoPiece || loopsBy[p].size() > loopsBy[regions.gum].size()
            || (loopsBy[p].size() == loopsBy[regions.gum].size() && area[p] > area[regions.gum]))
            regions.gum = p;
    if (regions.gum == kNoPiece)
        return true;
    // The side a loop's crown lies on: the one across from the gum along most of its edges (a
    // loop the gum does not border takes the side most loops of the jaw have).
    const auto gumEdges = [&](const std::map<std::uint32_t, int>& side) {
        const auto found = side.find(regions.gum);
        return found == side.end() ? 0L : static_cast<long>(found->second);
    };
    long jawGumOnRight = 0, jawGumOnLeft = 0;
    for (std::size_t c = 0; c < loops.size(); ++c) {
        jawGumOnRight += gumEdges(onRight[c]);
        jawGumOnLeft += gumEdges(onLeft[c]);
    }
    std::vector<int> votes(loops.size(), 0);
    std::map<std::uint32_t, std::size_t> claimed;
    for (std::size_t c = 0; c < loops.size(); ++c) {
        const long right = gumEdges(onRight[c]), left = gumEdges(onLeft[c]);
        // With 40 gum edges on the right and 3 on the left the crown is on the left. Equal counts
        // fall back to the jaw's edge totals, and a tie there gives the left.
        const bool crownsLeft = right != left ? right > left : jawGumOnRight >= jawGumOnLeft;
        const std::map<std::uint32_t, int>& inner = crownsLeft ? onLeft[c] : onRight[c];
        const std::map<std::uint32_t, int>& outer = crownsLeft ? onRight[c] : onLeft[c];
        // A loop with the gum on neither side ends here, whichever side was chosen above.
        if (!outer.count(regions.gum))
            continue; // it parts nothing from the gum
        std::uint32_t best = kNoPiece;
        // The gum can turn up on the inner side too, along stray edges, and is passed over. On
        // equal counts the lower piece number stays, as the map runs in ascending order.
        for (const auto& [piece, n] : inner)
            if (piece != regions.gum && (best == kNoPiece || n > votes[c])) {
                best = piece;
                votes[c] = n;
            }
        if (best == kNoPiece)
            continue;
        const auto other = claimed.find(best);
        if (other != claimed.end()) {
            // If loop 2 holds the piece with 30 edges and loop 5 comes with 45, loop 5 takes it
            // and loop 2 is left with none, without trying its second-best piece. On a tie the
            // earlier loop keeps it.
            if (votes[other->second] >= votes[c])
                continue;
            regions.crownOf[other->second] = kNoPiece;
        }
        claimed[best] = c;
        regions.crownOf[c] = best;
    }
    return true;
}

} // namespace Zelk::Contours
