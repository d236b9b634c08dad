/*
 * Paints small scenes into an offscreen framebuffer and checks what reaches OpenGL: pixels read
 * back, primitives captured in feedback mode, and labels caught by an observer. The fixture makes
 * a context current, binds the frame and sets state, light and view before each test, which then
 * fills the scene and calls one of its paint methods. Feedback mode rasterises nothing, so those
 * tests see draw order and vertex colours untouched by depth testing or blending, while the pixel
 * tests see the combined result. Feedback data is a flat run of floats without separators, so each
 * reader has to step by the exact length of every record.
 */
#include "zelk/geometry/Geometry.h"
#include "PaintFrame.h"
#include "SceneFixtures.h"

#include "support/GLContext.h"
#include "support/SceneParameters.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace SceneFixtures;
using Zelk::Geometry::Color;

namespace {

using PaintFrame::kSize;
// Upper end of the type range handed to PaintObjects, high enough to take in the types used here.
constexpr unsigned kAllTypes = 0xFFFFFFFEu;

// A frame as the 3D view prepares it, looking down -z at x, y in [-10, 10].
class ScenePaintGLTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once; gtest then skips the test body but still runs
    // TearDown. The context has to be current before the framebuffer is bound and the state is
    // set, because GL calls act on the current context.
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        ASSERT_TRUE(PaintFrame::BindClearedFrame(m_fbo));
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_BLEND);
        // A fragment of alpha a leaves a * source + (1 - a) * destination; the expected colours
        // below are worked out from this.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        PaintFrame::SetFlatLight();
        PaintFrame::SetTopView();
        m_scene.AddObserver(&m_labels);
    }
    void TearDown() override
    {
        // Null when SetUp stopped before there was a framebuffer.
        if (m_fbo)
            m_fbo->release();
    }
    // A larger z lies nearer the viewer, since the view looks down -z.
    GeometryObject* Square(int type, float h, float cx, float cy, float z, const Color& colour)
    {
        GeometryObject* object = AddObject(m_scene, type);
        FillSquare(*object, h, cx, cy, z);
        object->GetObjectParameters().color = colour;
        return object;
    }
    // Colour at scene x, y.
    static QColor At(float x, float y) { return PaintFrame::TopViewColorAt(x, y); }

    // Declared before m_fbo and so destroyed after it: the framebuffer needs its context to
    // release its GL objects.
    ZelkTest::GLContext m_gl;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    Geometry m_scene;
    LabelRecorder m_labels;
};

// Alphas of the polygons the pass sends down, one entry per run of equal alphas.
std::vector<float> PolygonAlphaRuns(Geometry& scene)
{
    std::vector<GLfloat> buffer(1 << 14);
    // The buffer must be registered before feedback mode is entered, or GL refuses the switch.
    // GL_3D_COLOR writes seven floats a vertex: x, y, z, r, g, b, a.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    scene.PaintObjects(0, kAllTypes, false);
    // Leaving feedback mode returns the number of floats written, or -1 if the buffer overflowed;
    // the loop then never runs and the result is empty.
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<float> runs;
    for (GLint i = 0; i < used;) {
        const auto token = static_cast<GLint>(buffer[i]);
        if (token == GL_POLYGON_TOKEN) {
            const auto count = static_cast<GLint>(buffer[i + 1]);
            // Two floats of header (token and vertex count), then the seventh float of the first
            // vertex.
            const float alpha = buffer[i + 2 + 6];
            // The tolerance is finer than the 0.0001 between 0.9999 and 1.0, so those two stay
            // separate runs.
            if (runs.empty() || std::fabs(runs.back() - alpha) > 1e-5f)
                runs.push_back(alpha);
            // A triangle takes 2 + 3 * 7 = 23 floats.
            i += 2 + count * 7;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 2;
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN
            || token == GL_COPY_PIXEL_TOKEN) {
            i += 1 + 7;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            i += 1 + 14;
        } else {
            ADD_FAILURE() << "unexpected token " << token;
            // The length of an unknown record is unknown too, so the next token cannot be found.
            break;
        }
    }
    return runs;
}

} // namespace

// Alpha identifies each square in the captured stream. Seven runs show that the whole transparent
// sequence repeats: had each object been drawn twice in a row, equal neighbours would have merged
// and left four.
TEST_F(ScenePaintGLTest, OpaqueFirstThenTransparentNonTeethThenTeethTwice)
{
    Square(0x20001, 2, 0, 0, 0, Color(1, 0, 0, 1.0f));
    Square(0x0B00, 2, 0, 0, 1, Color(0, 1, 0, 0.25f)); // a tooth, listed before the others
    Square(0x20002, 2, 0, 0, 2, Color(0, 0, 1, 0.5f));
    // Only just below 1, yet expected among the transparent objects and so drawn twice.
    Square(0x20003, 2, 0, 0, 3, Color(1, 1, 0, 0.9999f));
    const std::vector<float> runs = PolygonAlphaRuns(m_scene);
    const std::vector<float> expected = { 1.0f, 0.5f, 0.9999f, 0.25f, 0.5f, 0.9999f, 0.25f };
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_NEAR(runs[i], expected[i], 1e-4) << "run " << i;
}

TEST_F(ScenePaintGLTest, TransparentSquareBlendsOverTheOpaqueOne)
{
    Square(0x20002, 4, 3, 0, 1, Color(0, 0, 1, 0.5f)); // in front, listed first
    Square(0x20001, 4, -3, 0, 0, Color(1, 0, 0, 1));
    m_scene.PaintObjects(0, kAllTypes, false);
    glFinish();
    // The squares are centred at x = 3 and x = -3 and overlap around x = 0; y = 8 is clear of
    // both.
    const QColor red = At(-5, 0), both = At(0, 0), blue = At(5, 0), none = At(0, 8);
    SCOPED_TRACE(
        QStringLiteral("red %1 both %2 blue %3").arg(red.name(), both.name(), blue.name()).toStdString());
    EXPECT_GT(red.redF(), 0.8);
    EXPECT_LT(red.blueF(), 0.1);
    // The see-through square is drawn twice at alpha 0.5: a quarter of the red is left.
    EXPECT_NEAR(both.redF(), 0.25, 0.03) << "the opaque square shows through";
    // Two layers of blue at alpha 0.5 give 0.5, then 0.5 + 0.5 * 0.5 = 0.75. The same holds at x =
    // 5, where no red lies behind.
    EXPECT_NEAR(both.blueF(), 0.75, 0.03);
    EXPECT_LT(blue.redF(), 0.05);
    EXPECT_NEAR(blue.blueF(), 0.75, 0.03);
    EXPECT_LT(none.redF() + none.greenF() + none.blueF(), 0.05);
}

TEST_F(ScenePaintGLTest, ViewTypeRangeLeavesObjectsOut)
{
    Square(0x20001, 4, 0, 0, 0, Color(1, 0, 0, 1));
    // The range ends one below the square's type 0x20001, so its place must stay dark.
    m_scene.PaintObjects(0, 0x20000, false);
    glFinish();
    EXPECT_LT(At(0, 0).redF(), 0.05);
}

TEST_F(ScenePaintGLTest, LabelsAreAnchoredBelowAndLeftOfTheirPoint)
{
    const float fontSize = static_cast<float>(QGuiApplication::font().pointSizeF());
    // Length of a vector (0.8, 0.8, 0.8), about 1.386; placement 1 lowers the label by this much
    // and another 0.05.
    const float s = 0.8f * std::sqrt(3.0f);
    struct Row {
        const char* name;
        const wchar_t* text;
        int placement;
        float scale;
        float x, y, size;
    };
    // The expected x moves left by 0.01 for each character, so "Front" gives (2 - 0.05) / 10 =
    // 0.195 and an empty text stays at 0.2. Dividing by 10 maps the view's [-10, 10] to [-1, 1]. A
    // scale of zero or less leaves the font size as it is.
    const Row rows[] = {
        { "marker drop", L"Front", 1, 0.0f, (2.0f - 0.05f) / 10, (3.0f - s - 0.05f) / 10, fontSize },
        { "small drop", L"Front", 0, 0.0f, (2.0f - 0.05f) / 10, (3.0f - 0.02f) / 10, fontSize },
        { "empty text sits at the point's x", L"", 1, 0.0f, 0.2f, (3.0f - s - 0.05f) / 10, fontSize },
        { "ten characters", L"0123456789", 0, 0.0f, (2.0f - 0.1f) / 10, (3.0f - 0.02f) / 10, fontSize },
        { "scale two", L"x", 0, 2.0f, (2.0f - 0.01f) / 10, (3.0f - 0.02f) / 10, 2 * fontSize },
        { "negative scale", L"x", 0, -1.0f, (2.0f - 0.01f) / 10, (3.0f - 0.02f) / 10, fontSize },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The recorder keeps labels from earlier rows, and the size check below counts on exactly
        // one.
        m_labels.labels.clear();
        m_scene.PaintText(Point(2, 3, 0), row.text, 0x12AB34, row.placement, row.scale);
        ASSERT_EQ(m_labels.labels.size(), 1u);
        const auto& label = m_labels.labels.front();
        EXPECT_NEAR(label.x, row.x, 1e-5);
        EXPECT_NEAR(label.y, row.y, 1e-5);
        EXPECT_EQ(label.text, std::wstring(row.text));
        EXPECT_EQ(label.colour, 0x12AB34);
        EXPECT_FLOAT_EQ(label.pointSize, row.size);
    }
    // Painting text must leave the blend function as SetUp set it.
    GLint source = 0, destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
}

// Only the marker part of the drop scales, not the fixed 0.05: (3 - 2.771 - 0.05) / 10 is about
// 0.018.
TEST_F(ScenePaintGLTest, MarkerDropGrowsWithTheZoom)
{
    glScalef(2.0f, 2.0f, 2.0f);
    m_scene.PaintText(Point(1, 1.5f, 0), L"", 0, 1, 0.0f);
    ASSERT_EQ(m_labels.labels.size(), 1u);
    // Eye point (2, 3); the marker vector is twice as long on screen.
    EXPECT_NEAR(m_labels.labels[0].y, (3.0f - 2 * 0.8f * std::sqrt(3.0f) - 0.05f) / 10, 1e-5);
}

TEST_F(ScenePaintGLTest, OcclusionHistogramOfZeroCountsIsAFlatColouredLine)
{
    // With lighting on, feedback would return lit colours instead of the ones the histogram sets.
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 400, 0, 400, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    std::vector<GLfloat> buffer(1 << 14);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    m_scene.PaintOcclusionHistogram(100, 20);
    const GLint used = glRenderMode(GL_RENDER);
    struct Line {
        float y0, y1, r, g, b;
    };
    std::vector<Line> lines;
    // A line record is 15 floats, a token and two vertices of seven; the condition admits complete
    // records only.
    for (GLint i = 0; i + 14 < used; i += 15) {
        ASSERT_TRUE(static_cast<GLint>(buffer[i]) == GL_LINE_TOKEN
            || static_cast<GLint>(buffer[i]) == GL_LINE_RESET_TOKEN);
        // The second vertex starts at i + 8, which puts its y at i + 9; the colour is the first
        // vertex's.
        lines.push_back({ buffer[i + 2], buffer[i + 9], buffer[i + 4], buffer[i + 5], buffer[i + 6] });
    }
    ASSERT_EQ(lines.size(), 199u + 12u);
    const float y = 20.0f;
    for (std::size_t i = 0; i < 199; ++i) {
        // Window coordinates of a 400-pixel ortho in a 64-pixel viewport.
        EXPECT_NEAR(lines[i].y0, y * kSize / 400.0f, 0.01f);
        EXPECT_NEAR(lines[i].y1, y * kSize / 400.0f, 0.01f);
    }
    EXPECT_NEAR(lines[0].b, 1.0f, 1e-3);
    EXPECT_NEAR(lines[60].r + lines[60].g + lines[60].b, 0.0f, 1e-3);
    EXPECT_NEAR(lines[100].r, 233.0f / 255.0f, 1e-3);
    EXPECT_NEAR(lines[198].b, 178.0f / 255.0f, 1e-3) << "the last classes keep the previous colour";
    EXPECT_NEAR(lines[199].r + lines[199].g + lines[199].b, 3.0f, 1e-3) << "white axes";
    ASSERT_EQ(m_labels.pixelLabels.size(), 4u);
    EXPECT_EQ(m_labels.pixelLabels[0].text, L"-0,5 mm");
    // The label sits 12 left of and 13 below the (100, 20) passed in.
    EXPECT_EQ(m_labels.pixelLabels[0].x, 88.0f);
    EXPECT_EQ(m_labels.pixelLabels[0].y, 7.0f);
    EXPECT_EQ(m_labels.pixelLabels[1].text, L"1,5 mm");
}

namespace {

struct Primitive {
    GLint token;
    float r, g, b, a;
};

// The lines and polygons a paint call sends down, with the colour of their first vertex.
template <class Paint> std::vector<Primitive> Feedback(Paint paint)
{
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    paint();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<Primitive> out;
    for (GLint i = 0; i < used;) {
        const auto token = static_cast<GLint>(buffer[i]);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            // The first segment of a strip arrives as a reset token; storing both kinds as
            // GL_LINE_TOKEN lets Count find them with one value.
            out.push_back({ GL_LINE_TOKEN, buffer[i + 4], buffer[i + 5], buffer[i + 6], buffer[i + 7] });
            i += 1 + 14;
        } else if (token == GL_POLYGON_TOKEN) {
            const auto count = static_cast<GLint>(buffer[i + 1]);
            out.push_back({ GL_POLYGON_TOKEN, buffer[i + 5], buffer[i + 6], buffer[i + 7], buffer[i + 8] });
            i += 2 + count * 7;
        } else if (token == GL_POINT_TOKEN) {
            out.push_back({ GL_POINT_TOKEN, buffer[i + 4], buffer[i + 5], buffer[i + 6], buffer[i + 7] });
            i += 1 + 7;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 2;
        } else {
            ADD_FAILURE() << "unexpected token " << token;
            break;
        }
    }
    return out;
}

int Count(const std::vector<Primitive>& primitives, GLint token, float r, float g, float b, float a)
{
    int n = 0;
    // All four channels must match within 0.002, about half a step of an 8-bit colour.
    for (const Primitive& p : primitives)
        n += p.token == token && std::fabs(p.r - r) < 2e-3f && std::fabs(p.g - g) < 2e-3f
            && std::fabs(p.b - b) < 2e-3f && std::fabs(p.a - a) < 2e-3f;
    return n;
}

} // namespace

// Three points give two ordinary edges and a closing one, each drawn at both ends of the depth
// vector. A wall counts four polygons, two for each side, so the two ordinary walls make 8.
TEST_F(ScenePaintGLTest, TrianglePolygonHasARedClosingEdgeAndWall)
{
    SceneTest::EditParameters(m_scene, [&](auto& p) {
        p.cuttingPolygon = { Point(0, 0, 0), Point(4, 0, 0), Point(0, 4, 0) };
    });
    SceneTest::EditParameters(m_scene, [](auto& p) { p.polygonDepthVector = Zelk::Math::Vector(0, 0, -2); });
    const auto drawn = Feedback([&] { m_scene.PaintCuttingPolygon(); });
    EXPECT_EQ(Count(drawn, GL_LINE_TOKEN, 1, 0, 0, 0.2f), 2) << "closing edge at both ends of the depth";
    EXPECT_EQ(Count(drawn, GL_LINE_TOKEN, 1, 0.59f, 0.31f, 1), 4 + 3)
        << "two edges twice and three depth lines";
    EXPECT_EQ(Count(drawn, GL_POLYGON_TOKEN, 1, 0, 0, 0.2f), 4) << "closing wall, both sides";
    EXPECT_EQ(Count(drawn, GL_POLYGON_TOKEN, 1, 0.59f, 0.31f, 0.3f), 8);
    std::vector<std::wstring> texts;
    for (const auto& label : m_labels.labels) {
        texts.push_back(label.text);
        EXPECT_EQ(label.colour, 0xFF9048);
    }
    EXPECT_EQ(texts, (std::vector<std::wstring> { L"Front", L"Back", L"1", L"2", L"3" }));
}

// A single point still gets its depth: two quads, two sides and two polygons a side make 8, with a
// dot at each end.
TEST_F(ScenePaintGLTest, OnePointPolygonHasNoCentreLabelsOrRings)
{
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.cuttingPolygon = { Point(1, 1, 0) }; });
    SceneTest::EditParameters(m_scene, [](auto& p) { p.polygonDepthVector = Zelk::Math::Vector(0, 0, -2); });
    const auto drawn = Feedback([&] { m_scene.PaintCuttingPolygon(); });
    EXPECT_EQ(Count(drawn, GL_POLYGON_TOKEN, 1, 0, 0, 0.2f), 8) << "two red quads, both sides";
    EXPECT_EQ(Count(drawn, GL_LINE_TOKEN, 1, 1, 0, 1), 0) << "no ring";
    EXPECT_EQ(Count(drawn, GL_POINT_TOKEN, 1, 0.59f, 0.31f, 1), 2);
    ASSERT_EQ(m_labels.labels.size(), 1u);
    EXPECT_EQ(m_labels.labels[0].text, L"1");
}

TEST_F(ScenePaintGLTest, LandmarksOfRemovedObjectsAreSkippedButKeepTheirNumbers)
{
    Square(0x20001, 1, 0, 0, 0, Color(1, 1, 1, 1));
    Zelk::Math::GeometryObjectPoint a(1, 0, 0), gone(2, 0, 0), b(3, 0, 0);
    a.objectType = b.objectType = 0x20001;
    // No object of this type is in the scene, so the second landmark is left out while the third
    // keeps the number 3 from its place in the list.
    gone.objectType = 0x20099;
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.superimpositionPoints = { a, gone, b }; });
    const auto drawn = Feedback([&] { m_scene.PaintSuperimpositionModelPoints(); });
    EXPECT_EQ(Count(drawn, GL_LINE_TOKEN, 0, 0, 1, 1), 2) << "one cross arm per remaining point";
    ASSERT_EQ(m_labels.labels.size(), 2u);
    EXPECT_EQ(m_labels.labels[0].text, L"1");
    EXPECT_EQ(m_labels.labels[1].text, L"3");
    EXPECT_EQ(m_labels.labels[1].colour, 0xFF0000);
}
