/*
 * Paints tracings into an off-screen frame and judges the result by its pixels, or by the colours
 * that the scene receives for its labels. The fixture sets up the context, frame buffer, light and
 * view once per test, and tests that paint several times clear the frame between the passes. A
 * test attaches the scene, adds points and lines, sets the current point and only then paints. An
 * index one past the last point stands for a finished tracing, which is the state in which lines
 * appear.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryScene.h"

#include "support/GLContext.h"

#include <QColor>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryLine;
using Zelk::Cephalometry::CephalometryPoint;
using Zelk::Math::Point;

namespace {

// With 240 units across 200 pixels, one pixel covers 1.2 units.
constexpr int kSize = 200;
constexpr float kHalfView = 120.0f; // the frame shows y and z in [-120, 120]

// The picture the tracing lies on, W = 100 and H = 80, with its drawing sizes.
class PictureScene final : public Zelk::Cephalometry::CephalometryScene {
public:
    int pointSize = 1000;
    float width = 100.0f;
    float height = 80.0f;
    void NotifyComponentsChanged() override { }
    void NotifyRepaint() override { }
    void NotifyModified() override { }
    void NotifyCephalometryChanged(bool) override { }
    int GetPointSize() const override { return pointSize; }
    // Both sizes come from plain fields, so a test can change the picture between two paintings. A
    // width of 0 stands for no picture drawn.
    void GetPictureHalfSize(float& w, float& h) const override
    {
        w = width;
        h = height;
    }
    // The colour of each label, by its text.
    std::map<std::wstring, int> labels;
    // Nothing is drawn here, so labels cannot disturb the pixel checks. A text painted twice keeps
    // its last colour.
    void PaintText(const Point&, const std::wstring& text, int colour, int, float) override { labels[text] = colour; }
};

// Looks at the picture plane from +x: y to the right, z up; black background, lit spheres.
class CephalometryPaintGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The context must be current before the frame buffer object is made. A failed ASSERT in
        // SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(kSize, kSize, format);
        ASSERT_TRUE(m_fbo->bind());
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-kHalfView, kHalfView, -kHalfView, kHalfView, -100.0, 100.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const GLfloat light[4] = { 0.0f, 0.0f, 1.0f, 0.0f };
        // OpenGL transforms a light's position by the modelview matrix in force at this call.
        // Setting it under the identity fixes the light to the viewer, so moving this below the
        // axes matrix would light the spheres from another side. The fourth component of 0 makes
        // it a direction and not a place.
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        glEnable(GL_LIGHT0);
        // Lit surfaces then take their colour from the current drawing colour, without which the
        // checks for green spheres would read the default material.
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        // Screen x is y of the picture, screen y its z, the viewer looks along -x.
        const GLfloat axes[16] = { 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1 };
        // OpenGL reads the array column by column, so a picture point (0, -50, -40) arrives at
        // (-50, -40, 0) before the eye.
        glLoadMatrixf(axes);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override
    {
        // The buffer is missing if SetUp stopped before creating it.
        if (m_fbo)
            m_fbo->release();
    }
    // The brightest pixel within two pixels of the picture point (y, z).
    static QColor Near(float y, float z)
    {
        // For y = -50 this is 70 / 240 * 200, cut to pixel 58. Rows need no flipping because
        // glReadPixels counts from the bottom, as z does. The window of 5 by 5 has to fit in the
        // frame: the outermost sample, 110, is at pixel 191.
        const int px = static_cast<int>((y + kHalfView) / (2.0f * kHalfView) * kSize);
        const int py = static_cast<int>((z + kHalfView) / (2.0f * kHalfView) * kSize);
        GLubyte rgba[5][5][4] = {};
        glReadPixels(px - 2, py - 2, 5, 5, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        QColor best(0, 0, 0);
        // Taking the brightest pixel lets a thin line be found even if it misses the centre by a
        // pixel. It also makes a dark result strict, since all 25 pixels must then be dark.
        for (const auto& row : rgba)
            for (const auto& p : row)
                if (p[0] + p[1] + p[2] > best.red() + best.green() + best.blue())
                    best = QColor(p[0], p[1], p[2]);
        return best;
    }
    // The limit is 30 out of a possible 765.
    static bool Dark(const QColor& c) { return c.red() + c.green() + c.blue() < 30; }

    // A(-50, -40), B(50, -40), C(0, 60) traced, D the midpoint of A and C; the line A-B in blue.
    static void Build(Cephalometry& analysis, bool complete)
    {
        const Point places[3] = { { 0, -50, -40 }, { 0, 50, -40 }, { 0, 0, 60 } };
        for (int i = 0; i < 3; ++i) {
            CephalometryPoint point;
            point.id = i;
            point.position = places[i];
            // In the incomplete tracing C keeps its coordinates but is not placed, so painting
            // must go by the flag and not by the position.
            point.placed = complete || i < 2;
            point.colour[0] = 0;
            point.colour[1] = 255;
            point.colour[2] = 0;
            analysis.AddPoint(point);
        }
        CephalometryPoint middle;
        middle.id = 3;
        // The middle of points 0 and 2, which puts D at (-25, 10).
        middle.function = 2;
        middle.arguments[0] = 0;
        middle.arguments[1] = 2;
        middle.placed = complete;
        analysis.AddPoint(middle);
        CephalometryLine line;
        line.firstPointId = 0;
        line.secondPointId = 1;
        analysis.AddLine(line);
        // All four points are recorded at index 4, while index 2 says that C is the next one to be
        // placed.
        analysis.SetCurrentPointIndex(complete ? 4 : 2);
    }

    // Members are destroyed in reverse order, so the frame buffer object goes before the context
    // that it belongs to.
    ZelkTest::GLContext m_gl;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    PictureScene m_scene;
};

} // namespace

TEST_F(CephalometryPaintGLTest, CompleteTracingDrawsLinesAndDerivedPointsIncompleteOnlyPlacedPoints)
{
    for (bool complete : { true, false }) {
        SCOPED_TRACE(complete ? "complete" : "incomplete");
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Cephalometry analysis;
        analysis.SetScene(&m_scene);
        Build(analysis, complete);
        analysis.Paint(Zelk::Math::Matrix(), false, true, true, true, false, false);
        // A lit sphere is shaded, so its green may stay well under the 255 that was set.
        EXPECT_GT(Near(-50, -40).green(), 100);
        EXPECT_GT(Near(50, -40).green(), 100);
        EXPECT_EQ(!Dark(Near(0, 60)), complete) << "C is placed only in the complete tracing";
        const QColor onLine = Near(0, -40);
        EXPECT_EQ(onLine.blue() > 150 && onLine.red() < 50, complete);
        EXPECT_EQ(Near(-25, 10).green() > 100, complete) << "the derived midpoint";
        // Nothing is expected here in either pass, which confirms that the background itself reads
        // as dark.
        EXPECT_TRUE(Dark(Near(0, 100)));
    }
}

TEST_F(CephalometryPaintGLTest, LineEndsRunToThePictureEdge)
{
    struct Row {
        const char* name;
        bool first, second;
        float width;
        float drawnAt, emptyAt;
    };
    // The line's own points are at y = 0 and y = 10. A sample at 90 is therefore lit only by a
    // continued end, and one at 30 on the other side stays dark if that end is not continued.
    const Row rows[] = {
        { "first end continued to y = -W", true, false, 100.0f, -90.0f, 30.0f },
        { "second end continued to y = W", false, true, 100.0f, 90.0f, -30.0f },
        { "both: edge to edge", true, true, 100.0f, -90.0f, 110.0f },
        { "no picture drawn: the line keeps its ends", true, true, 0.0f, 5.0f, -30.0f },
    };
    m_scene.pointSize = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_scene.width = row.width;
        // Keeps the proportion of 100 to 80 and makes the height 0 together with the width.
        m_scene.height = row.width * 0.8f;
        Cephalometry analysis;
        analysis.SetScene(&m_scene);
        for (int i = 0; i < 2; ++i) {
            CephalometryPoint point;
            point.id = i;
            point.position = Point(0.0f, 10.0f * i, 0.0f);
            point.placed = true;
            analysis.AddPoint(point);
        }
        CephalometryLine line;
        line.secondPointId = 1;
        line.colour[0] = 255;
        line.colour[1] = 255;
        line.colour[2] = 255;
        line.endFirst = row.first;
        line.endSecond = row.second;
        analysis.AddLine(line);
        analysis.SetCurrentPointIndex(2);
        analysis.Paint(Zelk::Math::Matrix(), false, true, false, false, false, false);
        EXPECT_GT(Near(row.drawnAt, 0).red(), 150);
        EXPECT_TRUE(Dark(Near(row.emptyAt, 0)));
        // Only the row with just its first end continued is sampled beyond the left edge. The far
        // side is covered by the empty place at 110 of the row with both ends.
        if (row.width > 0.0f && row.first && !row.second) {
            EXPECT_TRUE(Dark(Near(-110, 0))) << "stops at the edge";
        }
    }
    // The same end worked out without drawing: from y = 10 through y = 0, the line meets the left
    // border at -100, the half width passed in.
    const std::optional<Point> end
        = Cephalometry::GetLineEndAtPictureBorder(Point(0, 10, 0), Point(0, 0, 0), Point(0, 10, 0), 100, 80);
    ASSERT_TRUE(end);
    EXPECT_TRUE(*end == Point(0, -100, 0));
    // The lines z = 0 and z = 1 are parallel, so there is no crossing to return.
    EXPECT_FALSE(Cephalometry::IntersectLinesYZ(Point(0, 0, 0), Point(0, 1, 0), Point(0, 0, 1), Point(0, 5, 1)));
}

TEST_F(CephalometryPaintGLTest, HighlightedMeasureShowsOnlyItsElements)
{
    Cephalometry analysis;
    analysis.SetScene(&m_scene);
    Build(analysis, true);
    // A distance between A and C: B and the line A-B leave.
    analysis.HighlightMeasure(1, 0, 2, -1, -1, 0, 100.0f, false, -1);
    analysis.Paint(Zelk::Math::Matrix(), false, true, true, true, false, false);
    EXPECT_GT(Near(-50, -40).green(), 100);
    EXPECT_GT(Near(0, 60).green(), 100);
    EXPECT_TRUE(Dark(Near(50, -40)));
    // This place is on A-B but away from both ends, so it tells whether the line is gone and not
    // only the sphere at B.
    EXPECT_TRUE(Dark(Near(25, -40)));
    // A quarter of the way from A to C, clear of the spheres at both ends and of D in the middle.
    const QColor dashed = Near(-37.5f, -15.0f);
    EXPECT_TRUE(dashed.green() > 150 && dashed.blue() > 150 && dashed.red() < 50) << "the measured distance";
    // Starts at 1 so that a query that writes nothing fails the check. Stippling is OpenGL state
    // that would carry over into whatever is drawn next, so painting has to switch it off again.
    GLint stipple = 1;
    glGetIntegerv(GL_LINE_STIPPLE, &stipple);
    EXPECT_EQ(stipple, 0);
}

// A point's name is written in the point's own colour, given as the scene's labels take theirs:
// red in the low byte. Orange and sky blue points, not their colours the other way round.
TEST_F(CephalometryPaintGLTest, PointNamesAreWrittenInTheirPointsColours)
{
    auto& general = Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral();
    // The settings are a single instance shared by the whole program, so the old value is put back
    // right after painting. That happens before the checks, where a failed ASSERT would leave the
    // test early.
    const bool named = general.showNameCephalometryPoint;
    general.showNameCephalometryPoint = true;
    PictureScene scene;
    Cephalometry analysis;
    analysis.SetScene(&scene);
    const struct {
        const wchar_t* sign;
        int r, g, b;
        // The value is r + g * 256 + b * 65536: orange with r = 0xFF and g = 0xC8 gives 0x00C8FF.
        // Green reads the same in either byte order, so only the first two points reveal swapped
        // channels.
        int label;
    } points[] = { { L"UIT", 255, 200, 0, 0x00C8FF }, { L"Gn", 0, 200, 255, 0xFFC800 }, { L"S", 0, 255, 0, 0x00FF00 } };
    for (int i = 0; i < 3; ++i) {
        CephalometryPoint point;
        point.id = i;
        point.sign = points[i].sign;
        point.position = Point(0.0f, -50.0f + 50.0f * i, 0.0f);
        point.placed = true;
        point.colour[0] = points[i].r;
        point.colour[1] = points[i].g;
        point.colour[2] = points[i].b;
        analysis.GetPoints().push_back(point);
    }
    // None is the current one, which is written in red.
    analysis.SetCurrentPointUnrecorded(3);
    analysis.Paint(Zelk::Math::Matrix(), false, false, true, false, false, false);
    general.showNameCephalometryPoint = named;
    for (const auto& point : points) {
        SCOPED_TRACE(QString::fromWCharArray(point.sign).toStdString());
        // Stops the test if the name was not painted, since at() throws for a missing key.
        ASSERT_EQ(scene.labels.count(point.sign), 1u);
        EXPECT_EQ(scene.labels.at(point.sign), point.label);
    }
}
