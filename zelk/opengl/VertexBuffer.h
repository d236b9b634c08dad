#pragma once

#include <cstddef>
#include <memory>

namespace Zelk::OpenGL {

// The drawable form of one triangle mesh with up to four attributes, filled on the CPU, copied into
// GL buffer objects and drawn with one call. Either every triangle's three corners are written out
// (Allocate, glDrawArrays), or the corners index shared vertices (AllocateIndexed, glDrawElements),
// which the software renderer transforms once for the triangles near each other in the draw.
// Without buffer objects the client arrays are drawn directly and must stay.
// GUI thread with the view's context current.
class VertexBuffer {
public:
    enum Attribute : unsigned { Positions = 1, Normals = 2, Colors = 4, TextureCoordinates = 8 };

    VertexBuffer();
    // Hands the buffer names back to the shared pool.
    ~VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    // Makes room for triangles in each flagged attribute; existing arrays are kept when they are big
    // enough and replaced otherwise. False when memory runs out: nothing is drawn until the next
    // successful Allocate.
    bool Allocate(unsigned flags, unsigned triangles);
    // The indexed form: room for vertices in each flagged attribute and three indices a triangle.
    bool AllocateIndexed(unsigned flags, unsigned triangles, unsigned vertices);
    // Copies the filled triangles into the GL buffers and frees the client arrays.
    void Upload();
    // Draws the filled triangles with the attributes flagged in both mask and the buffer.
    void OGLRender(unsigned mask);
    // Frees the client arrays of the attributes that have a GL buffer; the others keep theirs, which
    // the draw reads when buffer objects are missing.
    void FreeClientArrays();

    unsigned GetFlags() const { return m_flags; }
    unsigned GetCapacity() const { return m_capacity; }
    bool IsIndexed() const { return m_indexed; }
    // 9 floats per triangle; indexed, 3 per vertex.
    float* GetPositions() { return m_arrays[0].get(); }
    // 9 floats per triangle; indexed, 3 per vertex.
    float* GetNormals() { return m_arrays[1].get(); }
    // 12 floats (RGBA) per triangle; indexed, 4 per vertex.
    float* GetColors() { return m_arrays[2].get(); }
    // 6 floats per triangle; indexed, 2 per vertex.
    float* GetTextureCoordinates() { return m_arrays[3].get(); }
    // Indexed: three vertex numbers per triangle, below the filled vertex count.
    unsigned* GetIndices() { return m_indices.get(); }
    // Indexed: vertices the owner filled; Upload sends at most the allocated room.
    void SetFilledVertexCount(unsigned vertices) { m_filledVertices = vertices; }
    unsigned GetFilledVertexCount() const { return m_filledVertices; }
    // Triangles the owner filled; Upload and OGLRender use at most the capacity.
    void SetFilledCount(unsigned triangles) { m_filledCount = triangles; }
    unsigned GetFilledCount() const { return m_filledCount; }
    // GL buffer names in the order positions, normals, colours, texture coordinates (0: none).
    unsigned GetBufferName(int attributeIndex) const { return m_names[attributeIndex]; }

private:
    bool AllocateArrays(unsigned flags, unsigned elements);
    unsigned DrawnTriangles() const;
    unsigned DrawnVertices() const;
    void DrawIndexed(int corners, const unsigned* indices) const;

    unsigned m_flags = 0;
    unsigned m_names[4] = { 0, 0, 0, 0 };
    unsigned m_capacity = 0;
    std::unique_ptr<float[]> m_arrays[4];
    // Floats each client array has room for: reuse must never write past it.
    std::size_t m_arrayFloats[4] = { 0, 0, 0, 0 };
    unsigned m_filledCount = 0;
    bool m_indexed = false;
    unsigned m_vertexCapacity = 0;
    unsigned m_filledVertices = 0;
    std::unique_ptr<unsigned[]> m_indices;
    std::size_t m_indexRoom = 0;
    unsigned m_indexName = 0;
};

} // namespace Zelk::OpenGL
