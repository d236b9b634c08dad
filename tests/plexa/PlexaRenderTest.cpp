/*
 * Checks the viewer's drawing at two levels. The first tests fill the vertex buffers without an
 * OpenGL context and read the client arrays back, to see which faces, normals and colours were
 * written and when a refill happens. The pixel tests build boxes or a triangle, paint them into an
 * off-screen framebuffer and probe single pixels for visibility, selection, blending and drawing
 * order. Scenes are built as loaded faces, sorted into objects, and then given normals and bounds
 * before painting. A refill depends on the scene's stale flag, so a change to faces or colours
 * after a fill needs that flag set.
 */
#include "programs/plexa/PlexaMeshBuilding.h"
#include "programs/plexa/PlexaObject.h"
#include "programs/plexa/PlexaRender.h"

#include "support/GLContext.h"

#include "zelk/opengl/Extensions.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

using namespace Plexa;

namespace {

// Ten faces over one shared triangle's corners; faces 2, 4, 6 and 8 are hidden, 0 and 1 are flat,
// face 5 takes material 3.
std::unique_ptr<CMyObject> TenFaces()
{
    auto object = std::make_unique<CMyObject>();
    const CMyPoint corners[3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 } };
    for (const CMyPoint& corner : corners) {
        CMyVertex vertex;
        vertex.position = corner;
        // The vertex normals point along y and the face normals along z, so a normal read from the
        // buffer tells which of the two was used.
        vertex.normal = CMyVector(0, 1, 0);
        object->vertices.push_back(vertex);
    }
    object->vertexCount = 3;
    CMySubObject& tooth = object->subObjects[11];
    tooth.kind = 2;
    tooth.color = CMyColor3(0.5f, 0.25f, 0.125f);
    tooth.alpha = 0.75f;
    for (int i = 0; i < 10; ++i) {
        CMyFace face;
        face.vertexIndex[0] = 0;
        face.vertexIndex[1] = 1;
        face.vertexIndex[2] = 2;
        // The face's index is its normal's z, which lets a test recognise the face in the buffer.
        face.normal = CMyVector(0, 0, float(i));
        face.flags = CMyFace::Smooth;
        if (i != 2 && i != 4 && i != 6 && i != 8)
            face.flags |= CMyFace::Shown;
        if (i < 2)
            face.flags &= ~CMyFace::Smooth;
        if (i == 5) {
            face.flags |= CMyFace::ByMaterial;
            face.material = 3;
        }
        tooth.faces.push_back(face);
    }
    // The count is held beside the list and has to be kept equal to its size by hand.
    tooth.faceCount = 10;
    object->colorEntries[3].color = CMyColor3(0, 1, 0);
    return object;
}

} // namespace

// Without a context the buffers keep their client arrays, which shows what was written.
TEST(PlexaRenderTest, TheMainBufferHoldsTheShownFacesInOrder)
{
    const auto object = TenFaces();
    const CMyViewport viewport;
    ASSERT_TRUE(UpdateVertexBuffers(*object, viewport));
    const Zelk::OpenGL::VertexBuffer& buffer = object->subObjects[11].buffer;
    // Room is made for all ten faces, but just the six shown ones are filled in. Both figures
    // count triangles.
    EXPECT_EQ(buffer.GetCapacity(), 10u);
    ASSERT_EQ(buffer.GetFilledCount(), 6u);
    // The array getters are called through a non-const reference; the test merely reads from them.
    auto& writable = const_cast<Zelk::OpenGL::VertexBuffer&>(buffer);
    const float* normals = writable.GetNormals();
    const float* colors = writable.GetColors();
    ASSERT_TRUE(normals && colors);
    // Triangles are faces 0, 1, 3, 5, 7, 9: the flat ones carry their face normal at each corner.
    EXPECT_EQ(normals[2], 0.0f);
    // A triangle takes nine floats here, three for each corner. Index 9 + 2 is the z of the second
    // triangle's first corner and 9 + 8 that of its last, both 1 because face 1 is flat.
    EXPECT_EQ(normals[9 + 2], 1.0f);
    EXPECT_EQ(normals[9 + 8], 1.0f);
    // The third triangle is face 3. Being smooth it has y = 1 from the vertices, and not z = 3
    // from its own normal.
    EXPECT_EQ(normals[18 + 1], 1.0f) << "a smooth face takes the vertex normals";
    EXPECT_EQ(normals[18 + 2], 0.0f);
    // Face 5 is the fourth triangle: the material's colour with the object's alpha.
    const float* material = colors + 3 * 12;
    // Colours have four floats for each corner, so twelve for a triangle, and the fourth triangle
    // starts at 36. The green comes from entry 3 of the table and the alpha of 0.75 from the
    // object.
    EXPECT_EQ(material[0], 0.0f);
    EXPECT_EQ(material[1], 1.0f);
    EXPECT_EQ(material[3], 0.75f);
    EXPECT_EQ(colors[0], 0.5f);
    // A successful fill clears the flag, which is what lets the next frame skip the work.
    EXPECT_FALSE(object->buffersStale);
}

TEST(PlexaRenderTest, AnUnchangedSceneIsNotFilledAgainAndExtraListsGrow)
{
    const auto object = TenFaces();
    CMySubObject& tooth = object->subObjects[11];
    tooth.ownVertices = object->vertices;
    tooth.extraFacesA.assign(5, tooth.faces[0]);
    const CMyViewport viewport;
    ASSERT_TRUE(UpdateVertexBuffers(*object, viewport));
    EXPECT_EQ(tooth.bufferA.GetFilledCount(), 5u);
    // Kept for comparison only: once the buffer has grown, this pointer must not be read through.
    const float* before = tooth.bufferA.GetPositions();

    // Nothing marked stale: a second pass leaves every buffer alone.
    tooth.extraFacesA.assign(7, tooth.faces[0]);
    // Both changes are made without the flag, so the counts below must still be the old 5 and 6.
    // Once the flag is set they become 7 and 5, as face 3 is no longer shown.
    tooth.faces[3].flags = 0;
    ASSERT_TRUE(UpdateVertexBuffers(*object, viewport));
    EXPECT_EQ(tooth.bufferA.GetFilledCount(), 5u);
    EXPECT_EQ(tooth.buffer.GetFilledCount(), 6u);

    object->buffersStale = true;
    ASSERT_TRUE(UpdateVertexBuffers(*object, viewport));
    EXPECT_EQ(tooth.bufferA.GetCapacity(), 7u);
    EXPECT_EQ(tooth.bufferA.GetFilledCount(), 7u);
    EXPECT_NE(tooth.bufferA.GetPositions(), before) << "grown from 5 to 7: made anew";
    EXPECT_EQ(tooth.buffer.GetFilledCount(), 5u);

    // A material index past the table takes its last entry.
    tooth.faces[0].flags = CMyFace::Shown | CMyFace::ByMaterial;
    // 255 lies beyond the last entry, 254, so the colour set there is expected: red 0.25 instead
    // of the object's own 0.5.
    tooth.faces[0].material = 255;
    object->colorEntries[254].color = CMyColor3(0.25f, 0.25f, 0.25f);
    object->buffersStale = true;
    ASSERT_TRUE(UpdateVertexBuffers(*object, viewport));
    EXPECT_EQ(tooth.buffer.GetColors()[0], 0.25f);
}

namespace {

// Closed boxes of 12 triangles, wound counter-clockwise seen from outside.
void AddBox(CMyObject& object, int slot, const CMyPoint& centre, float half)
{
    // Vertices of all boxes share one list. The offset makes the second box refer to its own
    // corners and not to those of the first.
    const std::uint32_t first = static_cast<std::uint32_t>(object.vertices.size());
    for (int i = 0; i < 8; ++i) {
        CMyVertex vertex;
        // The bits of i choose the side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is thus
        // at +x, -y, +z.
        vertex.position = CMyPoint(centre.x + ((i & 1) ? half : -half), centre.y + ((i & 2) ? half : -half),
            centre.z + ((i & 4) ? half : -half));
        object.vertices.push_back(vertex);
    }
    object.vertexCount = static_cast<std::uint32_t>(object.vertices.size());
    // Each side is cut along its first corner: { 0, 2, 3, 1 } becomes the triangles 0, 2, 3 and 0,
    // 3, 1. The order of the corners decides which way the face looks, so a changed order would
    // turn its normal inwards.
    const std::uint32_t quads[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 },
        { 1, 3, 7, 5 } };
    for (const auto& q : quads)
        for (const auto& tri : { std::array<std::uint32_t, 3> { q[0], q[1], q[2] }, std::array<std::uint32_t, 3> { q[0], q[2], q[3] } }) {
            CMyLoadedFace face;
            for (int k = 0; k < 3; ++k)
                face.vertexIndex[k] = first + tri[k];
            face.flags = CMyFace::Shown;
            // A loaded face names its object in two parts, the jaw and the slot within it. Slots
            // below kLowerJaw get jaw 2, the others jaw 1, and the low part is the remainder by
            // 256.
            face.jaw = slot < CMyObject::kLowerJaw ? 2 : 1;
            face.slotLow = static_cast<std::uint8_t>(slot % 256);
            object.loadedFaces.push_back(face);
        }
    object.loadedFaceCount = static_cast<std::uint32_t>(object.loadedFaces.size());
}

void Build(CMyObject& object)
{
    // The sorting into objects comes first, since the slots have no faces of their own until then.
    EXPECT_TRUE(BuildObjectFaceLists(object));
    ComputeNormals(object);
    ComputeBounds(object);
}

std::unique_ptr<CMyObject> BoxScene(float half)
{
    auto object = std::make_unique<CMyObject>();
    AddBox(*object, 11, CMyPoint(0, 0, 0), half);
    Build(*object);
    return object;
}

class PlexaRenderPixelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Everything after this needs a working context; the assertion ends the set-up before the
        // framebuffer is made.
        ASSERT_TRUE(m_context.IsValid()) << m_context.Error().toStdString();
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(200, 150, QOpenGLFramebufferObject::Depth);
        ASSERT_TRUE(m_fbo->bind());
        SetUpViewerContext();
        m_view.LayoutViewports(204, 153);
    }
    QImage Paint(CMyObject* object)
    {
        // With alpha 0 in the clear colour, a pixel that nothing was drawn on can be told from a
        // black one.
        glClearColor(0, 0, 0, 0);
        PaintViewport(object, m_view.GetCurrent(), 0, 0, 200, 150);
        glFinish();
        GLint depth = 0;
        // OpenGL's matrix stack starts at depth 1. A push left without its pop would show here, in
        // each test that paints.
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1) << "pushes and pops balance";
        return m_fbo->toImage();
    }
    // Declared first and so destroyed last: the framebuffer must be released while its context
    // still exists.
    ZelkTest::GLContext m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    CMyView m_view;
};

} // namespace

TEST_F(PlexaRenderPixelTest, TheBoxIsDrawnUnlessBothJawsAreOff)
{
    const auto object = BoxScene(20.0f);
    object->subObjects[11].color = CMyColor3(1, 0, 0);
    const QImage shown = Paint(object.get());
    EXPECT_NE(shown.pixel(100, 75), 0u) << "the box covers the middle";
    EXPECT_EQ(qAlpha(shown.pixel(2, 2)), 0) << "the corner keeps the clear colour";

    m_view.GetCurrent().showUpperJaw = 0;
    m_view.GetCurrent().showLowerJaw = 0;
    // The first frame cleared the flag. Setting it again lets the last check show that painting
    // returns before any buffer is filled.
    object->buffersStale = true;
    const QImage hidden = Paint(object.get());
    EXPECT_EQ(hidden.pixel(100, 75), shown.pixel(2, 2));
    EXPECT_TRUE(object->buffersStale) << "nothing is filled for a viewport with no jaw";
}

TEST_F(PlexaRenderPixelTest, SelectedObjectsAreDrawnPaleGreen)
{
    const auto object = BoxScene(20.0f);
    object->subObjects[11].color = CMyColor3(1, 0, 0);
    object->subObjects[11].selected = 1;
    // With all angles at zero the camera looks along +z, so smaller z is nearer.
    m_view.GetCurrent().angles = CMyVector(0, 0, 0);
    const QImage frame = Paint(object.get());
    const QRgb middle = frame.pixel(100, 75);
    // The object's own red is replaced altogether: unlike red, the pale green has its strongest
    // part in green. The margin of 3 allows for rounding.
    EXPECT_NEAR(qRed(middle), 230, 3);
    EXPECT_NEAR(qGreen(middle), 255, 3);
    EXPECT_NEAR(qBlue(middle), 230, 3);
}

TEST_F(PlexaRenderPixelTest, TransparentTeethAreDrawnFarToNear)
{
    // Seen along +z: the red tooth 11 is in front of the blue tooth 12.
    for (const bool nearFirstInIndex : { true, false }) {
        SCOPED_TRACE(nearFirstInIndex);
        auto object = std::make_unique<CMyObject>();
        const int nearSlot = nearFirstInIndex ? 11 : 12;
        const int farSlot = nearFirstInIndex ? 12 : 11;
        AddBox(*object, nearSlot, CMyPoint(0, 0, -30), 10.0f);
        AddBox(*object, farSlot, CMyPoint(0, 0, 30), 10.0f);
        Build(*object);
        object->subObjects[nearSlot].color = CMyColor3(1, 0, 0);
        object->subObjects[farSlot].color = CMyColor3(0, 0, 1);
        object->SetTransparency(0.5f);
        // The viewport lives on between the rounds, so it starts afresh before the angles are set.
        m_view.GetCurrent().Reset();
        m_view.GetCurrent().angles = CMyVector(0, 0, 0);
        const QImage frame = Paint(object.get());
        const QRgb middle = frame.pixel(100, 75);
        // Far first, the blue shows through the red; near first, the depth test would hide it.
        EXPECT_GT(qRed(middle), 100);
        EXPECT_GT(qBlue(middle), 30) << "the far tooth shows through";
    }
}

TEST_F(PlexaRenderPixelTest, ArchCurvesShowFaintlyThroughTheTeeth)
{
    const auto object = BoxScene(10.0f);
    object->upperArchColor = CMyColor3(0, 1, 0);
    // A curve along x, behind the tooth as the camera looks along +z.
    object->upperArchCurve = { CMyPoint(40, 0, 30), CMyPoint(-40, 0, 30) };
    m_view.GetCurrent().angles = CMyVector(0, 0, 0);
    const QImage frame = Paint(object.get());
    const QRgb behind = frame.pixel(100, 75);
    const QRgb open = frame.pixel(160, 75);
    // Beside the tooth the curve is drawn in full; over it, only the faint second pass shows.
    EXPECT_EQ(qRed(open), 0);
    EXPECT_GT(qGreen(open), 240);
    EXPECT_GT(qGreen(behind), 240);
    // Red is left at 70% of white: 0.7 * 255 is about 179. Green is full in both colours and stays
    // near 255, so red is the channel that shows the mix.
    EXPECT_NEAR(qRed(behind), 179, 12) << "30% green over the white tooth";
    // Fifteen rows above the middle the probe is still on the tooth but off the curve, so red
    // stays full.
    const QRgb toothOnly = frame.pixel(100, 60);
    EXPECT_GT(qRed(toothOnly), 240);
}

TEST_F(PlexaRenderPixelTest, ASecondFrameOfAnUnchangedSceneMakesNoBuffer)
{
    const auto object = BoxScene(10.0f);
    const QImage first = Paint(object.get());
    Zelk::OpenGL::Extensions* gl = Zelk::OpenGL::Extensions::GetInstance();
    // The pool size shows whether buffers were added or given back, and the name below whether
    // this object's buffer was exchanged for another.
    const std::size_t pool = gl->GetBufferPoolSize();
    const unsigned name = object->subObjects[11].buffer.GetBufferName(0);
    EXPECT_FALSE(object->buffersStale);
    const QImage second = Paint(object.get());
    EXPECT_EQ(gl->GetBufferPoolSize(), pool);
    EXPECT_EQ(object->subObjects[11].buffer.GetBufferName(0), name);
    EXPECT_EQ(first, second);
}

TEST(PlexaRenderTest, TheManipulatorSphereShrinksWithTheZoomButNeverGrows)
{
    const struct {
        float zoom, radius;
    } rows[] = { { 0.5f, 1.0f }, { 1.0f, 1.0f }, { 4.0f, 0.25f }, { 8.0f, 0.125f } };
    // The radius is 1 / zoom with a ceiling of 1: zoom 4 gives 0.25, while zoom 0.5 gives 1 and
    // not 2.
    for (const auto& row : rows) {
        CMyViewport viewport;
        viewport.scale = CMyVector(row.zoom, row.zoom, row.zoom);
        EXPECT_FLOAT_EQ(ManipulatorSphereRadius(viewport), row.radius) << row.zoom;
    }
}

TEST_F(PlexaRenderPixelTest, ASelectedObjectShowsItsBox)
{
    auto object = std::make_unique<CMyObject>();
    for (const CMyPoint& corner : { CMyPoint(0, 0, 0), CMyPoint(20, 0, 0), CMyPoint(0, 20, 0) }) {
        CMyVertex vertex;
        vertex.position = corner;
        object->vertices.push_back(vertex);
    }
    object->vertexCount = 3;
    // In order: the three corners, the flags, the upper jaw and slot 11.
    CMyLoadedFace face { { 0, 1, 2 }, CMyFace::Shown, 2, 11 };
    object->loadedFaces = { face };
    object->loadedFaceCount = 1;
    Build(*object);
    m_view.GetCurrent().angles = CMyVector(0, 0, 0);
    // The triangle fills half of its 20 by 20 box, so near the corner at (20, 20) nothing but the
    // box can be drawn. Taking the brightest of eleven rows allows the thin line to fall on any of
    // them.
    const auto boxLine = [](const QImage& frame) {
        // The box's edge at y = 20 runs above the triangle's slanted side.
        int best = 0;
        for (int y = 32; y <= 42; ++y)
            best = std::max(best, qGray(frame.pixel(128, y)));
        return best;
    };
    EXPECT_LT(boxLine(Paint(object.get())), 20) << "nothing selected: no box";
    // The flag for stale buffers is not set here: the box must appear from the selection alone.
    object->subObjects[11].selected = 1;
    EXPECT_GT(boxLine(Paint(object.get())), 60) << "the box of the selection";
}

TEST_F(PlexaRenderPixelTest, TransparentTeethComeBeforeOtherObjectsWhateverTheirDepth)
{
    // A tooth in front of a far object outside the tooth class: the tooth is drawn first, so the
    // depth test keeps the far object out of it.
    auto object = std::make_unique<CMyObject>();
    // The same places as in the far-to-near test, but the far box is in slot 40 instead of a
    // tooth's slot.
    AddBox(*object, 11, CMyPoint(0, 0, -30), 10.0f);
    AddBox(*object, 40, CMyPoint(0, 0, 30), 10.0f);
    Build(*object);
    object->subObjects[11].color = CMyColor3(1, 0, 0);
    object->subObjects[40].color = CMyColor3(0, 0, 1);
    object->SetTransparency(0.5f);
    m_view.GetCurrent().angles = CMyVector(0, 0, 0);
    const QRgb middle = Paint(object.get()).pixel(100, 75);
    EXPECT_GT(qRed(middle), 100);
    // In the far-to-near test blue had to exceed 30 at this pixel. Here the tooth has already
    // written its depth, so the far box is rejected behind it and almost no blue may remain.
    EXPECT_LT(qBlue(middle), 10);
}
