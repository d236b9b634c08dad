#pragma once

#include <cstdint>
#include <cstring>

namespace MeshLib {

// A short ordered list of 32-bit element indices that lives inside its owner: up to seven in
// place, longer lists in one heap block. Sized for the polygons around a vertex, so that the
// usual five to seven cost no allocation. Not copyable; the owner calls Release before it goes.
class IndexList {
public:
    static constexpr std::uint32_t kInline = 7;

    IndexList() { m_words[kCountWord] = 0; }
    IndexList(const IndexList&) = delete;
    IndexList& operator=(const IndexList&) = delete;

    std::uint32_t size() const { return m_words[kCountWord]; }
    bool empty() const { return size() == 0; }
    bool IsOnHeap() const { return size() > kInline; }
    const std::uint32_t* data() const { return IsOnHeap() ? Heap() + 1 : m_words; }
    const std::uint32_t* begin() const { return data(); }
    const std::uint32_t* end() const { return data() + size(); }

    // Returns true when the list moved to the heap.
    bool PushFront(std::uint32_t value)
    {
        const std::uint32_t n = size();
        bool moved = false;
        std::uint32_t* items;
        if (n < kInline) {
            items = m_words;
        } else if (n == kInline) {
            std::uint32_t* heap = Allocate(2 * kInline + 2);
            std::memcpy(heap + 1, m_words, n * sizeof(std::uint32_t));
            SetHeap(heap);
            items = heap + 1;
            moved = true;
        } else {
            std::uint32_t* heap = Heap();
            if (n == heap[0]) {
                std::uint32_t* larger = Allocate(2 * heap[0]);
                std::memcpy(larger + 1, heap + 1, n * sizeof(std::uint32_t));
                delete[] heap;
                SetHeap(larger);
                heap = larger;
            }
            items = heap + 1;
        }
        std::memmove(items + 1, items, n * sizeof(std::uint32_t));
        items[0] = value;
        m_words[kCountWord] = n + 1;
        return moved;
    }

    // Removes the first occurrence, keeping the order of the rest; returns true when the list
    // left the heap.
    bool Erase(std::uint32_t value)
    {
        const std::uint32_t n = size();
        std::uint32_t* items = IsOnHeap() ? Heap() + 1 : m_words;
        std::uint32_t i = 0;
        while (i < n && items[i] != value)
            ++i;
        if (i == n)
            return false;
        std::memmove(items + i, items + i + 1, (n - i - 1) * sizeof(std::uint32_t));
        if (n - 1 == kInline) {
            std::uint32_t* heap = Heap();
            std::memcpy(m_words, heap + 1, kInline * sizeof(std::uint32_t));
            delete[] heap;
            m_words[kCountWord] = n - 1;
            return true;
        }
        m_words[kCountWord] = n - 1;
        return false;
    }

    void Replace(std::uint32_t from, std::uint32_t to)
    {
        std::uint32_t* items = IsOnHeap() ? Heap() + 1 : m_words;
        for (std::uint32_t i = 0, n = size(); i < n; ++i) {
            if (items[i] == from) {
                items[i] = to;
                return;
            }
        }
    }

    void Release()
    {
        if (IsOnHeap())
            delete[] Heap();
        m_words[kCountWord] = 0;
    }

private:
    static constexpr std::uint32_t kCountWord = kInline;

    // The heap block starts with its capacity.
    static std::uint32_t* Allocate(std::uint32_t capacity)
    {
        std::uint32_t* block = new std::uint32_t[capacity + 1];
        block[0] = capacity;
        return block;
    }
    std::uint32_t* Heap() const
    {
        std::uint32_t* heap;
        std::memcpy(&heap, m_words, sizeof(heap));
        return heap;
    }
    void SetHeap(std::uint32_t* heap) { std::memcpy(m_words, &heap, sizeof(heap)); }

    std::uint32_t m_words[kInline + 1];
};

} // namespace MeshLib
