#include "PaintFrame.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/images/InternalImage.h"

#include "support/GLContext.h"
#include "support/SceneParameters.h"

#include <QBuffer>
#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>
#include <GL/glu.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using Zelk::Geometry::Geometry;
using Zelk::Images::InternalImage;

namespace {

using PaintFrame::kSize;

InternalImage* PlanePictureOf(QColor colour)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* picture = new InternalImage();
    picture->SetData(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return picture;
}

// Looks from the centre along the direction, z up, seeing 40 units to each side and only what lies
// ahead: a plane shows up in the one direction where it stands.
void LookFromCentreAlong(float x, float y)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-40, 40, -40, 40, 0, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 0, x, y, 0, 0, 0, 1);
}

struct PlaneSeen {
    QColor inside, beside;
};

QColor PlaneFrameColourAt(float right, float up)
{
    GLubyte rgba[4] = {};
    glReadPixels(
        int((right + 40) / 80 * kSize), int((up + 40) / 80 * kSize), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return QColor(rgba[0], rgba[1], rgba[2]);
}

// The colour 10 units up and to the right of the middle, clear of the plane's axes frame, and
// 36 units to the right, past a 64-unit picture.
PlaneSeen LookAtPlanes(float x, float y, const std::function<void()>& paint)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    LookFromCentreAlong(x, y);
    paint();
    return PlaneSeen { PlaneFrameColourAt(10, 10), PlaneFrameColourAt(36, 10) };
}

bool IsPlaneFrameBlack(const QColor& c)
{
    return c.red() < 8 && c.green() < 8 && c.blue() < 8;
}
// The red picture at 60 %; a tile without its texture would be drawn white.
bool IsRedPlanePicture(const QColor& c)
{
    return c.red() > 100 && c.green() < 10 && c.blue() < 10;
}

class PicturePlanesPaintGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        ASSERT_TRUE(PaintFrame::BindClearedFrame(m_fbo));
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        RecordsOf(m_scene).InsertInternalImage(PlanePictureOf(QColor(255, 0, 0)), -1);
        RecordsOf(m_scene).InsertInternalImage(PlanePictureOf(QColor(0, 255, 0)), -1);
        // A picture whose bytes do not decode.
        auto* broken = new InternalImage();
        broken->SetData("not a picture");
        RecordsOf(m_scene).InsertInternalImage(broken, -1);
    }
    void TearDown() override
    {
        if (m_fbo)
            m_fbo->release();
    }
    void Paint(Geometry& scene) { Zelk::Geometry::PaintPicturePlanes(scene); }

    ZelkTest::GLContext m_gl;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

} // namespace

// Background and foreground stand on +y and -y, left and right on +x and -x, each at the scene's
// plane distance, the picture 64 units wide and tinted to 60 % over what lies behind it.
TEST_F(PicturePlanesPaintGLTest, EachPlaneShowsItsPictureOnItsOwnSide)
{
    const struct {
        int plane;
        float x, y;
    } rows[] = { { 0, 0, 1 }, { 1, 0, -1 }, { 2, 1, 0 }, { 3, -1, 0 } };
    const float directions[4][2] = { { 0, 1 }, { 0, -1 }, { 1, 0 }, { -1, 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.plane);
        DisplayOf(m_scene).ResetPicturePlanes(false, nullptr);
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.picturePlaneIndices[row.plane] = 0; });
        for (const auto& direction : directions) {
            const PlaneSeen seen = LookAtPlanes(direction[0], direction[1], [this] { Paint(m_scene); });
            if (direction[0] == row.x && direction[1] == row.y) {
                EXPECT_NEAR(seen.inside.red(), 153, 12);
                EXPECT_LT(seen.inside.green(), 10);
                EXPECT_TRUE(IsPlaneFrameBlack(seen.beside)) << seen.beside.name().toStdString();
            } else {
                EXPECT_TRUE(IsPlaneFrameBlack(seen.inside)) << direction[0] << "," << direction[1];
            }
        }
    }
}

// A plane whose index names no picture that decodes draws nothing; a plane given another picture,
// or a second scene with another picture on the same plane, shows its own.
TEST_F(PicturePlanesPaintGLTest, EachPlaneDrawsThePictureItsIndexNamesNow)
{
    const auto inside = [this](Geometry& scene) { return LookAtPlanes(0, 1, [&] { Paint(scene); }).inside; };
    for (int index : { -1, 3, 99, -7, 2 }) {
        SCOPED_TRACE(index);
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.picturePlaneIndices[0] = index; });
        EXPECT_TRUE(IsPlaneFrameBlack(inside(m_scene)));
    }
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.picturePlaneIndices[0] = 0; });
    EXPECT_TRUE(IsRedPlanePicture(inside(m_scene)));
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.picturePlaneIndices[0] = 1; });
    EXPECT_GT(inside(m_scene).green(), 100);
    EXPECT_LT(inside(m_scene).red(), 10);

    const Zelk::Geometry::OwnedScene otherOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& other = *otherOwner;
    RecordsOf(other).InsertInternalImage(PlanePictureOf(QColor(0, 0, 255)), -1);
    SceneTest::EditParameters(other, [&](auto& p) { p.picturePlaneIndices[0] = 0; });
    for (int frame = 0; frame < 2; ++frame) {
        const QColor own = inside(other), first = inside(m_scene);
        EXPECT_TRUE(own.blue() > 100 && own.red() < 10 && own.green() < 10) << frame;
        EXPECT_TRUE(first.green() > 100 && first.red() < 10 && first.blue() < 10) << frame;
    }
    // A picture taken out of the list leaves the index pointing past its end.
    delete RecordsOf(m_scene).TakeInternalImage(2);
    delete RecordsOf(m_scene).TakeInternalImage(1);
    EXPECT_TRUE(IsPlaneFrameBlack(inside(m_scene)));
}

// The tiles live in the context's share group: a view of a new group loads them again.
TEST_F(PicturePlanesPaintGLTest, ContextOfAnotherShareGroupLoadsTheTilesAgain)
{
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.picturePlaneIndices[0] = 0; });
    EXPECT_TRUE(IsRedPlanePicture(LookAtPlanes(0, 1, [this] { Paint(m_scene); }).inside));
    {
        ZelkTest::GLContext other;
        ASSERT_TRUE(other.IsValid()) << other.Error().toStdString();
        ASSERT_TRUE(other.MakeCurrent());
        std::unique_ptr<QOpenGLFramebufferObject> frame;
        ASSERT_TRUE(PaintFrame::BindClearedFrame(frame));
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        EXPECT_TRUE(IsRedPlanePicture(LookAtPlanes(0, 1, [this] { Paint(m_scene); }).inside));
        frame->release();
    }
    ASSERT_TRUE(m_gl.MakeCurrent());
    m_fbo->bind();
    EXPECT_TRUE(IsRedPlanePicture(LookAtPlanes(0, 1, [this] { Paint(m_scene); }).inside));
}

// A frame made once a plane's tiles are loaded (a view's offscreen picture) keeps what was drawn
// into it while other pictures take the planes' other texture ranges, every one of them in turn.
TEST_F(PicturePlanesPaintGLTest, FrameMadeAfterTheTilesKeepsItsPictureWhileOtherPicturesLoad)
{
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.picturePlaneIndices[0] = 0; });
    EXPECT_TRUE(IsRedPlanePicture(LookAtPlanes(0, 1, [this] { Paint(m_scene); }).inside));
    std::unique_ptr<QOpenGLFramebufferObject> view;
    ASSERT_TRUE(PaintFrame::MakeGreyViewFrame(view, *m_fbo));
    for (int picture = 0; picture < 9; ++picture) {
        SCOPED_TRACE(picture);
        const Zelk::Geometry::OwnedScene otherOwner = Zelk::Geometry::MakeScene();
        Geometry& other = *otherOwner;
        RecordsOf(other).InsertInternalImage(PlanePictureOf(QColor(0, 0, 255 - picture)), -1);
        SceneTest::EditParameters(other, [&](auto& p) { p.picturePlaneIndices[0] = 0; });
        const QColor seen = LookAtPlanes(0, 1, [&] { Paint(other); }).inside;
        EXPECT_TRUE(seen.blue() > 100 && seen.red() < 10 && seen.green() < 10) << seen.name().toStdString();
    }
    EXPECT_EQ(PaintFrame::GreyLostFrom(*view, *m_fbo), "");
}
