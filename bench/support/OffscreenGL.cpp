/*
 * Sets up a context, a surface and a frame buffer in that order, each step needing the one before,
 * and takes them down in reverse.
 */
#include "bench/support/OffscreenGL.h"

#include "bench/support/BenchMain.h"

#include "zelk/opengl/Extensions.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <benchmark/benchmark.h>

namespace ZelkBench {

OffscreenGL::OffscreenGL(int width, int height)
    : m_context(std::make_unique<QOpenGLContext>())
    , m_surface(std::make_unique<QOffscreenSurface>())
{
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    m_context->setFormat(format);
    // An early return leaves m_valid false and m_target null, so callers must ask IsValid before
    // drawing.
    if (!m_context->create())
        return;
    m_surface->setFormat(m_context->format());
    m_surface->create();
    if (!m_context->makeCurrent(m_surface.get()))
        return;
    Zelk::OpenGL::Extensions::GetInstance()->Reload();
    m_target = std::make_unique<QOpenGLFramebufferObject>(width, height, QOpenGLFramebufferObject::Depth);
    m_valid = m_target->bind();
    glViewport(0, 0, width, height);
}

OffscreenGL::~OffscreenGL()
{
    if (m_target)
        m_target->release();
    // The frame buffer goes while the context is still current, because freeing its OpenGL objects
    // needs one.
    m_target.reset();
    if (m_context->surface())
        m_context->doneCurrent();
}

int RunWithGuiApplication(int argc, char** argv)
{
    return RunWithApplication<QGuiApplication>(argc, argv);
}

} // namespace ZelkBench
