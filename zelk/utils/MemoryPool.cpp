#include "zelk/utils/MemoryPool.h"

#include <cstdint>

namespace Zelk::Utils {

MemoryPool::MemoryPool(unsigned blockSize) : m_blockSize(blockSize) {}

MemoryPool::~MemoryPool() { Clear(); }

void* MemoryPool::Allocate(unsigned size)
{
    if (size > m_blockSize)
        return nullptr;
    // Summed in 64 bits so a huge request cannot wrap around and pass the test.
    if (m_blocks.empty() || std::uint64_t(m_used) + size > m_blockSize) {
        LargeArray<unsigned char> block(static_cast<unsigned char*>(AllocateLargeBlock(m_blockSize)));
        if (!block)
            return nullptr;
        m_blocks.push_back(std::move(block));
        m_used = 0;
    }
    void* result = m_blocks.back().get() + m_used;
    m_used += size;
    return result;
}

void MemoryPool::Clear()
{
    m_blocks.clear();
    m_used = 0;
}

} // namespace Zelk::Utils
