/*
 * Hands out memory blocks, each with a header in the 64 bytes before it that tells how to give it
 * back. AllocateLargeBlock takes small requests from the heap and maps the others; freeing and
 * page release tell the two apart by the header's length. LargeBuffer holds one block and reuses
 * it while it is big enough.
 */
#include "zelk/utils/LargeBlock.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace Zelk::Utils {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapOnly = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapOnly = true;
#else
constexpr bool kHeapOnly = false;
#endif
#else
constexpr bool kHeapOnly = false;
#endif

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;
// Keeps the block 64-byte aligned.
constexpr std::size_t kHeaderSize = 64;

// Just before every block.
struct BlockHeader {
    void* base; // of the mapping, or of the heap memory
    std::size_t length; // of the mapping; 0 when from the heap
};

BlockHeader* HeaderOf(void* block)
{
    return reinterpret_cast<BlockHeader*>(static_cast<char*>(block) - kHeaderSize);
}

} // namespace

void* AllocateLargeBlock(std::size_t bytes, bool largePages)
{
    // Keeps the roundings and additions below from wrapping round to a small size.
    if (bytes > ~std::size_t(0) - 2 * kHugePage)
        return nullptr;
    if (!MapsLargeBlocks() || bytes < kHugePage) {
        // Room for the header, rounded up to a multiple of 64 as aligned_alloc wants: 100 bytes
        // take 192.
        void* base = std::aligned_alloc(kHeaderSize, (bytes + 2 * kHeaderSize - 1) & ~(kHeaderSize - 1));
        if (!base)
            return nullptr;
        void* block = static_cast<char*>(base) + kHeaderSize;
        *HeaderOf(block) = BlockHeader { base, 0 };
        return block;
    }
    // The tail is not rounded to a large page: the system backs it with small ones.
    const std::size_t length = kHugePage + ((bytes + kPage - 1) & ~(kPage - 1));
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // Only advice: where the system has no large pages the block works as any other.
    if (largePages)
        madvise(base, length, MADV_HUGEPAGE);
#endif
    const auto start = reinterpret_cast<std::uintptr_t>(base) + kHeaderSize;
    // Rounds up to the next 2 MB boundary that leaves room for the header. The extra 2 MB in
    // length covers the worst case, a base already on a boundary.
    void* block = reinterpret_cast<void*>((start + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1));
    *HeaderOf(block) = BlockHeader { base, length };
    return block;
}

bool MapsLargeBlocks()
{
    return !kHeapOnly;
}

void FreeLargeBlock(void* block)
{
    if (!block)
        return;
    // Copied first, because the header lies in the memory about to be freed.
    const BlockHeader header = *HeaderOf(block);
    if (header.length)
        munmap(header.base, header.length);
    else
        std::free(header.base);
}

void ReleaseLargeBlockPages(void* block, std::size_t from, std::size_t to)
{
    if (!block || from >= to || HeaderOf(block)->length == 0)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    // Rounded inwards, as a page partly outside the range still holds bytes in use: 100 to 10000
    // releases only 4096 to 8192.
    const std::uintptr_t first = (start + from + kPage - 1) & ~std::uintptr_t(kPage - 1);
    const std::uintptr_t last = (start + to) & ~std::uintptr_t(kPage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
{
    *this = std::move(other);
}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept
{
    if (this != &other) {
        m_data = std::move(other.m_data);
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        other.m_size = 0;
        other.m_capacity = 0;
    }
    return *this;
}

bool LargeBuffer::Resize(std::size_t size)
{
    if (size > m_capacity) {
        // The old block goes first, so the two are never held together; growing therefore loses
        // the bytes.
        m_data.reset();
        m_size = 0;
        m_capacity = 0;
        m_data.reset(static_cast<char*>(AllocateLargeBlock(size)));
        if (!m_data)
            return false;
        m_capacity = size;
    }
    m_size = size;
    return true;
}

void LargeBuffer::Clear()
{
    m_data.reset();
    m_size = 0;
    m_capacity = 0;
}

} // namespace Zelk::Utils
