#pragma once

#include <cstddef>

namespace MeshLib {

// Asks the system to back the whole 2 MiB pages inside [data, data + bytes) with huge pages when
// they are first touched. A mesh of millions of elements is read in random order, and with small
// pages nearly every such read also walks the page tables. Only a hint: call it before the
// memory is written; where huge pages are not offered nothing changes.
void AdviseHugePages(const void* data, std::size_t bytes);

// Memory for one large block of elements, aligned to a huge page and advised as above; free with
// FreeHugeBlock.
void* AllocateHugeBlock(std::size_t bytes);
void FreeHugeBlock(void* block);

constexpr std::size_t kHugePageSize = std::size_t(2) << 20;

} // namespace MeshLib
