// A bracket of a real pack drawn by the pack from its vertex buffer, as the scene's object pass has
// the bracket paint itself, against the same body drawn triangle by triangle.
#include "related_projects/brackethub/BracketHub.h"

#include "support/GLContext.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/math/Matrix.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using Zelk::Brackets::BracketMesh;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::ToothBracket;
using Zelk::Math::Point;

namespace {

constexpr int kPack = 108;

// The body read through the hub's element queries, for drawing it without the pack.
bool BodyFromHub(int library, int number, int torque, BracketMesh& out)
{
    // The hub answers by index, so both counts are read first and then set the length of the two
    // loops below.
    const int points = GetNOBP(library, number, torque), faces = GetNOBF(library, number, torque);
    // A negative count is held at zero, since cast to an unsigned size it would ask for an
    // enormous array. The point loop then runs zero times as well, and the function answers false.
    out.points.resize(std::size_t(std::max(points, 0)));
    for (int i = 0; i < points; ++i)
        GetBP(library, number, torque, unsigned(i), &out.points[i].x, &out.points[i].y, &out.points[i].z);
    for (int f = 0; f < faces; ++f) {
        int a = 0, b = 0, c = 0;
        GetBF(library, number, torque, unsigned(f), &a, &b, &c);
        // The face list is flat, three point indices per triangle, so 10 faces give 30 entries.
        // The hub's own indices are kept, which works because the points were stored in the hub's
        // order.
        out.faces.insert(out.faces.end(), { std::uint32_t(a), std::uint32_t(b), std::uint32_t(c) });
    }
    return points > 0 && faces > 0;
}

// Used and positioned, its frame the identity moved to (0, 0, 1); no handles.
ToothBracket MakeBracket(int number)
{
    ToothBracket bracket(nullptr, number, 0);
    auto& s = bracket.GetSettings();
    s.library = kPack;
    s.use = true;
    s.positioned = true;
    for (bool& set : s.referencePointSet)
        set = true;
    // Points 2 and 3 lie one unit from point 1, along y and z, and these directions give the
    // frame. BracketMeshTest.cpp gets the plain identity from the same four points one unit lower
    // in z, so here the frame sits at (0, 0, 1).
    s.positionPoints[1].position = Point(0, 1, 2);
    s.positionPoints[2].position = Point(0, 0, 2);
    s.positionPoints[3].position = Point(0, 1, 1);
    s.positionPoints[0].position = Point(0, 0, 0);
    s.showXAxis = s.showYAxis = s.showZAxis = false;
    s.pointTripleA[0] = Point(0, 0, -40); // the slot mark out of the picture
    return bracket;
}

// Gives each test a current GL context and a 96 by 96 off-screen picture with a depth buffer, so
// the result can be read back pixel by pixel. A failed ASSERT in SetUp skips the test body, but
// TearDown still runs.
class BracketDrawGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(96, 96, QOpenGLFramebufferObject::Depth);
        ASSERT_TRUE(m_fbo->bind());
        glViewport(0, 0, 96, 96);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Eight units across 96 pixels make 12 pixels per unit, with the origin at the middle,
        // pixel (48, 48). The depth range is far wider than the bracket, so the body is not cut
        // off in z.
        glOrtho(-4, 4, -4, 4, -50, 50);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
    }
    void TearDown() override
    {
        // The provider is shared by the whole program, so it is put back here even when a test
        // stops half way. Otherwise the next test would draw the substitute body.
        BracketMeshSource::SetBracketProvider(nullptr);
        // The buffer is still null when SetUp stopped before creating it.
        if (m_fbo)
            m_fbo->release();
    }
    // Clears to black, lets the bracket draw itself under an identity matrix and reads the picture
    // back. Black matters because the tests tell covered pixels from background by their colour.
    // Lighting is switched off again afterwards, so the next painting starts unlit whatever the
    // bracket left enabled.
    QImage Paint(const ToothBracket& bracket)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        bracket.Paint(Zelk::Math::Matrix(), false, false);
        glDisable(GL_LIGHTING);
        glFinish();
        return m_fbo->toImage();
    }

    ZelkTest::GLContext m_gl;
    // Declared after the context so that it is destroyed before it: the framebuffer has to be
    // freed while its context still exists.
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
};

} // namespace

// The first picture is painted with no provider set, the second with BodyFromHub supplying the
// triangles. The provider is reset inside the loop, or the second number would compare the
// triangles with themselves.
TEST_F(BracketDrawGLTest, PackBufferDrawsTheSameBodyAsItsTriangles)
{
    for (const int number : { 1, 5 }) {
        SCOPED_TRACE(number);
        const ToothBracket bracket = MakeBracket(number);
        // Unlit, so the colour of the bracket shows as it is set.
        glDisable(GL_LIGHTING);
        const QImage pack = Paint(bracket);
        EXPECT_GT(qRed(pack.pixel(48, 48)), 200) << "the body covers the middle";
        EXPECT_EQ(qRed(pack.pixel(2, 2)), 0);
        BracketMeshSource::SetBracketProvider(&BodyFromHub);
        const QImage triangles = Paint(bracket);
        BracketMeshSource::SetBracketProvider(nullptr);
        int covered = 0, differing = 0;
        for (int y = 0; y < pack.height(); ++y)
            for (int x = 0; x < pack.width(); ++x) {
                // The background is pure black, so a red value above zero marks a covered pixel.
                // Comparing coverage and not colour leaves small shading differences between the
                // two ways of drawing out of the result.
                const bool a = qRed(pack.pixel(x, y)) > 0, b = qRed(triangles.pixel(x, y)) > 0;
                covered += a;
                differing += a != b;
            }
        EXPECT_GT(covered, 200);
        // Whole-number division: 850 covered pixels allow 8 to differ. The check above asks for
        // more than 200, so a passing picture has room for at least 2 edge pixels.
        EXPECT_LE(differing, covered / 100) << "the same silhouette";
    }
}

TEST_F(BracketDrawGLTest, NothingForALibraryNoPackHas)
{
    ToothBracket bracket = MakeBracket(1);
    bracket.GetSettings().library = 5000;
    glDisable(GL_LIGHTING);
    const QImage image = Paint(bracket);
    EXPECT_LT(qRed(image.pixel(48, 48)), 128) << "no body in the middle";
}

// The handles and rings are drawn as thick as the user's settings say: a thicker up-down handle
// covers more of the picture, and the mesio-distal one and the rings follow their own entries.
TEST_F(BracketDrawGLTest, HandlesAndRingsTakeTheirThicknessFromTheSettings)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The settings object is one shared instance, so the user's table is kept here and put back at
    // the end. The checks in between are EXPECTs, which do not leave the test early, so the last
    // line is reached.
    const std::map<int, int> kept = settings.GetThicknessTable();
    // Paints one bracket with the chosen handles and the given table, and returns the number of
    // pixels that are noticeably green or blue. The table is set before painting, so two calls
    // that differ in one entry show what that entry does.
    const auto covered = [&](bool upDown, bool mesialDistal, bool ring, const std::map<int, int>& table) {
        settings.SetThicknessTable(table);
        ToothBracket bracket = MakeBracket(1);
        auto& s = bracket.GetSettings();
        s.positioned = false; // handles only, no body
        s.showYAxis = upDown;
        s.showXAxis = mesialDistal;
        s.showAfterPositioningAxis2 = ring;
        s.pointTripleA[0] = Point(0, 0, 0);
        s.pointTripleA[1] = Point(-1.5f, 0, 0);
        s.pointTripleA[2] = Point(0, -1.5f, 0);
        // Point 1 is the origin of this frame; points 0, 3 and 2 lie one unit from it along z, y
        // and x.
        s.afterPositioningPoints[1].position = Point(0, 0, 0);
        s.afterPositioningPoints[0].position = Point(0, 0, 1);
        s.afterPositioningPoints[3].position = Point(0, 1, 0);
        s.afterPositioningPoints[2].position = Point(1, 0, 0);
        glDisable(GL_LIGHTING);
        const QImage image = Paint(bracket);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                count += (qGreen(p) > 40 || qBlue(p) > 40) ? 1 : 0; // not the red slot mark
            }
        return count;
    };
    const int thinUpDown = covered(true, false, false, { { 28, 1 } });
    const int thickUpDown = covered(true, false, false, { { 28, 6 } });
    EXPECT_GT(thinUpDown, 0);
    // At 12 pixels per unit, 24 pixels are two units. Going from thickness 1 to 6 should add about
    // 5 x 24 = 120 pixels; asking for more than 72 leaves room for how the line is rasterised.
    EXPECT_GT(thickUpDown, thinUpDown + 3 * 24) << "the handle is about 24 pixels long";
    // Entries 29 and 30 belong to the other handle and the rings, so raising them must leave the
    // up-down handle's count exactly as it was.
    EXPECT_EQ(covered(true, false, false, { { 28, 1 }, { 29, 6 }, { 30, 6 } }), thinUpDown);
    EXPECT_GT(covered(false, true, false, { { 29, 6 } }), covered(false, true, false, { { 29, 1 } }) + 3 * 24);
    EXPECT_GT(covered(false, false, true, { { 30, 5 } }), covered(false, false, true, { { 30, 1 } }) + 100);
    settings.SetThicknessTable(kept);
}
