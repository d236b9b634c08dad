#include "zelk/opengl/VertexBuffer.h"

#include "zelk/opengl/Extensions.h"
#include "zelk/utils/Log.h"

#include <GL/gl.h>

#include <algorithm>
#include <new>

namespace Zelk::OpenGL {

namespace {

constexpr unsigned kArrayBuffer = 0x8892; // GL_ARRAY_BUFFER
constexpr unsigned kStreamDraw = 0x88E8; // GL_STREAM_DRAW
constexpr unsigned kFloatsPerTriangle[4] = { 9, 9, 12, 6 };
constexpr unsigned kBits[4] = { VertexBuffer::Positions, VertexBuffer::Normals, VertexBuffer::Colors,
    VertexBuffer::TextureCoordinates };

} // namespace

VertexBuffer::VertexBuffer() = default;

VertexBuffer::~VertexBuffer()
{
    // Without a current context (a buffer the undo history frees at exit, after the application)
    // the names went with their context, or go with it: nothing to call.
    if (!Extensions::HasCurrentContext())
        return;
    Extensions* gl = Extensions::GetInstance();
    if (!gl->HasBufferObjects())
        return;
    for (unsigned& name : m_names) {
        if (name == 0)
            continue;
        gl->glBindBufferARB(kArrayBuffer, name);
        gl->DeleteBuffers(1, &name);
        name = 0;
    }
}

bool VertexBuffer::Allocate(unsigned flags, unsigned triangles)
{
    m_flags = flags;
    m_capacity = triangles;
    if (triangles == 0)
        return true;
    Extensions* gl = Extensions::GetInstance();
    for (int i = 0; i < 4; ++i) {
        if (!(flags & kBits[i]))
            continue;
        if (!m_arrays[i] || m_arrayTriangles[i] < triangles) {
            m_arrays[i].reset();
            m_arrayTriangles[i] = 0;
            float* array = new (std::nothrow) float[std::size_t(triangles) * kFloatsPerTriangle[i]];
            if (!array) {
                m_capacity = 0;
                return false;
            }
            m_arrays[i].reset(array);
            m_arrayTriangles[i] = triangles;
        }
        if (m_names[i] == 0 && gl->HasBufferObjects())
            gl->GenBuffers(1, &m_names[i]);
    }
    return true;
}

unsigned VertexBuffer::DrawnTriangles() const
{
    return std::min(m_filledCount, m_capacity);
}

void VertexBuffer::Upload()
{
    Extensions* gl = Extensions::GetInstance();
    if (m_capacity == 0 || !gl->HasBufferObjects())
        return;
    const unsigned triangles = DrawnTriangles();
    for (int i = 0; i < 4; ++i) {
        if (!(m_flags & kBits[i]))
            continue;
        // A name-less attribute (buffer objects came late) or a missing array has nothing to send.
        if (m_names[i] == 0 || !m_arrays[i])
            continue;
        gl->glBindBufferARB(kArrayBuffer, m_names[i]);
        gl->glBufferDataARB(kArrayBuffer,
            static_cast<std::ptrdiff_t>(triangles) * kFloatsPerTriangle[i] * sizeof(float), m_arrays[i].get(),
            kStreamDraw);
        m_arrays[i].reset();
        m_arrayTriangles[i] = 0;
    }
}

void VertexBuffer::OGLRender(unsigned mask)
{
    if (m_capacity == 0)
        return;
    const unsigned active = mask & m_flags;
    const bool positions = active & Positions, normals = active & Normals, colors = active & Colors,
               textures = active & TextureCoordinates;
    if (positions) {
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
        glDrawArrays(GL_TRIANGLES, 0, corners);
        gl->glBindBufferARB(kArrayBuffer, 0);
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
        glDrawArrays(GL_TRIANGLES, 0, corners);
    }

    if (positions)
        glDisableClientState(GL_VERTEX_ARRAY);
    if (normals)
        glDisableClientState(GL_NORMAL_ARRAY);
    if (colors)
        glDisableClientState(GL_COLOR_ARRAY);
    if (textures)
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void VertexBuffer::FreeClientArrays()
{
    for (int i = 0; i < 4; ++i) {
        // Without a GL buffer the client array is what the draw reads.
        if (m_names[i] == 0)
            continue;
        m_arrays[i].reset();
        m_arrayTriangles[i] = 0;
    }
}

} // namespace Zelk::OpenGL
