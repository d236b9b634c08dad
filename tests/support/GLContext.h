#pragma once

#include <QString>

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;

namespace ZelkTest {

// An offscreen surface with a current OpenGL context, for rendering tests under Xvfb with Mesa.
class GLContext {
public:
    GLContext();
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // False when no context could be made current; Error() says why.
    bool IsValid() const { return m_valid; }
    QString Error() const { return m_error; }
    QOpenGLContext* Context() const;
    bool MakeCurrent();

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    bool m_valid = false;
    QString m_error;
};

} // namespace ZelkTest
