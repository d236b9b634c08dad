#pragma once

#include <cstddef>
#include <memory>

namespace Zelk::Utils {

// Uninitialised memory for one large array, 64-byte aligned. Blocks from 2 MB up are mapped on their
// own, aligned to and asked to be backed by 2 MB pages: a large mesh then takes a few hundred page
// faults instead of tens of thousands, which on a loaded or virtual machine is most of the cost of
// making it, and its memory goes back to the system when it is freed. Null when the memory cannot be
// had. Free with FreeLargeBlock (or hold in a LargeArray).
void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block);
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
