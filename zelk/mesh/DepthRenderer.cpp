/*
 * Draws triangles into off-screen float textures and reads their red channel back as rows of
 * floats. The constructor saves the caller's GL state before anything changes it; then come
 * BuildProgram, CreateTarget, SetWindow if wanted, and Render, or Draw with a later Read.
 * CreateTarget sets the window back to the whole target, so SetWindow has to follow it. Clear and
 * Read share m_window, which ties the size of the returned image to the area drawn. With a store,
 * the program, target and buffers outlive the renderer, and the kept flags tell the destructor
 * what to leave alone.
 */
#include "zelk/mesh/DepthRenderer.h"

#include "zelk/mesh/DepthRendererStore.h"

#include <QDebug>
#include <QOpenGLFunctions>

#include <algorithm>

namespace Zelk::Mesh {

namespace {

// Returns 0 after reporting the stage's information log when it does not compile.
GLuint CompileStage(QOpenGLFunctions* gl, GLenum type, const char* source, const char* failureText)
{
    const GLuint shader = gl->glCreateShader(type);
    gl->glShaderSource(shader, 1, &source, nullptr);
    gl->glCompileShader(shader);
    GLint status = GL_FALSE;
    gl->glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE)
        return shader;
    GLint length = 0;
    gl->glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length is 0 when there is no log; the extra byte keeps the array non-empty and
    // the text terminated.
    QByteArray log(length + 1, '\0');
    gl->glGetShaderInfoLog(shader, length + 1, nullptr, log.data());
    qDebug() << failureText;
    qDebug() << log.constData();
    gl->glDeleteShader(shader);
    return 0;
}

} // namespace

// m_store is null for Lifetime::Call and also when OfCurrentContext has no store to give; the
// renderer then owns what it makes and the destructor deletes it.
DepthRenderer::DepthRenderer(QOpenGLFunctions* gl, Lifetime lifetime)
    : m_gl(gl), m_store(lifetime == Lifetime::Context ? DepthRendererStore::OfCurrentContext() : nullptr)
{
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_savedFramebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &m_savedProgram);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m_savedArrayBuffer);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &m_savedIndexBuffer);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, m_savedClearColor);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &m_savedClearDepth);
    m_savedScissorTest = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, m_savedScissorBox);
}

DepthRenderer::~DepthRenderer()
{
    // Turns off the input that Upload turned on; both choose the path by m_input.
    if (m_input == VertexInput::FixedArray)
        glDisableClientState(GL_VERTEX_ARRAY);
    else
        m_gl->glDisableVertexAttribArray(0);
    // The caller's objects are bound again before the deletions below, so that none of the
    // renderer's own is still in use when it is deleted. GL would only mark a current program for
    // deletion.
    m_gl->glUseProgram(static_cast<GLuint>(m_savedProgram));
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_savedFramebuffer));
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(m_savedArrayBuffer));
    m_gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(m_savedIndexBuffer));
    // After a failed MakeTarget the arrays can be partly filled and m_targetKept is still false,
    // so the names made so far are deleted here and those still 0 are skipped.
    if (!m_targetKept) {
        for (int i = 0; i < kMaxImages; ++i) {
            if (m_colorTextures[i])
                glDeleteTextures(1, &m_colorTextures[i]);
            if (m_depthTextures[i])
                glDeleteTextures(1, &m_depthTextures[i]);
            if (m_framebuffers[i])
                m_gl->glDeleteFramebuffers(1, &m_framebuffers[i]);
        }
    }
    if (!m_buffersKept) {
        if (m_buffer)
            m_gl->glDeleteBuffers(1, &m_buffer);
        if (m_indexBuffer)
            m_gl->glDeleteBuffers(1, &m_indexBuffer);
    }
    if (m_program && !m_programKept)
        m_gl->glDeleteProgram(m_program);
    glClearColor(m_savedClearColor[0], m_savedClearColor[1], m_savedClearColor[2], m_savedClearColor[3]);
    glClearDepth(static_cast<GLclampd>(m_savedClearDepth));
    glScissor(m_savedScissorBox[0], m_savedScissorBox[1], m_savedScissorBox[2], m_savedScissorBox[3]);
    if (m_savedScissorTest)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
}

GLuint DepthRenderer::LinkProgram(QOpenGLFunctions* gl, const char* vertexSource, const char* fragmentSource, bool bindAttribute0)
{
    const GLuint vertex = CompileStage(gl, GL_VERTEX_SHADER, vertexSource, "Vertex shader compilation error:");
    if (!vertex)
        return 0;
    const GLuint fragment = CompileStage(gl, GL_FRAGMENT_SHADER, fragmentSource, "Fragment shader compilation error:");
    if (!fragment) {
        gl->glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = gl->glCreateProgram();
    gl->glAttachShader(program, vertex);
    gl->glAttachShader(program, fragment);
    // A bound location takes effect at the next link, so this must come before glLinkProgram.
    // Upload feeds the positions to attribute 0 and relies on it.
    if (bindAttribute0)
        gl->glBindAttribLocation(program, 0, "in_VertexCoord");
    gl->glLinkProgram(program);
    // A shader that is still attached would only be marked for deletion and would live as long as
    // the program; detaching first frees both stages now, whether or not the link succeeded.
    gl->glDetachShader(program, vertex);
    gl->glDetachShader(program, fragment);
    gl->glDeleteShader(vertex);
    gl->glDeleteShader(fragment);

    // A program that compiled but did not link would draw nothing and leave the images cleared.
    GLint status = GL_FALSE;
    gl->glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == GL_TRUE)
        return program;
    GLint length = 0;
    gl->glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    QByteArray log(length + 1, '\0');
    gl->glGetProgramInfoLog(program, length + 1, nullptr, log.data());
    qDebug() << "Shader program link error:";
    qDebug() << log.constData();
    gl->glDeleteProgram(program);
    return 0;
}

// Asks the store first and links only when it has no match. The attribute flag is part of the
// lookup because the location is fixed at link time: the same sources linked without it are a
// different program.
bool DepthRenderer::BuildProgram(const char* vertexSource, const char* fragmentSource, VertexInput input)
{
    m_input = input;
    const bool attribute0 = input == VertexInput::Attribute0;
    m_program = m_store ? m_store->FindProgram(vertexSource, fragmentSource, attribute0) : 0;
    m_programKept = m_program != 0;
    if (!m_program) {
        m_program = LinkProgram(m_gl, vertexSource, fragmentSource, attribute0);
        if (!m_program)
            return false;
        if (m_store) {
            // From here the store owns the program, so m_programKept must be set or the destructor
            // would delete a program that later renderers still find.
            m_store->KeepProgram(vertexSource, fragmentSource, attribute0, m_program);
            m_programKept = true;
        }
    }
    m_gl->glUseProgram(m_program);
    return true;
}

// Reuses the kept target only when size, format and image count all match. A kept 512 pixel target
// with two images does not serve a request for one; MakeTarget then builds a new one and the store
// drops the old. The count is clamped first, so a request for 5 images is compared and made as 2.
bool DepthRenderer::CreateTarget(int size, Channels channels, int images)
{
    m_size = size;
    m_images = std::clamp(images, 1, kMaxImages);
    m_window[0] = m_window[1] = 0;
    m_window[2] = m_window[3] = size;
    const bool rgb = channels == Channels::Rgb;
    const DepthRendererStore::Target* kept = m_store ? &m_store->GetTarget() : nullptr;
    if (kept && kept->size == size && kept->rgb == rgb && kept->images == m_images) {
        for (int i = 0; i < m_images; ++i) {
            m_colorTextures[i] = kept->colorTextures[i];
            m_depthTextures[i] = kept->depthTextures[i];
            m_framebuffers[i] = kept->framebuffers[i];
        }
        m_targetKept = true;
    } else if (!MakeTarget(size, rgb, m_images)) {
        return false;
    }
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[0]);

    // The two buffers do not depend on the target's size or format: glBufferData gives them new
    // storage at each upload, so one pair serves every renderer of the context.
    if (m_store) {
        for (int which = 0; which < 2; ++which)
            if (!m_store->GetBuffer(which))
                m_store->KeepBuffer(which, MakeBuffer());
        m_buffer = m_store->GetBuffer(0);
        m_indexBuffer = m_store->GetBuffer(1);
        m_buffersKept = true;
    } else {
        m_buffer = MakeBuffer();
        m_indexBuffer = MakeBuffer();
    }
    // The viewport covers the whole target even when a window is set later. The window only cuts
    // by scissor, so a pixel shows the same place with or without it.
    glViewport(0, 0, size, size);
    // Triangles facing either way must leave their value, and blending would mix the values of two
    // surfaces. The depth test has to be on for the comparison chosen in Clear to work and for
    // depth to be written at all.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    return true;
}

unsigned int DepthRenderer::MakeBuffer()
{
    GLuint buffer = 0;
    m_gl->glGenBuffers(1, &buffer);
    return buffer;
}

bool DepthRenderer::MakeTarget(int size, bool rgb, int images)
{
    // The textures have level 0 only, while the default minifying filter expects mipmap levels;
    // GL_NEAREST makes them complete without those.
    const auto setParameters = [] {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    };
    for (int i = 0; i < images; ++i) {
        glGenTextures(1, &m_colorTextures[i]);
        glBindTexture(GL_TEXTURE_2D, m_colorTextures[i]);
        setParameters();
        if (rgb)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB32F, size, size, 0, GL_RGB, GL_FLOAT, nullptr);
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, size, size, 0, GL_RED, GL_FLOAT, nullptr);

        glGenTextures(1, &m_depthTextures[i]);
        glBindTexture(GL_TEXTURE_2D, m_depthTextures[i]);
        setParameters();
        // The depth texture only decides which surface wins; the value read back is the float
        // colour. Surfaces that round to the same 16-bit depth tie, and the one drawn first stays,
        // since GL_LESS and GL_GREATER both reject equal depth.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);

        m_gl->glGenFramebuffers(1, &m_framebuffers[i]);
        m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[i]);
        m_gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colorTextures[i], 0);
        m_gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_depthTextures[i], 0);
        const GLenum status = m_gl->glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            qDebug() << "Depth framebuffer incomplete:" << status;
            return false; // the renderer deletes what it made
        }
    }
    // The store takes over only after each framebuffer has proved complete. Until then it still
    // holds its previous target, which KeepTarget deletes.
    if (m_store) {
        DepthRendererStore::Target target;
        target.size = size;
        target.rgb = rgb;
        target.images = images;
        for (int i = 0; i < images; ++i) {
            target.colorTextures[i] = m_colorTextures[i];
            target.depthTextures[i] = m_depthTextures[i];
            target.framebuffers[i] = m_framebuffers[i];
        }
        m_store->KeepTarget(target);
        m_targetKept = true;
    }
    return true;
}

// Gives -1 for a name the linked program does not use; glUniform calls ignore that location.
GLint DepthRenderer::GetUniformLocation(const char* name) const { return m_gl->glGetUniformLocation(m_program, name); }

void DepthRenderer::SetWindow(int x, int y, int width, int height)
{
    // Both corners are clamped, not the width, so a rectangle that sticks out loses just the outer
    // part: with a 512 target, x = -10 and width 50 give columns 0 to 39, and x = 500 and width
    // 100 give 12 columns. A negative width counts as 0. A rectangle wholly outside leaves an
    // empty window, for which Read returns an empty image.
    const int x0 = std::clamp(x, 0, m_size), y0 = std::clamp(y, 0, m_size);
    const int x1 = std::clamp(x + std::max(width, 0), 0, m_size), y1 = std::clamp(y + std::max(height, 0), 0, m_size);
    m_window[0] = x0;
    m_window[1] = y0;
    m_window[2] = x1 - x0;
    m_window[3] = y1 - y0;
}

void DepthRenderer::Render(const std::vector<float>& corners, bool keepNearest, std::vector<float>& image)
{
    Clear(0, keepNearest);
    Upload(corners);
    // Three floats make a vertex, so 9 floats draw one triangle.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 3));
    Read(0, image);
}

// glBufferData copies the data, so the caller may change both vectors on return, and a second Draw
// may reuse the buffers before the first image is read.
void DepthRenderer::Draw(int image, const std::vector<float>& positions, const std::vector<unsigned int>& indices, bool keepNearest)
{
    Clear(image, keepNearest);
    Upload(positions);
    m_gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    m_gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned int)),
        indices.data(), GL_STREAM_DRAW);
    // The null pointer means offset 0 in the bound index buffer, which is why that buffer must be
    // bound first.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

void DepthRenderer::Clear(int image, bool keepNearest)
{
    // A number outside the made images falls back to image 0; Read picks its image by the same
    // rule.
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[image > 0 && image < m_images ? image : 0]);
    // The clear and the drawing stay inside the window; nothing outside it is read.
    glEnable(GL_SCISSOR_TEST);
    glScissor(m_window[0], m_window[1], m_window[2], m_window[3]);
    // Colour, depth and comparison must agree. For the nearest surface, depth starts at 1.0 and
    // GL_LESS lets 0.3 replace 0.5; for the farthest it starts at 0.0 and GL_GREATER lets 0.5
    // replace 0.3. A pixel left at 1e6 or -1e6 was not covered.
    const float clear = keepNearest ? 1e6f : -1e6f;
    glDepthFunc(keepNearest ? GL_LESS : GL_GREATER);
    glClearColor(clear, clear, clear, keepNearest ? 1.0f : -1.0f);
    glClearDepth(keepNearest ? 1.0 : 0.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DepthRenderer::Upload(const std::vector<float>& positions)
{
    // Both pointer calls below record the buffer bound at that moment and take the null pointer as
    // offset 0 in it, so the binding comes first. The stride of 12 bytes means tightly packed
    // positions.
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    m_gl->glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(float)), positions.data(), GL_STREAM_DRAW);
    if (m_input == VertexInput::FixedArray) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 3 * sizeof(float), nullptr);
    } else {
        m_gl->glEnableVertexAttribArray(0);
        m_gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    }
}

void DepthRenderer::Read(int image, std::vector<float>& out)
{
    // The value of target pixel (x + c, y + r) lands at index r * width + c. Rows of floats are
    // multiples of 4 bytes, so the default pack alignment of 4 adds no padding between them.
    const int x = m_window[0], y = m_window[1], width = m_window[2], height = m_window[3];
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[image > 0 && image < m_images ? image : 0]);
    // The read waits for the drawing.
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!out.empty())
        glReadPixels(x, y, width, height, GL_RED, GL_FLOAT, out.data());
}

void DepthRenderer::ReportErrors()
{
    // glGetError returns one error and clears it, so it is called until none is left; errors
    // raised before the renderer's own calls show up too.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        qDebug() << "OpenGL error:" << error;
}

} // namespace Zelk::Mesh
