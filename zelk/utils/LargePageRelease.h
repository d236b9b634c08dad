#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace Zelk::Utils {

// Gives the large pages of a block from AllocateLargeBlock back to the system as the parts laid
// out on them are done with, each page whole once the last part on it is: releasing part of a
// large page would make the system split it into small ones. Parts are byte ranges of the block;
// all are added before the first is done. Done may be called from several threads at once.
class LargePageRelease {
public:
    LargePageRelease() = default;
    LargePageRelease(void* block, std::size_t bytes);

    void Add(std::size_t from, std::size_t to);
    // Each part added is done once; its pages read as zero afterwards if no other part is on them.
    void Done(std::size_t from, std::size_t to);

private:
    void* m_block = nullptr;
    std::size_t m_bytes = 0;
    // Parts not yet done on each large page.
    std::unique_ptr<std::atomic<unsigned>[]> m_parts;
};

} // namespace Zelk::Utils
