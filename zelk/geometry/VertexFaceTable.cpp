#include "zelk/geometry/VertexFaceTable.h"

#include "zelk/math/RenderableFace.h"
#include "zelk/utils/Log.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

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
    const std::vector<std::uint32_t>& used)
{
    const std::size_t wordCount = (std::size_t(faceCount) + 31) / 32;
    std::size_t usedCount = 0;
    for (std::size_t w = 0; w < wordCount; ++w)
        usedCount += static_cast<std::size_t>(__builtin_popcount(UsedWord(used, w, faceCount)));
    const std::size_t itemCount = 3 * usedCount;
    if (!m_starts || vertexCount > m_vertexCount) {
        m_starts.reset(static_cast<std::uint32_t*>(
            Utils::AllocateLargeBlock((std::size_t(vertexCount) + 1) * sizeof(std::uint32_t), false)));
        m_vertexCount = m_starts ? vertexCount : 0;
    }
    if (m_starts && (!m_items || itemCount > m_itemCapacity)) {
        m_items.reset(static_cast<std::uint32_t*>(
            Utils::AllocateLargeBlock(std::max<std::size_t>(itemCount, 1) * sizeof(std::uint32_t), false)));
        m_itemCapacity = m_items ? itemCount : 0;
    }
    if (!m_starts || !m_items) {
        Utils::Log("VertexFaceTable::Build Memory error on %u faces", faceCount);
        m_starts.reset();
        m_items.reset();
        m_vertexCount = 0;
        m_itemCapacity = 0;
        return false;
    }
    m_vertexCount = vertexCount;

    // Counts, then each vertex's end, then the faces from the last one back, so that every run
    // ends up in face order and each entry of starts at its run's start.
    std::uint32_t* starts = m_starts.get();
    std::fill(starts, starts + vertexCount + 1, 0u);
    for (std::size_t w = 0; w < wordCount; ++w) {
        for (std::uint32_t bits = UsedWord(used, w, faceCount); bits != 0; bits &= bits - 1) {
            const std::size_t f = w * 32 + static_cast<std::size_t>(__builtin_ctz(bits));
            for (std::uint32_t c : faces[f].indices)
                ++starts[c];
        }
    }
    std::uint32_t end = 0;
    for (unsigned v = 0; v < vertexCount; ++v) {
        end += starts[v];
        starts[v] = end;
    }
    starts[vertexCount] = end;
    std::uint32_t* items = m_items.get();
    for (std::size_t w = wordCount; w-- > 0;) {
        for (std::uint32_t bits = UsedWord(used, w, faceCount); bits != 0;) {
            const int bit = 31 - __builtin_clz(bits);
            bits &= ~(1u << bit);
            const auto f = static_cast<std::uint32_t>(w * 32 + static_cast<std::size_t>(bit));
            for (std::uint32_t c : faces[f].indices)
                items[--starts[c]] = f;
        }
    }
    return true;
}

} // namespace Zelk::Geometry
