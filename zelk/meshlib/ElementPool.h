#pragma once

#include "zelk/meshlib/HugePages.h"

#include <cstddef>
#include <memory>
#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace MeshLib {

// Allocates mesh elements in blocks and recycles freed slots, so that a mesh of millions of
// vertices does not make one heap allocation per element. Not thread-safe; the owner destroys
// every live element before the pool goes away.
template <typename T>
class ElementPool {
public:
    ElementPool() = default;
    ElementPool(const ElementPool&) = delete;
    ElementPool& operator=(const ElementPool&) = delete;

    template <typename... Args>
    T* Create(Args&&... args)
    {
        Slot* slot = m_free;
        if (slot) {
            m_free = slot->next;
        } else {
            if (m_used == m_blockSize || m_blocks.empty())
                AddBlock();
            slot = &m_blocks.back()[m_used++];
        }
        return ::new (static_cast<void*>(slot->storage)) T(std::forward<Args>(args)...);
    }

    void Destroy(T* element)
    {
        if (!element)
            return;
        element->~T();
        Slot* slot = reinterpret_cast<Slot*>(element);
        slot->next = m_free;
        m_free = slot;
    }

    // Forgets every slot without running the destructors of elements still alive; the owner
    // releases whatever those hold first.
    void Release()
    {
        m_blocks.clear();
        m_free = nullptr;
        m_used = 0;
        m_blockSize = kFirstBlockSize;
    }

private:
    union Slot {
        Slot* next;
        alignas(T) unsigned char storage[sizeof(T)];
    };

    struct BlockDeleter {
        bool huge;
        void operator()(Slot* block) const
        {
            if (huge)
                FreeHugeBlock(block);
            else
                delete[] block;
        }
    };

    static constexpr std::size_t kFirstBlockSize = 64;
    // Blocks grow to two huge pages, which a large mesh fills whole.
    static constexpr std::size_t kLargestBlockSize = 2 * kHugePageSize / sizeof(Slot);

    void AddBlock()
    {
        if (!m_blocks.empty() && m_blockSize < kLargestBlockSize)
            m_blockSize = std::min(2 * m_blockSize, kLargestBlockSize);
        const std::size_t bytes = m_blockSize * sizeof(Slot);
        if (bytes >= kHugePageSize)
            m_blocks.emplace_back(static_cast<Slot*>(AllocateHugeBlock(bytes)), BlockDeleter{true});
        else
            m_blocks.emplace_back(new Slot[m_blockSize], BlockDeleter{false});
        m_used = 0;
    }

    std::vector<std::unique_ptr<Slot[], BlockDeleter>> m_blocks;
    Slot* m_free = nullptr;
    std::size_t m_used = 0;
    std::size_t m_blockSize = kFirstBlockSize;
};

} // namespace MeshLib
