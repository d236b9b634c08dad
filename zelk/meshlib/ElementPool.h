#pragma once

#include <cstddef>
#include <memory>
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

    static constexpr std::size_t kFirstBlockSize = 64;
    static constexpr std::size_t kLargestBlockSize = 16384;

    void AddBlock()
    {
        if (!m_blocks.empty() && m_blockSize < kLargestBlockSize)
            m_blockSize *= 2;
        m_blocks.emplace_back(new Slot[m_blockSize]);
        m_used = 0;
    }

    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    Slot* m_free = nullptr;
    std::size_t m_used = 0;
    std::size_t m_blockSize = kFirstBlockSize;
};

} // namespace MeshLib
