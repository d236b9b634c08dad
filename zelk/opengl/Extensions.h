#pragma once

#include <QPointer>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class QWidget;

namespace Zelk::Math {
struct Color;
}

namespace Zelk::OpenGL {

// The process-wide table of the OpenGL entry points beyond 1.x, the recycled buffer names, the
// rendering switch over the registered GL widgets and the colour multipliers. An entry point the
// driver lacks is not an error: its forwarding method does nothing and returns 0. Entry points are
// resolved through the current context: without one, Load and Reload leave the table as it is (a
// table resolved earlier stays usable), and the first call made with a context resolves it.
// GUI thread only.
class Extensions {
public:
    // Loads on first use; never null.
    static Extensions* GetInstance();
    // Whether GL may be called on this thread now: the application object exists and a context is
    // current. Resources released otherwise (at exit, from the undo history) let the context's end
    // free them and call nothing.
    static bool HasCurrentContext();

    Extensions(const Extensions&) = delete;
    Extensions& operator=(const Extensions&) = delete;

    // Resolves the table once a context is current; nothing without one.
    void Load();
    // Resolves again through the current context; nothing without one.
    void Reload();

    std::string GetExtensionsString() const;
    std::string GetRendererString() const;
    std::string GetVendorString() const;
    // 1.0 unless the GL_VERSION string says otherwise.
    void GetVersion(unsigned& major, unsigned& minor) const;
    // The number before the first '.' and the one after it; both kept when the text has no '.'.
    static void ParseVersion(const char* text, unsigned& major, unsigned& minor);

    bool HasActiveTexture() const;
    bool Has3DTextures() const;
    bool HasBufferObjects() const;
    // Buffer objects whose stores can be written in place (glMapBufferRange and glUnmapBuffer).
    bool HasMappedBuffers() const;

    void LogGPUMemory() const;
    // Logs "<where> : 0x<code>" when the GL error state is set.
    void CheckError(const char* where) const;

    // One name at a time is recycled through a FIFO pool instead of being created and deleted.
    void GenBuffers(int n, unsigned* names);
    void DeleteBuffers(int n, const unsigned* names);
    std::size_t GetBufferPoolSize() const { return m_bufferPool.size(); }

    void glBindBufferARB(unsigned target, unsigned buffer);
    void glBufferDataARB(unsigned target, std::ptrdiff_t size, const void* data, unsigned usage);
    void* glMapBufferRange(unsigned target, std::ptrdiff_t offset, std::ptrdiff_t length, unsigned access);
    // False when the store was lost while mapped (its contents are then undefined).
    bool glUnmapBuffer(unsigned target);
    void glTexImage3D(unsigned target, int level, int internalFormat, int width, int height, int depth,
        int border, unsigned format, unsigned type, const void* pixels);
    void glTexSubImage3D(unsigned target, int level, int xOffset, int yOffset, int zOffset, int width,
        int height, int depth, unsigned format, unsigned type, const void* pixels);
    unsigned glCreateShader(unsigned type);
    void glShaderSource(unsigned shader, int count, const char* const* strings, const int* lengths);
    void glCompileShader(unsigned shader);
    void glDeleteShader(unsigned shader);
    unsigned glCreateProgram();
    void glAttachShader(unsigned program, unsigned shader);
    void glDetachShader(unsigned program, unsigned shader);
    void glDeleteProgram(unsigned program);
    void glLinkProgram(unsigned program);
    void glUseProgram(unsigned program);
    int glGetUniformLocation(unsigned program, const char* name);
    void glUniform1f(int location, float v0);
    void glUniform1i(int location, int v0);
    void glUniform3f(int location, float v0, float v1, float v2);
    void glUniform4f(int location, float v0, float v1, float v2, float v3);
    void glUniformMatrix4fv(int location, int count, unsigned char transpose, const float* value);
    void glGetShaderiv(unsigned shader, unsigned name, int* params);
    void glGetShaderInfoLog(unsigned shader, int bufferSize, int* length, char* infoLog);
    void glGetProgramiv(unsigned program, unsigned name, int* params);
    void glGetProgramInfoLog(unsigned program, int bufferSize, int* length, char* infoLog);
    void glBlendEquation(unsigned mode);
    void glVertexAttribPointer(
        unsigned index, int size, unsigned type, unsigned char normalized, int stride, const void* pointer);
    void glVertexAttribIPointer(unsigned index, int size, unsigned type, int stride, const void* pointer);
    int glGetAttribLocation(unsigned program, const char* name);
    void glEnableVertexAttribArray(unsigned index);
    void glDisableVertexAttribArray(unsigned index);
    void glGenVertexArrays(int n, unsigned* arrays);
    void glBindVertexArray(unsigned array);
    void glGenFramebuffers(int n, unsigned* framebuffers);
    void glDeleteFramebuffers(int n, const unsigned* framebuffers);
    unsigned glCheckFramebufferStatus(unsigned target);
    void glBindFramebuffer(unsigned target, unsigned framebuffer);
    void glFramebufferTexture2D(
        unsigned target, unsigned attachment, unsigned textureTarget, unsigned texture, int level);
    void glDrawBuffers(int n, const unsigned* buffers);
    void glClearBufferfv(unsigned buffer, int drawBuffer, const float* value);
    void glActiveTexture(unsigned texture);

    // glColor4f scaled by the colour multipliers (alpha unscaled).
    void Color4f(float r, float g, float b, float a) const;
    void Color4f(const Math::Color& colour) const;
    void SetColorMultipliers(float r, float g, float b);
    float GetRedMultiplier() const { return m_redMultiplier; }
    float GetGreenMultiplier() const { return m_greenMultiplier; }
    float GetBlueMultiplier() const { return m_blueMultiplier; }

    bool IsRenderingEnabled() const { return m_renderingEnabled; }
    // Stores the switch; once a shared widget is set it also turns updates of every registered
    // widget on or off.
    void SetRenderingEnabled(bool enabled);
    // Not owned; a destroyed widget drops out of the list by itself.
    void AddGLWidget(QWidget* widget);
    // The widget whose context MakeCurrent uses (a QOpenGLWidget or QGLWidget); null unsets it.
    void SetSharedGLWidget(QWidget* widget);
    void MakeCurrent();
    void DoneCurrent();

    enum EntryPoint {
        GenBuffersARB,
        BindBufferARB,
        BufferDataARB,
        DeleteBuffersARB,
        TexImage3D,
        TexSubImage3D,
        CreateShader,
        ShaderSource,
        CompileShader,
        DeleteShader,
        CreateProgram,
        AttachShader,
        DetachShader,
        DeleteProgram,
        LinkProgram,
        UseProgram,
        GetUniformLocation,
        Uniform1f,
        Uniform1i,
        Uniform3f,
        Uniform4f,
        UniformMatrix4fv,
        GetShaderiv,
        GetShaderInfoLog,
        GetProgramiv,
        GetProgramInfoLog,
        BlendEquation,
        VertexAttribPointer,
        VertexAttribIPointer,
        GetAttribLocation,
        EnableVertexAttribArray,
        DisableVertexAttribArray,
        GenVertexArrays,
        BindVertexArray,
        GenFramebuffers,
        DeleteFramebuffers,
        CheckFramebufferStatus,
        BindFramebuffer,
        FramebufferTexture2D,
        DrawBuffers,
        ClearBufferfv,
        ActiveTexture,
        MapBufferRange,
        UnmapBuffer,
        EntryPointCount
    };
    bool IsResolved(EntryPoint entry) const { return m_entryPoints[entry] != nullptr; }

private:
    Extensions();
    ~Extensions();

    template <typename Function> Function Get(EntryPoint entry) const
    {
        return reinterpret_cast<Function>(m_entryPoints[entry]);
    }

    std::deque<unsigned> m_bufferPool;
    void (*m_entryPoints[EntryPointCount])() = {};
    bool m_loaded = false;
    bool m_hasGpuMemoryQuery = false;
    bool m_renderingEnabled = true;
    float m_redMultiplier = 1.0f;
    float m_greenMultiplier = 1.0f;
    float m_blueMultiplier = 1.0f;
    QPointer<QWidget> m_sharedWidget;
    std::vector<QPointer<QWidget>> m_widgets;
};

} // namespace Zelk::OpenGL
