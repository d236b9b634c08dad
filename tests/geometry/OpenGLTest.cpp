/*
 * Runs the OpenGL layer against a current context: loading of entry points, recycling of buffer
 * names, colour scaling, mesh upload and drawing, and texture replacement. The fixture checks the
 * context and reloads the shared Extensions table before a test body starts. The drawing test
 * makes a Target first, fills a VertexBuffer, uploads and renders it, then reads the picture back
 * and checks single pixels. Extensions is one shared instance, so its pool may already hold names
 * when a test begins; the tests measure the pool instead of assuming that it is empty.
 */
#include "zelk/geometry/Renderable.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/VertexBuffer.h"

#include "support/GLContext.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zelk::OpenGL::Extensions;
using Zelk::OpenGL::VertexBuffer;

namespace {

// Googletest builds a new fixture for each test and destroys it after the body has returned, so
// the context outlives the buffers and targets that are locals of a test.
class OpenGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test calls GL without a
        // usable context.
        ASSERT_TRUE(m_context.IsValid()) << m_context.Error().toStdString();
        Extensions::GetInstance()->Reload();
        ASSERT_TRUE(Extensions::GetInstance()->HasBufferObjects());
    }

    ZelkTest::GLContext m_context;
};

// Renders into a 64 x 64 target with identity matrices, so normalised device coordinates are the
// coordinates given.
class Target {
public:
    // Needs a current context already, because the framebuffer member is made before the body
    // runs. Lighting and depth testing are off so that a pixel shows the plain vertex colour.
    Target()
        : m_fbo(64, 64)
    {
        m_fbo.bind();
        glViewport(0, 0, 64, 64);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Release binds the context's default framebuffer again, so the target has to go while its
    // context is current.
    ~Target() { m_fbo.release(); }
    QImage Image() { return m_fbo.toImage(); }

private:
    QOpenGLFramebufferObject m_fbo;
};

// Two triangles covering the left half of the view, in red; the first is the lower-left one.
void FillLeftHalf(VertexBuffer& buffer, unsigned flags)
{
    // Two triangles are six corners, which gives the sizes used below: 18 floats of positions and
    // normals, 24 of colours and 12 of texture coordinates.
    ASSERT_TRUE(buffer.Allocate(flags, 2));
    const float positions[18] = { -1, -1, 0, 0, -1, 0, -1, 1, 0, 0, -1, 0, 0, 1, 0, -1, 1, 0 };
    std::copy(positions, positions + 18, buffer.GetPositions());
    for (int i = 0; i < 18; i += 3) {
        buffer.GetNormals()[i] = 0;
        buffer.GetNormals()[i + 1] = 0;
        buffer.GetNormals()[i + 2] = 1;
    }
    if (flags & VertexBuffer::Colors)
        for (int i = 0; i < 24; i += 4) {
            float* c = buffer.GetColors() + i;
            c[0] = 1;
            c[1] = 0;
            c[2] = 0;
            c[3] = 1;
        }
    if (flags & VertexBuffer::TextureCoordinates)
        std::fill(buffer.GetTextureCoordinates(), buffer.GetTextureCoordinates() + 12, 0.5f);
    // Counted in triangles, not corners; a caller may lower it before the upload to draw fewer.
    buffer.SetFilledCount(2);
}

// The three colour checks exclude each other, and a blend such as 128, 128, 0 passes none of them.
bool IsRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 50 && qBlue(c) < 50;
}
bool IsGreen(QRgb c)
{
    return qGreen(c) > 200 && qRed(c) < 50 && qBlue(c) < 50;
}
bool IsBlack(QRgb c)
{
    return qRed(c) < 50 && qGreen(c) < 50 && qBlue(c) < 50;
}

} // namespace

TEST_F(OpenGLTest, EntryPointsResolveOnlyWithACurrentContext)
{
    Extensions* gl = Extensions::GetInstance();
    // Code outside any frame (a volume made while a study loads) reloads with no context current:
    // the table the views resolved stays, or every later mesh would go undrawn.
    m_context.Context()->doneCurrent();
    gl->Reload();
    gl->Load();
    EXPECT_TRUE(gl->HasBufferObjects());
    // The calls from here on ask GL itself, so the context must be current again.
    ASSERT_TRUE(m_context.MakeCurrent());
    gl->Reload();
    EXPECT_TRUE(gl->HasBufferObjects());
    EXPECT_TRUE(gl->HasActiveTexture());
    EXPECT_TRUE(gl->Has3DTextures());
    unsigned major = 0, minor = 0;
    gl->GetVersion(major, minor);
    // Version 2.1 gives 2 * 10 + 1 = 21, the lowest accepted; 3.0 gives 30.
    EXPECT_GE(major * 10 + minor, 21u);
    EXPECT_NE(gl->GetRendererString(), "Unknown");
    EXPECT_NE(gl->glCreateShader(0x8B31), 0u); // GL_VERTEX_SHADER
}

TEST_F(OpenGLTest, SingleBufferNamesAreRecycledOldestFirst)
{
    Extensions* gl = Extensions::GetInstance();
    unsigned names[2] = { 0, 0 };
    const std::size_t pooled = gl->GetBufferPoolSize();
    gl->GenBuffers(2, names);
    EXPECT_NE(names[0], 0u);
    EXPECT_EQ(gl->GetBufferPoolSize(), pooled) << "two names always come from GL";

    gl->DeleteBuffers(1, &names[0]);
    gl->DeleteBuffers(1, &names[1]);
    EXPECT_EQ(gl->GetBufferPoolSize(), pooled + 2);
    unsigned reused = 0;
    // The pool is a queue, so the names that were there before come out first. With pooled = 3 the
    // loop runs four times: three calls take the older names and the fourth gets names[0].
    for (std::size_t i = 0; i <= pooled; ++i)
        gl->GenBuffers(1, &reused);
    EXPECT_EQ(reused, names[0]);
    gl->GenBuffers(1, &reused);
    EXPECT_EQ(reused, names[1]);
}

TEST_F(OpenGLTest, ColourMultipliersScaleTheColour)
{
    Extensions* gl = Extensions::GetInstance();
    gl->SetColorMultipliers(0.5f, 1, 1);
    gl->Color4f(1, 1, 1, 1);
    float colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // The multipliers live in the shared instance, so they go back to 1 before a check can fail.
    gl->SetColorMultipliers(1, 1, 1);
    EXPECT_FLOAT_EQ(colour[0], 0.5f);
    EXPECT_FLOAT_EQ(colour[1], 1.0f);
    EXPECT_FLOAT_EQ(colour[3], 1.0f);
}

TEST_F(OpenGLTest, UploadedMeshCoversTheExpectedPixels)
{
    struct Row {
        const char* name;
        unsigned flags;
        unsigned mask;
        unsigned filled;
        bool green; // drawn in the colour set beforehand, not the per-corner red
        bool secondTriangle;
    } rows[] = {
        { "per-corner colours", 7, 7, 2, false, true },
        { "only the filled triangles", 7, 7, 1, false, false },
        { "mask without colours", 15, 3, 2, true, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Target target;
        VertexBuffer buffer;
        FillLeftHalf(buffer, row.flags);
        buffer.SetFilledCount(row.filled);
        buffer.Upload();
        EXPECT_EQ(buffer.GetPositions(), nullptr) << "uploaded arrays are freed";
        // Shows only where the render uses no colour array, so green pixels prove that the mask
        // left out the colours.
        glColor4f(0, 1, 0, 1);
        buffer.OGLRender(row.mask);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // Row 0 of the image is the top of the view. Pixel (8, 56) is about (-0.73, -0.77), below
        // the diagonal between the triangles, and (28, 8) is about (-0.11, 0.73), above it.
        const QImage image = target.Image();
        // Lower-left triangle, upper-right triangle of the left half, right half.
        const QRgb first = image.pixel(8, 56), second = image.pixel(28, 8), right = image.pixel(48, 32);
        EXPECT_TRUE(row.green ? IsGreen(first) : IsRed(first)) << std::hex << first;
        if (row.secondTriangle)
            EXPECT_TRUE(row.green ? IsGreen(second) : IsRed(second)) << std::hex << second;
        else
            EXPECT_TRUE(IsBlack(second)) << std::hex << second;
        EXPECT_TRUE(IsBlack(right)) << std::hex << right;
    }
}

TEST_F(OpenGLTest, ANewBufferTakesTheNamesTheOldOneGaveBack)
{
    Extensions* gl = Extensions::GetInstance();
    unsigned old[4];
    std::size_t pooled;
    {
        VertexBuffer first;
        ASSERT_TRUE(first.Allocate(15, 1));
        for (int i = 0; i < 4; ++i)
            old[i] = first.GetBufferName(i);
        // Read while the first buffer still holds its four names, so it counts only the older ones
        // queued ahead of them.
        pooled = gl->GetBufferPoolSize();
    }
    unsigned drained = 0;
    for (std::size_t i = 0; i < pooled; ++i)
        gl->GenBuffers(1, &drained);
    VertexBuffer second;
    ASSERT_TRUE(second.Allocate(15, 1));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(second.GetBufferName(i), old[i]) << i;
    EXPECT_EQ(gl->GetBufferPoolSize(), 0u);
}

namespace {

struct TexturedItem : Zelk::Geometry::Renderable {
    Zelk::Math::Matrix GetExportMatrix() const override { return Zelk::Math::Matrix(); }
};

} // namespace

TEST_F(OpenGLTest, TexturesAreUploadedAsRgbaAndReplacedOnTheNextUpload)
{
    TexturedItem item;
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    item.SetTexture(picture);
    // RGB32 goes in and RGBA8888 is kept, so the item converts the picture.
    EXPECT_EQ(item.GetTextureImage().format(), QImage::Format_RGBA8888);
    const unsigned first = item.GetTextureName();
    ASSERT_NE(first, 0u);
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, first);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(width, 4);

    // A failed load has to leave the earlier picture and its texture name in place.
    EXPECT_FALSE(item.SetTexture(std::wstring(L"/nonexistent/picture.png")));
    EXPECT_EQ(item.GetTextureName(), first);
    item.UploadTexture();
    EXPECT_EQ(glIsTexture(first), GL_FALSE) << "the old texture is deleted";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
