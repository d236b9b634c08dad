#pragma once

#include <cstddef>
#include <memory>

namespace Zelk::Utils {

// Uninitialised memory for one large array, 64-byte aligned. Blocks from 2 MB up are mapped on their
// own, aligned to and asked to be backed by 2 MB pages: a large mesh then takes a few hundred page
// faults instead of tens of thousands, which on a loaded or virtual machine is most of the cost of
// making it, and its memory goes back to the system when it is freed. Null when the memory cannot be
// had. Free with FreeLargeBlock (or hold in a LargeArray).
// largePages false: mapped on its own all the same, but with small pages, for a block that is
// filled only in part and let go page by page.
void* AllocateLargeBlock(std::size_t bytes, bool largePages = true);
void FreeLargeBlock(void* block);
// Gives the whole pages of bytes [from, to) of a mapped block back to the system: they read as zero
// afterwards. For a reader that is done with the start of a block while it fills another; a block
// from the heap is left as it is.
void ReleaseLargeBlockPages(void* block, std::size_t from, std::size_t to);
// False under the address sanitizer, which sees overflows of heap blocks only: every block is one.
bool MapsLargeBlocks();

struct LargeBlockDeleter {
    void operator()(void* block) const { FreeLargeBlock(block); }
};

// Only for trivially destructible elements: the block is freed without running destructors.
template <class T>
using LargeArray = std::unique_ptr<T[], LargeBlockDeleter>;

// A byte buffer in a large block, for inflated payloads that are read once and dropped.
class LargeBuffer {
public:
    LargeBuffer() = default;
    // The source is left empty.
    LargeBuffer(LargeBuffer&& other) noexcept;
    LargeBuffer& operator=(LargeBuffer&& other) noexcept;

    // False, with the old bytes dropped, when the memory cannot be had. The bytes are not zeroed.
    bool Resize(std::size_t size);
    void Clear();
    char* GetData() { return m_data.get(); }
    const char* GetData() const { return m_data.get(); }
    std::size_t GetSize() const { return m_size; }

private:
    LargeArray<char> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

} // namespace Zelk::Utils
