#include "zelk/geometry/VertexFaceTable.h"

#include "zelk/math/RenderableFace.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/RunShares.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

// Below this many faces a build is left to one core.
constexpr std::size_t kThreadedBuildFaces = 1u << 16;
// How many words of face bits ahead the placing asks for the faces.
constexpr std::size_t kPrefetchWords = 2;

// The bits of word w of used for faces below faceCount.
std::uint32_t UsedWord(const std::vector<std::uint32_t>& used, std::size_t w, unsigned faceCount)
{
    const std::size_t first = w * 32;
    if (w >= used.size() || first >= faceCount)
        return 0;
    const std::size_t left = faceCount - first;
    return left >= 32 ? used[w] : used[w] & ((1u << left) - 1u);
}

} // namespace

bool VertexFaceTable::Build(const RenderableFace* faces, unsigned faceCount, unsigned vertexCount,
    const std::vector<std::uint32_t>& used, unsigned workers)
{
    const std::size_t wordCount = (std::size_t(faceCount) + 31) / 32;
    std::size_t usedCount = 0;
    for (std::size_t w = 0; w < wordCount; ++w)
        usedCount += static_cast<std::size_t>(__builtin_popcount(UsedWord(used, w, faceCount)));
    const std::size_t itemCount = 3 * usedCount;
    workers = usedCount >= kThreadedBuildFaces ? std::max(1u, workers) : 1u;
    if (!Reserve(vertexCount, itemCount, workers)) {
        Utils::Log("VertexFaceTable::Build Memory error on %u faces", faceCount);
        return false;
    }

    // Each worker takes a run of whole words of face bits and counts its faces' corners in its own
    // array; the counts give each worker's end within each vertex's run, and each worker places its
    // faces from its last one back: every run ends up in face order, the same on any number of
    // workers, and the first worker's array at the runs' starts.
    const auto countsOf = [&](unsigned share) { return share == 0 ? m_starts.get() : m_spareCounts[share - 1].get(); };
    const auto wordsOf = [&](unsigned share) {
        return std::make_pair(wordCount * share / workers, wordCount * (share + 1) / workers);
    };
    Utils::RunShares(workers, [&](unsigned share) {
        std::uint32_t* counts = countsOf(share);
        std::fill(counts, counts + vertexCount + 1, 0u);
        const auto [first, end] = wordsOf(share);
        for (std::size_t w = first; w < end; ++w) {
            for (std::uint32_t bits = UsedWord(used, w, faceCount); bits != 0; bits &= bits - 1) {
                const std::size_t f = w * 32 + static_cast<std::size_t>(__builtin_ctz(bits));
                for (std::uint32_t c : faces[f].indices)
                    ++counts[c];
            }
        }
    });
    std::uint32_t end = 0;
    for (unsigned v = 0; v < vertexCount; ++v) {
        for (unsigned share = 0; share < workers; ++share) {
            std::uint32_t& count = countsOf(share)[v];
            end += count;
            count = end;
        }
    }
    m_starts[vertexCount] = end;
    std::uint32_t* items = m_items.get();
    Utils::RunShares(workers, [&](unsigned share) {
        std::uint32_t* ends = countsOf(share);
        const auto [first, last] = wordsOf(share);
        for (std::size_t w = last; w-- > first;) {
            // Faces a few words back: a walk down through memory is one the hardware does not
            // foresee as well as one up.
            if (w >= first + kPrefetchWords) {
                const char* ahead = reinterpret_cast<const char*>(faces + (w - kPrefetchWords) * 32);
                for (std::size_t offset = 0; offset < 32 * sizeof(RenderableFace); offset += 64)
                    __builtin_prefetch(ahead + offset);
            }
            for (std::uint32_t bits = UsedWord(used, w, faceCount); bits != 0;) {
                const int bit = 31 - __builtin_clz(bits);
                bits &= ~(1u << bit);
                const auto f = static_cast<std::uint32_t>(w * 32 + static_cast<std::size_t>(bit));
                for (std::uint32_t c : faces[f].indices)
                    items[--ends[c]] = f;
            }
        }
    });
    return true;
}

bool VertexFaceTable::Reserve(unsigned vertexCount, std::size_t itemCount, unsigned workers)
{
    const auto allocate = [](std::size_t count) {
        // Small pages: a run of large ones costs more to have than it saves here, and more unevenly.
        return Utils::LargeArray<std::uint32_t>(static_cast<std::uint32_t*>(
            Utils::AllocateLargeBlock(std::max<std::size_t>(count, 1) * sizeof(std::uint32_t), false)));
    };
    bool fine = true;
    if (!m_starts || vertexCount > m_vertexCapacity) {
        m_spareCounts.clear();
        m_starts = allocate(std::size_t(vertexCount) + 1);
        m_vertexCapacity = vertexCount;
        fine = m_starts != nullptr;
    }
    if (fine && (!m_items || itemCount > m_itemCapacity)) {
        m_items = allocate(itemCount);
        m_itemCapacity = itemCount;
        fine = m_items != nullptr;
    }
    while (fine && m_spareCounts.size() + 1 < workers) {
        m_spareCounts.push_back(allocate(std::size_t(m_vertexCapacity) + 1));
        fine = m_spareCounts.back() != nullptr;
    }
    if (!fine) {
        m_starts.reset();
        m_items.reset();
        m_spareCounts.clear();
        m_vertexCapacity = 0;
        m_itemCapacity = 0;
    }
    return fine;
}

} // namespace Zelk::Geometry
