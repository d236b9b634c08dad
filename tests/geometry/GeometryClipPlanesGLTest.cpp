/*
 * Checks which GL clip planes a scene switches on for each object type, how the frame hooks load
 * and withdraw them, and whether the articulator and wafer are painted at all. The clip tests read
 * the state of the current GL context, which outlasts a single call, so the fixture brings it to a
 * known start. The painting tests go through DrawsSomething, which renders into a small black
 * target and looks for a coloured pixel, and LabelLog collects the texts the scene asks its
 * observers to draw.
 */
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"

#include "SceneEventLog.h"
#include "support/GLContext.h"
#include "support/SceneParameters.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

namespace {

class GeometryClipPlanesGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        // Culling starts on and the planes and second light start off, the reverse of what
        // clipping is expected to set, so a change in any of them can be seen.
        for (GLenum cap : { GLenum(GL_CLIP_PLANE0), GLenum(GL_CLIP_PLANE1), GLenum(GL_CLIP_PLANE2), GLenum(GL_LIGHT1) })
            glDisable(cap);
        glEnable(GL_CULL_FACE);
    }

    GeometryObject* Add(int type)
    {
        auto* object = new GeometryObject(&m_scene, false, &m_scene);
        object->SetType(static_cast<unsigned>(type));
        // Types from 0x10000 up to 0x1FFFF are marked as lower jaw. So 0x10000 is, while 0, 0xB00
        // and 0x20000 are not.
        object->GetObjectParameters().lowerJaw = type >= 0x10000 && type < 0x20000;
        m_scene.AdoptObject(object);
        return object;
    }

    static std::array<bool, 3> Planes()
    {
        return { glIsEnabled(GL_CLIP_PLANE0) == GL_TRUE, glIsEnabled(GL_CLIP_PLANE1) == GL_TRUE,
            glIsEnabled(GL_CLIP_PLANE2) == GL_TRUE };
    }

    ZelkTest::GLContext m_gl;
    Geometry m_scene;
};

} // namespace

TEST_F(GeometryClipPlanesGLTest, ObjectsEnableTheirJawPlaneAndTheSideClip)
{
    Add(0);
    Add(0x10000);
    Add(0x20000);
    struct Row {
        const char* name;
        bool wafer;
        bool jawClip;
        int sideClip;
        int code;
        bool drawn;
        std::array<bool, 3> planes;
    };
    // An upper object uses plane 1, a lower one plane 0, and the side clip adds plane 2. The wafer
    // row has the jaw clip off, yet the lower object still gets plane 0.
    const Row rows[] = {
        { "nothing clipped", false, false, 0, 0, true, { false, false, false } },
        { "jaw clip, upper", false, true, 0, 0, true, { false, true, false } },
        { "jaw clip, lower", false, true, 0, 0x10000, true, { true, false, false } },
        { "side clip only", false, false, 1, 0x10000, true, { false, false, true } },
        { "wafer, lower, side", true, false, 2, 0x10000, true, { true, false, true } },
        { "wafer hides a comparison model", true, false, 0, 0x20000, false, { false, false, false } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Run again for each row, because planes enabled by the row before would otherwise still
        // be on in the context.
        SetUp();
        // The scene is shared by the rows too, so the plane points of an earlier wafer row are
        // removed before this row decides whether it needs them.
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.planePoints = {}; });
        if (row.wafer)
            SceneTest::EditParameters(m_scene, [&](auto& p) {
                p.planePoints = { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) };
            });
        SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetJawClip(row.jawClip); });
        SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetSideClip(row.sideClip); });
        EXPECT_EQ(m_scene.SetupClipPlanesForObject(row.code), row.drawn);
        EXPECT_EQ(Planes(), row.planes);
    }
}

TEST_F(GeometryClipPlanesGLTest, WaferHidesNonTeethWhenTheModelHasTeeth)
{
    Add(0);
    // With an object of type 0xB00 in the scene, type 0 is no longer drawn under the wafer. In the
    // test above no such object exists, and the lower model stays visible.
    Add(0xB00);
    SceneTest::EditParameters(m_scene, [&](auto& p) {
        p.planePoints = { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) };
    });
    EXPECT_FALSE(m_scene.SetupClipPlanesForObject(0));
    EXPECT_TRUE(m_scene.SetupClipPlanesForObject(0xB00));
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_FALSE);
    EXPECT_EQ(glIsEnabled(GL_LIGHT1), GL_TRUE);
}

TEST_F(GeometryClipPlanesGLTest, FrameHooksLoadAndWithdrawThePlanes)
{
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetJawClip(true); });
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetSideClip(1); });
    Add(0x10000);
    // GL transforms a clip plane by the modelview matrix in force when it is set. With the
    // identity loaded, glGetClipPlane returns the same numbers that the scene passed in.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    m_scene.SetClipPlanes();
    double loaded[4];
    glGetClipPlane(GL_CLIP_PLANE2, loaded);
    // A factor of 1 on x and an offset of 0 put the side plane through the origin.
    EXPECT_DOUBLE_EQ(loaded[0], 1.0);
    EXPECT_DOUBLE_EQ(loaded[3], 0.0);
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_FALSE);
    EXPECT_EQ(glIsEnabled(GL_LIGHT1), GL_TRUE);
    // The per-object call switches planes on, so the check after ResetClipPlanes proves that they
    // were withdrawn and not merely never enabled.
    EXPECT_TRUE(m_scene.SetupClipPlanesForObject(0x10000));
    m_scene.ResetClipPlanes();
    EXPECT_EQ(Planes(), (std::array<bool, 3> { false, false, false }));
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_TRUE);
    EXPECT_EQ(glIsEnabled(GL_LIGHT1), GL_FALSE);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

namespace {

// Keeps the label texts in drawing order and drops position, size and the other arguments.
struct LabelLog : SceneTest::EventLog {
    void DrawText(float, float, const std::wstring& text, int, float) override { labels.push_back(text); }
    std::vector<std::wstring> labels;
};

// Whether painting drew anything into a small cleared target.
bool DrawsSomething(const std::function<void()>& paint)
{
    QOpenGLFramebufferObject fbo(32, 32, QOpenGLFramebufferObject::Depth);
    fbo.bind();
    glViewport(0, 0, 32, 32);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The view spans 60 units each way, so the wafer corners at 30 used below fall well inside it.
    glOrtho(-60, 60, -60, 60, -200, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // SetUp turns culling on. It is turned off here so that a surface counts whichever way it
    // faces.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    paint();
    const QImage image = fbo.toImage();
    fbo.release();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) | qGreen(image.pixel(x, y)) | qBlue(image.pixel(x, y)))
                return true;
    return false;
}

} // namespace

TEST_F(GeometryClipPlanesGLTest, ArticulatorPointsAndLabels)
{
    LabelLog log;
    m_scene.AddObserver(&log);
    EXPECT_FALSE(DrawsSomething([&] { m_scene.PaintArticulator(); })) << "inactive";
    EXPECT_TRUE(log.labels.empty());

    m_scene.SetArticulatorActive(true);
    EXPECT_TRUE(DrawsSomething([&] { m_scene.PaintArticulator(); }));
    EXPECT_EQ(log.labels, (std::vector<std::wstring> { L"Right Condyle", L"Left Condyle" }))
        << "no incisal point without jaw-motion data";
    // Emptied so that the three labels counted next come from a single paint.
    log.labels.clear();
    m_scene.SetHasJawMotion(true);
    m_scene.PaintArticulator();
    EXPECT_EQ(log.labels.size(), 3u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The distance is shown with two decimals, so 1.234 becomes 1.23. With the flag false the name
    // stands alone, although a distance is passed.
    EXPECT_EQ(Geometry::GetArticulatorLabel(1, true, 1.234f), L"Left Condyle (1.23 mm)");
    EXPECT_EQ(Geometry::GetArticulatorLabel(2, false, 1.234f), L"Incisal Point");
}

TEST_F(GeometryClipPlanesGLTest, WaferNeedsThreePlanePoints)
{
    std::vector<Point> points = { Point(-20, -20, 0), Point(20, -20, 0) };
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.planePoints = points; });
    EXPECT_FALSE(DrawsSomething([&] { m_scene.PaintWafer(); }));
    points.push_back(Point(0, 20, 0));
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.planePoints = points; });
    EXPECT_TRUE(DrawsSomething([&] { m_scene.PaintWafer(); }));
    // Four corners join the three points, seven in all, and the wafer must still be drawn.
    for (const Point& corner : { Point(-30, -30, 0), Point(30, -30, 0), Point(30, 30, 0), Point(-30, 30, 0) })
        points.push_back(corner);
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.planePoints = points; });
    EXPECT_TRUE(DrawsSomething([&] { m_scene.PaintWafer(); }));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
