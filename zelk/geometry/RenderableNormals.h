#pragma once

#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"

namespace Zelk::Geometry {

// The normals of a mesh's arrays: each face's unit normal, and each vertex's the normalised sum of
// the normals of its smooth faces, summed in face order. The faces can be added while the vertices
// are still being filled, in order as far as their corners exist, so that a reader adds them while
// those vertices are in the cache; every result is the same bits as adding them all at the end.
// The vertex normals must be zero to begin with.
class RenderableNormals {
public:
    RenderableNormals(RenderableFace* faces, unsigned faceCount, RenderableVertex* vertices, unsigned vertexCount)
        : m_faces(faces), m_faceCount(faceCount), m_vertices(vertices), m_vertexCount(vertexCount)
    {
    }

    // Adds the next faces in order, up to the first one with a corner at or past readyVertices.
    void AddFacesBefore(unsigned readyVertices);
    // Adds the remaining faces (skipping those with a corner outside the mesh) and normalises the
    // vertex normals.
    void Finish();

private:
    RenderableFace* m_faces;
    unsigned m_faceCount;
    RenderableVertex* m_vertices;
    unsigned m_vertexCount;
    unsigned m_next = 0;
};

} // namespace Zelk::Geometry
