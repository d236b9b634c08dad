/*
 * Draws objects into small offscreen framebuffers and judges the result by its pixels, and in the
 * last test by reading back the GL stores. The fixture holds a GL context and one object; its Draw
 * sets a known GL state, runs the callback it is given and returns the picture, so drawing calls
 * belong inside that callback. The hills tests use a second, lit and depth-tested set-up and
 * compare the object's picture with a reference buffer filled corner by corner. A valid context
 * and reloaded GL extensions have to come before all of this.
 */
#include "GeometryObjectTestScene.h"

#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/VertexBuffer.h"

#include "support/GLContext.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

using namespace GeometryObjectTest;
using Zelk::Geometry::Color;

namespace {

constexpr int kSize = 64;

// The tolerance is inclusive and applies to each channel alone; alpha is not compared. With the
// default of 3, a red of 252 still counts as 255.
bool Near(QRgb pixel, int r, int g, int b, int tolerance = 3)
{
    return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance
        && std::abs(qBlue(pixel) - b) <= tolerance;
}

bool IsBlack(QRgb pixel)
{
    return Near(pixel, 0, 0, 0, 1);
}

class ObjectDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test draws without a
        // context.
        ASSERT_TRUE(m_context.IsValid()) << m_context.Error().toStdString();
        // GL entry points are looked up through a current context, and each test has a context of
        // its own, so the reload follows the check above and is repeated for each test.
        Zelk::OpenGL::Extensions::GetInstance()->Reload();
        // A square over the left half of the view, red.
        SetMesh(*m_object,
            { Point(-0.9f, -0.9f, 0), Point(-0.1f, -0.9f, 0), Point(-0.1f, 0.9f, 0), Point(-0.9f, 0.9f, 0) },
            { { 0, 1, 2 }, { 0, 2, 3 } }, 0);
        m_object->GetObjectParameters().color = Color(1, 0, 0, 1);
        m_object->UpdateAfterMeshChange();
    }

    // All the state a picture depends on is set again on each call, so a test can draw several
    // times without one picture affecting the next. The target has no depth buffer; what is drawn
    // later covers what was drawn before.
    QImage Draw(const std::function<void()>& draw, bool blend = false)
    {
        QOpenGLFramebufferObject target(kSize, kSize);
        target.bind();
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        draw();
        // The picture may only be read once the drawing is complete.
        glFinish();
        QImage image = target.toImage();
        target.release();
        glDisable(GL_BLEND);
        return image;
    }

    void Render(bool sectionOnly)
    {
        // Region colours on: the buffer's colours are used, and without regions they are the object's.
        m_object->OGLRender(Matrix(), Matrix(), false, true, false, 0.0f, sectionOnly);
        // Leaves lighting off whatever the render did with it, so drawing that follows in the same
        // callback is not shaded.
        glDisable(GL_LIGHTING);
    }

    // Must stay declared before the object: members are destroyed in reverse order, so the context
    // is still there when the object and its GL buffers go.
    ZelkTest::GLContext m_context;
    ObjectPtr m_object = MakeObject();
};

} // namespace

TEST_F(ObjectDrawTest, ShowsItsColourWhereItLies)
{
    const QImage image = Draw([this] { Render(false); });
    EXPECT_TRUE(Near(image.pixel(16, 32), 255, 0, 0)) << std::hex << image.pixel(16, 32);
    EXPECT_TRUE(IsBlack(image.pixel(48, 32)));
    EXPECT_TRUE(m_object->AreBuffersAllocated());
    // Drawn a second time from the uploaded buffer.
    const QImage again = Draw([this] { Render(false); });
    EXPECT_TRUE(Near(again.pixel(16, 32), 255, 0, 0));
}

TEST_F(ObjectDrawTest, TransparencyAndHiddenObjects)
{
    // Red at half opacity over the black background gives 255 * 0.5, about 128, but only with
    // blending on, hence the second argument to Draw below.
    m_object->GetObjectParameters().color.a = 0.5f;
    // The colour is drawn from the vertex buffer, so a change to it shows only after the buffer
    // has been filled again.
    m_object->SetBuffersDirty(true);
    const QImage faded = Draw([this] { Render(false); }, true);
    EXPECT_TRUE(Near(faded.pixel(16, 32), 128, 0, 0, 6)) << std::hex << faded.pixel(16, 32);

    // Needs no refilled buffer: the object has to be skipped at the time of drawing.
    m_object->GetObjectParameters().visible = false;
    const QImage hidden = Draw([this] { Render(false); });
    EXPECT_TRUE(IsBlack(hidden.pixel(16, 32)));
}

TEST_F(ObjectDrawTest, BoundBoxOutline)
{
    // A box reaching across the view: its left edge is at x = -0.5 (pixel column 16).
    m_object->CreateBox(Point(-0.5f, -0.5f, 0), Zelk::Math::Vector(1, 0, 0), Zelk::Math::Vector(0, 1, 0),
        Zelk::Math::Vector(0, 0, 0.1f));
    m_object->UpdateAfterMeshChange();
    const QImage image = Draw([this] { m_object->OGLRenderBoundBox(); });
    // The outline is thin and may be rasterised a column to either side, so a few columns around
    // 16 are searched. The centre must be black, which shows that the box is not filled.
    bool found = false;
    for (int x = 14; x <= 18; ++x)
        found = found || Near(image.pixel(x, 32), 102, 178, 102, 4);
    EXPECT_TRUE(found);
    EXPECT_TRUE(IsBlack(image.pixel(32, 32)));

    // A phantom object draws no outline at all, so here none of the searched columns may be lit.
    m_object->SetPhantom(true);
    const QImage phantom = Draw([this] { m_object->OGLRenderBoundBox(); });
    for (int x = 14; x <= 18; ++x)
        EXPECT_TRUE(IsBlack(phantom.pixel(x, 32)));
}

TEST_F(ObjectDrawTest, SectionOnlyDrawsTheCrossSectionNotTheMesh)
{
    m_object->GetObjectParameters().color = Color(0, 1, 0, 1);
    // A horizontal line across the right half, at y = 0.
    m_object->GetCrossSection() = { { Point(0.1f, 0.0f, 0), Point(0.9f, 0.0f, 0) } };
    const QImage image = Draw([this] { Render(true); });
    EXPECT_TRUE(IsBlack(image.pixel(16, 32)));
    // The line at y = 0 lies on the border between rows 31 and 32, so the rows on both sides are
    // searched.
    bool found = false;
    for (int y = 30; y <= 33; ++y)
        found = found || Near(image.pixel(48, y), 0, 255, 0);
    EXPECT_TRUE(found);
}

namespace {

// Supplies fixed reference points, so the sector's axes are known: r1 - r3 is (1, 0, 0) and r0 -
// r1 is (0, 1, 0). The point (5, 5, 0) enters neither axis.
struct SectorBracket : Zelk::Geometry::GeometryObjectBracket {
    Point GetLongAxisPoint(int) const override { return Point(); }
    // u = (r1 - r3) along +x, w = (r0 - r1) along +y.
    Point GetReferencePoint(int i) const override
    {
        const Point points[4] = { Point(0, 1, 0), Point(0, 0, 0), Point(5, 5, 0), Point(-1, 0, 0) };
        return i >= 0 && i < 4 ? points[i] : Point();
    }
    Point GetMeasurementPoint(int) const override { return Point(); }
    bool IsToothMeasured() const override { return true; }
    Matrix GetPositionMatrix() const override { return Matrix(); }
};

// Derives from the object only to reach its rotation state, which the test sets directly instead
// of going through a real rotation.
struct RotatingObject : GeometryObject {
    RotatingObject()
        : GeometryObject(nullptr, false)
    {
    }
    void Rotate(bool rotating, float start, float angle)
    {
        m_isRotating = rotating;
        m_rotationStartAngle = start;
        m_rotationAngle = angle;
    }
};

} // namespace

TEST_F(ObjectDrawTest, RotationSectorFansFromStartToCurrentAngle)
{
    struct SectorScene : Scene {
        SectorBracket sector;
        const Zelk::Geometry::GeometryObjectBracket* GetToothBracketOfType(int) const override
        {
            return &sector;
        }
    } sectorScene;
    // Declared after the scene, which therefore outlives it; the object is given only a pointer to
    // that scene.
    RotatingObject object;
    object.SetType(0x0B00);
    object.SetScene(&sectorScene);
    auto draw = [&object] {
        glMatrixMode(GL_PROJECTION);
        // Multiplies onto the identity that Draw has just loaded, so the view covers -25 to 25 in
        // both directions and the scale does not build up between pictures.
        glOrtho(-25, 25, -25, 25, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        object.OGLRenderRotationSector();
    };
    // Rows count from the top of the image, hence 25 - y. The point (8, 8) falls on column 42 and
    // row 21.
    auto lit = [](const QImage& image, float x, float y) {
        const QRgb pixel = image.pixel(int((x + 25) / 50 * kSize), int((25 - y) / 50 * kSize));
        return !IsBlack(pixel);
    };
    // The pixel looked at shows about (6, 6), inside the quarter that is filled further down, so
    // black here means that nothing is drawn while the object is not rotating.
    object.Rotate(false, 0, 90);
    EXPECT_TRUE(IsBlack(Draw(draw).pixel(40, 24)));

    // From 0 (along +y) to 90 degrees (along +x): the quarter between them is filled.
    object.Rotate(true, 0, 90);
    const QImage quarter = Draw(draw);
    EXPECT_TRUE(lit(quarter, 8, 8));
    EXPECT_FALSE(lit(quarter, -8, 8));
    EXPECT_FALSE(lit(quarter, -8, -8));

    // Backwards: one straight segment from the start to the current angle and its two triangles.
    object.Rotate(true, 90, 0);
    const QImage back = Draw(draw);
    // With both ends at radius R on the axes, the chord keeps the points with x + y below R: 5 + 5
    // = 10 is inside, 14 + 14 = 28 is not.
    EXPECT_TRUE(lit(back, 5, 5));
    EXPECT_FALSE(lit(back, 14, 14)); // beyond the chord
    object.SetScene(nullptr);
}

namespace {

// Hills seen from the side, lit and depth-tested as the views draw them, so that near slopes hide
// far ones.
QImage DrawHills(const std::function<void()>& draw, bool seeThrough)
{
    constexpr int kHillsSize = 128;
    // The depth attachment has to be asked for, as the framebuffer has none by default and the
    // depth test would then hide nothing.
    QOpenGLFramebufferObject target(kHillsSize, kHillsSize, QOpenGLFramebufferObject::Depth);
    target.bind();
    glViewport(0, 0, kHillsSize, kHillsSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-7, 7, -7, 7, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(-70.0f, 1.0f, 0.0f, 0.0f);
    // The call given last acts first: the mesh is shifted by -5 in x and y and only then tipped
    // about the x axis.
    glTranslatef(-5.0f, -5.0f, 0.0f);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // Lets the lighting take the material from the current or per-vertex colour; without it the
    // colours would not reach the lit picture.
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Set after the clear, because the mask also stops glClear from writing depth. With depth
    // writes off no layer hides another, so the picture depends on the order in which the faces
    // are blended.
    glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
    draw();
    glFinish();
    QImage image = target.toImage();
    target.release();
    // Must be on again before the next call, whose depth clear would otherwise do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_NORMALIZE);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHTING);
    return image;
}

// The object's corners written out one by one in the file's order, in its colour.
void FillCornerByCorner(GeometryObject& object, Zelk::OpenGL::VertexBuffer& buffer)
{
    using Zelk::OpenGL::VertexBuffer;
    const unsigned faceCount = object.GetFaceCount();
    // The buffer is sized in faces, three corners each. A failed assertion leaves only this
    // helper, not the test that called it.
    ASSERT_TRUE(
        buffer.Allocate(VertexBuffer::Positions | VertexBuffer::Normals | VertexBuffer::Colors, faceCount));
    const Color& colour = object.GetObjectParameters().color;
    for (unsigned f = 0; f < faceCount; ++f) {
        const Zelk::Geometry::RenderableFace& face = object.GetFaces()[f];
        for (unsigned k = 0; k < 3; ++k) {
            const auto& v = object.GetVertices()[face.indices[k]];
            const Point p = v.position + object.GetSoftTissueOffset(face.indices[k]);
            // A smooth face takes the normals of its vertices, a flat one uses its own normal at
            // all three corners.
            const Zelk::Math::Vector& n
                = (face.flags & Zelk::Geometry::RenderableFace::Smooth) ? v.normal : face.normal;
            // Corners are not shared here. Corner 1 of face 2 is corner 7, with its position from
            // float 21 and its colour from float 28.
            const unsigned corner = 3 * f + k;
            buffer.GetPositions()[3 * corner] = p.x;
            buffer.GetPositions()[3 * corner + 1] = p.y;
            buffer.GetPositions()[3 * corner + 2] = p.z;
            buffer.GetNormals()[3 * corner] = n.x;
            buffer.GetNormals()[3 * corner + 1] = n.y;
            buffer.GetNormals()[3 * corner + 2] = n.z;
            const float rgba[4] = { colour.r, colour.g, colour.b, colour.a };
            std::copy(rgba, rgba + 4, buffer.GetColors() + 4 * corner);
        }
    }
    buffer.SetFilledCount(faceCount);
    buffer.Upload();
}

} // namespace

// A large mesh is drawn from shared vertices in an order of its own: the picture is the one its
// corners written out in the file's order give, opaque and see-through.
TEST_F(ObjectDrawTest, ReorderedSharedVerticesDrawTheSamePicture)
{
    using Zelk::OpenGL::VertexBuffer;
    SetShuffledHills(*m_object, 90, 10.0f, 11);
    // A flat face cannot use the shared vertices, since its normal differs from theirs, so the
    // mesh holds both kinds.
    m_object->GetFaces()[5].flags = 0; // one flat face
    m_object->GetObjectParameters().color = Color(0.9f, 0.6f, 0.3f, 1.0f);
    VertexBuffer reference;
    FillCornerByCorner(*m_object, reference);

    const QImage expected = DrawHills(
        [&] { reference.OGLRender(VertexBuffer::Positions | VertexBuffer::Normals | VertexBuffer::Colors); },
        false);
    const QImage drawn = DrawHills(
        [this] { m_object->OGLRender(Matrix(), Matrix(), false, true, false, 0.0f, false); }, false);
    // Proves that the object was drawn in an order of its own; otherwise the comparison below
    // would only set the file's order against itself.
    ASSERT_FALSE(m_object->GetDrawOrder().facePlaces.empty());
    EXPECT_TRUE(m_object->GetVertexBuffer().IsIndexed());
    EXPECT_TRUE(drawn == expected);
    // Something was drawn, lit and shaded.
    std::set<QRgb> shades;
    // Two black pictures would be equal as well, so the number of different shades shows that
    // there was something to compare.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            shades.insert(drawn.pixel(x, y));
    EXPECT_GT(shades.size(), 50u);

    // Drawn see-through in the current colour: the layers blend in the file's order again.
    const auto seeThrough = [](const std::function<void()>& draw) {
        // The current colour counts because both draws below leave out the buffer's colours. It is
        // set inside the callback, after DrawHills has prepared its state.
        return DrawHills(
            [&] {
                glColor4f(0.2f, 0.8f, 0.4f, 0.5f);
                draw();
            },
            true);
    };
    const QImage blended
        = seeThrough([&] { reference.OGLRender(VertexBuffer::Positions | VertexBuffer::Normals); });
    const QImage drawnBlended
        = seeThrough([this] { m_object->OGLRender(Matrix(), Matrix(), false, false, false, 0.0f, false); });
    // The opaque draw before left a reordered buffer. Blending depends on the order of the faces,
    // so the object must have gone back to the file's order, which an empty list of places stands
    // for.
    EXPECT_TRUE(m_object->GetDrawOrder().facePlaces.empty());
    EXPECT_TRUE(drawnBlended == blended);
}

// With a context the buffer is written straight into the GL stores; what they hold must be what the
// client arrays would: each face at one place, each corner's position, normal and colour, the stores
// sized to the shared vertices and the corners of their own.
TEST(MappedVertexBuffer, StoresHoldEachCornersValues)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    Zelk::OpenGL::Extensions* gl = Zelk::OpenGL::Extensions::GetInstance();
    gl->Reload();
    ASSERT_TRUE(gl->HasMappedBuffers());
    using GetBufferSubData = void (*)(GLenum, std::ptrdiff_t, std::ptrdiff_t, void*);
    // Looked up at run time, since the plain GL header need not declare functions of later GL
    // versions.
    const auto getBufferSubData
        = reinterpret_cast<GetBufferSubData>(context.Context()->getProcAddress("glGetBufferSubData"));
    ASSERT_NE(getBufferSubData, nullptr);
    // The size must match exactly, so a store that is too large fails as well as one that is too
    // small. A read past the end would raise a GL error, which is checked once all stores have
    // been read.
    const auto readBack = [&](unsigned target, unsigned name, std::size_t count, auto* out) {
        gl->glBindBufferARB(target, name);
        GLint bytes = 0;
        reinterpret_cast<void (*)(GLenum, GLenum, GLint*)>(context.Context()->getProcAddress(
            "glGetBufferParameteriv"))(target, 0x8764 /* GL_BUFFER_SIZE */, &bytes);
        EXPECT_EQ(std::size_t(bytes), count * sizeof(*out));
        getBufferSubData(target, 0, std::ptrdiff_t(count * sizeof(*out)), out);
        gl->glBindBufferARB(target, 0);
    };

    ObjectPtr object = MakeObject();
    SetShuffledHills(*object, 50, 10.0f, 3);
    const unsigned faceCount = object->GetFaceCount();
    Zelk::Geometry::RenderableFace* faces = object->GetFaces();
    auto* vertices = object->GetVertices();
    // The three channels repeat after 7, 5 and 3 vertices, so the same colour returns only after
    // 105 and a corner that took a neighbour's colour is noticed.
    for (unsigned v = 0; v < object->GetVertexCount(); ++v)
        vertices[v].color = Color(float(v % 7) / 7.0f, float(v % 5) / 5.0f, float(v % 3) / 3.0f, 1.0f);
    // Moves a single vertex, so the positions below also show that the pull is added for that one
    // and for no other.
    object->MakeSoftTissueOffsets()[faces[20].indices[1]] = Zelk::Math::Vector(0, 0, 0.5f);
    faces[7].flags = 0;
    faces[11].flags |= Zelk::Geometry::RenderableFace::Selected;
    object->GetObjectParameters().color = Color(0.5f, 0.25f, 0.75f, 1.0f);
    object->FillVertexBuffer(true, false);

    const auto& places = object->GetDrawOrder().facePlaces;
    ASSERT_EQ(places.size(), faceCount);
    Zelk::OpenGL::VertexBuffer& buffer = object->GetVertexBuffer();
    // GL refuses to read back a store that is still mapped, so the fill must have unmapped them.
    EXPECT_FALSE(buffer.IsMapped());
    // The flat face 7 and the selected face 11 cannot use the shared vertices and get three
    // corners each, which makes the 6 extra.
    const unsigned drawnVertices = object->GetVertexCount() + 6;
    ASSERT_EQ(buffer.GetFilledVertexCount(), drawnVertices);
    std::vector<float> positions(3 * drawnVertices), normals(3 * drawnVertices), colours(4 * drawnVertices);
    std::vector<unsigned> indices(3 * faceCount);
    readBack(GL_ARRAY_BUFFER, buffer.GetBufferName(0), positions.size(), positions.data());
    readBack(GL_ARRAY_BUFFER, buffer.GetBufferName(1), normals.size(), normals.data());
    readBack(GL_ARRAY_BUFFER, buffer.GetBufferName(2), colours.size(), colours.data());
    readBack(GL_ELEMENT_ARRAY_BUFFER, buffer.GetIndexBufferName(), indices.size(), indices.data());
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // Together with the range check this proves that the places are a permutation: as many faces
    // as places, none out of range and none used twice, so no place stays empty.
    std::vector<bool> drawn(faceCount, false);
    for (unsigned f = 0; f < faceCount; ++f) {
        ASSERT_LT(places[f], faceCount);
        EXPECT_FALSE(drawn[places[f]]) << "two faces at place " << places[f];
        drawn[places[f]] = true;
        const auto& face = faces[f];
        const bool smooth = face.flags & Zelk::Geometry::RenderableFace::Smooth;
        for (unsigned k = 0; k < 3; ++k) {
            const auto& v = vertices[face.indices[k]];
            // Only whole faces move; the corners keep their order within the face. Corner 2 of a
            // face at place 10 is index 32.
            const unsigned at = indices[3 * places[f] + k];
            ASSERT_LT(at, drawnVertices);
            const Point p = v.position + object->GetSoftTissueOffset(face.indices[k]);
            const Zelk::Math::Vector& n = smooth ? v.normal : face.normal;
            EXPECT_EQ(positions[3 * at], p.x);
            EXPECT_EQ(positions[3 * at + 1], p.y);
            EXPECT_EQ(positions[3 * at + 2], p.z);
            EXPECT_EQ(normals[3 * at], n.x);
            EXPECT_EQ(normals[3 * at + 1], n.y);
            EXPECT_EQ(normals[3 * at + 2], n.z);
            // Asked first because a selected face may be smooth too, and its corners then do not
            // show the colours of the vertices. For the flat face only the alpha below is
            // compared.
            if (face.flags & Zelk::Geometry::RenderableFace::Selected) {
                EXPECT_NEAR(colours[4 * at], 0.05f, 1e-6);
            } else if (smooth) {
                EXPECT_EQ(colours[4 * at], v.color.r);
                EXPECT_EQ(colours[4 * at + 1], v.color.g);
            }
            EXPECT_EQ(colours[4 * at + 3], 1.0f);
        }
    }
}
