/*
 * Keeps linked programs, one render target and two buffers with an OpenGL context, so that later
 * renderers can take them over. The store is a QObject child of its context and is found again
 * through that link. Renderers hand over GL names through the Keep methods, and Release deletes
 * them when the context announces its end.
 */
#include "zelk/mesh/DepthRendererStore.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>

namespace Zelk::Mesh {

namespace {

std::string ProgramKey(const char* vertexSource, const char* fragmentSource)
{
    std::string key(vertexSource);
    // The zero byte marks where the first source ends: without it "ab" with "c" and "a" with "bc"
    // would share a key.
    key += '\0';
    key += fragmentSource;
    return key;
}

// Skips names that are 0, so an empty Target, as Release may pass, deletes nothing.
void DeleteTarget(QOpenGLFunctions* gl, const DepthRendererStore::Target& target)
{
    for (int i = 0; i < 2; ++i) {
        if (target.colorTextures[i])
            glDeleteTextures(1, &target.colorTextures[i]);
        if (target.depthTextures[i])
            glDeleteTextures(1, &target.depthTextures[i]);
        if (target.framebuffers[i])
            gl->glDeleteFramebuffers(1, &target.framebuffers[i]);
    }
}

} // namespace

DepthRendererStore::DepthRendererStore(QOpenGLContext* context) : QObject(context), m_context(context)
{
    // The signal comes before the native context goes, on the context's thread.
    connect(context, &QOpenGLContext::aboutToBeDestroyed, this, &DepthRendererStore::Release, Qt::DirectConnection);
}

DepthRendererStore* DepthRendererStore::OfCurrentContext()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->thread() != QThread::currentThread())
        return nullptr;
    if (auto* store = context->findChild<DepthRendererStore*>(QString(), Qt::FindDirectChildrenOnly))
        return store;
    return new DepthRendererStore(context);
}

unsigned int DepthRendererStore::FindProgram(const char* vertexSource, const char* fragmentSource, bool bindAttribute0) const
{
    const auto found = m_programs.find({ ProgramKey(vertexSource, fragmentSource), bindAttribute0 });
    return found == m_programs.end() ? 0 : found->second;
}

void DepthRendererStore::KeepProgram(
    const char* vertexSource, const char* fragmentSource, bool bindAttribute0, unsigned int program)
{
    // BuildProgram calls this only after FindProgram returned 0, so no kept program is overwritten
    // there.
    m_programs[{ ProgramKey(vertexSource, fragmentSource), bindAttribute0 }] = program;
}

void DepthRendererStore::KeepTarget(const Target& target)
{
    // GL names mean something only in their own context; with another one current, the same
    // numbers could name that context's objects.
    if (m_target.size > 0 && QOpenGLContext::currentContext() == m_context)
        DeleteTarget(m_context->functions(), m_target);
    m_target = target;
}

void DepthRendererStore::Release()
{
    // Objects of a context that is not current cannot be deleted here; they go with it.
    if (QOpenGLContext::currentContext() == m_context) {
        QOpenGLFunctions* gl = m_context->functions();
        for (const auto& kept : m_programs)
            gl->glDeleteProgram(kept.second);
        DeleteTarget(gl, m_target);
        for (unsigned int& buffer : m_buffers)
            if (buffer)
                gl->glDeleteBuffers(1, &buffer);
    }
    // Cleared in either case: the store still exists after the signal, and names left here would
    // be handed out although their objects are gone.
    m_programs.clear();
    m_target = Target();
    m_buffers[0] = m_buffers[1] = 0;
}

} // namespace Zelk::Mesh
