#pragma once

#include <cstddef>
#include <memory>

namespace Zelk::OpenGL {

// The drawable form of one triangle mesh with up to four attributes, filled on the CPU, copied into
// GL buffer objects and drawn with one call. Either every triangle's three corners are written out
// (Allocate, glDrawArrays), or the corners index shared vertices (AllocateIndexed, glDrawElements),
// which the software renderer transforms once for the triangles near each other in the draw.
// Without buffer objects the client arrays are drawn directly and must stay. MapIndexed instead
// hands out the GL buffers' own stores, which spares the client arrays and the copy.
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
    // As AllocateIndexed, but the attribute pointers are the GL buffers' stores, sized to exactly
    // that many vertices, and the indices to that many triangles; the owner fills them all before
    // Upload and draws nothing in between.
    // False, with no client arrays and nothing to draw, when buffer objects or their mapping are
    // missing or there is nothing to map: the owner then uses AllocateIndexed.
    bool MapIndexed(unsigned flags, unsigned triangles, unsigned vertices);
    // Copies the filled triangles into the GL buffers and frees the client arrays; a mapped buffer
    // is handed back to GL instead.
    void Upload();
    // Draws the filled triangles with the attributes flagged in both mask and the buffer.
    void OGLRender(unsigned mask);
    // Frees the client arrays of the attributes that have a GL buffer; the others keep theirs, which
    // the draw reads when buffer objects are missing.
    void FreeClientArrays();

    unsigned GetFlags() const { return m_flags; }
    unsigned GetCapacity() const { return m_capacity; }
    // Indexed: the vertices there is room for.
    unsigned GetVertexCapacity() const { return m_vertexCapacity; }
    bool IsIndexed() const { return m_indexed; }
    // 9 floats per triangle; indexed, 3 per vertex.
    float* GetPositions() { return GetArray(0); }
    // 9 floats per triangle; indexed, 3 per vertex.
    float* GetNormals() { return GetArray(1); }
    // 12 floats (RGBA) per triangle; indexed, 4 per vertex.
    float* GetColors() { return GetArray(2); }
    // 6 floats per triangle; indexed, 2 per vertex.
    float* GetTextureCoordinates() { return GetArray(3); }
    // Indexed: three vertex numbers per triangle, below the filled vertex count.
    unsigned* GetIndices() { return m_indices.get(); }
    // Between MapIndexed and Upload.
    bool IsMapped() const;
    // Indexed: vertices the owner filled; Upload sends at most the allocated room.
    void SetFilledVertexCount(unsigned vertices) { m_filledVertices = vertices; }
    unsigned GetFilledVertexCount() const { return m_filledVertices; }
    // Triangles the owner filled; Upload and OGLRender use at most the capacity.
    void SetFilledCount(unsigned triangles) { m_filledCount = triangles; }
    unsigned GetFilledCount() const { return m_filledCount; }
    // GL buffer names in the order positions, normals, colours, texture coordinates (0: none).
    unsigned GetBufferName(int attributeIndex) const { return m_names[attributeIndex]; }
    unsigned GetIndexBufferName() const { return m_indexName; }

private:
    float* GetArray(int i) { return m_mapped[i] ? m_mapped[i] : m_arrays[i].get(); }
    bool AllocateArrays(unsigned flags, unsigned elements);
    // Hands every mapped store back; false when one was lost.
    bool Unmap();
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
    // The attributes' GL stores while mapped.
    float* m_mapped[4] = { nullptr, nullptr, nullptr, nullptr };
};

} // namespace Zelk::OpenGL
