/*
 * Weighs each vertex once against the spheres around the teeth, then turns the teeth's movements
 * into vertex offsets as often as needed.
 */
#include "zelk/geometry/ToothInfluenceTable.h"

#include "zelk/math/RenderableVertex.h"

namespace Zelk::Geometry {

void ToothInfluenceTable::Build(
    const RenderableVertex* vertices, unsigned vertexCount, const std::map<unsigned, Sphere>& spheres)
{
    if (IsBuilt())
        return;
    auto lists = std::make_unique<std::vector<std::vector<Entry>>>(vertexCount);
    for (unsigned i = 0; i < vertexCount; ++i) {
        for (const auto& [key, sphere] : spheres) {
            const float d = vertices[i].position.Distance(sphere.centre);
            // The strict test keeps weights above 0 and never divides by a zero radius: distance 1
            // in radius 4 weighs 0.75.
            if (d < sphere.radius)
                (*lists)[i].push_back({ 1.0f - d / sphere.radius, key });
        }
    }
    m_lists = std::move(lists);
}

void ToothInfluenceTable::Apply(
    Math::Vector* offsets, unsigned vertexCount, const std::map<unsigned, Math::Vector>& movement) const
{
    for (unsigned i = 0; i < vertexCount; ++i) {
        Math::Vector sum;
        if (m_lists && i < m_lists->size()) {
            for (const Entry& entry : (*m_lists)[i]) {
                const auto found = movement.find(entry.key);
                // A tooth without a movement adds nothing; a vertex no tooth reaches gets a zero
                // offset.
                if (found != movement.end())
                    sum += found->second * entry.weight;
            }
        }
        offsets[i] = sum;
    }
}

} // namespace Zelk::Geometry
