/*
 * Sets up offscreen OpenGL in a fixed order: context, surface, then making the one current on the
 * other. The first step that fails leaves its reason in the error text and the object invalid,
 * without throwing.
 */
#include "support/GLContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

namespace ZelkTest {

GLContext::GLContext()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);

    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(format);
    if (!m_context->create()) {
        m_error = QStringLiteral("no OpenGL context could be created");
        return;
    }
    m_surface = std::make_unique<QOffscreenSurface>();
    // The format comes from the created context, since the driver may grant another than was
    // requested and the two must be compatible.
    m_surface->setFormat(m_context->format());
    m_surface->create();
    if (!m_surface->isValid()) {
        m_error = QStringLiteral("no offscreen surface could be created");
        return;
    }
    m_valid = m_context->makeCurrent(m_surface.get());
    if (!m_valid)
        m_error = QStringLiteral("the OpenGL context could not be made current");
}

GLContext::~GLContext()
{
    if (m_context && m_valid)
        m_context->doneCurrent();
}

QOpenGLContext* GLContext::Context() const { return m_context.get(); }

bool GLContext::MakeCurrent()
{
    // Validity follows the latest attempt, and the destructor relies on it to decide whether to
    // release the context.
    m_valid = m_context && m_surface && m_context->makeCurrent(m_surface.get());
    return m_valid;
}

} // namespace ZelkTest
