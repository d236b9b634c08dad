#pragma once

#include <QObject>

#include <map>
#include <string>
#include <utility>

class QOpenGLContext;

namespace Zelk::Mesh {

// The programs and the one render target that depth renderers keep for the life of an OpenGL
// context, so that measuring many pairs compiles and allocates once. A child of its context; the
// GL objects are deleted when the context is about to go while it is current, and otherwise go
// with the context's share group.
class DepthRendererStore : public QObject {
    Q_OBJECT
public:
    // One or two images of the same size and format, each a colour and a depth texture with its
    // framebuffer.
    struct Target {
        int size = 0;
        bool rgb = false;
        int images = 0;
        unsigned int colorTextures[2] = { 0, 0 };
        unsigned int depthTextures[2] = { 0, 0 };
        unsigned int framebuffers[2] = { 0, 0 };
    };

    // The store of the current context, made on first use; nullptr without a current context or
    // when the context belongs to another thread (a child cannot be made for it there).
    static DepthRendererStore* OfCurrentContext();

    // 0 when no program of these sources is kept.
    unsigned int FindProgram(const char* vertexSource, const char* fragmentSource, bool bindAttribute0) const;
    void KeepProgram(const char* vertexSource, const char* fragmentSource, bool bindAttribute0, unsigned int program);
    std::size_t GetProgramCount() const { return m_programs.size(); }

    // The kept target; its size is 0 when none is kept.
    const Target& GetTarget() const { return m_target; }
    // Deletes the kept target (when there is one) and keeps this one instead.
    void KeepTarget(const Target& target);
    // The vertex buffer (0) and the index buffer (1); 0 when none is kept.
    unsigned int GetBuffer(int which) const { return m_buffers[which]; }
    void KeepBuffer(int which, unsigned int buffer) { m_buffers[which] = buffer; }

private:
    explicit DepthRendererStore(QOpenGLContext* context);
    void Release();

    QOpenGLContext* m_context;
    std::map<std::pair<std::string, bool>, unsigned int> m_programs; // vertex and fragment source, attribute 0
    Target m_target;
    unsigned int m_buffers[2] = { 0, 0 };
};

} // namespace Zelk::Mesh
