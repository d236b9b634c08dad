/*
 * Draws two triangles offscreen and reads pixels back to see that a selected face takes the
 * highlight colour while its neighbour stays red. The vertex buffer is filled by hand and marked
 * clean, recoloured in place by RefreshSelectedFaceColours, then rendered. When the colour array
 * is absent, the refresh marks the buffers dirty instead.
 */
#include "zelk/geometry/GeometryObject.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/VertexBuffer.h"

#include "support/GLContext.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cstdlib>

using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::RenderableFace;
using Zelk::Math::Point;
using Zelk::OpenGL::VertexBuffer;

namespace {

// Allows a difference of 2 per channel, since float colours are rounded to bytes. Alpha is
// ignored.
bool Near(QRgb pixel, int r, int g, int b)
{
    return std::abs(qRed(pixel) - r) <= 2 && std::abs(qGreen(pixel) - g) <= 2
        && std::abs(qBlue(pixel) - b) <= 2;
}

} // namespace

TEST(GeometryObjectHighlight, SelectedFacesTakeTheHighlightColour)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    // Needs the context created above. The object is declared later and is therefore destroyed
    // before the context.
    Zelk::OpenGL::Extensions::GetInstance()->Reload();

    GeometryObject object(nullptr, false);
    // Two triangles: the left one in the left half of the view, the right one in the right half.
    const Point corners[6] = { Point(-1, -1, 0), Point(-0.1f, -1, 0), Point(-1, 1, 0), Point(0.1f, -1, 0),
        Point(1, -1, 0), Point(1, 1, 0) };
    ASSERT_TRUE(object.CreateVertices(6));
    ASSERT_TRUE(object.CreateFaces(2));
    for (unsigned i = 0; i < 6; ++i)
        object.GetVertices()[i].position = corners[i];
    for (unsigned f = 0; f < 2; ++f) {
        for (unsigned k = 0; k < 3; ++k)
            object.GetFaces()[f].indices[k] = 3 * f + k;
    }
    object.GetFaces()[1].flags = RenderableFace::Selected;
    object.GetObjectParameters().color.a = 1.0f;

    VertexBuffer& buffer = object.GetVertexBuffer();
    // The size counts triangles: 2 makes room for the 6 vertices written below, in the order of
    // the face corners.
    ASSERT_TRUE(buffer.Allocate(VertexBuffer::Positions | VertexBuffer::Normals | VertexBuffer::Colors, 2));
    for (unsigned i = 0; i < 6; ++i) {
        float* p = buffer.GetPositions() + 3 * i;
        p[0] = corners[i].x;
        p[1] = corners[i].y;
        p[2] = corners[i].z;
        float* n = buffer.GetNormals() + 3 * i;
        n[0] = 0;
        n[1] = 0;
        n[2] = 1;
        float* c = buffer.GetColors() + 4 * i;
        c[0] = 1;
        c[1] = 0;
        c[2] = 0;
        c[3] = 1;
    }
    object.SetBuffersAllocated(true);
    object.SetBuffersDirty(false);
    object.RefreshSelectedFaceColours();
    EXPECT_FALSE(object.AreBuffersDirty());

    QOpenGLFramebufferObject target(64, 64);
    target.bind();
    glViewport(0, 0, 64, 64);
    // Identity matrices let the corners serve as clip coordinates. Lighting, depth test and
    // culling are off so that the vertex colour reaches the pixel unchanged.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    buffer.OGLRender(VertexBuffer::Positions | VertexBuffer::Colors);
    const QImage image = target.toImage();
    target.release();
    // Column 8 maps to x = 2 * 8.5 / 64 - 1, about -0.73, and row 48 from the top to y of about
    // -0.52, inside the left triangle. Column 56 gives about 0.77, inside the right one.
    EXPECT_TRUE(Near(image.pixel(8, 48), 255, 0, 0));
    EXPECT_TRUE(Near(image.pixel(56, 48), 13, 179, 230)) << std::hex << image.pixel(56, 48);

    // Once uploaded the client arrays are gone: the next refresh asks for a rebuild instead.
    if (!buffer.GetColors()) {
        object.RefreshSelectedFaceColours();
        EXPECT_TRUE(object.AreBuffersDirty());
    }
}

TEST(GeometryObjectHighlight, WithoutArraysTheBuffersAreRebuilt)
{
    GeometryObject object(nullptr, false);
    // Cleared first, so the expectation below cannot pass on a flag set from the start.
    object.SetBuffersDirty(false);
    object.RefreshSelectedFaceColours();
    EXPECT_TRUE(object.AreBuffersDirty());
}
