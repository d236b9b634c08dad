/*
 * Resolves OpenGL functions by name at run time and forwards calls to them through one
 * process-wide table. GetInstance calls Load each time, but the table is filled only once, when a
 * context is first current; Reload fills it again. A forwarder whose entry is unresolved does
 * nothing or returns a zero value, and the Has methods tell in advance whether a group of entries
 * is there. The same object keeps a pool of released buffer names, the colour multipliers and the
 * list of view widgets.
 */
#include "zelk/opengl/Extensions.h"

#include "zelk/math/Color.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QGLWidget>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QWidget>

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

namespace Zelk::OpenGL {

namespace {

using Proc = void (*)();

// Resolution order: as declared, except that glUniform1i and glActiveTexture follow glUniform4f.
struct EntryName {
    // Serves as the index into m_entryPoints, so the order of the rows decides when a name is
    // looked up, not where its address is stored.
    Extensions::EntryPoint entry;
    const char* name;
};

constexpr EntryName kEntryNames[] = {
    { Extensions::GenBuffersARB, "glGenBuffersARB" },
    { Extensions::BindBufferARB, "glBindBufferARB" },
    { Extensions::BufferDataARB, "glBufferDataARB" },
    { Extensions::DeleteBuffersARB, "glDeleteBuffersARB" },
    { Extensions::TexImage3D, "glTexImage3D" },
    { Extensions::TexSubImage3D, "glTexSubImage3D" },
    { Extensions::CreateShader, "glCreateShader" },
    { Extensions::ShaderSource, "glShaderSource" },
    { Extensions::CompileShader, "glCompileShader" },
    { Extensions::DeleteShader, "glDeleteShader" },
    { Extensions::CreateProgram, "glCreateProgram" },
    { Extensions::AttachShader, "glAttachShader" },
    { Extensions::DetachShader, "glDetachShader" },
    { Extensions::DeleteProgram, "glDeleteProgram" },
    { Extensions::LinkProgram, "glLinkProgram" },
    { Extensions::UseProgram, "glUseProgram" },
    { Extensions::GetUniformLocation, "glGetUniformLocation" },
    { Extensions::Uniform1f, "glUniform1f" },
    { Extensions::Uniform3f, "glUniform3f" },
    { Extensions::Uniform4f, "glUniform4f" },
    { Extensions::Uniform1i, "glUniform1i" },
    { Extensions::ActiveTexture, "glActiveTexture" },
    { Extensions::UniformMatrix4fv, "glUniformMatrix4fv" },
    { Extensions::GetShaderiv, "glGetShaderiv" },
    { Extensions::GetShaderInfoLog, "glGetShaderInfoLog" },
    { Extensions::GetProgramiv, "glGetProgramiv" },
    { Extensions::GetProgramInfoLog, "glGetProgramInfoLog" },
    { Extensions::BlendEquation, "glBlendEquation" },
    { Extensions::VertexAttribPointer, "glVertexAttribPointer" },
    { Extensions::VertexAttribIPointer, "glVertexAttribIPointer" },
    { Extensions::GetAttribLocation, "glGetAttribLocation" },
    { Extensions::EnableVertexAttribArray, "glEnableVertexAttribArray" },
    { Extensions::DisableVertexAttribArray, "glDisableVertexAttribArray" },
    { Extensions::GenVertexArrays, "glGenVertexArrays" },
    { Extensions::BindVertexArray, "glBindVertexArray" },
    { Extensions::GenFramebuffers, "glGenFramebuffers" },
    { Extensions::DeleteFramebuffers, "glDeleteFramebuffers" },
    { Extensions::CheckFramebufferStatus, "glCheckFramebufferStatus" },
    { Extensions::BindFramebuffer, "glBindFramebuffer" },
    { Extensions::FramebufferTexture2D, "glFramebufferTexture2D" },
    { Extensions::DrawBuffers, "glDrawBuffers" },
    { Extensions::ClearBufferfv, "glClearBufferfv" },
    { Extensions::MapBufferRange, "glMapBufferRange" },
    { Extensions::UnmapBuffer, "glUnmapBuffer" },
};
// Compares the number of rows only, so each new enumerator needs a row of its own: another row
// entered twice would satisfy the count and leave the new entry unset.
static_assert(sizeof(kEntryNames) / sizeof(kEntryNames[0]) == Extensions::EntryPointCount,
    "every entry point has a name");

std::string GLString(GLenum name)
{
    // Without a current context there is nothing to ask.
    if (!QOpenGLContext::currentContext())
        return "Unknown";
    // glGetString returns null on an error, for instance for GL_EXTENSIONS in a core profile
    // context.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? std::string(text) : std::string("Unknown");
}

} // namespace

Extensions::Extensions() = default;

Extensions::~Extensions() = default;

Extensions* Extensions::GetInstance()
{
    // Never destroyed: objects still held by other process-wide holders (the undo history) release
    // their buffers through it after the function-local statics are gone at exit.
    static Extensions* const instance = new Extensions;
    // Repeated on each call because the first ones may come before any context is current; once
    // the table is filled it returns at once.
    instance->Load();
    return instance;
}

bool Extensions::HasCurrentContext()
{
    // The application goes first: contexts need a GUI application, and without one (gone at exit,
    // or a process of the core library only) asking for the context reads the GUI library's thread
    // storage, which may be gone too.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QOpenGLContext::currentContext();
}

void Extensions::Load()
{
    if (m_loaded)
        return;
    // Code that runs outside any frame (a volume made while a study loads) must not empty a table
    // the views resolved: every buffer made afterwards would be a client array nobody draws.
    // Without an application there is no context, and the question itself would crash in
    // destructors that run at exit.
    if (!HasCurrentContext())
        return;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return;
    // Set even if some names then resolve to null, so these are not asked for again until Reload.
    m_loaded = true;
    for (const EntryName& e : kEntryNames)
        m_entryPoints[e.entry] = reinterpret_cast<Proc>(context->getProcAddress(e.name));
    m_hasGpuMemoryQuery = GetExtensionsString().find("GL_NVX_gpu_memory_info") != std::string::npos;
}

// Needed when the current context has other function addresses, because Load does nothing once the
// table is filled. The context is checked before the flag is cleared, so a call without one keeps
// the old table.
void Extensions::Reload()
{
    if (!HasCurrentContext())
        return;
    m_loaded = false;
    Load();
}

std::string Extensions::GetExtensionsString() const
{
    return GLString(GL_EXTENSIONS);
}

std::string Extensions::GetRendererString() const
{
    return GLString(GL_RENDERER);
}

std::string Extensions::GetVendorString() const
{
    return GLString(GL_VENDOR);
}

// The outputs are written only when the text holds a dot within its first 31 characters, so the
// caller's defaults survive otherwise. strtoul stops at the first character that is no digit:
// "4.6.0 Core" gives major 4 and, from "6.0 Core", minor 6.
void Extensions::ParseVersion(const char* text, unsigned& major, unsigned& minor)
{
    if (!text)
        return;
    const std::string version = std::string(text).substr(0, 31);
    const std::size_t dot = version.find('.');
    if (dot == std::string::npos)
        return;
    major = static_cast<unsigned>(std::strtoul(version.substr(0, dot).c_str(), nullptr, 10));
    minor = static_cast<unsigned>(std::strtoul(version.c_str() + dot + 1, nullptr, 10));
}

// Reports 1.0 when no context is current or the version string has no dot, so both outputs are set
// on every path.
void Extensions::GetVersion(unsigned& major, unsigned& minor) const
{
    major = 1;
    minor = 0;
    if (!QOpenGLContext::currentContext())
        return;
    ParseVersion(reinterpret_cast<const char*>(glGetString(GL_VERSION)), major, minor);
}

bool Extensions::HasActiveTexture() const
{
    return IsResolved(ActiveTexture);
}

bool Extensions::Has3DTextures() const
{
    return IsResolved(TexImage3D);
}

// All five must be there, since a buffer has to be named, bound, filled, released and read as a
// vertex attribute. HasMappedBuffers builds on this answer.
bool Extensions::HasBufferObjects() const
{
    return IsResolved(GenBuffersARB) && IsResolved(BindBufferARB) && IsResolved(BufferDataARB)
        && IsResolved(DeleteBuffersARB) && IsResolved(VertexAttribPointer);
}

bool Extensions::HasMappedBuffers() const
{
    return HasBufferObjects() && IsResolved(MapBufferRange) && IsResolved(UnmapBuffer);
}

// The flag from Load guards the queries, which a driver without the extension would answer with an
// OpenGL error. The locals start at 0 because a failed glGetIntegerv writes nothing.
void Extensions::LogGPUMemory() const
{
    if (!m_hasGpuMemoryQuery)
        return;
    GLint total = 0, current = 0;
    glGetIntegerv(0x9048, &total);
    glGetIntegerv(0x9049, &current);
    Utils::Log("GPU memory %d from %d", current, total);
}

// glGetError returns one recorded error and clears it. The text passed in marks the place of the
// check, not the failing call, which can be anything since the last check.
void Extensions::CheckError(const char* where) const
{
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        Utils::Log("%s : 0x%x", where, error);
}

// Single names come from the pool, oldest first, and only an empty pool asks the driver: after
// deleting 7 and then 9, the next two requests get 7 and 9. A pooled buffer may still hold its old
// contents, so fill it before use. Requests for several names bypass the pool, and an unresolved
// entry leaves names unwritten.
void Extensions::GenBuffers(int n, unsigned* names)
{
    if (!IsResolved(GenBuffersARB))
        return;
    if (n == 1 && !m_bufferPool.empty()) {
        names[0] = m_bufferPool.front();
        m_bufferPool.pop_front();
        return;
    }
    Get<void (*)(GLsizei, GLuint*)>(GenBuffersARB)(n, names);
}

// A single name goes to the pool without any OpenGL call, so this path needs no current context.
// Unlike after a real delete, the buffer still exists and stays bound where it was. Several names
// at once do go to the driver.
void Extensions::DeleteBuffers(int n, const unsigned* names)
{
    if (!IsResolved(DeleteBuffersARB))
        return;
    // The storage is replaced when the name is next filled, so a pooled name costs little.
    if (n == 1) {
        m_bufferPool.push_back(names[0]);
        return;
    }
    Get<void (*)(GLsizei, const GLuint*)>(DeleteBuffersARB)(n, names);
}

// The type must match the OpenGL function's signature exactly, since the table stores plain void
// (*)() pointers and the compiler cannot check the match. An unresolved entry skips the call
// silently, and output arguments stay as the caller left them.
#define ZELK_FORWARD(entry, type, ...)                                                                       \
    if (auto f = Get<type>(entry))                                                                           \
        f(__VA_ARGS__);

// The fallback 0 is no shader or program name and differs from GL_FRAMEBUFFER_COMPLETE, so
// creation and the framebuffer check then read as failed.
#define ZELK_FORWARD_RESULT(entry, type, ...)                                                                \
    if (auto f = Get<type>(entry))                                                                           \
        return f(__VA_ARGS__);                                                                               \
    return 0;

void Extensions::glBindBufferARB(unsigned target, unsigned buffer)
{
    ZELK_FORWARD(BindBufferARB, void (*)(GLenum, GLuint), target, buffer)
}

// Replaces the whole storage of the bound buffer, which is what makes a pooled name from
// GenBuffers usable again. Null data reserves the size with undefined contents.
void Extensions::glBufferDataARB(unsigned target, std::ptrdiff_t size, const void* data, unsigned usage)
{
    ZELK_FORWARD(
        BufferDataARB, void (*)(GLenum, std::ptrdiff_t, const void*, GLenum), target, size, data, usage)
}

// Null means that the entry is unresolved or that the driver could not map the range. The pointer
// is valid until glUnmapBuffer.
void* Extensions::glMapBufferRange(
    unsigned target, std::ptrdiff_t offset, std::ptrdiff_t length, unsigned access)
{
    if (auto f = Get<void* (*)(GLenum, std::ptrdiff_t, std::ptrdiff_t, GLbitfield)>(MapBufferRange))
        return f(target, offset, length, access);
    return nullptr;
}

// False also comes from a driver that lost the contents while they were mapped; the buffer must
// then be filled again.
bool Extensions::glUnmapBuffer(unsigned target)
{
    if (auto f = Get<GLboolean (*)(GLenum)>(UnmapBuffer))
        return f(target) == GL_TRUE;
    return false;
}

// Pixel rows are read with the current GL_UNPACK_ALIGNMENT, which BigImage::Load sets to 4. With
// that value, a row of 5 one-byte pixels is expected to be padded to 8 bytes.
void Extensions::glTexImage3D(unsigned target, int level, int internalFormat, int width, int height,
    int depth, int border, unsigned format, unsigned type, const void* pixels)
{
    ZELK_FORWARD(TexImage3D,
        void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*), target,
        level, internalFormat, width, height, depth, border, format, type, pixels)
}

void Extensions::glTexSubImage3D(unsigned target, int level, int xOffset, int yOffset, int zOffset, int width,
    int height, int depth, unsigned format, unsigned type, const void* pixels)
{
    ZELK_FORWARD(TexSubImage3D,
        void (*)(GLenum, GLint, GLint, GLint, GLint, GLsizei, GLsizei, GLsizei, GLenum, GLenum, const void*),
        target, level, xOffset, yOffset, zOffset, width, height, depth, format, type, pixels)
}

unsigned Extensions::glCreateShader(unsigned type)
{
    ZELK_FORWARD_RESULT(CreateShader, GLuint(*)(GLenum), type)
}

void Extensions::glShaderSource(unsigned shader, int count, const char* const* strings, const int* lengths)
{
    ZELK_FORWARD(ShaderSource, void (*)(GLuint, GLsizei, const char* const*, const GLint*), shader, count,
        strings, lengths)
}

void Extensions::glCompileShader(unsigned shader)
{
    ZELK_FORWARD(CompileShader, void (*)(GLuint), shader)
}

// A shader still attached to a program is only marked and goes away once detached, so it may be
// deleted right after linking.
void Extensions::glDeleteShader(unsigned shader)
{
    ZELK_FORWARD(DeleteShader, void (*)(GLuint), shader)
}

unsigned Extensions::glCreateProgram()
{
    ZELK_FORWARD_RESULT(CreateProgram, GLuint(*)())
}

void Extensions::glAttachShader(unsigned program, unsigned shader)
{
    ZELK_FORWARD(AttachShader, void (*)(GLuint, GLuint), program, shader)
}

void Extensions::glDetachShader(unsigned program, unsigned shader)
{
    ZELK_FORWARD(DetachShader, void (*)(GLuint, GLuint), program, shader)
}

void Extensions::glDeleteProgram(unsigned program)
{
    ZELK_FORWARD(DeleteProgram, void (*)(GLuint), program)
}

void Extensions::glLinkProgram(unsigned program)
{
    ZELK_FORWARD(LinkProgram, void (*)(GLuint), program)
}

void Extensions::glUseProgram(unsigned program)
{
    ZELK_FORWARD(UseProgram, void (*)(GLuint), program)
}

// Ask after linking. A driver answers -1 for a name that is no active uniform, and the glUniform
// calls ignore that location. They write to the program in use, so glUseProgram comes before them.
int Extensions::glGetUniformLocation(unsigned program, const char* name)
{
    ZELK_FORWARD_RESULT(GetUniformLocation, GLint(*)(GLuint, const char*), program, name)
}

void Extensions::glUniform1f(int location, float v0)
{
    ZELK_FORWARD(Uniform1f, void (*)(GLint, GLfloat), location, v0)
}

void Extensions::glUniform1i(int location, int v0)
{
    ZELK_FORWARD(Uniform1i, void (*)(GLint, GLint), location, v0)
}

void Extensions::glUniform3f(int location, float v0, float v1, float v2)
{
    ZELK_FORWARD(Uniform3f, void (*)(GLint, GLfloat, GLfloat, GLfloat), location, v0, v1, v2)
}

void Extensions::glUniform4f(int location, float v0, float v1, float v2, float v3)
{
    ZELK_FORWARD(Uniform4f, void (*)(GLint, GLfloat, GLfloat, GLfloat, GLfloat), location, v0, v1, v2, v3)
}

void Extensions::glUniformMatrix4fv(int location, int count, unsigned char transpose, const float* value)
{
    ZELK_FORWARD(UniformMatrix4fv, void (*)(GLint, GLsizei, GLboolean, const GLfloat*), location, count,
        transpose, value)
}

// An unresolved entry leaves params untouched, so start it with a value that reads as failure.
void Extensions::glGetShaderiv(unsigned shader, unsigned name, int* params)
{
    ZELK_FORWARD(GetShaderiv, void (*)(GLuint, GLenum, GLint*), shader, name, params)
}

void Extensions::glGetShaderInfoLog(unsigned shader, int bufferSize, int* length, char* infoLog)
{
    ZELK_FORWARD(
        GetShaderInfoLog, void (*)(GLuint, GLsizei, GLsizei*, char*), shader, bufferSize, length, infoLog)
}

void Extensions::glGetProgramiv(unsigned program, unsigned name, int* params)
{
    ZELK_FORWARD(GetProgramiv, void (*)(GLuint, GLenum, GLint*), program, name, params)
}

void Extensions::glGetProgramInfoLog(unsigned program, int bufferSize, int* length, char* infoLog)
{
    ZELK_FORWARD(
        GetProgramInfoLog, void (*)(GLuint, GLsizei, GLsizei*, char*), program, bufferSize, length, infoLog)
}

void Extensions::glBlendEquation(unsigned mode)
{
    ZELK_FORWARD(BlendEquation, void (*)(GLenum), mode)
}

// While a buffer is bound to GL_ARRAY_BUFFER, pointer is a byte offset into it and not an address.
// The call records that binding for the attribute, so bind the buffer first.
void Extensions::glVertexAttribPointer(
    unsigned index, int size, unsigned type, unsigned char normalized, int stride, const void* pointer)
{
    ZELK_FORWARD(VertexAttribPointer, void (*)(GLuint, GLint, GLenum, GLboolean, GLsizei, const void*), index,
        size, type, normalized, stride, pointer)
}

// The shader receives the values as integers, where glVertexAttribPointer would convert them to
// float.
void Extensions::glVertexAttribIPointer(
    unsigned index, int size, unsigned type, int stride, const void* pointer)
{
    ZELK_FORWARD(VertexAttribIPointer, void (*)(GLuint, GLint, GLenum, GLsizei, const void*), index, size,
        type, stride, pointer)
}

int Extensions::glGetAttribLocation(unsigned program, const char* name)
{
    ZELK_FORWARD_RESULT(GetAttribLocation, GLint(*)(GLuint, const char*), program, name)
}

void Extensions::glEnableVertexAttribArray(unsigned index)
{
    ZELK_FORWARD(EnableVertexAttribArray, void (*)(GLuint), index)
}

void Extensions::glDisableVertexAttribArray(unsigned index)
{
    ZELK_FORWARD(DisableVertexAttribArray, void (*)(GLuint), index)
}

// Unlike GenBuffers, this has no pool: the names come straight from the driver.
void Extensions::glGenVertexArrays(int n, unsigned* arrays)
{
    ZELK_FORWARD(GenVertexArrays, void (*)(GLsizei, GLuint*), n, arrays)
}

void Extensions::glBindVertexArray(unsigned array)
{
    ZELK_FORWARD(BindVertexArray, void (*)(GLuint), array)
}

void Extensions::glGenFramebuffers(int n, unsigned* framebuffers)
{
    ZELK_FORWARD(GenFramebuffers, void (*)(GLsizei, GLuint*), n, framebuffers)
}

void Extensions::glDeleteFramebuffers(int n, const unsigned* framebuffers)
{
    ZELK_FORWARD(DeleteFramebuffers, void (*)(GLsizei, const GLuint*), n, framebuffers)
}

unsigned Extensions::glCheckFramebufferStatus(unsigned target)
{
    ZELK_FORWARD_RESULT(CheckFramebufferStatus, GLenum(*)(GLenum), target)
}

void Extensions::glBindFramebuffer(unsigned target, unsigned framebuffer)
{
    ZELK_FORWARD(BindFramebuffer, void (*)(GLenum, GLuint), target, framebuffer)
}

void Extensions::glFramebufferTexture2D(
    unsigned target, unsigned attachment, unsigned textureTarget, unsigned texture, int level)
{
    ZELK_FORWARD(FramebufferTexture2D, void (*)(GLenum, GLenum, GLenum, GLuint, GLint), target, attachment,
        textureTarget, texture, level)
}

void Extensions::glDrawBuffers(int n, const unsigned* buffers)
{
    ZELK_FORWARD(DrawBuffers, void (*)(GLsizei, const GLenum*), n, buffers)
}

// For a colour clear, drawBuffer is a position in the list set by glDrawBuffers, not an attachment
// constant, and value points to four floats.
void Extensions::glClearBufferfv(unsigned buffer, int drawBuffer, const float* value)
{
    ZELK_FORWARD(ClearBufferfv, void (*)(GLenum, GLint, const GLfloat*), buffer, drawBuffer, value)
}

// Takes GL_TEXTURE0 plus the unit, while a sampler uniform gets the bare number through
// glUniform1i: unit 2 is GL_TEXTURE2 here and 2 there.
void Extensions::glActiveTexture(unsigned texture)
{
    ZELK_FORWARD(ActiveTexture, void (*)(GLenum), texture)
}

#undef ZELK_FORWARD
#undef ZELK_FORWARD_RESULT

// Alpha is not scaled, so the multipliers leave transparency as it is. With multipliers 1, 0, 0
// the colour (0.8, 0.5, 0.2, 1) is sent as (0.8, 0, 0, 1).
void Extensions::Color4f(float r, float g, float b, float a) const
{
    ::glColor4f(r * m_redMultiplier, g * m_greenMultiplier, b * m_blueMultiplier, a);
}

void Extensions::Color4f(const Math::Color& colour) const
{
    Color4f(colour.r, colour.g, colour.b, colour.a);
}

// Makes no OpenGL call, so the current colour changes only with the next Color4f.
void Extensions::SetColorMultipliers(float r, float g, float b)
{
    m_redMultiplier = r;
    m_greenMultiplier = g;
    m_blueMultiplier = b;
}

// The flag is stored in any case, but the widgets are switched only when a shared widget is set.
void Extensions::SetRenderingEnabled(bool enabled)
{
    m_renderingEnabled = enabled;
    if (!m_sharedWidget)
        return;
    // A QPointer reads as null once its widget is destroyed, so such entries are skipped.
    for (const QPointer<QWidget>& widget : m_widgets)
        if (widget)
            widget->setUpdatesEnabled(enabled);
}

void Extensions::AddGLWidget(QWidget* widget)
{
    m_widgets.emplace_back(widget);
}

void Extensions::SetSharedGLWidget(QWidget* widget)
{
    m_sharedWidget = widget;
}

// QOpenGLWidget and QGLWidget share only QWidget as a widget base, so each is tried in turn.
// qobject_cast passes null through, so nothing happens when no shared widget is set.
void Extensions::MakeCurrent()
{
    if (auto* widget = qobject_cast<QOpenGLWidget*>(m_sharedWidget.data()))
        widget->makeCurrent();
    else if (auto* legacy = qobject_cast<QGLWidget*>(m_sharedWidget.data()))
        legacy->makeCurrent();
}

// Looks the shared widget up again, so SetSharedGLWidget must not be called between MakeCurrent
// and this.
void Extensions::DoneCurrent()
{
    if (auto* widget = qobject_cast<QOpenGLWidget*>(m_sharedWidget.data()))
        widget->doneCurrent();
    else if (auto* legacy = qobject_cast<QGLWidget*>(m_sharedWidget.data()))
        legacy->doneCurrent();
}

} // namespace Zelk::OpenGL
