#include "zelk/meshlib/PositionIndex.h"

#include "zelk/meshlib/HugePages.h"
#include "zelk/meshlib/Vertex.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace MeshLib {

namespace {

// Eight times the mesh's default tolerance.
constexpr double kFirstCellSize = 0.0008;
constexpr std::size_t kFirstBuckets = 64;
// With at most one entry a bucket, at most one bit in 32 is set, so a cell that holds nothing
// seldom passes for one that does.
constexpr std::size_t kOccupiedBitsPerBucket = 32;
constexpr std::size_t kBitsPerLine = 512;
// Keys carry the block hash in 23 bits.
constexpr std::size_t kMostOccupancyLines = std::size_t(1) << 23;

// Far outside any model; keeps the conversion to an integer defined for huge and infinite values.
constexpr double kCellLimit = 1.0e18;

// Any monotonic mapping keeps the filing and the box searches consistent; a product is cheaper
// than a division.
std::int64_t CellCoordinate(double value, double cellsPerUnit)
{
    const double scaled = std::floor(value * cellsPerUnit);
    if (std::isnan(scaled))
        return std::numeric_limits<std::int64_t>::min();
    if (scaled <= -kCellLimit)
        return -static_cast<std::int64_t>(kCellLimit);
    if (scaled >= kCellLimit)
        return static_cast<std::int64_t>(kCellLimit);
    return static_cast<std::int64_t>(scaled);
}

std::uint64_t Mix(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

} // namespace

PositionIndex::PositionIndex() : m_cellSize(kFirstCellSize), m_cellsPerUnit(1.0 / kFirstCellSize)
{
}

void PositionIndex::SetCellSize(double cellSize)
{
    if (!(cellSize > 0.0) || !std::isfinite(cellSize) || cellSize == m_cellSize)
        return;
    m_cellSize = cellSize;
    m_cellsPerUnit = 1.0 / cellSize;
    if (m_size > 0)
        Rehash(m_buckets.size());
}

void PositionIndex::Reserve(std::size_t entries)
{
    m_entries.reserve(entries);
    AdviseHugePages(m_entries.data(), m_entries.capacity() * sizeof(Entry));
    std::size_t buckets = m_buckets.empty() ? kFirstBuckets : m_buckets.size();
    while (buckets < entries)
        buckets *= 2;
    if (buckets != m_buckets.size())
        Rehash(buckets);
}

PositionIndex::Cell PositionIndex::CellOf(const glm::dvec3& position) const
{
    return Cell{CellCoordinate(position.x, m_cellsPerUnit), CellCoordinate(position.y, m_cellsPerUnit),
                CellCoordinate(position.z, m_cellsPerUnit)};
}

std::uint32_t PositionIndex::HashOf(const Cell& cell)
{
    const std::uint64_t h = Mix(static_cast<std::uint64_t>(cell.x) * 0x9E3779B97F4A7C15ull ^
                                static_cast<std::uint64_t>(cell.y) * 0xC2B2AE3D27D4EB4Full ^
                                static_cast<std::uint64_t>(cell.z) * 0x165667B19E3779F9ull);
    return static_cast<std::uint32_t>(h);
}

void PositionIndex::Link(Handle handle, const Cell& cell)
{
    Entry& entry = m_entries[handle];
    Handle& head = m_buckets[BucketOf(entry.cellHash)];
    entry.next = head;
    head = handle;
    MarkOccupied(cell);
}

void PositionIndex::ResetBuckets(std::size_t buckets)
{
    std::vector<Handle> fresh;
    fresh.reserve(buckets);
    AdviseHugePages(fresh.data(), buckets * sizeof(Handle));
    fresh.assign(buckets, kNone);
    m_buckets.swap(fresh);
    m_occupied.assign(std::min(buckets * kOccupiedBitsPerBucket / kBitsPerLine, kMostOccupancyLines), OccupancyLine{});
}

void PositionIndex::Rehash(std::size_t buckets)
{
    Changed();
    ResetBuckets(buckets);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        if (!entry.vertex)
            continue;
        // A new cell size files the entries anew, from the positions their vertices hold.
        const Cell cell = CellOf(entry.vertex->GetPosition());
        entry.cellHash = HashOf(cell);
        Link(static_cast<Handle>(i), cell);
    }
}

PositionIndex::Handle PositionIndex::Insert(const glm::dvec3& position, Vertex* vertex)
{
    if (m_buckets.empty())
        ResetBuckets(kFirstBuckets);
    else if (m_size >= m_buckets.size())
        Rehash(m_buckets.size() * 2);
    Changed();
    const Cell cell = CellOf(position);
    const std::uint32_t cellHash = HashOf(cell);
    Handle handle = m_free;
    if (handle != kNone) {
        m_free = m_entries[handle].next;
        m_entries[handle] = Entry{vertex, kNone, cellHash};
    } else {
        handle = static_cast<Handle>(m_entries.size());
        m_entries.push_back(Entry{vertex, kNone, cellHash});
    }
    Link(handle, cell);
    ++m_size;
    return handle;
}

void PositionIndex::Erase(Handle handle)
{
    if (handle >= m_entries.size() || !m_entries[handle].vertex)
        return;
    Changed();
    Entry& entry = m_entries[handle];
    Handle* link = &m_buckets[BucketOf(entry.cellHash)];
    while (*link != kNone && *link != handle)
        link = &m_entries[*link].next;
    if (*link == handle)
        *link = entry.next;
    entry.vertex = nullptr;
    entry.next = m_free;
    m_free = handle;
    --m_size;
}

void PositionIndex::Clear()
{
    Changed();
    std::vector<Entry>().swap(m_entries);
    std::vector<Handle>().swap(m_buckets);
    std::vector<OccupancyLine>().swap(m_occupied);
    m_free = kNone;
    m_size = 0;
}

void PositionIndex::Empty()
{
    Changed();
    m_entries.clear();
    std::fill(m_buckets.begin(), m_buckets.end(), kNone);
    std::fill(m_occupied.begin(), m_occupied.end(), OccupancyLine{});
    m_free = kNone;
    m_size = 0;
}

PositionIndex::Key PositionIndex::GetKey(const glm::dvec3& position) const
{
    const Cell cell = CellOf(position);
    return Key(HashOf(cell)) | Key(BlockHashOf(cell) & (kMostOccupancyLines - 1)) << 32 | Key(BitOf(cell)) << 55;
}

void PositionIndex::Prefetch(Key key, int step) const
{
    if (m_buckets.empty())
        return;
    const std::uint32_t cellHash = std::uint32_t(key);
    const std::uint32_t blockHash = std::uint32_t(key >> 32) & std::uint32_t(kMostOccupancyLines - 1);
    const unsigned bit = unsigned(key >> 55);
    const Handle* bucket = &m_buckets[BucketOf(cellHash)];
    // The bucket is read by the search or written by the insertion that follows it; the entry and
    // its vertex only when the cell holds something.
    if (step == 0) {
        __builtin_prefetch(bucket);
        __builtin_prefetch(&LineOf(blockHash));
        return;
    }
    if (!MayHold(blockHash, bit))
        return;
    const Handle head = *bucket;
    if (head == kNone)
        return;
    const Entry& entry = m_entries[head];
    if (step == 1)
        __builtin_prefetch(&entry);
    else if (entry.cellHash == cellHash)
        __builtin_prefetch(entry.vertex);
}

bool PositionIndex::SpansEveryEntry(const Cell& from, const Cell& to) const
{
    // NaN corners or a box wider than the index is long: walking the entries is cheaper.
    const double cells = (double(to.x) - double(from.x) + 1.0) * (double(to.y) - double(from.y) + 1.0) *
                         (double(to.z) - double(from.z) + 1.0);
    const bool nanCorner = from.x == std::numeric_limits<std::int64_t>::min() ||
                           from.y == std::numeric_limits<std::int64_t>::min() ||
                           from.z == std::numeric_limits<std::int64_t>::min() ||
                           to.x == std::numeric_limits<std::int64_t>::min() ||
                           to.y == std::numeric_limits<std::int64_t>::min() ||
                           to.z == std::numeric_limits<std::int64_t>::min();
    return nanCorner || !(cells <= 8.0 + double(m_size));
}

void PositionIndex::Changed()
{
    m_wideSearches = 0;
    if (m_coarse.IsBuilt())
        m_coarse.Clear();
}

template <typename Visitor>
void PositionIndex::VisitBox(const glm::dvec3& low, const glm::dvec3& high, Visitor&& visit) const
{
    if (m_size == 0)
        return;
    const Cell from = CellOf(low);
    const Cell to = CellOf(high);
    if (SpansEveryEntry(from, to)) {
        for (const Entry& entry : m_entries) {
            if (entry.vertex)
                visit(entry);
        }
        return;
    }
    // Neighbouring cells mostly lie in one block, whose hash is worked out once.
    Cell block{0, 0, 0};
    std::uint32_t blockHash = 0;
    bool blockKnown = false;
    for (std::int64_t x = from.x; x <= to.x; ++x) {
        for (std::int64_t y = from.y; y <= to.y; ++y) {
            for (std::int64_t z = from.z; z <= to.z; ++z) {
                const Cell cell{x, y, z};
                if (!blockKnown || block.x != x >> 3 || block.y != y >> 3 || block.z != z >> 3) {
                    block = Cell{x >> 3, y >> 3, z >> 3};
                    blockHash = HashOf(block);
                    blockKnown = true;
                }
                if (!MayHold(blockHash, BitOf(cell)))
                    continue;
                // A bucket may also hold entries of other cells; the hash tells most of them apart
                // and the visitor's own test the rest.
                const std::uint32_t cellHash = HashOf(cell);
                for (Handle h = m_buckets[BucketOf(cellHash)]; h != kNone; h = m_entries[h].next) {
                    if (m_entries[h].cellHash == cellHash)
                        visit(m_entries[h]);
                }
            }
        }
    }
}

Vertex* PositionIndex::FindWithin(const glm::dvec3& position, double tolerance) const
{
    if (m_size == 0)
        return nullptr;
    // Welding a triangle soup mostly meets positions that are already indexed exactly; identical
    // positions count as the same whatever the tolerance.
    Vertex* lowest = nullptr;
    const Cell cell = CellOf(position);
    const std::uint32_t cellHash = HashOf(cell);
    const Handle first = MayHold(cell) ? m_buckets[BucketOf(cellHash)] : kNone;
    for (Handle h = first; h != kNone; h = m_entries[h].next) {
        const Entry& entry = m_entries[h];
        if (entry.cellHash == cellHash && entry.vertex->GetPosition() == position &&
            (!lowest || entry.vertex->GetIndex() < lowest->GetIndex()))
            lowest = entry.vertex;
    }
    if (lowest || !(tolerance > 0.0))
        return lowest;
    // The box is a little wider than the tolerance so that rounding of position +- tolerance
    // cannot hide an entry; the exact test below decides.
    const glm::dvec3 reach(tolerance * (1.0 + 1e-6));
    Vertex* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    VisitBox(position - reach, position + reach, [&](const Entry& entry) {
        const glm::dvec3 d = entry.vertex->GetPosition() - position;
        if (!(std::abs(d.x) < tolerance && std::abs(d.y) < tolerance && std::abs(d.z) < tolerance))
            return;
        const double distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!best || distance < bestDistance ||
            (distance == bestDistance && entry.vertex->GetIndex() < best->GetIndex())) {
            best = entry.vertex;
            bestDistance = distance;
        }
    });
    return best;
}

Vertex* PositionIndex::FindNearest(const glm::dvec3& position, double maxDistance) const
{
    if (!(maxDistance > 0.0))
        return nullptr;
    const double reach = maxDistance * (1.0 + 1e-6);
    Vertex* best = nullptr;
    double bestDistance = maxDistance;
    // The nearest strictly within the distance, lowest index on a tie: the same whatever the order
    // of the visits.
    const auto consider = [&](Vertex* vertex) {
        const double distance = glm::length(vertex->GetPosition() - position);
        if (distance < bestDistance || (best && distance == bestDistance && vertex->GetIndex() < best->GetIndex())) {
            best = vertex;
            bestDistance = distance;
        }
    };
    const glm::dvec3 low = position - glm::dvec3(reach);
    const glm::dvec3 high = position + glm::dvec3(reach);
    // A reach of many cells would walk every entry; with a finite box, a vertex that is not finite
    // is never nearer than the distance, so the coarse grid, which leaves those out, finds the same.
    const bool finiteBox = std::isfinite(low.x) && std::isfinite(low.y) && std::isfinite(low.z) &&
                           std::isfinite(high.x) && std::isfinite(high.y) && std::isfinite(high.z);
    if (m_size > 0 && finiteBox && SpansEveryEntry(CellOf(low), CellOf(high)) &&
        (m_coarse.IsBuilt() || ++m_wideSearches >= 2)) {
        if (!m_coarse.IsBuilt()) {
            m_coarse.Build(m_entries.size(), [this](std::size_t handle) -> const glm::dvec3* {
                const Vertex* vertex = m_entries[handle].vertex;
                return vertex ? &vertex->GetPosition() : nullptr;
            });
        }
        m_coarse.VisitBox(low, high, [&](std::uint32_t handle) { consider(m_entries[handle].vertex); });
        return best;
    }
    VisitBox(low, high, [&](const Entry& entry) { consider(entry.vertex); });
    return best;
}

} // namespace MeshLib
