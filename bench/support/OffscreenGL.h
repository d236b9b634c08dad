#pragma once

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace ZelkBench {

// An OpenGL 2.1 compatibility context made current on an offscreen surface, drawing into a
// depth-buffered frame buffer of width x height with the viewport set to it. Needs the
// application object of RunWithGuiApplication; run under Xvfb for Mesa.
class OffscreenGL {
public:
    OffscreenGL(int width, int height);
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    bool IsValid() const { return m_valid; }

private:
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLFramebufferObject> m_target;
    bool m_valid = false;
};

// Runs the benchmarks with a QGuiApplication on main's stack: one kept in a static is destroyed
// after Qt's own statics at exit, and the program crashes once its results are printed.
int RunWithGuiApplication(int argc, char** argv);

} // namespace ZelkBench
