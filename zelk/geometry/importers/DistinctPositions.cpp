#include "zelk/geometry/importers/DistinctPositions.h"

#include "zelk/math/RenderableVertex.h"
#include "zelk/utils/LargeBlock.h"

#include <cstdint>
#include <cstring>

namespace Zelk::Geometry::Importers {

namespace {

// -0 and +0 are one key.
std::uint32_t KeyBits(float value)
{
    if (value == 0.0f)
        value = 0.0f;
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::uint64_t HashOf(const std::uint32_t key[3])
{
    std::uint64_t h = key[0] * 0x9E3779B97F4A7C15ull;
    h ^= (h >> 29) + key[1] * 0xC2B2AE3D27D4EB4Full;
    h ^= (h >> 31) + key[2] * 0x165667B19E3779F9ull;
    return h ^ (h >> 32);
}

} // namespace

bool ArePositionsDistinct(const RenderableVertex* vertices, std::size_t count)
{
    if (count < 2)
        return true;
    if (count >= 0xFFFFFFFFu)
        return false;
    // One vertex number (plus one, 0 empty) a slot, at most two thirds full; a slot's position is
    // read from the vertex records.
    std::size_t slotCount = 1024;
    while (slotCount < count + count / 2)
        slotCount *= 2;
    const std::size_t mask = slotCount - 1;
    Utils::LargeArray<std::uint32_t> table(
        static_cast<std::uint32_t*>(Utils::AllocateLargeBlock(slotCount * sizeof(std::uint32_t))));
    if (!table)
        return false;
    // Fresh mapped pages read as zero; a block from the heap does not.
    if (!Utils::MapsLargeBlocks() || slotCount * sizeof(std::uint32_t) < (std::size_t(2) << 20))
        std::memset(table.get(), 0, slotCount * sizeof(std::uint32_t));
    const auto keyOf = [&](std::size_t v, std::uint32_t key[3]) {
        const Math::Point& p = vertices[v].position;
        key[0] = KeyBits(p.x);
        key[1] = KeyBits(p.y);
        key[2] = KeyBits(p.z);
    };
    // The slot of a vertex this many ahead is fetched into the cache now: a random read.
    constexpr std::size_t kAhead = 8;
    std::uint64_t hashes[kAhead];
    for (std::size_t v = 0; v < kAhead && v < count; ++v) {
        std::uint32_t key[3];
        keyOf(v, key);
        hashes[v] = HashOf(key);
        __builtin_prefetch(&table[hashes[v] & mask]);
    }
    for (std::size_t v = 0; v < count; ++v) {
        const std::uint64_t hash = hashes[v % kAhead];
        if (v + kAhead < count) {
            std::uint32_t ahead[3];
            keyOf(v + kAhead, ahead);
            hashes[v % kAhead] = HashOf(ahead);
            __builtin_prefetch(&table[hashes[v % kAhead] & mask]);
        }
        const Math::Point& p = vertices[v].position;
        // A NaN equals nothing, not even itself.
        if (p.x != p.x || p.y != p.y || p.z != p.z)
            continue;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t entry = table[slot];
            if (entry == 0) {
                table[slot] = static_cast<std::uint32_t>(v + 1);
                break;
            }
            if (vertices[entry - 1].position == p)
                return false;
        }
    }
    return true;
}

} // namespace Zelk::Geometry::Importers
