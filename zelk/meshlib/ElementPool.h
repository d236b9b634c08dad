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
            if (m_blocks.empty() || m_used == m_sizes[m_current])
                NextBlock();
            slot = &m_blocks[m_current][m_used++];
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
        m_sizes.clear();
        m_current = 0;
        m_free = nullptr;
        m_used = 0;
        m_blockSize = kFirstBlockSize;
    }

    // As Release, but the blocks stay to be filled again in their order: a mesh rebuilt many
    // times pays for its memory, and its page faults, once.
    void Recycle()
    {
        m_current = 0;
        m_free = nullptr;
        m_used = 0;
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

    void NextBlock()
    {
        m_used = 0;
        if (!m_blocks.empty() && m_current + 1 < m_blocks.size()) {
            ++m_current;
            return;
        }
        if (!m_blocks.empty() && m_blockSize < kLargestBlockSize)
            m_blockSize = std::min(2 * m_blockSize, kLargestBlockSize);
        const std::size_t bytes = m_blockSize * sizeof(Slot);
        if (bytes >= kHugePageSize)
            m_blocks.emplace_back(static_cast<Slot*>(AllocateHugeBlock(bytes)), BlockDeleter{true});
        else
            m_blocks.emplace_back(new Slot[m_blockSize], BlockDeleter{false});
        m_sizes.push_back(m_blockSize);
        m_current = m_blocks.size() - 1;
    }

    std::vector<std::unique_ptr<Slot[], BlockDeleter>> m_blocks;
    std::vector<std::size_t> m_sizes;
    std::size_t m_current = 0;
    Slot* m_free = nullptr;
    std::size_t m_used = 0;
    std::size_t m_blockSize = kFirstBlockSize;
};

} // namespace MeshLib
