#pragma once

#include "zelk/utils/LargeBlock.h"

#include <vector>

namespace Zelk::Utils {

// Bump allocator for many small arrays that live and die together. Arrays are never freed one by
// one; Clear or the destructor frees every block. One thread at a time. Blocks of 2 MB and more are
// large blocks (see LargeBlock.h): filling one takes a few page faults instead of one every 4 KB,
// which were most of the cost of a pool of many blocks, and they go back to the system when freed.
class MemoryPool {
public:
    explicit MemoryPool(unsigned blockSize);
    ~MemoryPool();

    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // size bytes, uninitialised, at the block's start plus the sizes handed out before it (no further
    // alignment). Null when size exceeds the block size or no new block can be had. The rest of a
    // block too small for a request is left unused.
    void* Allocate(unsigned size);
    void Clear();

    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }

private:
    unsigned m_blockSize;
    std::vector<LargeArray<unsigned char>> m_blocks;
    unsigned m_used = 0; // bytes handed out from the last block
};

} // namespace Zelk::Utils
