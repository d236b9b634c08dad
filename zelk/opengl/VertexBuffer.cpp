/*
 * Keeps a triangle mesh's attributes in parallel slots, moves them from CPU memory into GL buffer
 * objects and draws them through the fixed-function vertex arrays. An owner calls Allocate,
 * AllocateIndexed or MapIndexed, writes through the pointers, sets the filled counts, then calls
 * Upload and OGLRender. These steps share m_capacity as their switch: at 0, after a failed
 * allocation, an empty request or a lost store, nothing is sent or drawn. Slot i means the same
 * attribute in the names, client arrays, mapped stores and size tables.
 */
#include "zelk/opengl/VertexBuffer.h"

#include "zelk/opengl/Extensions.h"
#include "zelk/utils/Log.h"

#include <GL/gl.h>

#include <algorithm>
#include <iterator>
#include <new>

namespace Zelk::OpenGL {

namespace {

constexpr unsigned kArrayBuffer = 0x8892; // GL_ARRAY_BUFFER
constexpr unsigned kElementArrayBuffer = 0x8893; // GL_ELEMENT_ARRAY_BUFFER
constexpr unsigned kStreamDraw = 0x88E8; // GL_STREAM_DRAW
constexpr unsigned kMapWrite = 0x0002; // GL_MAP_WRITE_BIT
constexpr unsigned kMapInvalidateBuffer = 0x0008; // GL_MAP_INVALIDATE_BUFFER_BIT
// Three corners at the per-vertex sizes below: 3 x 3 for positions and normals, 3 x 4 for RGBA, 3
// x 2 for texture coordinates.
constexpr unsigned kFloatsPerTriangle[4] = { 9, 9, 12, 6 };
constexpr unsigned kFloatsPerVertex[4] = { 3, 3, 4, 2 };
constexpr unsigned kBits[4] = { VertexBuffer::Positions, VertexBuffer::Normals, VertexBuffer::Colors,
    VertexBuffer::TextureCoordinates };

} // namespace

VertexBuffer::VertexBuffer() = default;

VertexBuffer::~VertexBuffer()
{
    // A buffer that never got a name (client arrays, or never filled) has nothing to give back and
    // asks nothing: at exit, with the application still there, even the question may crash.
    if (m_indexName == 0 && std::all_of(std::begin(m_names), std::end(m_names), [](unsigned name) { return name == 0; }))
        return;
    // Without a current context (a buffer the undo history frees at exit, after the application)
    // the names went with their context, or go with it: nothing to call.
    if (!Extensions::HasCurrentContext())
        return;
    Extensions* gl = Extensions::GetInstance();
    if (!gl->HasBufferObjects())
        return;
    // Pooled names keep their stores, which must not stay mapped.
    Unmap();
    for (unsigned& name : m_names) {
        if (name == 0)
            continue;
        gl->glBindBufferARB(kArrayBuffer, name);
        gl->DeleteBuffers(1, &name);
        name = 0;
    }
    if (m_indexName != 0) {
        gl->glBindBufferARB(kElementArrayBuffer, m_indexName);
        gl->DeleteBuffers(1, &m_indexName);
        m_indexName = 0;
    }
}

// elements counts vertices when m_indexed is set and triangles otherwise, so the callers set
// m_indexed first. Positions for 100 separate triangles take 100 x 9 = 900 floats; 60 shared
// vertices take 60 x 3 = 180.
bool VertexBuffer::AllocateArrays(unsigned flags, unsigned elements)
{
    Extensions* gl = Extensions::GetInstance();
    for (int i = 0; i < 4; ++i) {
        if (!(flags & kBits[i]))
            continue;
        const std::size_t floats
            = std::size_t(elements) * (m_indexed ? kFloatsPerVertex[i] : kFloatsPerTriangle[i]);
        // Reuse goes by the recorded float count, not by the capacity, because the two forms need
        // different sizes for the same number: an array of 900 floats serves a later request for
        // 180, the reverse allocates anew. The old array is released first so that both are not
        // held at once.
        if (!m_arrays[i] || m_arrayFloats[i] < floats) {
            m_arrays[i].reset();
            m_arrayFloats[i] = 0;
            float* array = new (std::nothrow) float[floats];
            if (!array) {
                // Capacity 0 makes Upload and OGLRender skip the buffer, so a mix of new and
                // missing arrays is not drawn.
                m_capacity = 0;
                return false;
            }
            m_arrays[i].reset(array);
            m_arrayFloats[i] = floats;
        }
        // A name is requested once and kept over later refills; with buffer objects missing it
        // stays 0, which the other methods take as "the client array is the data".
        if (m_names[i] == 0 && gl->HasBufferObjects())
            gl->GenBuffers(1, &m_names[i]);
    }
    return true;
}

bool VertexBuffer::Allocate(unsigned flags, unsigned triangles)
{
    // GetArray prefers a mapped store to the client array, so a store left mapped would receive
    // the new fill in place of the array allocated here.
    Unmap();
    m_flags = flags;
    m_capacity = triangles;
    m_indexed = false;
    m_vertexCapacity = 0;
    // Written-out corners need no indices, so those of an earlier indexed fill go; the index
    // buffer's name stays for a later one.
    m_indices.reset();
    m_indexRoom = 0;
    if (triangles == 0)
        return true;
    return AllocateArrays(flags, triangles);
}

bool VertexBuffer::AllocateIndexed(unsigned flags, unsigned triangles, unsigned vertices)
{
    Unmap();
    m_flags = flags;
    m_capacity = triangles;
    m_indexed = true;
    m_vertexCapacity = vertices;
    // An empty mesh counts as success: the arrays are left alone and capacity 0 keeps the draw
    // away.
    if (triangles == 0)
        return true;
    const std::size_t indices = std::size_t(triangles) * 3;
    if (!m_indices || m_indexRoom < indices) {
        m_indices.reset();
        m_indexRoom = 0;
        unsigned* array = new (std::nothrow) unsigned[indices];
        if (!array) {
            m_capacity = 0;
            return false;
        }
        m_indices.reset(array);
        m_indexRoom = indices;
    }
    Extensions* gl = Extensions::GetInstance();
    if (m_indexName == 0 && gl->HasBufferObjects())
        gl->GenBuffers(1, &m_indexName);
    return AllocateArrays(flags, vertices);
}

bool VertexBuffer::MapIndexed(unsigned flags, unsigned triangles, unsigned vertices)
{
    Unmap();
    for (int i = 0; i < 4; ++i) {
        // With the client arrays gone, GetArray can return only a mapped store or null. The
        // capacities then stay 0 until all flagged attributes are mapped, so each early return
        // leaves a buffer that draws nothing.
        m_arrays[i].reset();
        m_arrayFloats[i] = 0;
    }
    m_flags = flags;
    m_capacity = 0;
    m_indexed = true;
    m_vertexCapacity = 0;
    Extensions* gl = Extensions::GetInstance();
    if (triangles == 0 || vertices == 0 || !Extensions::HasCurrentContext() || !gl->HasMappedBuffers())
        return false;
    // The indices stay a client array sent by Upload: with an index store written through a
    // mapping, every later draw of the software renderer faulted in fresh memory the size of the
    // indices, and a frame of 2 million triangles took 1.5 to 2 times as long.
    const std::size_t indices = std::size_t(triangles) * 3;
    if (!m_indices || m_indexRoom < indices) {
        m_indices.reset();
        m_indexRoom = 0;
        unsigned* array = new (std::nothrow) unsigned[indices];
        if (!array)
            return false;
        m_indices.reset(array);
        m_indexRoom = indices;
    }
    if (m_indexName == 0)
        gl->GenBuffers(1, &m_indexName);
    bool mapped = true;
    for (int i = 0; i < 4 && mapped; ++i) {
        if (!(flags & kBits[i]))
            continue;
        if (m_names[i] == 0)
            gl->GenBuffers(1, &m_names[i]);
        const auto bytes
            = static_cast<std::ptrdiff_t>(std::size_t(vertices) * kFloatsPerVertex[i] * sizeof(float));
        gl->glBindBufferARB(kArrayBuffer, m_names[i]);
        // The null source gives the store its size without contents; a store must exist before a
        // range of it can be mapped. Colours for 1000 vertices take 1000 x 4 x 4 = 16000 bytes.
        gl->glBufferDataARB(kArrayBuffer, bytes, nullptr, kStreamDraw);
        m_mapped[i] = static_cast<float*>(
            gl->glMapBufferRange(kArrayBuffer, 0, bytes, kMapWrite | kMapInvalidateBuffer));
        // The first failed mapping ends the loop; the stores mapped before it are handed back by
        // Unmap below.
        mapped = m_mapped[i] != nullptr;
    }
    gl->glBindBufferARB(kArrayBuffer, 0);
    if (!mapped) {
        Unmap();
        return false;
    }
    m_capacity = triangles;
    m_vertexCapacity = vertices;
    return true;
}

bool VertexBuffer::IsMapped() const
{
    return m_mapped[0] || m_mapped[1] || m_mapped[2] || m_mapped[3];
}

bool VertexBuffer::Unmap()
{
    if (!IsMapped())
        return true;
    Extensions* gl = Extensions::GetInstance();
    bool kept = true;
    for (int i = 0; i < 4; ++i) {
        if (!m_mapped[i])
            continue;
        gl->glBindBufferARB(kArrayBuffer, m_names[i]);
        // The call stands left of && so that it runs even after an earlier store was lost: each
        // mapped slot is handed back, and one loss makes the result false.
        kept = gl->glUnmapBuffer(kArrayBuffer) && kept;
        m_mapped[i] = nullptr;
    }
    gl->glBindBufferARB(kArrayBuffer, 0);
    return kept;
}

// The owner sets the filled count on its own, so it may exceed the room: 120 filled with a
// capacity of 100 draws 100.
unsigned VertexBuffer::DrawnTriangles() const
{
    return std::min(m_filledCount, m_capacity);
}

unsigned VertexBuffer::DrawnVertices() const
{
    return std::min(m_filledVertices, m_vertexCapacity);
}

void VertexBuffer::Upload()
{
    // After MapIndexed the attribute slots have no client arrays, so handing the stores back is
    // all they need and the loop below passes over them; the indices are still copied from their
    // client array.
    if (IsMapped() && !Unmap()) {
        Utils::Log("VertexBuffer::Upload: a mapped store was lost; nothing is drawn until the next fill");
        m_capacity = 0;
        m_indices.reset();
        m_indexRoom = 0;
        return;
    }
    Extensions* gl = Extensions::GetInstance();
    if (m_capacity == 0 || !gl->HasBufferObjects())
        return;
    const unsigned triangles = DrawnTriangles();
    const unsigned vertices = DrawnVertices();
    for (int i = 0; i < 4; ++i) {
        if (!(m_flags & kBits[i]))
            continue;
        // A name-less attribute (buffer objects came late) or a missing array has nothing to send.
        if (m_names[i] == 0 || !m_arrays[i])
            continue;
        // The store is sized to what was filled, not to the capacity. Reading that much stays
        // inside the array, because the drawn counts are clamped to the allocated room.
        const std::size_t floats = m_indexed ? std::size_t(vertices) * kFloatsPerVertex[i]
                                             : std::size_t(triangles) * kFloatsPerTriangle[i];
        gl->glBindBufferARB(kArrayBuffer, m_names[i]);
        gl->glBufferDataARB(kArrayBuffer, static_cast<std::ptrdiff_t>(floats * sizeof(float)),
            m_arrays[i].get(), kStreamDraw);
        // glBufferData has copied the data. Pointers the owner took from GetPositions and its
        // siblings end here, and those getters return null until the next allocation or mapping.
        m_arrays[i].reset();
        m_arrayFloats[i] = 0;
    }
    gl->glBindBufferARB(kArrayBuffer, 0);
    if (m_indexed && m_indexName != 0 && m_indices) {
        gl->glBindBufferARB(kElementArrayBuffer, m_indexName);
        gl->glBufferDataARB(kElementArrayBuffer,
            static_cast<std::ptrdiff_t>(std::size_t(triangles) * 3 * sizeof(unsigned)), m_indices.get(),
            kStreamDraw);
        gl->glBindBufferARB(kElementArrayBuffer, 0);
        m_indices.reset();
        m_indexRoom = 0;
    }
}

// Expects each index to lie in 0 to vertices - 1, the range promised to the driver. A null indices
// argument means offset 0 in the bound index buffer. With no vertices, vertices - 1 would wrap to
// the largest unsigned value, so nothing is drawn.
void VertexBuffer::DrawIndexed(int corners, const unsigned* indices) const
{
    // The range spares the driver a scan of the indices for their largest.
    const unsigned vertices = DrawnVertices();
    if (vertices > 0)
        glDrawRangeElements(GL_TRIANGLES, 0, vertices - 1, corners, GL_UNSIGNED_INT, indices);
}

void VertexBuffer::OGLRender(unsigned mask)
{
    if (m_capacity == 0)
        return;
    const unsigned active = mask & m_flags;
    const bool positions = active & Positions, normals = active & Normals, colors = active & Colors,
               textures = active & TextureCoordinates;
    if (positions) {
        // Reading the error also clears it, so a fault left by earlier GL calls is logged as error
        // 1 and not blamed on the enable call, whose own check is error 2.
        GLenum error = glGetError();
        if (error != GL_NO_ERROR)
            Utils::Log("VertexBuffer::OGLRender enable client state error 1 %d", static_cast<int>(error));
        glEnableClientState(GL_VERTEX_ARRAY);
        error = glGetError();
        if (error != GL_NO_ERROR)
            Utils::Log("VertexBuffer::OGLRender enable client state error 2 %d", static_cast<int>(error));
    }
    if (normals)
        glEnableClientState(GL_NORMAL_ARRAY);
    if (colors)
        glEnableClientState(GL_COLOR_ARRAY);
    if (textures)
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);

    const GLsizei corners = static_cast<GLsizei>(DrawnTriangles() * 3);
    Extensions* gl = Extensions::GetInstance();
    if (gl->HasBufferObjects()) {
        if (positions) {
            // The pointer call records whichever buffer is bound at that moment and takes its last
            // argument as a byte offset into it, so each bind must come before its pointer call.
            gl->glBindBufferARB(kArrayBuffer, m_names[0]);
            if (glGetError() != GL_NO_ERROR)
                Utils::Log("VertexBuffer::OGLRender bind buffer error");
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
            if (glGetError() != GL_NO_ERROR)
                Utils::Log("VertexBuffer::OGLRender vertex pointer error");
        }
        if (normals) {
            gl->glBindBufferARB(kArrayBuffer, m_names[1]);
            glNormalPointer(GL_FLOAT, 0, nullptr);
        }
        if (colors) {
            gl->glBindBufferARB(kArrayBuffer, m_names[2]);
            glColorPointer(4, GL_FLOAT, 0, nullptr);
        }
        if (textures) {
            gl->glBindBufferARB(kArrayBuffer, m_names[3]);
            glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        }
        if (m_indexed) {
            gl->glBindBufferARB(kElementArrayBuffer, m_indexName);
            DrawIndexed(corners, nullptr);
            // A later glDrawElements with client indices would have its pointer read as an offset
            // if the index buffer stayed bound.
            gl->glBindBufferARB(kElementArrayBuffer, 0);
        } else {
            glDrawArrays(GL_TRIANGLES, 0, corners);
        }
        gl->glBindBufferARB(kArrayBuffer, 0);
        // Unbinding does not change the arrays, which still refer to the buffers recorded above;
        // setting the pointers again with nothing bound detaches them.
        if (positions)
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
        if (normals)
            glNormalPointer(GL_FLOAT, 0, nullptr);
        if (colors)
            glColorPointer(4, GL_FLOAT, 0, nullptr);
        if (textures)
            glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
    } else {
        if (positions)
            glVertexPointer(3, GL_FLOAT, 0, m_arrays[0].get());
        if (normals)
            glNormalPointer(GL_FLOAT, 0, m_arrays[1].get());
        if (colors)
            glColorPointer(4, GL_FLOAT, 0, m_arrays[2].get());
        if (textures)
            glTexCoordPointer(2, GL_FLOAT, 0, m_arrays[3].get());
        if (m_indexed)
            DrawIndexed(corners, m_indices.get());
        else
            glDrawArrays(GL_TRIANGLES, 0, corners);
    }

    // An attribute left enabled would make the next draw that uses other arrays read through these
    // pointers as well.
    if (positions)
        glDisableClientState(GL_VERTEX_ARRAY);
    if (normals)
        glDisableClientState(GL_NORMAL_ARRAY);
    if (colors)
        glDisableClientState(GL_COLOR_ARRAY);
    if (textures)
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

// Call it after Upload: a fill that was not yet sent is lost, since Upload skips a slot without an
// array.
void VertexBuffer::FreeClientArrays()
{
    for (int i = 0; i < 4; ++i) {
        // Without a GL buffer the client array is what the draw reads.
        if (m_names[i] == 0)
            continue;
        m_arrays[i].reset();
        m_arrayFloats[i] = 0;
    }
    if (m_indexName != 0) {
        m_indices.reset();
        m_indexRoom = 0;
    }
}

} // namespace Zelk::OpenGL
