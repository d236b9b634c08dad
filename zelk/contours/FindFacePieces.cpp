/*
 * Splits the faces of part 0 into pieces connected through shared edges, in passes that feed one
 * another. The edges are counted and filed under their smaller vertex, those on a cut are struck
 * out, union-find joins the faces still sharing an edge, and a last walk numbers the pieces. That
 * walk goes through the faces in ascending order and relies on Join keeping the lowest face as the
 * root of its set.
 */
#include "zelk/contours/FindFacePieces.h"

#include "zelk/utils/Log.h"

#include <algorithm>
#include <new>

namespace Zelk::Contours {

namespace {

// One face's edge filed under its smaller vertex: the other vertex and the face.
struct EdgeEntry {
    std::uint32_t high;
    std::uint32_t face;
};

// Union-find over face numbers where a set's root is its lowest face.
std::uint32_t Root(std::vector<std::uint32_t>& parent, std::uint32_t f)
{
    while (parent[f] != f) {
        // Each step hangs f under its grandparent, so chains shorten as they are read: with 5
        // under 3 under 1 under 0, a walk from 5 leaves 5 under 1 and ends at 0.
        parent[f] = parent[parent[f]];
        f = parent[f];
    }
    return f;
}

void Join(std::vector<std::uint32_t>& parent, std::uint32_t a, std::uint32_t b)
{
    a = Root(parent, a);
    b = Root(parent, b);
    // The lower root stays on top whatever the argument order. Otherwise the numbering walk could
    // meet a face before the root whose piece number it has to copy.
    if (a < b)
        parent[b] = a;
    else if (b < a)
        parent[a] = b;
}

} // namespace

bool FindFacePieces(const std::vector<Geometry::WorkingFace>& faces, std::size_t vertexCount,
    const std::vector<const std::vector<Geometry::Edge>*>& cuts, std::vector<std::uint32_t>& pieceOf,
    std::vector<std::uint32_t>& sizes)
{
    const std::size_t count = faces.size();
    sizes.clear();
    try {
        std::vector<std::uint32_t> start(vertexCount + 1, 0);
        for (std::size_t f = 0; f < count; ++f) {
            const std::uint32_t* c = faces[f].face.indices;
            for (int k = 0; k < 3; ++k) {
                // Faces of other parts are checked too, so one bad corner anywhere refuses the
                // whole list.
                if (c[k] >= vertexCount) {
                    Utils::Log("FindFacePieces face %u has a corner beyond the vertices", static_cast<unsigned>(f));
                    return false;
                }
            }
            if (faces[f].partNumber != 0)
                continue;
            // Counted one place up, so that the running sum leaves each vertex's first entry at
            // its own index: two edges under vertex 0 and one under vertex 1 give starts 0, 2, 3.
            ++start[std::min(c[0], c[1]) + 1];
            ++start[std::min(c[1], c[2]) + 1];
            ++start[std::min(c[2], c[0]) + 1];
        }
        for (std::size_t v = 0; v < vertexCount; ++v)
            start[v + 1] += start[v];
        std::vector<EdgeEntry> entries(start[vertexCount]);
        {
            // Filling moves these copies on, because start must keep the range bounds for the cut
            // and join passes.
            std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
            for (std::size_t f = 0; f < count; ++f) {
                if (faces[f].partNumber != 0)
                    continue;
                const std::uint32_t* c = faces[f].face.indices;
                const std::uint32_t face = static_cast<std::uint32_t>(f);
                for (int k = 0; k < 3; ++k) {
                    const std::uint32_t a = c[k], b = c[(k + 1) % 3];
                    const std::uint32_t low = std::min(a, b);
                    entries[next[low]++] = { std::max(a, b), face };
                }
            }
        }
        // A cut edge joins nothing: its entries are dropped from under its smaller vertex.
        for (const std::vector<Geometry::Edge>* chain : cuts) {
            for (const Geometry::Edge& e : *chain) {
                const std::uint32_t a = static_cast<std::uint32_t>(e.vertices.first);
                const std::uint32_t b = static_cast<std::uint32_t>(e.vertices.second);
                const std::uint32_t low = std::min(a, b), high = std::max(a, b);
                // With both ends beyond the vertices there is no range in start to read. If only
                // the larger end is beyond them, no entry matches it.
                if (low >= vertexCount)
                    continue;
                for (std::uint32_t i = start[low]; i < start[low + 1]; ++i)
                    if (entries[i].high == high)
                        entries[i].high = kNoPiece;
            }
        }

        std::vector<std::uint32_t> parent(count);
        for (std::size_t f = 0; f < count; ++f)
            parent[f] = static_cast<std::uint32_t>(f);
        for (std::size_t v = 0; v < vertexCount; ++v) {
            const std::uint32_t first = start[v], end = start[v + 1];
            for (std::uint32_t i = first + 1; i < end; ++i) {
                if (entries[i].high == kNoPiece)
                    continue;
                // Joining each face to the first before it on the same edge joins them all.
                for (std::uint32_t j = first; j < i; ++j) {
                    // A struck-out entry earlier in the range cannot match, since entry i is known
                    // not to hold kNoPiece.
                    if (entries[j].high == entries[i].high) {
                        Join(parent, entries[j].face, entries[i].face);
                        break;
                    }
                }
            }
        }

        pieceOf.assign(count, kNoPiece);
        for (std::size_t f = 0; f < count; ++f) {
            if (faces[f].partNumber != 0)
                continue;
            const std::uint32_t root = Root(parent, static_cast<std::uint32_t>(f));
            // The root is the piece's lowest face, met here before any other face of the piece.
            if (root == f) {
                pieceOf[f] = static_cast<std::uint32_t>(sizes.size());
                sizes.push_back(0);
            } else {
                pieceOf[f] = pieceOf[root];
            }
            ++sizes[pieceOf[f]];
        }
    } catch (const std::bad_alloc&) {
        Utils::Log("FindFacePieces could not have storage for %u faces", static_cast<unsigned>(count));
        pieceOf.clear();
        sizes.clear();
        return false;
    }
    return true;
}

} // namespace Zelk::Contours
