#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Zelk::Geometry {

struct RenderableVertex;

// For every vertex of a jaw or gum mesh, the teeth that pull it along in the soft-tissue
// simulation, with a weight in (0, 1] per tooth. Built once, applied at every simulation step.
class ToothInfluenceTable {
public:
    struct Sphere {
        Math::Point centre;
        float radius = 0.0f;
    };
    struct Entry {
        float weight;
        std::uint32_t key;
    };

    bool IsBuilt() const { return m_lists != nullptr; }
    // Does nothing once built. A vertex inside a tooth's sphere gets 1 - distance / radius.
    void Build(
        const RenderableVertex* vertices, unsigned vertexCount, const std::map<unsigned, Sphere>& spheres);
    // Writes each vertex's soft-tissue offset: the weighted sum of its teeth's movements.
    void Apply(Math::Vector* offsets, unsigned vertexCount, const std::map<unsigned, Math::Vector>& movement) const;
    void Clear() { m_lists.reset(); }

    const std::vector<Entry>& GetEntries(unsigned vertex) const { return (*m_lists)[vertex]; }

private:
    std::unique_ptr<std::vector<std::vector<Entry>>> m_lists;
};

} // namespace Zelk::Geometry
