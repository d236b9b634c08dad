#pragma once

#include "zelk/meshlib/CoarseVertexGrid.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MeshLib {

class Vertex;

// Finds vertices by position: a hash grid of cubic cells, one entry per vertex in one array and
// one bucket head per hash slot, so a lookup costs a few bucket walks whatever the mesh's size.
// An entry holds the vertex and its cell's hash, not a copy of the position: the searches read
// the vertex's exact position, so a vertex must not move while it is filed (erase, move,
// insert). Tolerances are applied by the searches, never by the filing, so a vertex is always
// found where it was put.
class PositionIndex {
public:
    using Handle = std::uint32_t;
    // The handle that names no entry.
    static constexpr Handle kNone = 0xFFFFFFFFu;

    PositionIndex();

    // Searches are fastest when their reach is at most half the cell size; a new size re-files
    // every entry. Ignored unless positive and finite.
    void SetCellSize(double cellSize);
    double GetCellSize() const { return m_cellSize; }
    void Reserve(std::size_t entries);

    // position is the vertex's position.
    Handle Insert(const glm::dvec3& position, Vertex* vertex);
    void Erase(Handle handle);
    void Clear();
    // As Clear, keeping the arrays' room.
    void Empty();
    std::size_t Size() const { return m_size; }
    Handle End() const { return kNone; }

    // The key of a position's cell, for Prefetch: the cell's hash, its block's hash and its bit.
    using Key = std::uint64_t;
    Key GetKey(const glm::dvec3& position) const;
    // Starts a memory load that an exact search in the cell will make: step 0 the bucket and the
    // cell's occupancy word, step 1 the bucket's first entry, step 2 that entry's vertex. Each
    // step reads what the one before fetched, so a caller issues them some searches apart.
    // Changes nothing.
    void Prefetch(Key key, int step) const;

    // The vertex nearest to the position among those whose every coordinate differs by strictly
    // less than the tolerance; the lowest index wins a tie. An identical position always matches,
    // even with a tolerance of 0. Null when there is none.
    Vertex* FindWithin(const glm::dvec3& position, double tolerance) const;
    // The vertex strictly nearer than maxDistance (Euclidean) and nearest; lowest index on a tie.
    Vertex* FindNearest(const glm::dvec3& position, double maxDistance) const;

private:
    struct Entry {
        Vertex* vertex; // null for a free entry
        Handle next;    // next entry of the bucket, or of the free list
        // The low half of the cell's hash: names the bucket, and tells most entries of other
        // cells sharing the bucket apart without reading their vertex.
        std::uint32_t cellHash;
    };
    struct Cell {
        std::int64_t x, y, z;
    };

    Cell CellOf(const glm::dvec3& position) const;
    static std::uint32_t HashOf(const Cell& cell);
    std::size_t BucketOf(std::uint32_t cellHash) const { return cellHash & (m_buckets.size() - 1); }
    // Cells are grouped in blocks of 8 x 8 x 8, each block one cache line of occupancy bits, so
    // that a search's neighbouring cells mostly share the line of its own.
    struct alignas(64) OccupancyLine {
        std::uint64_t words[8];
    };
    static std::uint32_t BlockHashOf(const Cell& cell) { return HashOf(Cell{cell.x >> 3, cell.y >> 3, cell.z >> 3}); }
    static unsigned BitOf(const Cell& cell)
    {
        return unsigned(cell.x & 7) | unsigned(cell.y & 7) << 3 | unsigned(cell.z & 7) << 6;
    }
    const OccupancyLine& LineOf(std::uint32_t blockHash) const { return m_occupied[blockHash & (m_occupied.size() - 1)]; }
    // False only when no entry was filed in the cell (or one sharing its bit) since the last rehash.
    bool MayHold(std::uint32_t blockHash, unsigned bit) const { return (LineOf(blockHash).words[bit >> 6] >> (bit & 63)) & 1u; }
    bool MayHold(const Cell& cell) const { return MayHold(BlockHashOf(cell), BitOf(cell)); }
    void MarkOccupied(const Cell& cell)
    {
        const unsigned bit = BitOf(cell);
        m_occupied[BlockHashOf(cell) & (m_occupied.size() - 1)].words[bit >> 6] |= std::uint64_t(1) << (bit & 63);
    }
    void Link(Handle handle, const Cell& cell);
    void Rehash(std::size_t buckets);
    // Empty buckets and no occupied cells, for this many buckets.
    void ResetBuckets(std::size_t buckets);
    // Visits every entry filed in a cell that the box [low, high] touches, or every entry when
    // the box spans more cells than there are entries.
    template <typename Visitor>
    void VisitBox(const glm::dvec3& low, const glm::dvec3& high, Visitor&& visit) const;
    // Whether a box search walks every entry: NaN corners, or more cells than entries.
    bool SpansEveryEntry(const Cell& from, const Cell& to) const;
    // Every filing, removal and refiling forgets the coarse grid.
    void Changed();

    double m_cellSize;
    double m_cellsPerUnit; // 1 / m_cellSize
    std::vector<Entry> m_entries;
    std::vector<Handle> m_buckets; // a power of two in size
    // A bit per cell, kOccupiedBitsPerBucket for each bucket, set when an entry is filed and
    // cleared only by a rehash: most searches of a new position, and of the cells next to it, end
    // here in one word instead of a cache miss on a bucket per cell.
    std::vector<OccupancyLine> m_occupied;
    Handle m_free = kNone;
    std::size_t m_size = 0;
    // For wide nearest searches on an unchanged index (a tool's starts on a jaw): built at the
    // second such search since the last change, so that one search after each edit stays a walk.
    mutable CoarseVertexGrid m_coarse;
    mutable unsigned m_wideSearches = 0;
};

} // namespace MeshLib
