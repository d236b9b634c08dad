#include "zelk/utils/LargePageRelease.h"

#include "zelk/utils/LargeBlock.h"

#include <algorithm>

namespace Zelk::Utils {

namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

} // namespace

// A mapped block starts on a large page, so the block's offsets divide into its pages.
LargePageRelease::LargePageRelease(void* block, std::size_t bytes)
    : m_block(block)
    , m_bytes(bytes)
    , m_parts(new std::atomic<unsigned>[(bytes + kLargePage - 1) / kLargePage])
{
    const std::size_t pages = (bytes + kLargePage - 1) / kLargePage;
    for (std::size_t p = 0; p < pages; ++p)
        m_parts[p].store(0, std::memory_order_relaxed);
}

void LargePageRelease::Add(std::size_t from, std::size_t to)
{
    if (from >= to)
        return;
    for (std::size_t p = from / kLargePage; p <= (to - 1) / kLargePage; ++p)
        m_parts[p].fetch_add(1, std::memory_order_relaxed);
}

void LargePageRelease::Done(std::size_t from, std::size_t to)
{
    if (from >= to)
        return;
    for (std::size_t p = from / kLargePage; p <= (to - 1) / kLargePage; ++p) {
        // The thread done with the last part gives the page back; acq_rel, so that whatever the
        // threads of the other parts did with it comes before.
        if (m_parts[p].fetch_sub(1, std::memory_order_acq_rel) == 1)
            ReleaseLargeBlockPages(m_block, p * kLargePage, std::min(m_bytes, (p + 1) * kLargePage));
    }
}

} // namespace Zelk::Utils
