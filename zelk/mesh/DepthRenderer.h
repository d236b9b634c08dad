#pragma once

#include <vector>

class QOpenGLFunctions;

namespace Zelk::Mesh {

class DepthRendererStore;

// Draws triangle lists into off-screen float images and reads one channel back. The GL objects
// it makes live as long as the renderer, or with Lifetime::Context as long as the context (its
// programs, one target remade when asked for another, the vertex and index buffers); the
// destructor also puts back the caller's framebuffer, program, array and index buffers, clear
// values and scissor. Needs the context current on this thread.
class DepthRenderer {
public:
    enum class Channels { Rgb, Red };
    // How corner positions reach the vertex stage.
    enum class VertexInput { FixedArray, Attribute0 };
    enum class Lifetime { Call, Context };
    static constexpr int kMaxImages = 2;

    explicit DepthRenderer(QOpenGLFunctions* gl, Lifetime lifetime = Lifetime::Call);
    ~DepthRenderer();
    DepthRenderer(const DepthRenderer&) = delete;
    DepthRenderer& operator=(const DepthRenderer&) = delete;

    // Compiles and links the pair and makes it current; false (with a debug message and nothing
    // left behind) when a stage does not compile or the program does not link.
    bool BuildProgram(const char* vertexSource, const char* fragmentSource, VertexInput input);
    // Makes images (1 or 2) pairs of size x size colour and depth textures, each with its
    // framebuffer; false when a framebuffer is incomplete.
    bool CreateTarget(int size, Channels channels, int images = 1);
    int GetUniformLocation(const char* name) const;

    // Limits the clear, the drawing and the read to a rectangle of the target, in pixels from its
    // lower left corner (clamped to the target); the whole target until set.
    void SetWindow(int x, int y, int width, int height);

    // Draws the corners (three floats each) into the first image keeping the nearest surface
    // (GL_LESS, image cleared to 1e6) or the farthest (GL_GREATER, cleared to -1e6) and reads the
    // red channel of the window into image, row by row from the bottom.
    void Render(const std::vector<float>& corners, bool keepNearest, std::vector<float>& image);
    // The same drawing into the given image with each triangle's corners given as numbers into
    // positions (three floats a vertex); nothing is waited for until an image is read.
    void Draw(int image, const std::vector<float>& positions, const std::vector<unsigned int>& indices, bool keepNearest);
    // Reads the red channel of the window of the given image, row by row from the bottom.
    void Read(int image, std::vector<float>& out);
    // Writes every pending GL error to the debug output.
    void ReportErrors();

    // 0 on failure; deletes what it made then.
    static unsigned int LinkProgram(QOpenGLFunctions* gl, const char* vertexSource, const char* fragmentSource, bool bindAttribute0);

private:
    // Makes the textures and the framebuffers; with a store it keeps them there.
    bool MakeTarget(int size, bool rgb, int images);
    unsigned int MakeBuffer();
    void Clear(int image, bool keepNearest);
    void Upload(const std::vector<float>& positions);

    QOpenGLFunctions* m_gl;
    DepthRendererStore* m_store = nullptr; // with Lifetime::Context, when the context can keep objects
    VertexInput m_input = VertexInput::FixedArray;
    int m_size = 0;
    int m_images = 0;
    int m_window[4] = { 0, 0, 0, 0 }; // x, y, width, height
    unsigned int m_program = 0;
    unsigned int m_colorTextures[kMaxImages] = { 0, 0 };
    unsigned int m_depthTextures[kMaxImages] = { 0, 0 };
    unsigned int m_framebuffers[kMaxImages] = { 0, 0 };
    unsigned int m_buffer = 0;
    unsigned int m_indexBuffer = 0;
    // Held by the store, not deleted with the renderer.
    bool m_programKept = false;
    bool m_targetKept = false;
    bool m_buffersKept = false;
    int m_savedFramebuffer = 0;
    int m_savedProgram = 0;
    int m_savedArrayBuffer = 0;
    int m_savedIndexBuffer = 0;
    float m_savedClearColor[4] = { 0, 0, 0, 0 };
    float m_savedClearDepth = 1.0f;
    unsigned char m_savedScissorTest = 0;
    int m_savedScissorBox[4] = { 0, 0, 0, 0 };
};

} // namespace Zelk::Mesh
