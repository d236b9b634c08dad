/*
 * Allocates blocks on huge page boundaries and passes the huge page hint to the kernel where
 * madvise offers it.
 */
#include "zelk/meshlib/HugePages.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace MeshLib {

void AdviseHugePages(const void* data, std::size_t bytes)
{
#if defined(MADV_HUGEPAGE)
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(data);
    // The start rounds up and the end down: 3 MiB from address 1 MiB leaves the one page from 2 to
    // 4 MiB.
    const std::uintptr_t begin = (start + kHugePageSize - 1) & ~(std::uintptr_t(kHugePageSize) - 1);
    const std::uintptr_t end = (start + bytes) & ~(std::uintptr_t(kHugePageSize) - 1);
    if (data && end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void* AllocateHugeBlock(std::size_t bytes)
{
    // Rounded up because aligned_alloc may require a multiple of the alignment.
    const std::size_t rounded = (bytes + kHugePageSize - 1) & ~(kHugePageSize - 1);
    void* block = std::aligned_alloc(kHugePageSize, rounded);
    if (!block)
        throw std::bad_alloc();
    AdviseHugePages(block, rounded);
    return block;
}

void FreeHugeBlock(void* block)
{
    std::free(block);
}

} // namespace MeshLib
