#include "zelk/geometry/VertexWelds.h"

#include "zelk/geometry/Renderable.h"
#include "zelk/math/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Zelk::Geometry {

namespace {

using Merges = std::vector<std::pair<unsigned, unsigned>>;

// The search over the vertices that may meet another, k = 0, 1, ... in increasing vertex number:
// vertexOf(k) the number, positionOf(k) the position.
//
// A spatial hash of cells 16 tolerances wide in one open-addressed table: each slot holds one
// representative and a tag of its cell's hash, a cell's representatives lie in the probe run
// from the cell's slot, and only a matching tag costs a read of the representative's position. A
// vertex searches the neighbour cell of an axis only when it lies within a tolerance of that
// side, so most searches see one cell. Of several representatives within reach the lowest
// index wins.
template <typename VertexOf, typename PositionOf>
void SearchCandidates(std::size_t candidates, const VertexOf& vertexOf, const PositionOf& positionOf, Merges& merged)
{
    struct Key {
        std::int64_t x, y, z;
        bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    constexpr double kCellTolerances = 16.0;
    const double cell = kCellTolerances * static_cast<double>(Math::kEpsilonF);
    constexpr double kLimit = 4.0e18;
    auto keyOf = [cell](const Math::Point& p, Key& key, double fraction[3]) {
        const double c[3] = { p.x / cell, p.y / cell, p.z / cell };
        std::int64_t k[3];
        for (int a = 0; a < 3; ++a) {
            const double f = std::floor(c[a]);
            if (!(std::fabs(f) < kLimit))
                return false;
            k[a] = static_cast<std::int64_t>(f);
            if (fraction)
                fraction[a] = c[a] - f;
        }
        key = { k[0], k[1], k[2] };
        return true;
    };
    auto hashOf = [](const Key& k) {
        std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= (h >> 29) + static_cast<std::uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full;
        h ^= (h >> 31) + static_cast<std::uint64_t>(k.z) * 0x165667B19E3779F9ull;
        return h ^ (h >> 32);
    };
    constexpr unsigned kNone = 0xFFFFFFFFu;
    // At most half full: the search of a cell that holds no one, most of them, ends in a few slots.
    std::size_t capacity = 1024;
    while (capacity < 2 * candidates)
        capacity *= 2;
    const std::size_t mask = capacity - 1;
    struct Slot {
        unsigned candidate;
        std::uint32_t tag;
    };
    std::vector<Slot> table(capacity, Slot { kNone, 0 });
    // Visits the representatives of the cell and returns the empty slot that ends its run.
    const auto visitCell = [&](const Key& key, const auto& visit) {
        const std::uint64_t hash = hashOf(key);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot entry = table[slot];
            if (entry.candidate == kNone)
                return slot;
            Key entryKey;
            if (entry.tag == tag && keyOf(positionOf(entry.candidate), entryKey, nullptr) && entryKey == key)
                visit(entry.candidate);
        }
    };
    // A little slack: a needless neighbour search costs time, a missed one a weld.
    const double reach = 1.01 / kCellTolerances;
    // The position of a candidate this many ahead is fetched into the cache now, and its table
    // slot at half the distance, where its cell is made once for the search that follows: both
    // are random reads of large arrays.
    constexpr std::size_t kAhead = 16;
    struct CellOf {
        Key key;
        double fraction[3];
        std::uint64_t hash;
        bool finite;
    };
    CellOf cells[kAhead / 2];
    const auto makeCell = [&](std::size_t k) {
        CellOf& made = cells[k % (kAhead / 2)];
        made.finite = keyOf(positionOf(k), made.key, made.fraction);
        if (made.finite) {
            made.hash = hashOf(made.key);
            __builtin_prefetch(&table[made.hash & mask]);
        }
    };
    const auto prefetch = [&](std::size_t k) {
        if (k + kAhead < candidates)
            __builtin_prefetch(&positionOf(k + kAhead));
        if (k + kAhead / 2 < candidates)
            makeCell(k + kAhead / 2);
    };
    for (std::size_t k = 0; k < std::min(candidates, kAhead / 2); ++k)
        makeCell(k);
    for (std::size_t k = 0; k < candidates; ++k) {
        // The cell is read before the prefetch overwrites its place in the ring.
        const CellOf cellOf = cells[k % (kAhead / 2)];
        prefetch(k);
        if (!cellOf.finite)
            continue; // not finite: equal to nothing
        const Math::Point& p = positionOf(k);
        const Key& key = cellOf.key;
        const double* fraction = cellOf.fraction;
        int low[3];
        int high[3];
        for (int a = 0; a < 3; ++a) {
            low[a] = fraction[a] < reach ? -1 : 0;
            high[a] = 1.0 - fraction[a] < reach ? 1 : 0;
        }
        // Candidates come in vertex order: the lowest candidate is the lowest vertex.
        unsigned best = kNone;
        const auto consider = [&](unsigned r) {
            if (r < best && positionOf(r) == p)
                best = r;
        };
        std::size_t free = 0;
        for (int dx = low[0]; dx <= high[0]; ++dx) {
            for (int dy = low[1]; dy <= high[1]; ++dy) {
                for (int dz = low[2]; dz <= high[2]; ++dz) {
                    const std::size_t end = visitCell({ key.x + dx, key.y + dy, key.z + dz }, consider);
                    if (dx == 0 && dy == 0 && dz == 0)
                        free = end;
                }
            }
        }
        if (best != kNone) {
            merged.emplace_back(vertexOf(k), vertexOf(best));
            continue;
        }
        table[free] = Slot { static_cast<unsigned>(k), static_cast<std::uint32_t>(cellOf.hash >> 32) };
    }
}

} // namespace

VertexWelds::VertexWelds(const RenderableVertex* vertices, unsigned count, bool positionsDistinct)
{
    if (count > 0)
        Search(reinterpret_cast<const char*>(&vertices[0].position), sizeof(RenderableVertex), count, positionsDistinct);
}

VertexWelds::VertexWelds(const Math::Point* positions, unsigned count, bool positionsDistinct)
{
    if (count > 0)
        Search(reinterpret_cast<const char*>(positions), sizeof(Math::Point), count, positionsDistinct);
}

VertexWelds::VertexWelds(const unsigned* vertices, const Math::Point* positions, std::size_t count)
{
    SearchCandidates(
        count, [vertices](std::size_t k) { return vertices[k]; },
        [positions](std::size_t k) -> const Math::Point& { return positions[k]; }, m_merged);
}

void VertexWelds::Search(const char* positions, std::size_t stride, unsigned count, bool positionsDistinct)
{
    const auto positionOf = [positions, stride](std::size_t i) -> const Math::Point& {
        return *reinterpret_cast<const Math::Point*>(positions + i * stride);
    };
    if (!positionsDistinct) {
        SearchCandidates(
            count, [](std::size_t k) { return static_cast<unsigned>(k); }, positionOf, m_merged);
        return;
    }
    // With positions distinct only the vertices that may meet another enter the cells, listed in
    // one pass; the table is sized for those.
    std::vector<unsigned> listed;
    for (unsigned i = 0; i < count; ++i)
        if (MayMeetAnother(positionOf(i)))
            listed.push_back(i);
    SearchCandidates(
        listed.size(), [&listed](std::size_t k) { return listed[k]; },
        [&](std::size_t k) -> const Math::Point& { return positionOf(listed[k]); }, m_merged);
}

void VertexWelds::ApplyTo(Renderable& mesh) const
{
    if (m_merged.empty())
        return;
    const unsigned count = mesh.GetVertexCount();
    RenderableVertex* vertices = mesh.GetVertices();
    std::vector<unsigned> map(count);
    for (unsigned i = 0; i < count; ++i)
        map[i] = i;
    for (const auto& [vertex, representative] : m_merged)
        map[vertex] = representative;
    // A simulated gum's pulls move with their vertices, as the records do.
    std::vector<Math::Vector> offsets;
    if (const Math::Vector* pulls = mesh.GetSoftTissueOffsets())
        offsets.assign(pulls, pulls + count);
    unsigned kept = 0;
    for (unsigned i = 0; i < count; ++i) {
        if (map[i] == i) {
            if (kept != i) {
                vertices[kept] = vertices[i];
                if (!offsets.empty())
                    offsets[kept] = offsets[i];
            }
            map[i] = kept++;
        } else {
            map[i] = map[map[i]]; // the representative has a lower index and is already compacted
        }
    }
    RenderableFace* faces = mesh.GetFaces();
    for (unsigned f = 0; f < mesh.GetFaceCount(); ++f) {
        for (std::uint32_t& index : faces[f].indices) {
            if (index < count)
                index = map[index];
        }
    }
    if (kept != count) {
        std::vector<RenderableVertex> keptVertices(vertices, vertices + kept);
        if (mesh.CreateVertices(kept)) {
            std::copy(keptVertices.begin(), keptVertices.end(), mesh.GetVertices());
            if (!offsets.empty())
                if (Math::Vector* pulls = mesh.MakeSoftTissueOffsets())
                    std::copy(offsets.begin(), offsets.begin() + kept, pulls);
        }
    }
}

} // namespace Zelk::Geometry
