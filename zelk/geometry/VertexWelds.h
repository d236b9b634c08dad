#pragma once

#include "zelk/math/RenderableVertex.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace Zelk::Geometry {

class Renderable;

// The merges of a mesh's weld: each vertex within 2^-23 per axis of a lower one goes into the
// lowest such. Found without changing the arrays, so that other work on them (their normals) can
// run meanwhile, and applied after. positionsDistinct: no two vertices hold the same position (an
// importer that welded identical corners says so), which spares the search for most vertices.
class VertexWelds {
public:
    VertexWelds(const RenderableVertex* vertices, unsigned count, bool positionsDistinct);
    // The same search on the positions alone, 12 bytes a vertex against the 80 of a record: what
    // an importer holds before it makes the records.
    VertexWelds(const Math::Point* positions, unsigned count, bool positionsDistinct);
    // The same search among distinct positions, given only the vertices that may meet another
    // (MayMeetAnother), in increasing order, with their positions: what an importer can copy out
    // before it lets its positions go.
    VertexWelds(const unsigned* vertices, const Math::Point* positions, std::size_t count);

    // False when, among distinct positions, no other can lie within the tolerance of this one:
    // beyond 1 from zero on an axis the next floats lie a tolerance away or further, and a
    // difference must be below the tolerance (their difference is exact), so a vertex that far out
    // on every axis is equal only to its own position. At 1 itself the float below lies half a
    // tolerance away. Inline: it is asked of every vertex.
    static bool MayMeetAnother(const Math::Point& p)
    {
        return !(std::fabs(p.x) > 1.0f && std::fabs(p.y) > 1.0f && std::fabs(p.z) > 1.0f);
    }

    bool IsEmpty() const { return m_merged.empty(); }
    // Merges the vertices of the arrays the search was made on (and their soft-tissue pulls),
    // keeping the others in order, and renumbers the faces' corners.
    void ApplyTo(Renderable& mesh) const;

private:
    // The positions searched, one every `stride` bytes.
    void Search(const char* positions, std::size_t stride, unsigned count, bool positionsDistinct);

    // A merged vertex and the lower one it goes into, by the merged vertex.
    std::vector<std::pair<unsigned, unsigned>> m_merged;
};

} // namespace Zelk::Geometry
