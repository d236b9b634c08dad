/*
 * Draws a drill guide region and an axis handle into an offscreen framebuffer and checks single
 * pixels of the result. Both tests first create a GL context, which the framebuffer and the GL
 * calls need, and reload the extensions for it. A draw call then goes as a lambda through Render,
 * and At reads the colour at a scene position, with a picture of nothing or of the hidden handle
 * as the comparison.
 */
#include "zelk/geometry/AxisHandle.h"
#include "zelk/geometry/DrillGuideRegion.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Matrix.h"
#include "zelk/opengl/Extensions.h"

#include "support/GLContext.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <functional>

using Zelk::Geometry::AxisHandle;
using Zelk::Geometry::DrillGuideRegion;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

constexpr int kSize = 64;

// Draws with the scene units [-20, 20] mapped onto a 64-pixel target and reads the picture back.
QImage Render(const std::function<void()>& draw)
{
    QOpenGLFramebufferObject fbo(kSize, kSize);
    fbo.bind();
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-20, 20, -20, 20, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    glFinish();
    QImage image = fbo.toImage();
    fbo.release();
    return image;
}

// Pixel of a scene point (x, y) under the projection of Render.
QRgb At(const QImage& image, float x, float y)
{
    // Scene units become pixels at 64 / 40 = 1.6 per unit, so (8, 0) is column 44, row 31. The row
    // is flipped because GL counts y upwards and QImage rows run down. An x of 20 would give
    // column 64, one past the picture.
    const int px = static_cast<int>((x + 20.0f) / 40.0f * kSize);
    const int py = kSize - 1 - static_cast<int>((y + 20.0f) / 40.0f * kSize);
    return image.pixel(px, py);
}

} // namespace

TEST(DrillGuideDrawGLTest, RegionShowsInTheGuideColour)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    Zelk::OpenGL::Extensions::GetInstance()->Reload();

    // Plane points on z = 0 with normal -z, seen along the normal: the plane patch under the square
    // outline covers the middle.
    DrillGuideRegion region;
    region.points = { Point(-15, -15, 0), Point(15, -15, 0), Point(-15, 15, 0), Point(-10, -10, 0),
        Point(10, -10, 0), Point(10, 10, 0), Point(-10, 10, 0) };
    Zelk::Math::BoundingBox box(Point(-15, -15, -1), Point(15, 15, 1), 0);
    const QImage empty = Render([] {});
    const QImage drawn = Render([&] { region.Draw(box, Matrix()); });
    EXPECT_EQ(At(empty, 0, 0), qRgb(0, 0, 0));
    const QRgb middle = At(drawn, 0, 0);
    EXPECT_GT(qRed(middle), qBlue(middle)) << "the orange guide colour";
    EXPECT_GT(qRed(middle), 0);
}

TEST(DrillGuideDrawGLTest, HiddenAxisHandleDrawsNothing)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    Zelk::OpenGL::Extensions::GetInstance()->Reload();

    Matrix placement;
    const Point centre(0, 0, 0);
    AxisHandle handle(&placement, &centre);
    handle.size = 15.0f;
    const QImage hidden = Render([&] { handle.Draw(1.0f); });
    EXPECT_EQ(At(hidden, 8, 0), qRgb(0, 0, 0));
    handle.SetShown(true);
    const QImage shown = Render([&] {
        // The X axis falls on the border between two pixel rows, where a thin line could miss the
        // row that At reads; three pixels cover both. The width is GL state that outlives the
        // call, so it goes back to 1.
        glLineWidth(3.0f);
        handle.Draw(1.0f);
        glLineWidth(1.0f);
    });
    EXPECT_NE(At(shown, 8, 0), qRgb(0, 0, 0)) << "the X arrow";
    EXPECT_NE(At(shown, 0, 8), qRgb(0, 0, 0)) << "the Y arrow";
}
