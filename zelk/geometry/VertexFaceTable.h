#pragma once

#include "zelk/utils/LargeBlock.h"

#include <cstdint>
#include <vector>

namespace Zelk::Geometry {

struct RenderableFace;

// The faces around each vertex, in face order, in two flat arrays: where each vertex's run starts,
// and the runs. An edit that changes many fans at once makes the table again from the faces it
// kept instead of editing lists one by one: the arrays only shrink, so a new build takes no fresh
// memory. A face with a repeated corner is listed once per corner.
class VertexFaceTable {
public:
    // One vertex's faces; valid until the next Build.
    struct Fan {
        const std::uint32_t* items = nullptr;
        unsigned count = 0;
        unsigned GetCount() const { return count; }
        std::uint32_t operator[](unsigned i) const { return items[i]; }
    };

    // The faces whose bit is set in used (bit f % 32 of word f / 32; faces beyond it are left out),
    // on up to workers threads; the table is the same on any number. Every corner must be below
    // vertexCount. False, logged, with the table empty, when the memory cannot be had.
    bool Build(const RenderableFace* faces, unsigned faceCount, unsigned vertexCount,
        const std::vector<std::uint32_t>& used, unsigned workers = 1);

    Fan GetFan(std::uint32_t v) const { return { m_items.get() + m_starts[v], m_starts[v + 1] - m_starts[v] }; }

private:
    // Arrays for the counts; false, with the table empty, when they cannot be had.
    bool Reserve(unsigned vertexCount, std::size_t itemCount, unsigned workers);

    Utils::LargeArray<std::uint32_t> m_starts; // m_vertexCapacity + 1 entries
    Utils::LargeArray<std::uint32_t> m_items;
    // The counts of the workers after the first, as many entries as m_starts.
    std::vector<Utils::LargeArray<std::uint32_t>> m_spareCounts;
    unsigned m_vertexCapacity = 0;
    std::size_t m_itemCapacity = 0;
};

} // namespace Zelk::Geometry
