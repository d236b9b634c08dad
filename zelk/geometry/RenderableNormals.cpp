#include "zelk/geometry/RenderableNormals.h"

#include "zelk/math/NormalizeInPlace.h"

#include <cstdint>

namespace Zelk::Geometry {

void RenderableNormals::AddFacesBefore(unsigned readyVertices)
{
    RenderableVertex* vertices = m_vertices;
    const unsigned vertexCount = m_vertexCount;
    const bool all = readyVertices >= vertexCount;
    // The normalisation is inlined: an out-of-line call per face and vertex was a fifth of the time.
    // The corners of a face this many ahead are fetched now: in a mesh read from a file whose
    // triangles come in no order each corner is a random read of the large vertex array.
    constexpr unsigned kAhead = 8;
    for (; m_next < m_faceCount; ++m_next) {
        const unsigned f = m_next;
        if (f + kAhead < m_faceCount) {
            for (const std::uint32_t corner : m_faces[f + kAhead].indices)
                if (corner < vertexCount) {
                    __builtin_prefetch(&vertices[corner].position);
                    __builtin_prefetch(&vertices[corner].normal.z, 1);
                }
        }
        RenderableFace& face = m_faces[f];
        const auto& c = face.indices;
        if (c[0] >= readyVertices || c[1] >= readyVertices || c[2] >= readyVertices) {
            if (!all)
                return;
            continue;
        }
        const Math::Point& p0 = vertices[c[0]].position;
        const Math::Point& p1 = vertices[c[1]].position;
        const Math::Point& p2 = vertices[c[2]].position;
        const Math::Vector e1(p2 - p1);
        const Math::Vector e2(p0 - p1);
        Math::Vector normal = e1.Cross(e2);
        if (face.flags & RenderableFace::Smooth) {
            vertices[c[0]].normal += normal;
            vertices[c[1]].normal += normal;
            vertices[c[2]].normal += normal;
        }
        Math::NormalizeInPlace(normal.x, normal.y, normal.z);
        face.normal = normal;
    }
}

void RenderableNormals::Finish()
{
    AddFacesBefore(m_vertexCount);
    for (unsigned i = 0; i < m_vertexCount; ++i) {
        Math::Vector& normal = m_vertices[i].normal;
        Math::NormalizeInPlace(normal.x, normal.y, normal.z);
    }
}

} // namespace Zelk::Geometry
