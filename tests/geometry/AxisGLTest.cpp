/*
 * Draws with the colour each of the three axes sets and compares the pixel read back with the
 * expected one. DrawnColour clears a small framebuffer, runs the given colour setter, draws one
 * quad over the view and returns a pixel from its middle. The test does this twice per axis, once
 * with the direct colour call and once through the extension table with red multiplied by 0.
 */
#include "zelk/geometry/Axis.h"
#include "zelk/opengl/Extensions.h"

#include "support/GLContext.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <functional>

using Zelk::Geometry::Axis;
using Zelk::OpenGL::Extensions;

namespace {

// The colour a full-view quad gets after setColor, read back from the middle of a small target.
QRgb DrawnColour(const std::function<void()>& setColor)
{
    QOpenGLFramebufferObject fbo(16, 16);
    fbo.bind();
    glViewport(0, 0, 16, 16);
    // With both matrices at identity the quad's corners at -1 and 1 reach the edges of the view.
    // Lighting must be off, or the current colour would not decide the pixel.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    setColor();
    glBegin(GL_QUADS);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
    glFinish();
    const QRgb pixel = fbo.toImage().pixel(8, 8);
    fbo.release();
    return pixel;
}

} // namespace

TEST(AxisGLTest, ByteValuesClampToFullIntensity)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    Extensions* gl = Extensions::GetInstance();
    gl->Reload();

    struct Row {
        const char* name;
        Axis* axis;
        QRgb direct;
        QRgb withoutRed; // through the extension table with the red multiplier at 0
    };
    const Row rows[] = {
        { "sagittal", Axis::GetSagittal(), qRgb(255, 0, 0), qRgb(0, 0, 0) },
        { "axial", Axis::GetAxial(), qRgb(255, 255, 0), qRgb(0, 255, 0) },
        { "coronal", Axis::GetCoronal(), qRgb(0, 0, 255), qRgb(0, 0, 255) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DrawnColour([&] { row.axis->SetGLColorDirect(1.0f); }) & 0xFFFFFF, row.direct & 0xFFFFFF);
        gl->SetColorMultipliers(0.0f, 1.0f, 1.0f);
        EXPECT_EQ(
            DrawnColour([&] { row.axis->SetGLColor(*gl, 1.0f); }) & 0xFFFFFF, row.withoutRed & 0xFFFFFF);
        // The table is one shared instance, so the multipliers go back to 1 before the next row.
        gl->SetColorMultipliers(1.0f, 1.0f, 1.0f);
    }
}
