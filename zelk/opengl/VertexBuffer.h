#pragma once

#include <memory>

namespace Zelk::OpenGL {

// The drawable form of one triangle mesh: every triangle's three corners written out (no indices)
// with up to four attributes, filled on the CPU, copied into GL buffer objects and drawn with one
// glDrawArrays. Without buffer objects the client arrays are drawn directly and must stay.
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
    // Copies the filled triangles into the GL buffers and frees the client arrays.
    void Upload();
    // Draws the filled triangles with the attributes flagged in both mask and the buffer.
    void OGLRender(unsigned mask);
    // Frees the client arrays of the attributes that have a GL buffer; the others keep theirs, which
    // the draw reads when buffer objects are missing.
    void FreeClientArrays();

    unsigned GetFlags() const { return m_flags; }
    unsigned GetCapacity() const { return m_capacity; }
    // 9 floats per triangle.
    float* GetPositions() { return m_arrays[0].get(); }
    // 9 floats per triangle.
    float* GetNormals() { return m_arrays[1].get(); }
    // 12 floats (RGBA) per triangle.
    float* GetColors() { return m_arrays[2].get(); }
    // 6 floats per triangle.
    float* GetTextureCoordinates() { return m_arrays[3].get(); }
    // Triangles the owner filled; Upload and OGLRender use at most the capacity.
    void SetFilledCount(unsigned triangles) { m_filledCount = triangles; }
    unsigned GetFilledCount() const { return m_filledCount; }
    // GL buffer names in the order positions, normals, colours, texture coordinates (0: none).
    unsigned GetBufferName(int attributeIndex) const { return m_names[attributeIndex]; }

private:
    unsigned DrawnTriangles() const;

    unsigned m_flags = 0;
    unsigned m_names[4] = { 0, 0, 0, 0 };
    unsigned m_capacity = 0;
    std::unique_ptr<float[]> m_arrays[4];
    // Triangles each client array has room for: reuse must never write past it.
    unsigned m_arrayTriangles[4] = { 0, 0, 0, 0 };
    unsigned m_filledCount = 0;
};

} // namespace Zelk::OpenGL
